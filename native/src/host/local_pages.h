#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The origins ("scheme://host[:port]") whose pages the application serves
// itself, and the rules that follow from them.
class LocalPages {
public:
    explicit LocalPages(std::vector<std::string> origins) : origins_(std::move(origins)) {}

    // A call counts as local only from the top frame of one of our origins.
    bool is_local_call(std::string_view origin, bool top_frame) const;

    // Frames may load our own pages, blob: addresses our pages made (what
    // downloads use), and the empty documents about:blank and about:srcdoc;
    // nothing else.
    bool may_navigate(std::string_view address) const;

    // An address whose origin is one of ours. Scheme and host are compared
    // in lower case, as the web view makes the page's origin, so an address
    // is ours exactly when its page would get the bridge.
    bool is_own_address(std::string_view address) const;

    const std::vector<std::string>& origins() const { return origins_; }

private:
    std::vector<std::string> origins_;
};

// The origin of an absolute address, as a browser writes it: lower-case
// scheme and host, the port only when it is not the scheme's default.
std::optional<std::string> origin_of(std::string_view address);

}  // namespace host
