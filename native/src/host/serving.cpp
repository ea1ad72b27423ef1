/*
 * Turns a request path of the application's scheme into an asset response. normalize_request_path
 * percent-decodes the path, replaces bytes that are not valid UTF-8 with U+FFFD and ensures a
 * leading '/'. serve_asset then tries up to four lookups through the AssetProvider and takes the
 * content type from the suffix of the candidate that answered.
 */
#include "host/serving.h"

#include <algorithm>
#include <array>
#include <utility>

namespace host {
namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Escapes that are not two hex digits stay as they are.
std::string percent_decode(std::string_view text) {
    // Without a '%', nothing needs decoding.
    if (text.find('%') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both hex digits must exist: "%2Fa" gives "/a", while "%zz" and a "%4" at the end stay as
        // they are.
        if (text[i] == '%' && i + 2 < text.size()) {
            int high = hex_value(text[i + 1]);
            int low = hex_value(text[i + 2]);
            if (high >= 0 && low >= 0) {
                // A decoded byte may be anything, including bytes that are not valid UTF-8, which
                // replace_invalid_utf8 handles afterwards.
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// Length of the valid UTF-8 sequence starting at `i`, or 0.
std::size_t utf8_sequence(std::string_view s, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length;
    unsigned char min_second = 0x80, max_second = 0xBF;
    // C0 and C1 are excluded because they could only begin overlong two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) min_second = 0xA0;  // no overlong forms
        if (lead == 0xED) max_second = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) min_second = 0x90;
        if (lead == 0xF4) max_second = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut short by the end of the string counts as invalid.
    if (i + length > s.size()) return 0;
    // The second byte's range depends on the lead: after 0xE0 it must be 0xA0 to 0xBF, and after
    // 0xF4 it must be 0x80 to 0x8F.
    if (byte(i + 1) < min_second || byte(i + 1) > max_second) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// Every byte that does not start a valid sequence becomes U+FFFD. Plain
// ASCII, what nearly every request is, comes back as it is.
std::string replace_invalid_utf8(std::string s) {
    if (std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return s;
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t length = utf8_sequence(s, i);
        if (length == 0) {
            // Only one byte is consumed, so the following bytes are judged afresh. A truncated
            // "\xE2\x82" becomes two U+FFFD.
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(s, i, length);
            i += length;
        }
    }
    return out;
}

bool ends_with(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

std::string normalize_request_path(std::string_view request_path) {
    // Only one '/' is dropped, and only before decoding, so "/docs/" looks up "/docs" while a
    // trailing "%2F" survives. "/" becomes empty and then "/index.html".
    if (!request_path.empty() && request_path.back() == '/') request_path.remove_suffix(1);
    std::string path = replace_invalid_utf8(percent_decode(request_path));
    if (path.empty()) path = "index.html";
    if (path.front() != '/') path.insert(path.begin(), '/');
    return path;
}

// The first suffix that matches decides, case-sensitively, so "page.HTML" gets
// application/octet-stream.
std::string content_type_for(std::string_view path) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kTypes{{
        {".html", "text/html"},
        {".js", "text/javascript"},
        {".mjs", "text/javascript"},
        {".css", "text/css"},
        {".png", "image/png"},
        {".svg", "image/svg+xml"},
        {".json", "application/json"},
        {".ico", "image/x-icon"},
        {".txt", "text/plain"},
    }};
    for (auto [suffix, type] : kTypes) {
        if (ends_with(path, suffix)) return std::string(type);
    }
    return "application/octet-stream";
}

AssetResponse serve_asset(const AssetProvider& assets, std::string_view request_path) {
    AssetResponse response;
    response.path = normalize_request_path(request_path);
    // The content type comes from the candidate that answered, not from response.path. "/about"
    // served as "/about.html" is therefore text/html.
    const auto answer_from = [&](std::string_view candidate, ServedFrom from) {
        auto body = assets.get(candidate);
        if (!body) return false;
        response.status = 200;
        response.content_type = content_type_for(candidate);
        response.body = std::move(*body);
        response.from = from;
        return true;
    };
    // Each fallback is made only when the lookup before it missed: nearly
    // every request is an exact hit.
    if (answer_from(response.path, ServedFrom::Exact) ||
        answer_from(response.path + ".html", ServedFrom::HtmlSuffix) ||
        answer_from(response.path + "/index.html", ServedFrom::IndexSuffix) ||
        answer_from("/index.html", ServedFrom::RootIndex)) {
        return response;
    }
    // Even "/index.html" is absent. The response keeps the normalised path and names it in a
    // plain-text body with status 500.
    response.status = 500;
    response.content_type = "text/plain";
    const std::string message = "asset not found: " + response.path;
    response.body.assign(message.begin(), message.end());
    response.from = ServedFrom::Missing;
    return response;
}

}  // namespace host
