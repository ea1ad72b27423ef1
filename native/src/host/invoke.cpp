/*
 * Builds the host's error texts for page calls and reads one string argument from a call's JSON
 * body. When reading fails, the error is returned as one of those texts instead.
 */
#include "host/invoke.h"

namespace host {

std::string argument_error(std::string_view command, std::string_view key, std::string_view reason) {
    return "command " + std::string(command) + ": argument \"" + std::string(key) + "\" " +
           std::string(reason);
}

std::string type_mismatch(std::string_view expected, const nlohmann::json& found) {
    return "has the wrong type: expected " + std::string(expected) + ", found " + found.type_name();
}

// The checks run in order: a raw-byte body, then a non-object body or missing key, then a
// non-string member. For key "path" and the body {"path": 3}, the reason is "has the wrong type:
// expected a string, found number".
Result<std::string> string_argument(const Invoke& call, std::string_view key) {
    const auto* json = std::get_if<nlohmann::json>(&call.body);
    if (!json) {
        return host_error(
            argument_error(call.command, key, "cannot be read: the call carried raw bytes, not JSON"));
    }
    if (!json->is_object() || !json->contains(key)) {
        return host_error(argument_error(call.command, key, "is missing"));
    }
    const auto& member = (*json)[std::string(key)];
    if (!member.is_string()) {
        return host_error(argument_error(call.command, key, type_mismatch("a string", member)));
    }
    return member.get<std::string>();
}

std::string command_not_found(std::string_view command) {
    return "command " + std::string(command) + " not found";
}

}  // namespace host
