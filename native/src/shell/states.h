#pragma once

#include <mutex>
#include <optional>

#include "shell/product.h"

namespace shell {

// Managed state: the product the shell was started with.
struct Cfg {
    const Product& product;
};

// The main window's frame before it was spread, in logical units.
struct SavedFrame {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// Managed state: empty at every launch.
struct Saved {
    std::mutex lock;
    std::optional<SavedFrame> frame;
};

}  // namespace shell
