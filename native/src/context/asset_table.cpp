/*
 * Serves the build's embedded brotli-compressed files through the host's asset provider interface.
 * The constructor copies the entry descriptors and sorts them by path so find can binary-search;
 * get then decompresses the matching body into a buffer of the recorded file size.
 * Content-security hashes are the shared script hashes followed by any recorded for the requested
 * page.
 */
#include "context/asset_table.h"

#include <algorithm>

#include <brotli/decode.h>

namespace context {

AssetTable::AssetTable(std::span<const EmbeddedAsset> entries,
                       std::vector<host::CspHash> script_hashes,
                       std::map<std::string, std::vector<host::CspHash>, std::less<>> page_hashes)
    : entries_(entries.begin(), entries.end()),
      script_hashes_(std::move(script_hashes)),
      page_hashes_(std::move(page_hashes)) {
    // Copies only descriptors (path views and body pointers); find's lower_bound depends on this
    // order.
    std::sort(entries_.begin(), entries_.end(),
              [](const EmbeddedAsset& a, const EmbeddedAsset& b) { return a.path < b.path; });
}

// The build produces no content-security hashes: no policy is configured and
// nothing reads them.
AssetTable AssetTable::embedded() { return AssetTable(embedded_assets()); }

const EmbeddedAsset* AssetTable::find(std::string_view path) const {
    auto found = std::lower_bound(entries_.begin(), entries_.end(), path,
                                  [](const EmbeddedAsset& e, std::string_view p) { return e.path < p; });
    // lower_bound yields the first entry not before the path, so the equality test rejects a
    // neighbour, e.g. "/docs" landing on "/docs.html".
    return found != entries_.end() && found->path == path ? &*found : nullptr;
}

std::optional<std::vector<std::uint8_t>> AssetTable::get(std::string_view path) const {
    const EmbeddedAsset* entry = find(path);
    if (!entry) return std::nullopt;
    // The decoded size must equal file_size exactly; a stream that decodes shorter, or needs more
    // room, fails.
    std::vector<std::uint8_t> file(entry->file_size);
    std::size_t decoded = file.size();
    if (BrotliDecoderDecompress(entry->body_size, entry->body, &decoded, file.data()) !=
            BROTLI_DECODER_RESULT_SUCCESS ||
        decoded != file.size()) {
        return std::nullopt;  // a damaged body counts as absent
    }
    return file;
}

std::vector<host::StoredAsset> AssetTable::iterate() const {
    std::vector<host::StoredAsset> all;
    all.reserve(entries_.size());
    // Bodies stay compressed here, unlike get.
    for (const auto& entry : entries_) all.push_back({entry.path, {entry.body, entry.body_size}});
    return all;
}

std::vector<host::CspHash> AssetTable::csp_hashes(std::string_view page_path) const {
    std::vector<host::CspHash> hashes = script_hashes_;
    if (auto page = page_hashes_.find(page_path); page != page_hashes_.end()) {
        hashes.insert(hashes.end(), page->second.begin(), page->second.end());
    }
    return hashes;
}

}  // namespace context
