/*
 * Checks the folders in the order given and stops at the first that prove_writable_folder rejects,
 * with that error's message as the reason.
 */
#include "host/storage_check.h"

#include "host/writable_folder.h"

namespace host {

std::optional<UnusableStorage> first_unusable_folder(const std::vector<StorageFolder>& folders) {
    for (const StorageFolder& folder : folders) {
        auto writable = prove_writable_folder(folder.path);
        if (!writable) return UnusableStorage{folder, writable.error().message};
    }
    return std::nullopt;
}

}  // namespace host
