// Request paths of the application's scheme, as any page can ask for them.
// Normalising never fails and always yields a path with a leading '/' in
// valid UTF-8; a path without escapes is kept as it is; serving always
// answers from the table, falling back to the page.
#include <glib.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "host/serving.h"
#include "test_tables.h"

namespace {

using fuzz::require;

// Valid UTF-8, where a NUL byte (from "%00") counts as the character it is.
bool valid_utf8(std::string text) {
    for (char& c : text) c = c == '\0' ? ' ' : c;
    return g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr);
}

const testing_support::TestTable& site() {
    static const testing_support::TestTable table{
        {"/index.html", "<p>page</p>"},
        {"/assets/index-a1.js", "run()"},
        {"/assets/index-a1.css", "body{}"},
        {"/docs.html", "<p>docs</p>"},
        {"/guide/index.html", "<p>guide</p>"},
    };
    return table;
}

// What normalising must give for a request without escapes in valid UTF-8.
std::string plain_normalized(std::string_view request) {
    if (!request.empty() && request.back() == '/') request.remove_suffix(1);
    std::string path(request);
    if (path.empty()) path = "index.html";
    if (path.front() != '/') path.insert(path.begin(), '/');
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view request(reinterpret_cast<const char*>(data), size);
    const std::string path = host::normalize_request_path(request);
    require(!path.empty() && path.front() == '/');
    require(valid_utf8(path));
    if (request.find('%') == std::string_view::npos && valid_utf8(std::string(request))) {
        require(path == plain_normalized(request));
    }

    static const context::AssetTable table = site().table();
    const host::AssetResponse response = host::serve_asset(table, request);
    require(response.status == 200 && !response.body.empty());
    require(response.path == path);
    require((response.from == host::ServedFrom::Exact) == table.get(path).has_value());
    return 0;
}
