#pragma once

// A host that lives in memory: windows, emits and menu creation are recorded
// as text in one call log, and any named operation can be made to fail.
// Its error dialog (host/error_dialog.h) is a line on standard error.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/app.h"
#include "host/builder.h"

namespace fake {

class FakeApp;

// Shared by every fake: the call log and the operations that must fail.
struct Script {
    std::vector<std::string> calls;
    std::set<std::string> failing;  // e.g. "main.set_position", "build_window", "menu.submenu Help"

    // Logs the call; returns the injected failure if `operation` is scripted to fail.
    host::Result<void> record(const std::string& operation, const std::string& details = "");
};

class FakeWindow final : public host::Window {
public:
    FakeWindow(FakeApp& app, std::string label) : app_(app), label_(std::move(label)) {}

    // What the platform would report.
    std::string title_text;
    double scale = 1.0;
    host::PhysicalPosition position;
    host::PhysicalSize outer;
    host::PhysicalSize inner;
    std::optional<host::Monitor> monitor;
    std::vector<host::Monitor> monitors;
    bool minimized = false;
    bool maximized = false;
    bool fullscreen = false;

    const std::string& label() const override { return label_; }
    host::App& app() override;
    host::Result<std::string> title() const override;
    host::Result<double> scale_factor() const override;
    host::Result<host::PhysicalPosition> outer_position() const override;
    host::Result<host::PhysicalSize> outer_size() const override;
    host::Result<host::PhysicalSize> inner_size() const override;
    host::Result<std::optional<host::Monitor>> current_monitor() const override;
    host::Result<std::vector<host::Monitor>> available_monitors() const override;
    host::Result<void> set_fullscreen(bool on) override;
    host::Result<void> unmaximize() override;
    host::Result<void> unminimize() override;
    host::Result<void> set_focus() override;
    host::Result<void> set_position(host::LogicalPosition p) override;
    host::Result<void> set_size(host::LogicalSize s) override;
    host::Result<void> close() override;

private:
    host::Result<void> record(const std::string& op, const std::string& details = "") const;

    FakeApp& app_;
    std::string label_;
};

class FakeMenuFactory final : public host::MenuFactory {
public:
    explicit FakeMenuFactory(Script& script) : script_(script) {}

    host::Result<host::MenuEntry> standard(host::MenuRole role) override;
    host::Result<host::MenuEntry> separator() override;
    host::Result<host::MenuEntry> custom(std::string id, std::string title, bool enabled,
                                         std::optional<std::string> accelerator) override;
    host::Result<host::MenuEntry> submenu(std::string title, bool enabled,
                                          std::vector<host::MenuEntry> entries) override;
    host::Result<void> append(host::MenuEntry& submenu, host::MenuEntry entry) override;
    host::Result<host::MenuBar> menu_bar(std::vector<host::MenuEntry> submenus) override;

private:
    Script& script_;
    host::ModelMenuFactory model_;
};

struct Emitted {
    std::string label;
    std::string event;
    std::string payload;
};

class FakeApp final : public host::App {
public:
    // The setup supplies the states and the handlers, as the real host's does.
    explicit FakeApp(host::AppSetup setup = {});

    Script script;
    std::vector<Emitted> emitted;  // delivered events only
    std::vector<host::WindowDef> built;

    // Opens a window as if the host had made it.
    FakeWindow& add_window(const std::string& label);
    // Destroys a window and reports it to the window-event handlers.
    void destroy_window(const std::string& label);
    FakeWindow* find(const std::string& label);

    // Runs the setup's menu callback, dispatcher and menu-event handlers.
    host::Result<host::MenuBar> build_menu();
    void choose_menu_item(const std::string& id);

    std::shared_ptr<host::Window> get_window(std::string_view label) override;
    std::vector<std::shared_ptr<host::Window>> windows() override;
    host::Result<std::shared_ptr<host::Window>> build_window(const host::WindowDef& def) override;
    host::Result<void> emit_to(std::string_view label, std::string_view event,
                               std::string_view payload) override;
    host::ManagedStates& states() override { return setup_.states; }
    host::MenuFactory& menus() override { return menus_; }
    host::AppSetup& setup() { return setup_; }

private:
    host::AppSetup setup_;
    FakeMenuFactory menus_{script};
    std::map<std::string, std::shared_ptr<FakeWindow>, std::less<>> windows_;
};

// A builder whose run hands the setup and context to `launch`.
host::Builder fake_builder(host::Launcher launch);

}  // namespace fake
