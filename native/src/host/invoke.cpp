#include "host/invoke.h"

namespace host {
namespace {

std::string argument_error(const Invoke& call, std::string_view key, std::string_view reason) {
    return "command " + call.command + ": argument \"" + std::string(key) + "\" " +
           std::string(reason);
}

}  // namespace

Result<std::string> string_argument(const Invoke& call, std::string_view key) {
    const auto* json = std::get_if<nlohmann::json>(&call.body);
    if (!json) {
        return host_error(argument_error(call, key, "cannot be read: the call carried raw bytes, not JSON"));
    }
    if (!json->is_object() || !json->contains(key)) {
        return host_error(argument_error(call, key, "is missing"));
    }
    const auto& member = (*json)[std::string(key)];
    if (!member.is_string()) {
        return host_error(argument_error(
            call, key, std::string("has the wrong type: expected a string, found ") + member.type_name()));
    }
    return member.get<std::string>();
}

std::string command_not_found(std::string_view command) {
    return "command " + std::string(command) + " not found";
}

}  // namespace host
