#!/usr/bin/env bash
# The application menu of the real shell, used from the keyboard as a user
# would on a private X server; the probe reads what the page shows. First
# this product's menu, then the Window menu with two panels and the span item,
# then the window items under Openbox, which has the states they switch.
#
#   menu_test.sh SHELL_PROBE CLOSE_WINDOW SCREENSHOT_DIR
set -uo pipefail

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/shell_probe.sh"
probe=$1 close_window=$2 shots=$3
product="PEXO Hostcraft"
maker_site="https://www.quillmereapps.com"
spread="Window spread across 1 display(s). Choose the command again to return."
looks="Look Library — $product"
develop="Develop Controls — $product"
start_session "$shots"

# Stands in for the system's open tool: keeps its arguments, one a line.
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"$0.args.tmp" && mv "$0.args.tmp" "$0.args"\n' >"$work/open"
chmod +x "$work/open"
opened() { [ -f "$work/open.args" ] && [ "$(cat "$work/open.args")" = "$1" ]; }

# keys KEY...: gives the main window the keyboard and presses the keys in turn.
keys() {
    xdotool windowfocus "$main" 2>/dev/null
    local key
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.1
    done
}

# An open menu is a window of its own, named after the program.
menu_open() { [ -n "$(visible_windows "$(basename "$probe")")" ]; }
menu_closed() { ! menu_open; }

# choose ALT_KEY [KEY...]: opens a menu of the bar, waits for it, moves with
# the keys to an item, optionally keeps a shot (SHOT=name) and chooses it.
choose() {
    keys "$1"
    shift
    wait_until menu_open || { echo "  the menu did not open"; return 1; }
    keys "$@"
    [ -n "${SHOT:-}" ] && shot "$SHOT"
    keys Return
    wait_until menu_closed
}

page_gives() { [ "$(ask "page $1")" = "$2" ]; }  # page_gives SCRIPT VALUE
text_of() { ask "page document.querySelector('$1')?.textContent ?? 'nothing'"; }  # text_of SELECTOR
text_is() { [ "$(text_of "$1")" = "$2" ]; }  # text_is SELECTOR TEXT
# Notes when the toast comes and goes, from before the notice is sent.
watch_toast='window.seen = {}; new MutationObserver(() => { const t = document.querySelector(".pexo-toast"), now = performance.now(); if (t && !seen.shown) { seen.shown = now; seen.text = t.textContent; } if (!t && seen.shown && !seen.gone) seen.gone = now; }).observe(document.body, {childList: true, subtree: true}); "watching"'
toast_gone() { page_gives 'seen.gone !== undefined' true; }
toast_lasted() {  # toast_lasted MIN MAX: how long it was shown, in ms
    local shown
    shown=$(ask 'page Math.round(seen.gone - seen.shown)')
    [ "$shown" -ge "$1" ] && [ "$shown" -le "$2" ] || { echo "  the toast was shown for $shown ms"; return 1; }
}
# A menu event that comes before the page has subscribed is not heard, and
# nothing on the page tells when it has: the first choice may be tried again.
# The page subscribes to the notices at the same time.
about_opens() {
    local attempt
    for attempt in 1 2 3; do
        SHOT=application-menu choose alt+p Home || return 1
        for _ in $(seq 30); do text_is ".pexo-about h2" "$product" && return 0; sleep 0.1; done
    done
    return 1
}
shot() { import -window root -crop 700x340+0+0 "$shots/$1.png" 2>/dev/null; }
states() { xprop -id "$main" _NET_WM_STATE; }
in_state() { states | grep -q "_NET_WM_STATE_$1"; }
not_in_state() { ! in_state "$1"; }
iconic() { xprop -id "$1" WM_STATE | grep -q "Iconic"; }

# --- this product's menu -----------------------------------------------------------

start_x "$work/xvfb.log" 1920x1080
check "the application starts with its page" start_probe --open-tool "$work/open"
choose alt+h End
check "the web-site item starts the open tool with the maker's address" wait_until opened "$maker_site"
check "About from the menu opens the page's About dialog" about_opens
SHOT=help-menu choose alt+h Home
check "the Help item opens the page's Help dialog" wait_until text_is ".pexo-help h2" "$product Help"
SHOT=edit-menu choose alt+e End
check "Edit > Select All selects the page's text" \
    wait_until page_gives 'getSelection().toString().length > 100' true
choose alt+p End
check "Quit from the menu ends the application normally" ended_by_itself

check "the application starts again" start_probe
keys ctrl+w
check "Ctrl+W closes the window and with it the application" ended_by_itself

check "the application starts again" start_probe
keys ctrl+q
check "Ctrl+Q ends the application normally" ended_by_itself

# --- panels and spreading in the Window menu ------------------------------------------

check "with panels and spreading the application starts" start_probe --panels --span
check "the page hears the menu" about_opens
check "the page watches for the toast" answers "page $watch_toast" watching
keys ctrl+shift+d
check "Ctrl+Shift+D spreads the window and the page shows the notice as a toast" \
    wait_until page_gives 'seen.text' "$spread"
check "the toast goes again" wait_until toast_gone
check "after 4500 ms" toast_lasted 4450 5500
choose alt+w Home Down Down Down
check "Window > Looks Panel opens the looks panel" wait_until window_count_is "$looks" 1
SHOT=window-menu choose alt+w Home Down Down Down Down
check "Window > Developer Panel opens the develop panel" wait_until window_count_is "$develop" 1
"$close_window" "$main"
check "closing the main window closes both panels" \
    wait_until eval 'window_count_is "$looks" 0 && window_count_is "$develop" 0'
check "and ends the application normally" ended_by_itself
stop_x

# --- the window items under a window manager ---------------------------------------

start_x "$work/xvfb-wm.log" 1920x1080
start_wm "$work/openbox.log"
check "under a window manager the application starts" start_probe
choose alt+w Home Down
check "Window > Zoom maximises the window" wait_until in_state MAXIMIZED_VERT
choose alt+w Home Down
check "Zoom again restores it" wait_until not_in_state MAXIMIZED_VERT
keys F11
check "F11 makes the window full screen" wait_until in_state FULLSCREEN
keys F11
check "F11 again leaves full screen" wait_until not_in_state FULLSCREEN
choose alt+w Home
check "Window > Minimize iconifies the window" wait_until iconic "$main"
check "under a window manager the application ends normally" stop_probe

check "the application starts again with a panel" start_probe --panels
choose alt+w Home Down Down Down
panel=$(x_window "$looks")
choose alt+p Home Down
check "Hide iconifies the main window" wait_until iconic "$main"
check "and the panel" wait_until iconic "$panel"
check "the application ends normally" stop_probe

probe_summary "$shots"
