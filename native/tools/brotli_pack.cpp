/*
 * Compresses a whole byte span in one call at the best brotli quality, into a buffer sized by the
 * encoder's worst-case bound, then trims the buffer to what was written.
 */
#include "brotli_pack.h"

#include <brotli/encode.h>

#include <stdexcept>

namespace tools {

std::vector<std::uint8_t> brotli_compress(std::span<const std::uint8_t> input) {
    std::size_t size = BrotliEncoderMaxCompressedSize(input.size());
    // A bound of 0 means the encoder gave none, so input plus 1024 is used instead.
    if (size == 0) size = input.size() + 1024;
    std::vector<std::uint8_t> out(size);
    if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                               input.size(), input.data(), &size, out.data())) {
        throw std::runtime_error("brotli compression failed");
    }
    out.resize(size);
    return out;
}

}  // namespace tools
