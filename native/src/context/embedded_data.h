#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace context {

// One file of the built page as the build stored it: brotli body in the
// executable's read-only data.
struct EmbeddedAsset {
    std::string_view path;
    const std::uint8_t* body;
    std::size_t body_size;
    std::size_t file_size;
};

struct EmbeddedIcon {
    const std::uint8_t* pixels;
    std::size_t size;
    std::uint32_t width;
    std::uint32_t height;
};

// Defined by the generated sources. Assets are sorted by path.
std::span<const EmbeddedAsset> embedded_assets();
EmbeddedIcon embedded_icon();

}  // namespace context
