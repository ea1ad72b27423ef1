#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

// The host of an absolute address as GLib reads it (decoded, strictly), from
// the scheme and authority alone: the path, query and fragment may hold any
// escape, valid or not, and are left to whoever serves the address. Nothing
// when the address has no authority or its authority does not parse.
std::optional<std::string> address_host(std::string_view address);

}  // namespace host
