#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

// A folder the web view keeps the page's local storage in.
struct StorageFolder {
    enum class Kind {
        Data,          // the web view's data folder, which holds the others
        LocalStorage,  // where the page's local storage is written, a database per origin
    };
    Kind kind;
    std::string path;
};

// A storage folder that cannot be made or written, and why, as the system
// says it.
struct UnusableStorage {
    StorageFolder folder;
    std::string reason;
};

// Makes each of `folders` when it is missing and proves it can be written,
// outermost first; the first that cannot be used, or nothing when all can.
std::optional<UnusableStorage> first_unusable_folder(const std::vector<StorageFolder>& folders);

}  // namespace host
