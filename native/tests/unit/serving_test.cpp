/*
 * Checks how a request path is normalized and how serve_asset picks an entry from an asset table,
 * with its fallbacks, status and content types. small_site supplies a small table through
 * TestTable, and the last test runs the same requests over the embedded table and compares the
 * bodies with the files dist_files returns.
 */
#include <gtest/gtest.h>

#include "dist_files.h"
#include "host/serving.h"
#include "test_tables.h"

using host::ServedFrom;
using testing_support::TestTable;
using testing_support::text;

namespace {

// The icon entry holds binary bytes including a NUL, so the length is passed explicitly to keep
// them all.
TestTable small_site() {
    return TestTable{
        {"/index.html", "<p>page</p>"},
        {"/assets/index-a1.css", "body{}"},
        {"/assets/index-a1.js", "run()"},
        {"/assets/app-icon-a1.png", std::string("\x89PNG\r\n\x1a\n\0\xff", 10)},
        {"/docs.html", "<p>docs</p>"},
        {"/guide/index.html", "<p>guide</p>"},
    };
}

TEST(NormalizeRequestPath, FollowsTheServingSteps) {
    // Only the raw empty and single-slash requests become /index.html; otherwise one trailing
    // slash is removed, a leading slash is added and percent escapes are decoded, with ill-formed
    // UTF-8 turned into replacement characters byte by byte and malformed escapes left as written,
    // so a double slash and an encoded slash both end as a bare slash.
    const std::pair<std::string, std::string> cases[] = {
        {"", "/index.html"},
        {"/", "/index.html"},
        {"//", "/"},
        {"/assets/x.css/", "/assets/x.css"},
        {"assets/x.css", "/assets/x.css"},
        {"/%41%62", "/Ab"},
        {"/%e2%82%ac", "/\xE2\x82\xAC"},
        {"/%C3", "/\xEF\xBF\xBD"},                  // cut-off sequence
        {"/%ED%A0%80", "/\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate, byte by byte
        {"/%ZZ", "/%ZZ"},
        {"/%4", "/%4"},
        {std::string("/%00", 4), std::string("/\0", 2)},
        {"%2F", "/"},
    };
    for (const auto& [request, expected] : cases) {
        EXPECT_EQ(host::normalize_request_path(request), expected) << "request: " << request;
    }
}

// A path without an exact entry is served from its .html or /index.html entry when present, and
// otherwise from the root page with status 200; matching is case-sensitive, and traversal, NUL,
// invalid bytes and a 100000-character path all fall back to the root.
TEST(ServeAsset, AnswersFromTheTableWithItsFallbacks) {
    TestTable site = small_site();
    const auto table = site.table();
    struct Case {
        std::string request;
        std::string body;
        ServedFrom from;
        std::string type;
    };
    const Case cases[] = {
        {"", "<p>page</p>", ServedFrom::Exact, "text/html"},
        {"/", "<p>page</p>", ServedFrom::Exact, "text/html"},
        {"/assets/index-a1.css/", "body{}", ServedFrom::Exact, "text/css"},
        {"/assets/index-a1.js", "run()", ServedFrom::Exact, "text/javascript"},
        {"/assets%2Findex-a1.css", "body{}", ServedFrom::Exact, "text/css"},
        {"/docs", "<p>docs</p>", ServedFrom::HtmlSuffix, "text/html"},
        {"/guide", "<p>guide</p>", ServedFrom::IndexSuffix, "text/html"},
        {"/guide/", "<p>guide</p>", ServedFrom::IndexSuffix, "text/html"},
        {"/INDEX.HTML", "<p>page</p>", ServedFrom::RootIndex, "text/html"},
        {"/team", "<p>page</p>", ServedFrom::RootIndex, "text/html"},
        {"/../../etc/passwd", "<p>page</p>", ServedFrom::RootIndex, "text/html"},
        {"/%00", "<p>page</p>", ServedFrom::RootIndex, "text/html"},
        {"/%ZZ", "<p>page</p>", ServedFrom::RootIndex, "text/html"},
        {"/%FF%FE", "<p>page</p>", ServedFrom::RootIndex, "text/html"},
        {"/" + std::string(100000, 'a'), "<p>page</p>", ServedFrom::RootIndex, "text/html"},
    };
    for (const auto& c : cases) {
        // Only the first 40 characters go into the trace so the very long request stays readable.
        SCOPED_TRACE("request: " + c.request.substr(0, 40));
        const auto response = host::serve_asset(table, c.request);
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(text(response.body), c.body);
        EXPECT_EQ(response.from, c.from);
        EXPECT_EQ(response.content_type, c.type);
    }
    const auto icon = host::serve_asset(table, "/assets/app-icon-a1.png");
    EXPECT_EQ(icon.content_type, "image/png");
    EXPECT_EQ(text(icon.body), std::string("\x89PNG\r\n\x1a\n\0\xff", 10));
}

// The root page is the last fallback, so without it an unknown path gets 500 with the path in the
// body, while exact entries still serve.
TEST(ServeAsset, WithoutTheRootPageAnswers500NamingThePath) {
    TestTable site{{"/assets/index-a1.css", "body{}"}};
    const auto table = site.table();
    const auto response = host::serve_asset(table, "/team/");
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.from, ServedFrom::Missing);
    EXPECT_NE(text(response.body).find("/team"), std::string::npos) << text(response.body);
    EXPECT_EQ(host::serve_asset(table, "/assets/index-a1.css").status, 200);
}

// Runs against the real embedded table: both root forms, a stylesheet with a trailing slash, a
// case-mismatched index and the icon must match the built files byte for byte.
TEST(ServeAsset, TheEmbeddedPageIsServedAsBuilt) {
    const auto table = context::AssetTable::embedded();
    const auto files = testing_support::dist_files();
    const std::string stylesheet = testing_support::dist_path("/assets/index-", ".css");
    const std::string icon = testing_support::dist_path("/assets/app-icon-", ".png");
    // Both built paths must be found, or the lookups below would compare nothing meaningful.
    ASSERT_FALSE(stylesheet.empty());
    ASSERT_FALSE(icon.empty());

    for (const char* root : {"", "/"}) {
        auto response = host::serve_asset(table, root);
        EXPECT_EQ(response.body, files.at("/index.html"));
        EXPECT_EQ(response.content_type, "text/html");
    }
    auto css = host::serve_asset(table, stylesheet + "/");
    EXPECT_EQ(css.body, files.at(stylesheet));
    EXPECT_EQ(css.content_type, "text/css");

    auto upper = host::serve_asset(table, "/INDEX.HTML");
    EXPECT_EQ(upper.from, ServedFrom::RootIndex);
    EXPECT_EQ(upper.body, files.at("/index.html"));

    auto png = host::serve_asset(table, icon);
    EXPECT_EQ(png.from, ServedFrom::Exact);
    EXPECT_EQ(png.content_type, "image/png");
    EXPECT_EQ(png.body, files.at(icon));
}

}  // namespace
