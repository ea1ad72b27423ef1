#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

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
    std::vector<std::string> remote_urls;  // Remote only: address patterns
    std::vector<LabelPattern> windows;
    std::vector<LabelPattern> webviews;
    std::optional<std::uint64_t> scope;  // key into CapabilitySet::command_scopes
};

struct PermissionScope {
    std::vector<nlohmann::json> allow;
    std::vector<nlohmann::json> deny;
};

// A built-in host command, named by its group and its name.
struct HostCommand {
    std::string group;
    std::string name;
    friend auto operator<=>(const HostCommand&, const HostCommand&) = default;
};

// Which built-in host commands pages may call, from which windows.
struct CapabilitySet {
    std::map<HostCommand, std::vector<CommandGrant>> allowed;
    std::map<HostCommand, std::vector<CommandGrant>> denied;
    std::map<std::uint64_t, PermissionScope> command_scopes;
    std::map<std::string, PermissionScope> group_scopes;
    bool app_commands_governed = false;
};

// The authority the host consults for every call a page makes. Empty, it
// grants nothing.
class PermissionAuthority {
public:
    PermissionAuthority() = default;
    explicit PermissionAuthority(CapabilitySet set) : set_(std::move(set)) {}
    const CapabilitySet& capabilities() const { return set_; }

private:
    CapabilitySet set_;
};

}  // namespace host
