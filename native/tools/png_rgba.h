#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tools {

struct RgbaPixels {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> pixels;  // red, green, blue, alpha; rows top to bottom
};

// Decodes any PNG into 8-bit RGBA; throws std::runtime_error on bad input.
RgbaPixels decode_png_rgba(std::span<const std::uint8_t> png);

}  // namespace tools
