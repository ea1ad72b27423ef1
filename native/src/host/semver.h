/*
 * Holds the numeric and textual parts of a semantic version; parse and to_string convert to and
 * from its text.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/result.h"

namespace host {

// MAJOR.MINOR.PATCH[-pre][+build], numbers without leading zeros.
struct SemVer {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;
    std::string pre;
    std::string build;

    static Result<SemVer> parse(std::string_view text);
    std::string to_string() const;
};

}  // namespace host
