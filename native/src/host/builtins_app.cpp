#include "host/standard_builtins.h"

namespace host {

// This host layer's own version, which pages can tell apart from the
// application's.
constexpr const char* kHostVersion = "1.0.0";

void add_app_builtins(BuiltinCommands& builtins, AppFacts facts) {
    const auto constant = [](nlohmann::json value) {
        return [value = std::move(value)](const BuiltinCall&) -> Result<nlohmann::json> { return value; };
    };
    builtins.add("app", "name", constant(facts.name));
    builtins.add("app", "version", constant(facts.version));
    builtins.add("app", "identifier", constant(facts.identifier));
    builtins.add("app", "host-version", constant(kHostVersion));
    builtins.add("app", "supports-multiple-windows", constant(true));
}

}  // namespace host
