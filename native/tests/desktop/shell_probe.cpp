// Test helper: the application as it starts (the shell's run with the real
// host, the embedded page and the generated context) plus a driver that reads
// one command a line from standard input, so that a script can act on the
// real windows and check them with X tools. It prints "ready" once the main
// window's page has loaded, then one line for each command:
//
//   panel NAME       opens or brings forward the panel window NAME: "ok" or "error: TEXT"
//   close NAME       the close_panel command for the panel NAME: "ok"
//   span             spreads the main window or puts it back: "reply: TEXT" or "error: TEXT"
//   geometry LABEL   the host's reads, physical: "X Y OUTER_W OUTER_H INNER_W INNER_H SCALE"
//   maximize LABEL, fullscreen LABEL, minimize LABEL
//                    asks the window manager for that state: "ok"
//   page SCRIPT      runs the script in the page of "main": its value as text, or "error: TEXT"
//   twice COMMAND    runs COMMAND (not page) twice in one turn of the loop: the second answer
//
// The end of the input closes every window, which ends the application.
//
//   pexo-shell-probe [--panels] [--span] [--open-tool PATH]
//     --panels     the Window menu offers the panels "looks" and "develop"
//     --span       the Window menu offers spreading across the displays
//     --open-tool  links open with PATH instead of the system's open tool

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <gtk/gtk.h>

#include "context/app_context.h"
#include "generated/app_config.h"
#include "host/builder.h"
#include "host/gtk/gtk_window.h"
#include "shell/commands.h"
#include "shell/labels.h"
#include "shell/panels.h"
#include "shell/run.h"
#include "shell/span.h"
#include "shell/states.h"

namespace {

constexpr shell::Product kProduct{
    .name = generated::kProductName,
    .short_name = "HC",
    .plain_name = "Hostcraft",
    .bundle_id = generated::kIdentifier,
};

constexpr shell::PanelDef kPanels[] = {{"looks", "Looks Panel"}, {"develop", "Developer Panel"}};

host::App* g_app = nullptr;

void print_line(std::string text) {
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    std::cout << text << std::endl;
}

std::string error_line(const host::HostError& error) { return "error: " + error.message; }

std::string geometry(host::Window& window) {
    auto position = window.outer_position();
    auto outer = window.outer_size();
    auto inner = window.inner_size();
    auto scale = window.scale_factor();
    if (!position) return error_line(position.error());
    if (!outer) return error_line(outer.error());
    if (!inner) return error_line(inner.error());
    if (!scale) return error_line(scale.error());
    std::ostringstream line;
    line << position.value().x << ' ' << position.value().y << ' ' << outer.value().width << ' '
         << outer.value().height << ' ' << inner.value().width << ' ' << inner.value().height << ' '
         << scale.value();
    return line.str();
}

// Asks for a state the host layer offers no call for, straight through GTK.
std::string request_state(host::Window& window, const std::string& state) {
    WebKitWebView* view = host::gtk::web_view_of(window);
    if (!view) return "error: no such window";
    GtkWindow* gtk_window = GTK_WINDOW(gtk_widget_get_toplevel(GTK_WIDGET(view)));
    if (state == "maximize") gtk_window_maximize(gtk_window);
    if (state == "fullscreen") gtk_window_fullscreen(gtk_window);
    if (state == "minimize") gtk_window_iconify(gtk_window);
    return "ok";
}

void on_script_done(GObject* source, GAsyncResult* result, gpointer) {
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
    if (!value) {
        print_line(std::string("error: ") + error->message);
        g_error_free(error);
        return;
    }
    gchar* text = jsc_value_to_string(value);
    print_line(text);
    g_free(text);
    g_object_unref(value);
}

// Prints when the page has answered.
std::optional<std::string> run_in_page(host::App& app, const std::string& script) {
    auto main = app.get_window(shell::kMainLabel);
    WebKitWebView* view = main ? host::gtk::web_view_of(*main) : nullptr;
    if (!view) return "error: no main window";
    webkit_web_view_evaluate_javascript(view, script.c_str(), -1, nullptr, nullptr, nullptr, on_script_done,
                                        nullptr);
    return std::nullopt;
}

std::optional<std::string> run_command(const std::string& verb, const std::string& argument) {
    host::App& app = *g_app;
    if (verb == "page") return run_in_page(app, argument);
    if (verb == "panel") {
        auto opened = shell::open_panel_window(app, argument, kProduct);
        return opened ? "ok" : error_line(opened.error());
    }
    if (verb == "close") {
        shell::close_panel(app, argument);
        return "ok";
    }
    if (verb == "span") {
        auto answer = shell::span_displays(app, *app.state<shell::Saved>());
        return answer ? "reply: " + answer.value() : error_line(answer.error());
    }
    auto window = app.get_window(argument);
    if (!window) return "error: no window labelled \"" + argument + "\"";
    if (verb == "geometry") return geometry(*window);
    if (verb == "maximize" || verb == "fullscreen" || verb == "minimize") return request_state(*window, verb);
    return "error: unknown command \"" + verb + "\"";
}

std::optional<std::string> run_line(const std::string& line) {
    const auto blank = line.find(' ');
    const std::string verb = line.substr(0, blank);
    const std::string argument = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (verb == "twice") {
        (void)run_line(argument);
        return run_line(argument);
    }
    return run_command(verb, argument);
}

gboolean on_input(GIOChannel* channel, GIOCondition, gpointer) {
    gchar* text = nullptr;
    if (g_io_channel_read_line(channel, &text, nullptr, nullptr, nullptr) != G_IO_STATUS_NORMAL) {
        for (const auto& window : g_app->windows()) (void)window->close();
        return G_SOURCE_REMOVE;
    }
    std::string line(text);
    g_free(text);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (auto answer = run_line(line)) print_line(*answer);
    return G_SOURCE_CONTINUE;
}

void start_reading() {
    std::cout << "ready" << std::endl;
    GIOChannel* input = g_io_channel_unix_new(0);
    g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP), on_input, nullptr);
    g_io_channel_unref(input);  // the watch keeps its own
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
    if (event != WEBKIT_LOAD_FINISHED) return;
    g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(on_load_changed), nullptr);
    start_reading();
}

void watch_main_window(host::Window& window, const host::WindowEvent& event) {
    if (g_app || window.label() != shell::kMainLabel || event.kind == host::WindowEvent::Kind::Destroyed) return;
    WebKitWebView* view = host::gtk::web_view_of(window);
    if (!view) return;
    g_app = &window.app();
    if (webkit_web_view_is_loading(view)) {
        g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
    } else {
        start_reading();
    }
}

}  // namespace

int main(int argc, char** argv) {
    shell::Opts opts;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--panels") {
            opts.panels = kPanels;
        } else if (flag == "--span") {
            opts.allow_span = true;
        } else if (flag == "--open-tool" && i + 1 < argc) {
            shell::use_open_tool_for_tests(argv[++i]);
        } else {
            std::cerr << "usage: pexo-shell-probe [--panels] [--span] [--open-tool PATH]\n";
            return 2;
        }
    }
    shell::run(kProduct, opts,
               shell::Startup{
                   .builder =
                       [] {
                           host::Builder builder = host::default_builder();
                           builder.on_window_event(watch_main_window);
                           return builder;
                       },
                   .assets = context::AssetTable::embedded,
                   .context_main = context::context_thread_main,
               });
}
