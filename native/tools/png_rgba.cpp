/*
 * Decodes an in-memory PNG with libpng into 8-bit RGBA. libpng pulls bytes through read_bytes from
 * a Reader cursor over the input span, reports errors to fail, which throws, and has its warnings
 * dropped. decode_png_rgba sets up the transforms, checks the row size, reads all rows into one
 * buffer and frees the libpng structs whether it succeeds or fails.
 */
#include "png_rgba.h"

#include <png.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace tools {
namespace {

struct Reader {
    std::span<const std::uint8_t> data;
    std::size_t offset = 0;
};

// A read past the end raises a libpng error, which reaches fail and becomes an exception.
void read_bytes(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    if (reader->offset + count > reader->data.size()) png_error(png, "truncated PNG");
    std::memcpy(out, reader->data.data() + reader->offset, count);
    reader->offset += count;
}

// Throwing lets control leave the libpng call, since libpng expects this handler not to return.
[[noreturn]] void fail(png_structp, png_const_charp message) {
    throw std::runtime_error(std::string("PNG decoding failed: ") + message);
}

void ignore_warning(png_structp, png_const_charp) {}

}  // namespace

RgbaPixels decode_png_rgba(std::span<const std::uint8_t> data) {
    if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0) {
        throw std::runtime_error("not a PNG file");
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        throw std::runtime_error("out of memory while decoding a PNG");
    }
    Reader reader{data};
    RgbaPixels out;
    try {
        png_set_read_fn(png, &reader, read_bytes);
        png_read_info(png, info);
        // Normalise every colour type and depth to 8-bit RGBA, no gamma change.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        out.width = png_get_image_width(png, info);
        out.height = png_get_image_height(png, info);
        const std::size_t stride = std::size_t{out.width} * 4;
        // Rows must be exactly width × 4 bytes, for example 2048 bytes at width 512.
        if (png_get_rowbytes(png, info) != stride) throw std::runtime_error("unexpected PNG layout");
        out.pixels.resize(stride * out.height);
        std::vector<png_bytep> rows(out.height);
        // Each row pointer points into pixels, so png_read_image fills that one buffer directly.
        for (std::uint32_t y = 0; y < out.height; ++y) rows[y] = out.pixels.data() + y * stride;
        png_read_image(png, rows.data());
        png_read_end(png, nullptr);
    } catch (...) {
        // Frees both structs before the exception propagates.
        png_destroy_read_struct(&png, &info, nullptr);
        throw;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return out;
}

}  // namespace tools
