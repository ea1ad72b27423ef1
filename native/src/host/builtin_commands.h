#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/permission_manifests.h"
#include "host/result.h"

namespace host {

class App;
class Window;

// One call of a built-in host command that the permission check let through.
struct BuiltinCall {
    App& app;
    std::shared_ptr<Window> window;  // the calling window
    std::string_view command;        // as the page sent it, for error texts
    const nlohmann::json& args;
};

using BuiltinHandler = std::function<Result<nlohmann::json>(const BuiltinCall&)>;

// The host's built-in commands that this host implements.
class BuiltinCommands {
public:
    // Throws std::logic_error for a command the host's manifests lack.
    void add(std::string_view group, std::string_view name, BuiltinHandler handler);

    // Runs the command, or answers that this host does not implement it.
    Result<nlohmann::json> run(const HostCommand& command, const BuiltinCall& call) const;
    bool implements(const HostCommand& command) const;

private:
    std::map<HostCommand, BuiltinHandler> handlers_;
};

// Argument readers: the member `key` of the argument object, or an error
// naming the key, the command and what was wrong.
Result<std::string> text_member(const BuiltinCall& call, std::string_view key);
Result<double> number_member(const BuiltinCall& call, std::string_view key);

// The window a window query is about: the one labelled by the optional
// `label` argument, else the calling window.
Result<std::shared_ptr<Window>> target_window(const BuiltinCall& call);

}  // namespace host
