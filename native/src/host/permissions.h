#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/permission_manifests.h"
#include "host/result.h"

namespace host {

// A window or web-view label pattern: '*' is any run of characters, every
// other character stands for itself; matched against the whole label,
// case-sensitively.
class LabelPattern {
public:
    static Result<LabelPattern> compile(std::string_view pattern);
    bool matches(std::string_view label) const;
    const std::string& text() const { return text_; }

private:
    explicit LabelPattern(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

// Pages the application serves itself are local; any other address is remote.
enum class PageOrigin { Local, Remote };

struct CommandGrant {
    PageOrigin origin = PageOrigin::Local;
    std::vector<LabelPattern> remote_urls;  // Remote only: page address patterns
    std::vector<LabelPattern> windows;
    std::vector<LabelPattern> webviews;
    std::optional<std::uint64_t> scope;  // key into CapabilitySet::command_scopes
};

struct PermissionScope {
    std::vector<nlohmann::json> allow;
    std::vector<nlohmann::json> deny;
};

// Which built-in host commands pages may call, from which windows.
struct CapabilitySet {
    std::map<HostCommand, std::vector<CommandGrant>> allowed;
    std::map<HostCommand, std::vector<CommandGrant>> denied;
    std::map<std::uint64_t, PermissionScope> command_scopes;
    std::map<std::string, PermissionScope> group_scopes;
    bool app_commands_governed = false;
};

// Where a call comes from: the calling window and web view, and whether the
// page is one the application serves itself (then `url` is not consulted).
struct CallSource {
    std::string_view window;
    std::string_view webview;
    bool local = false;
    std::string_view url;
};

// What happens to a call: a built-in host command runs, an application
// command goes to the shell's dispatcher, or the call is refused.
struct CallDecision {
    enum class Route { HostCommand, Application, Refused };
    Route route = Route::Refused;
    HostCommand command;  // HostCommand: the built-in to run
    std::string refusal;  // Refused: the text the page receives
};

// The authority the host consults for every call a page makes. Empty, it
// grants nothing.
class PermissionAuthority {
public:
    PermissionAuthority() = default;
    PermissionAuthority(const PermissionManifests& manifests, CapabilitySet set)
        : manifests_(&manifests), set_(std::move(set)) {}

    const CapabilitySet& capabilities() const { return set_; }
    CallDecision check(std::string_view command, const CallSource& source) const;

private:
    bool permitted(const HostCommand& command, const CallSource& source) const;

    const PermissionManifests* manifests_ = nullptr;
    CapabilitySet set_;
};

}  // namespace host
