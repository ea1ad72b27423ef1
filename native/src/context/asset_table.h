#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "context/embedded_data.h"
#include "host/assets.h"

namespace context {

// The built page, each file a brotli stream kept where the build put it.
// Exact, case-sensitive lookup by path; every get decompresses afresh.
class AssetTable final : public host::AssetProvider {
public:
    explicit AssetTable(std::span<const EmbeddedAsset> entries,
                        std::vector<host::CspHash> script_hashes = {},
                        std::map<std::string, std::vector<host::CspHash>, std::less<>> page_hashes = {});

    // The table the build embedded in this executable.
    static AssetTable embedded();

    void setup() override {}
    std::optional<std::vector<std::uint8_t>> get(std::string_view path) const override;
    std::vector<host::StoredAsset> iterate() const override;
    std::vector<host::CspHash> csp_hashes(std::string_view page_path) const override;

private:
    const EmbeddedAsset* find(std::string_view path) const;

    std::vector<EmbeddedAsset> entries_;  // sorted by path
    std::vector<host::CspHash> script_hashes_;
    std::map<std::string, std::vector<host::CspHash>, std::less<>> page_hashes_;
};

}  // namespace context
