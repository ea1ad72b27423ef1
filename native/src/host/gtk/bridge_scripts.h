#pragma once

namespace host::gtk {

// The script world the host's own page scripts run in: page script cannot
// reach it, so what it reports (the frame's origin) can be trusted.
inline constexpr const char* kBridgeWorld = "pexo-bridge";
// The message handler, registered in that world only (the relay script
// posts to it by this name).
inline constexpr const char* kBridgeHandler = "pexo";

// In the bridge world of every frame: relays calls of the page's bridge
// object to the host with the frame's true origin, and hands the host's
// replies back.
extern const char* const kRelayScript;

// A function of the application's origins, run in the main world of the top
// frame: on the application's own pages it makes the bridge object
// `__pexoHost` and the listener registry `__pexoListeners`.
extern const char* const kPageBridgeScript;

// Run in the bridge world with `detail` (a JSON text of deliveries): hands an
// event to the page's callbacks.
extern const char* const kDeliverFunction;

}  // namespace host::gtk
