#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace host {

// One stored file: its path ("/index.html") and its stored (compressed) body.
struct StoredAsset {
    std::string_view path;
    std::span<const std::uint8_t> body;
};

enum class CspHashKind { Script, Style };

// A content-security hash source such as 'sha256-...'.
struct CspHash {
    CspHashKind kind = CspHashKind::Script;
    std::string_view value;
};

// The application's embedded files, as the host serves them.
class AssetProvider {
public:
    virtual ~AssetProvider() = default;

    virtual void setup() = 0;
    // The decompressed file at exactly this path, in a fresh buffer.
    virtual std::optional<std::vector<std::uint8_t>> get(std::string_view path) const = 0;
    virtual std::vector<StoredAsset> iterate() const = 0;
    // Hashes for every page, then those of this page.
    virtual std::vector<CspHash> csp_hashes(std::string_view page_path) const = 0;
};

}  // namespace host
