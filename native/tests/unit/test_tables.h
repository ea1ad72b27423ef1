/*
 * Builds small asset tables for tests: each given path and text is brotli-compressed and listed as
 * an entry holding the path, the compressed bytes and the uncompressed size. The entries refer to
 * data held in the object's own vectors.
 */
#pragma once

// Small asset tables made at test time, compressed the way the build does.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "brotli_pack.h"
#include "context/asset_table.h"

namespace testing_support {

class TestTable {
public:
    TestTable(std::initializer_list<std::pair<std::string, std::string>> files) {
        for (const auto& [path, text] : files) {
            std::vector<std::uint8_t> bytes(text.begin(), text.end());
            paths_.push_back(path);
            bodies_.push_back(tools::brotli_compress(bytes));
            sizes_.push_back(bytes.size());
        }
        // Entries are made in a second pass, once paths_ and bodies_ have stopped growing, so
        // nothing they refer to is moved by a later push_back.
        for (std::size_t i = 0; i < paths_.size(); ++i) {
            entries_.push_back({paths_[i], bodies_[i].data(), bodies_[i].size(), sizes_[i]});
        }
    }

    TestTable(const TestTable&) = delete;  // entries point into this object

    context::AssetTable table() const { return context::AssetTable(entries_); }
    // Gives mutable access, so a test can alter the entries after construction.
    std::vector<context::EmbeddedAsset>& entries() { return entries_; }

private:
    std::vector<std::string> paths_;
    std::vector<std::vector<std::uint8_t>> bodies_;
    // The uncompressed size of each body, in the same order as paths_.
    std::vector<std::size_t> sizes_;
    std::vector<context::EmbeddedAsset> entries_;
};

inline std::string text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace testing_support
