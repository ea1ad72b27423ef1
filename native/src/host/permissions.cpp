/*
 * Decides where a page's call goes. check resolves the name against the manifests' built-ins, or
 * else treats it as an application command with an empty group. A command is permitted only when
 * no deny grant applies to the call source and at least one allow grant does. A grant applies when
 * the page's locality matches its origin, a remote page's url matches one of its address patterns,
 * and the window or web-view label matches one of its patterns.
 */
#include "host/permissions.h"

#include <algorithm>

namespace host {

Result<LabelPattern> LabelPattern::compile(std::string_view pattern) {
    if (pattern.empty()) return host_error("an empty label pattern matches nothing");
    return LabelPattern(std::string(pattern));
}

// Greedy wildcard match with backtracking to the last '*'.
bool LabelPattern::matches(std::string_view label) const {
    // star holds the last '*' seen and resume holds the label position it was tried from. On a
    // mismatch the '*' is retried, absorbing one more label character. For example, "a*c" against
    // "abc": 'a' matches, '*' sets star=1 and resume=1, 'c' misses 'b', so l becomes 2, 'c'
    // matches 'c', and the match succeeds.
    std::size_t p = 0, l = 0, star = std::string::npos, resume = 0;
    while (l < label.size()) {
        if (p < text_.size() && text_[p] == '*') {
            star = p++;
            resume = l;
        } else if (p < text_.size() && text_[p] == label[l]) {
            ++p;
            ++l;
        } else if (star != std::string::npos) {
            p = star + 1;
            l = ++resume;
        } else {
            return false;
        }
    }
    while (p < text_.size() && text_[p] == '*') ++p;
    return p == text_.size();
}

namespace {

bool any_match(const std::vector<LabelPattern>& patterns, std::string_view text) {
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const LabelPattern& pattern) { return pattern.matches(text); });
}

bool applies(const CommandGrant& grant, const CallSource& source) {
    // A local grant never applies to a remote page, and a remote grant never applies to a local
    // page.
    if (source.local != (grant.origin == PageOrigin::Local)) return false;
    if (!source.local && !any_match(grant.remote_urls, source.url)) return false;
    // Either label matching is enough, so a grant with both lists empty never applies.
    return any_match(grant.windows, source.window) || any_match(grant.webviews, source.webview);
}

bool any_applies(const std::map<HostCommand, std::vector<CommandGrant>>& grants,
                 const HostCommand& command, const CallSource& source) {
    auto found = grants.find(command);
    return found != grants.end() &&
           std::any_of(found->second.begin(), found->second.end(),
                       [&](const CommandGrant& grant) { return applies(grant, source); });
}

}  // namespace

bool PermissionAuthority::permitted(const HostCommand& command, const CallSource& source) const {
    // A deny grant that applies overrides every allow grant.
    return !any_applies(set_.denied, command, source) && any_applies(set_.allowed, command, source);
}

CallDecision PermissionAuthority::check(std::string_view name, const CallSource& source) const {
    const auto refused = [&] {
        std::string text = "command " + std::string(name) + " not allowed";
        text += source.local ? " in window \"" + std::string(source.window) + "\""
                             : ": the page is not one of the application's own";
        return CallDecision{CallDecision::Route::Refused, {}, std::move(text)};
    };
    // A default-constructed authority has no manifests, so every name falls through to the
    // application-command path.
    if (auto builtin = manifests_ ? manifests_->find_command(name) : std::nullopt) {
        if (!permitted(*builtin, source)) return refused();
        return {CallDecision::Route::HostCommand, std::move(*builtin), {}};
    }
    // Application commands belong to no group.
    if ((source.local && !set_.app_commands_governed) ||
        permitted(HostCommand{"", std::string(name)}, source)) {
        return {CallDecision::Route::Application, {}, {}};
    }
    return refused();
}

}  // namespace host
