#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tools {

// The whole input as one brotli stream at the best quality.
std::vector<std::uint8_t> brotli_compress(std::span<const std::uint8_t> input);

}  // namespace tools
