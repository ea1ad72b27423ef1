#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/managed_states.h"
#include "host/menu.h"
#include "host/result.h"
#include "host/window.h"
#include "host/window_def.h"

namespace host {

// The running application as handlers and commands see it. Windows are
// looked up by label whenever they are needed, never kept.
class App {
public:
    virtual ~App() = default;

    // The open window with this label, or nullptr.
    virtual std::shared_ptr<Window> get_window(std::string_view label) = 0;
    virtual std::vector<std::shared_ptr<Window>> windows() = 0;
    virtual Result<std::shared_ptr<Window>> build_window(const WindowDef& def) = 0;

    // Delivers the event, its payload as a JSON string, to the page of every
    // window labelled `label`; no such window is not an error, an invalid
    // event name is.
    virtual Result<void> emit_to(std::string_view label, std::string_view event,
                                 std::string_view payload) = 0;

    virtual ManagedStates& states() = 0;
    virtual MenuFactory& menus() = 0;

    template <class T>
    T* state() { return states().template get<T>(); }
};

}  // namespace host
