#pragma once

#include <compare>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/result.h"

namespace host {

// A built-in host command, named by its group and its name. Application
// commands, which belong to no group, have an empty group.
struct HostCommand {
    std::string group;
    std::string name;
    friend auto operator<=>(const HostCommand&, const HostCommand&) = default;
    // As pages call it: "group:name", or the bare name.
    std::string to_string() const { return group.empty() ? name : group + ":" + name; }
};

// One group of the host's built-in commands: those its default set allows and
// the others. Pages call a command as "group:command"; its permissions are
// "group:allow-command" and "group:deny-command", the default set is
// "group:default".
struct GroupManifest {
    std::string_view group;
    std::span<const std::string_view> defaults;
    std::span<const std::string_view> others;

    bool holds(std::string_view command) const;
};

// The host's own permission data, the same for every application built on it.
struct PermissionManifests {
    std::span<const GroupManifest> groups;
    // "core:default": the group default sets it names, in order.
    std::span<const std::string_view> core_default;

    const GroupManifest* group(std::string_view name) const;
    // The built-in command a page calls by this name ("event:listen"), if any.
    std::optional<HostCommand> find_command(std::string_view name) const;
};

const PermissionManifests& builtin_manifests();

// What a list of permission identifiers stands for, in the order given,
// without repeats.
struct ResolvedPermissions {
    std::vector<HostCommand> allowed;
    std::vector<HostCommand> denied;
};

// Fails on the first identifier the manifests do not define, naming it.
Result<ResolvedPermissions> resolve_permissions(const PermissionManifests& manifests,
                                                std::span<const std::string> identifiers);

}  // namespace host
