/*
 * Tests the asset table's lookups: the embedded table checked against the dist files, exact-path
 * matching, a fresh buffer on every get, damaged bodies, and the order of CSP hashes. Test tables
 * come from TestTable, whose entries can be edited before a table is made from them.
 */
#include <gtest/gtest.h>

#include <set>

#include "dist_files.h"
#include "test_tables.h"

namespace {

TEST(EmbeddedAssetTable, EveryGetEqualsTheDistFile) {
    const auto table = context::AssetTable::embedded();
    const auto files = testing_support::dist_files();
    ASSERT_FALSE(files.empty());
    std::set<std::string> stored;
    for (const auto& asset : table.iterate()) stored.emplace(asset.path);
    std::set<std::string> built;
    for (const auto& [path, bytes] : files) {
        built.insert(path);
        auto got = table.get(path);
        ASSERT_TRUE(got.has_value()) << path;
        EXPECT_EQ(*got, bytes) << path;
    }
    // The iterated paths and the dist paths must be the same set, so the table holds no extra file
    // and misses none.
    EXPECT_EQ(stored, built);
}

TEST(EmbeddedAssetTable, LooksUpExactPathsOnly) {
    const auto table = context::AssetTable::embedded();
    // A change of case, a missing leading slash, a trailing slash, a missing extension and the
    // empty string must all miss.
    for (const char* path : {"/INDEX.HTML", "index.html", "/index.html/", "/index", ""}) {
        EXPECT_FALSE(table.get(path).has_value()) << path;
    }
}

TEST(AssetTable, EveryGetIsAFreshBuffer) {
    testing_support::TestTable site{{"/index.html", "<p>page</p>"}};
    const auto table = site.table();
    auto first = table.get("/index.html");
    ASSERT_TRUE(first);
    (*first)[0] = 'X';
    auto second = table.get("/index.html");
    EXPECT_EQ(testing_support::text(*second), "<p>page</p>");
    EXPECT_NE(first->data(), second->data());
}

TEST(AssetTable, ADamagedBodyCountsAsAbsent) {
    testing_support::TestTable site{{"/index.html", "<p>page</p>"}};
    const std::uint8_t garbage[] = {0xFF, 0xFF, 0xFF, 0xFF};
    // Four 0xFF bytes replace the stored body; get then reports the path as absent instead of
    // returning those bytes.
    site.entries()[0].body = garbage;
    site.entries()[0].body_size = sizeof garbage;
    EXPECT_FALSE(site.table().get("/index.html").has_value());
}

TEST(AssetTable, CspHashesAreTheSharedOnesThenThePagesOwn) {
    testing_support::TestTable site{{"/index.html", "x"}};
    const host::CspHash shared{host::CspHashKind::Script, "'sha256-shared'"};
    const host::CspHash own{host::CspHashKind::Style, "'sha256-own'"};
    context::AssetTable table(site.entries(), {shared}, {{"/index.html", {own}}});
    auto page = table.csp_hashes("/index.html");
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].value, shared.value);
    EXPECT_EQ(page[1].value, own.value);
    // A page with no hashes of its own still gets the one shared hash; the embedded table has none
    // at all for index.html.
    ASSERT_EQ(table.csp_hashes("/other.html").size(), 1u);
    EXPECT_TRUE(context::AssetTable::embedded().csp_hashes("/index.html").empty());
}

}  // namespace
