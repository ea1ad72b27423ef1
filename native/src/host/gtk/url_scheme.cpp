#include "host/gtk/url_scheme.h"

#include <utility>
#include <vector>

#include "host/serving.h"

namespace host::gtk {
namespace {

const char* reason_for(int status) { return status == 200 ? "OK" : "Internal Server Error"; }

// What the scheme's requests are answered from; both outlive the context.
struct SchemeSources {
    const AssetProvider& assets;
    const LocalPages& pages;
};

// WebKit's MIME type alone reaches no script: fetch() reads the header.
void set_content_type_header(WebKitURISchemeResponse* reply, const std::string& content_type) {
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", content_type.c_str());
    webkit_uri_scheme_response_set_http_headers(reply, headers);  // takes the headers
}

// Any other host of the scheme would be an origin of its own, so it is served
// nothing: by the rule the navigation guard keeps, so that no frame leaves
// the page for an address that is then refused. Whatever follows our host,
// even an escape that does not decode, is the serving steps' to answer.
void answer(WebKitURISchemeRequest* request, gpointer data) {
    const auto& sources = *static_cast<const SchemeSources*>(data);
    if (!sources.pages.is_own_address(webkit_uri_scheme_request_get_uri(request))) {
        GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not an address of this application");
        webkit_uri_scheme_request_finish_error(request, error);
        g_error_free(error);
        return;
    }
    const gchar* path = webkit_uri_scheme_request_get_path(request);
    AssetResponse response = serve_asset(sources.assets, path ? path : "");
    if (response.from != ServedFrom::Exact) {
        g_debug("request %s answered by fallback %d", response.path.c_str(),
                static_cast<int>(response.from));
    }

    auto* body = new std::vector<std::uint8_t>(std::move(response.body));
    GBytes* bytes = g_bytes_new_with_free_func(
        body->data(), body->size(),
        [](gpointer owned) { delete static_cast<std::vector<std::uint8_t>*>(owned); }, body);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    WebKitURISchemeResponse* reply =
        webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
    webkit_uri_scheme_response_set_status(reply, static_cast<guint>(response.status),
                                          reason_for(response.status));
    webkit_uri_scheme_response_set_content_type(reply, response.content_type.c_str());
    set_content_type_header(reply, response.content_type);
    webkit_uri_scheme_request_finish_with_response(request, reply);
    g_object_unref(reply);
    g_object_unref(stream);
    g_bytes_unref(bytes);
}

}  // namespace

std::string app_page_url(std::string_view path) {
    std::string url = std::string(kAppScheme) + "://" + kAppHost;
    if (path.empty() || path.front() != '/') url += '/';
    return url + std::string(path);
}

void register_app_scheme(WebKitWebContext* context, const AssetProvider& assets, const LocalPages& pages) {
    webkit_web_context_register_uri_scheme(context, kAppScheme, answer, new SchemeSources{assets, pages},
                                           [](gpointer sources) { delete static_cast<SchemeSources*>(sources); });
}

}  // namespace host::gtk
