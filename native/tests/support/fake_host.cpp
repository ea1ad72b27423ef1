/*
 * A fake host for tests. `Script::record` writes each operation as one text line in `calls` and
 * fails any call whose operation or whole line is listed in `failing`. Every call on `FakeWindow`
 * and `FakeMenuFactory` goes through `record`, and their fields change only when recording
 * succeeded. `FakeApp` keeps its windows by label, fires the `Destroyed` handlers when one is
 * removed, and keeps the defs it built and the events it emitted for a test to check. Its error
 * dialog is a line on standard error.
 */
#include "fake_host.h"

#include <iostream>
#include <sstream>

#include "host/error_dialog.h"
#include "host/names.h"

namespace fake {
namespace {

// Uses the stream's default six significant digits, so 100 gives "100", 1.5 gives "1.5" and
// 1234567 gives "1.23457e+06".
std::string number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Lets an injected failure replace a read's value: the recorded error wins, and otherwise the
// field is returned as it stands.
template <class T>
host::Result<T> unless_failed(const host::Result<void>& recorded, T value) {
    if (!recorded) return recorded.error();
    return value;
}

}  // namespace

// The call is recorded even when it then fails. For example, a `failing` entry "main.set_size"
// fails every resize of main, while "main.set_size 800 600" fails only that size.
host::Result<void> Script::record(const std::string& operation, const std::string& details) {
    calls.push_back(details.empty() ? operation : operation + " " + details);
    if (failing.count(operation) || failing.count(calls.back())) {
        return host::host_error("injected failure: " + calls.back());
    }
    return {};
}

// --- windows -------------------------------------------------------------------

host::App& FakeWindow::app() { return app_; }

// The window label prefixes the operation, so `title()` on window "main" records "main.title".
host::Result<void> FakeWindow::record(const std::string& op, const std::string& details) const {
    return app_.script.record(label_ + "." + op, details);
}

host::Result<std::string> FakeWindow::title() const { return unless_failed(record("title"), title_text); }
host::Result<double> FakeWindow::scale_factor() const { return unless_failed(record("scale_factor"), scale); }
host::Result<host::PhysicalPosition> FakeWindow::outer_position() const {
    return unless_failed(record("outer_position"), position);
}
host::Result<host::PhysicalSize> FakeWindow::outer_size() const { return unless_failed(record("outer_size"), outer); }
host::Result<host::PhysicalSize> FakeWindow::inner_size() const { return unless_failed(record("inner_size"), inner); }
host::Result<std::optional<host::Monitor>> FakeWindow::current_monitor() const {
    return unless_failed(record("current_monitor"), monitor);
}
host::Result<std::vector<host::Monitor>> FakeWindow::available_monitors() const {
    return unless_failed(record("available_monitors"), monitors);
}

// Like the other setters, it changes the fake's state only after a successful record, so a failed
// call leaves the window as it was.
host::Result<void> FakeWindow::set_fullscreen(bool on) {
    auto r = record("set_fullscreen", on ? "on" : "off");
    if (r) fullscreen = on;
    return r;
}
host::Result<void> FakeWindow::unmaximize() {
    auto r = record("unmaximize");
    if (r) maximized = false;
    return r;
}
host::Result<void> FakeWindow::unminimize() {
    auto r = record("unminimize");
    if (r) minimized = false;
    return r;
}
host::Result<void> FakeWindow::set_focus() { return record("set_focus"); }

host::Result<void> FakeWindow::set_position(host::LogicalPosition p) {
    auto r = record("set_position", number(p.x) + " " + number(p.y));
    // Stores the physical position as the logical one times `scale`, truncated. At scale 1.5, x =
    // 101 becomes 151.5 and then 151.
    if (r) position = {static_cast<std::int32_t>(p.x * scale), static_cast<std::int32_t>(p.y * scale)};
    return r;
}

host::Result<void> FakeWindow::set_size(host::LogicalSize s) {
    auto r = record("set_size", number(s.width) + " " + number(s.height));
    // Only the inner size follows; `outer` keeps its earlier value.
    if (r) inner = {static_cast<std::uint32_t>(s.width * scale), static_cast<std::uint32_t>(s.height * scale)};
    return r;
}

host::Result<void> FakeWindow::close() {
    auto r = record("close");
    // `destroy_window` also sends `Destroyed` to the window-event handlers.
    if (r) app_.destroy_window(label_);
    return r;
}

// --- menu ----------------------------------------------------------------------

host::Result<host::MenuEntry> FakeMenuFactory::standard(host::MenuRole role) {
    // The role is recorded as its integer value.
    auto r = script_.record("menu.standard", std::to_string(static_cast<int>(role)));
    if (!r) return r.error();
    return model_.standard(role);
}

host::Result<host::MenuEntry> FakeMenuFactory::separator() {
    auto r = script_.record("menu.separator");
    if (!r) return r.error();
    return model_.separator();
}

host::Result<host::MenuEntry> FakeMenuFactory::custom(std::string id, std::string title, bool enabled,
                                                      std::optional<std::string> accelerator) {
    auto r = script_.record("menu.custom", id);
    if (!r) return r.error();
    return model_.custom(std::move(id), std::move(title), enabled, std::move(accelerator));
}

host::Result<host::MenuEntry> FakeMenuFactory::submenu(std::string title, bool enabled,
                                                       std::vector<host::MenuEntry> entries) {
    auto r = script_.record("menu.submenu", title);
    if (!r) return r.error();
    return model_.submenu(std::move(title), enabled, std::move(entries));
}

host::Result<void> FakeMenuFactory::append(host::MenuEntry& submenu, host::MenuEntry entry) {
    // The record is keyed on the submenu's title, and on failure the submenu is left unchanged.
    auto r = script_.record("menu.append", submenu.title);
    if (!r) return r;
    return model_.append(submenu, std::move(entry));
}

host::Result<host::MenuBar> FakeMenuFactory::menu_bar(std::vector<host::MenuEntry> submenus) {
    auto r = script_.record("menu.menu_bar");
    if (!r) return r.error();
    return model_.menu_bar(std::move(submenus));
}

// --- application -----------------------------------------------------------------

FakeApp::FakeApp(host::AppSetup setup) : setup_(std::move(setup)) {}

// The title starts as the label. A window already under that label is replaced with no `Destroyed`
// event.
FakeWindow& FakeApp::add_window(const std::string& label) {
    auto window = std::make_shared<FakeWindow>(*this, label);
    window->title_text = label;
    windows_[label] = window;
    return *window;
}

void FakeApp::destroy_window(const std::string& label) {
    auto found = windows_.find(label);
    if (found == windows_.end()) return;
    // The copy keeps the window alive after `erase`, while the handlers still receive it.
    std::shared_ptr<FakeWindow> window = found->second;
    windows_.erase(found);
    for (const auto& handler : setup_.window_event_handlers) {
        handler(*window, {.kind = host::WindowEvent::Kind::Destroyed});
    }
}

FakeWindow* FakeApp::find(const std::string& label) {
    auto found = windows_.find(label);
    return found == windows_.end() ? nullptr : found->second.get();
}

host::Result<host::MenuBar> FakeApp::build_menu() {
    // Without a menu callback, building the menu is an error rather than an empty bar.
    if (!setup_.menu) return host::host_error("no menu callback was set");
    return setup_.menu(*this);
}

void FakeApp::choose_menu_item(const std::string& id) {
    for (const auto& handler : setup_.menu_event_handlers) handler(*this, host::MenuEvent{id});
}

std::shared_ptr<host::Window> FakeApp::get_window(std::string_view label) {
    // These lookups are recorded directly instead of through `record`, so they can never be made
    // to fail.
    script.calls.push_back("get_window " + std::string(label));
    auto found = windows_.find(label);
    return found == windows_.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<host::Window>> FakeApp::windows() {
    script.calls.push_back("windows");
    std::vector<std::shared_ptr<host::Window>> all;
    for (const auto& [label, window] : windows_) all.push_back(window);
    return all;
}

host::Result<std::shared_ptr<host::Window>> FakeApp::build_window(const host::WindowDef& def) {
    // Recorded before the label checks, so a failure can be injected even for an invalid or
    // duplicate label.
    auto r = script.record("build_window", def.label);
    if (!r) return r.error();
    if (!host::is_valid_window_label(def.label)) return host::host_error("invalid window label \"" + def.label + "\"");
    if (windows_.count(def.label)) return host::host_error("a window labelled \"" + def.label + "\" already exists");
    // Only defs that pass both checks reach `built`.
    built.push_back(def);
    FakeWindow& window = add_window(def.label);
    window.title_text = def.title;
    // The outer size starts equal to the inner size. The position is set only when both x and y
    // are given.
    window.inner = {static_cast<std::uint32_t>(def.width), static_cast<std::uint32_t>(def.height)};
    window.outer = window.inner;
    if (def.x && def.y) window.position = {static_cast<std::int32_t>(*def.x), static_cast<std::int32_t>(*def.y)};
    return std::shared_ptr<host::Window>(windows_[def.label]);
}

host::Result<void> FakeApp::emit_to(std::string_view label, std::string_view event, std::string_view payload) {
    // The payload is not part of the recorded line. An event for a label with no window still
    // succeeds but is not kept in `emitted`.
    auto r = script.record("emit_to", std::string(label) + " " + std::string(event));
    if (!r) return r;
    if (!host::is_valid_event_name(event)) return host::host_error("invalid event name \"" + std::string(event) + "\"");
    if (windows_.count(label)) emitted.push_back({std::string(label), std::string(event), std::string(payload)});
    return {};
}

host::Builder fake_builder(host::Launcher launch) {
    host::AppSetup defaults;
    // By default no invoke is handled: the dispatcher answers false to every call.
    defaults.dispatcher = [](host::Invoke&) { return false; };
    return host::Builder(std::move(defaults), std::move(launch));
}

}  // namespace fake

namespace host {

// The fake's dialog is a line on standard error, where a test can see what
// it says and what came before it.
void show_error_dialog(const ErrorDialog& dialog) {
    // The dialog is written as: error dialog "TITLE": HEADLINE / DETAILS.
    std::cerr << "error dialog \"" << dialog.title << "\": " << dialog.headline << " / " << dialog.details << std::endl;
}

}  // namespace host
