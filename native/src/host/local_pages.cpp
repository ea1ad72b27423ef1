/*
 * Derives origins from addresses and matches them against the list LocalPages was built with.
 * Every match is an exact string comparison, so the list has to hold origins in the form origin_of
 * writes them.
 */
#include "host/local_pages.h"

#include <algorithm>

#include "host/url.h"

namespace host {

std::optional<std::string> origin_of(std::string_view address) {
    auto url = Url::parse(address);
    if (!url) return std::nullopt;
    const Url& u = url.value();
    std::string origin = u.scheme + "://" + u.host;
    const bool default_port = (u.scheme == "http" && u.port == 80) || (u.scheme == "https" && u.port == 443);
    if (u.port && !default_port) origin += ":" + std::to_string(*u.port);
    return origin;
}

bool LocalPages::is_local_call(std::string_view origin, bool top_frame) const {
    return top_frame && std::find(origins_.begin(), origins_.end(), origin) != origins_.end();
}

bool LocalPages::is_own_address(std::string_view address) const {
    auto origin = origin_of(address);
    return origin && std::find(origins_.begin(), origins_.end(), *origin) != origins_.end();
}

bool LocalPages::may_navigate(std::string_view address) const {
    if (address == "about:blank" || address == "about:srcdoc") return true;
    constexpr std::string_view kBlob = "blob:";
    // After the prefix, a blob: address carries the address of the page that made it. So
    // blob:<origin>/<id> is judged by <origin>.
    if (address.starts_with(kBlob)) return is_own_address(address.substr(kBlob.size()));
    return is_own_address(address);
}

}  // namespace host
