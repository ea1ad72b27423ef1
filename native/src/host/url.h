#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/result.h"

namespace host {

// An absolute hierarchical URL (scheme://host[:port]/path[?query][#fragment]).
struct Url {
    std::string scheme;  // lower case
    std::string host;    // lower case; IPv6 literals keep their brackets
    std::optional<std::uint16_t> port;
    std::string path = "/";
    std::string query;
    std::string fragment;

    static Result<Url> parse(std::string_view text);
    std::string to_string() const;
    bool is_loopback() const;
};

}  // namespace host
