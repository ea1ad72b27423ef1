/*
 * Registers and runs the host's built-in command handlers keyed by group and name, and offers
 * argument readers that turn a call's JSON into typed values or host errors naming the command and
 * key. add refuses commands the built-in manifests lack; run answers a not-implemented error for
 * commands never added.
 */
#include "host/builtin_commands.h"

#include <stdexcept>

#include "host/app.h"
#include "host/invoke.h"
#include "host/window.h"

namespace host {
namespace {

HostError wrong_argument(const BuiltinCall& call, std::string_view key, std::string_view reason) {
    return host_error(argument_error(call.command, key, reason));
}

Result<const nlohmann::json*> member(const BuiltinCall& call, std::string_view key) {
    // Arguments that are not an object, such as null or an array, count as missing every key.
    if (!call.args.is_object() || !call.args.contains(key)) return wrong_argument(call, key, "is missing");
    // The pointer refers into call.args and is valid only while those arguments live.
    return &call.args[std::string(key)];
}

}  // namespace

void BuiltinCommands::add(std::string_view group, std::string_view name, BuiltinHandler handler) {
    HostCommand command{std::string(group), std::string(name)};
    // A command the manifests do not know could never be called: a typo.
    if (!builtin_manifests().find_command(command.to_string())) {
        throw std::logic_error("no built-in command " + command.to_string());
    }
    // Adding the same command again replaces its handler.
    handlers_[std::move(command)] = std::move(handler);
}

bool BuiltinCommands::implements(const HostCommand& command) const { return handlers_.count(command) > 0; }

Result<nlohmann::json> BuiltinCommands::run(const HostCommand& command, const BuiltinCall& call) const {
    auto found = handlers_.find(command);
    if (found == handlers_.end()) {
        return host_error("command " + command.to_string() + " is not implemented by this host");
    }
    return found->second(call);
}

Result<std::string> text_member(const BuiltinCall& call, std::string_view key) {
    auto value = member(call, key);
    if (!value) return value.error();
    if (!value.value()->is_string()) return wrong_argument(call, key, type_mismatch("a string", *value.value()));
    return value.value()->get<std::string>();
}

Result<double> number_member(const BuiltinCall& call, std::string_view key) {
    auto value = member(call, key);
    if (!value) return value.error();
    if (!value.value()->is_number()) return wrong_argument(call, key, type_mismatch("a number", *value.value()));
    // Integers convert too, e.g. 3 reads as 3.0.
    return value.value()->get<double>();
}

Result<std::shared_ptr<Window>> target_window(const BuiltinCall& call) {
    if (!call.args.is_object() || !call.args.contains("label")) {
        // Only an absent label falls back to the caller; a label that is present but not a string
        // fails in text_member instead.
        if (!call.window) return host_error("command " + std::string(call.command) + ": the calling window is closed");
        return call.window;
    }
    auto label = text_member(call, "label");
    if (!label) return label.error();
    // A named window that is not open is an error; there is no fallback to the calling window.
    if (auto window = call.app.get_window(label.value())) return window;
    return host_error("no window labelled \"" + label.value() + "\"");
}

}  // namespace host
