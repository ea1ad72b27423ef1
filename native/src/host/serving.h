#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/assets.h"

namespace host {

// Which lookup answered a request.
enum class ServedFrom { Exact, HtmlSuffix, IndexSuffix, RootIndex, Missing };

struct AssetResponse {
    int status = 200;
    std::string content_type;
    std::vector<std::uint8_t> body;
    std::string path;  // the path looked up first (after normalising)
    ServedFrom from = ServedFrom::Exact;
};

// Drops one trailing '/', percent-decodes (invalid UTF-8 becomes U+FFFD),
// maps the empty path to "index.html" and ensures a leading '/'.
std::string normalize_request_path(std::string_view request_path);

std::string content_type_for(std::string_view path);

// Answers a request of the application's scheme from the assets alone: the
// path, then path + ".html", path + "/index.html", then "/index.html"; a 500
// naming the path when even that is missing.
AssetResponse serve_asset(const AssetProvider& assets, std::string_view request_path);

}  // namespace host
