#include "host/permissions.h"

namespace host {

Result<LabelPattern> LabelPattern::compile(std::string_view pattern) {
    if (pattern.empty()) return host_error("an empty label pattern matches nothing");
    return LabelPattern(std::string(pattern));
}

// Greedy wildcard match with backtracking to the last '*'.
bool LabelPattern::matches(std::string_view label) const {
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

}  // namespace host
