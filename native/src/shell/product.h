#pragma once

#include <span>
#include <string_view>

namespace shell {

// The product's identity, static for the life of the process.
struct Product {
    std::string_view name;
    std::string_view short_name;
    std::string_view plain_name;
    std::string_view bundle_id;
};

// One detachable panel of the Window menu.
struct PanelDef {
    std::string_view key;
    std::string_view title;
};

struct Opts {
    std::span<const PanelDef> panels;  // static storage, never copied
    bool allow_span = false;
};

}  // namespace shell
