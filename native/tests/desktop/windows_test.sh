#!/usr/bin/env bash
# The main window's page area, panel windows and spreading the main window,
# on real windows: the shell runs as the application does, a probe feeds it
# the commands, and X tools and the page check where the windows are. First
# without a window manager (geometry is exact), then at scale factor 2, then
# under Openbox for the states only a window manager has (maximised, full
# screen, minimised).
#
#   windows_test.sh SHELL_PROBE SCREENSHOT_DIR
set -uo pipefail

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/shell_probe.sh"
probe=$1 shots=$2
product="PEXO Hostcraft"
dash=" — "
start_session "$shots"

# The host's outer position and inner size of a window: what spreading keeps.
kept_frame() { ask "geometry $1" | cut -d' ' -f1,2,5,6; }
kept_frame_is() { [ "$(kept_frame "$1")" = "$2" ]; }
# What the page of the main window sees as its area: "WIDTH x HEIGHT".
page_area() { ask 'page innerWidth + " x " + innerHeight'; }
page_area_is() { [ "$(page_area)" = "$1" ]; }
page_settles_at() {  # page_settles_at "WIDTH x HEIGHT": waits, reports what it found
    wait_until page_area_is "$1" || { echo "  the page found $(page_area), expected $1"; return 1; }
}
no_glib_complaints() {  # nothing GLib calls a warning or critical in the probe's log
    ! grep -E -- '-(WARNING|CRITICAL) \*\*' "$work/probe.log"
}

# --- what X shows -----------------------------------------------------------

no_window() { window_count_is "$1" 0; }  # no_window TITLE

frame() {  # frame WINDOW: "X Y WIDTH HEIGHT" of its content, physical
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                             /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

frame_is() {  # frame_is WINDOW "X Y WIDTH HEIGHT"
    [ "$(frame "$1")" = "$2" ]
}

size_is() {  # size_is WINDOW "WIDTH HEIGHT"
    [ "$(frame "$1" | cut -d' ' -f3-)" = "$2" ]
}

settles_at() {  # settles_at WINDOW "X Y WIDTH HEIGHT": waits, reports what it found
    wait_until frame_is "$1" "$2" || { echo "  found $(frame "$1"), expected $2"; return 1; }
}

min_size_is() { xprop -id "$1" WM_NORMAL_HINTS | grep -q "minimum size: $2"; }
states() { xprop -id "$1" _NET_WM_STATE; }
in_state() { states "$1" | grep -q "_NET_WM_STATE_$2"; }
not_in_state() { ! in_state "$1" "$2"; }
viewable() { xwininfo -id "$1" | grep -q "Map State: IsViewable"; }
unmapped() { xwininfo -id "$1" | grep -q "Map State: IsUnMapped"; }
destroyed() { ! xwininfo -id "$1" >/dev/null 2>&1; }

# --- without a window manager, scale factor 1 ----------------------------------

start_x "$work/xvfb.log" 1920x1080
check "the application starts with the main window" start_probe
check "the page's area is 1450 x 900 at start" page_area_is "1450 x 900"
bar=$(($(frame "$main" | cut -d' ' -f4) - 900))  # the menu bar above the page
check "the window is taller by the menu bar above the page" test "$bar" -gt 0
check "the host's inner size is the page's" answers "geometry main" "0 0 1450 $((900 + bar)) 1450 900 1"
check "the window asks for the page's 960 x 640 at least" min_size_is "$main" "960 by $((640 + bar))"
check "and for no largest size" eval '! xprop -id "$main" WM_NORMAL_HINTS | grep -q "maximum size"'
xdotool windowsize "$main" 500 400
check "the page cannot be made smaller than 960 x 640" page_settles_at "960 x 640"
xdotool windowsize "$main" 1200 $((700 + bar))
check "the page can be made larger than its minimum" page_settles_at "1200 x 700"
xdotool windowsize "$main" 1450 $((900 + bar))
xdotool windowmove "$main" 100 80
check "the main window is moved to (100, 80)" settles_at "$main" "100 80 1450 $((900 + bar))"

notes="notes$dash$product"
check "a panel opens" answers "panel notes" ok
panel=$(x_window "$notes")
check "the panel is titled with its name, the dash and the product" test -n "$panel"
check "the panel is 340 x 860 at (1560, 80), beside the main window" settles_at "$panel" "1560 80 340 860"
check "the panel cannot be made smaller than 280 x 420" min_size_is "$panel" "280 by 420"
check "the panel shows the page" wait_until_drawn "$panel" "$shots/panel.png"
import -window root "$shots/panel-beside-main.png" 2>/dev/null

xdotool windowfocus "$main"
wait_until has_focus "$main"
xdotool windowmove "$panel" 1500 100
wait_until frame_is "$panel" "1500 100 340 860"
check "a second request for an open panel succeeds" answers "panel notes" ok
check "it brings the panel forward with the focus" wait_until has_focus "$panel"
check "it opens no second panel" window_count_is "$notes" 1
check "it leaves the panel where it was" frame_is "$panel" "1500 100 340 860"

check "looks opens as the Look Library" answers "panel looks" ok
looks=$(x_window "Look Library$dash$product")
check "looks goes left of the main window, kept on the display" settles_at "$looks" "0 80 320 860"

check "a name the host refuses as a label answers the host's text" \
    answers "panel two words" 'error: invalid window label "panel-two words": use letters, digits, '"'-', '/', ':' and '_'"
check "and opens no window" no_window "two words$dash$product"

check "closing a panel is accepted" answers "close notes" ok
check "the panel is gone" wait_until destroyed "$panel"
check "the other panel stays" window_count_is "Look Library$dash$product" 1
check "two close_panel calls in one turn of the loop are accepted" answers "twice close looks" ok
check "they close that panel" wait_until destroyed "$looks"
check "it opens again" answers "panel looks" ok
looks=$(x_window "Look Library$dash$product")
check "in its place" settles_at "$looks" "0 80 320 860"
check "nothing GLib warns about is logged" no_glib_complaints

check "spreading answers with one display" \
    answers span "reply: Window spread across 1 display(s). Choose the command again to return."
check "the main window covers the display below the top offset" settles_at "$main" "0 25 1920 $((1027 + bar))"
check "its page is the spread size" page_settles_at "1920 x 1027"
check "the second call restores" answers span "reply: Window returned to its previous size."
check "the main window is back at its frame" settles_at "$main" "100 80 1450 $((900 + bar))"
check "with the page's first area" page_settles_at "1450 x 900"
check "spreading again after the restore" \
    answers span "reply: Window spread across 1 display(s). Choose the command again to return."
check "the main window is spread again" settles_at "$main" "0 25 1920 $((1027 + bar))"
check "the end of the input closes every window and ends the application" stop_probe
stop_x

# --- scale factor 2: positions and sizes cross the host as physical pixels ------

start_x "$work/xvfb-scaled.log" 3840x2160
export GDK_SCALE=2
check "at scale 2 the application starts" start_probe
check "the host reads the main window in physical pixels with scale 2" \
    answers "geometry main" "0 0 2900 $((1800 + 2 * bar)) 2900 1800 2"
check "the page's area is 1450 x 900 at scale 2 too" page_area_is "1450 x 900"
check "at scale 2 a panel opens" answers "panel notes" ok
panel=$(x_window "$notes")
check "the panel is placed in logical units: (1460, 25), 340 x 860" settles_at "$panel" "2920 50 680 1720"
check "at scale 2 the main window spreads" \
    answers span "reply: Window spread across 1 display(s). Choose the command again to return."
check "the spread frame is (0, 25), 1920 x 1027 logical" settles_at "$main" "0 50 3840 $((2054 + 2 * bar))"
check "at scale 2 the main window is restored" answers span "reply: Window returned to its previous size."
check "to its frame before" settles_at "$main" "0 0 2900 $((1800 + 2 * bar))"
check "at scale 2 the application ends normally" stop_probe
unset GDK_SCALE
stop_x

# --- under a window manager ----------------------------------------------------

start_x "$work/xvfb-wm.log" 1920x1080
start_wm "$work/openbox.log"
check "under a window manager the application starts" start_probe

check "the main window can be maximised" answers "maximize main" ok
wait_until in_state "$main" MAXIMIZED_VERT
remembered=$(kept_frame main)
check "a maximised main window spreads" \
    answers span "reply: Window spread across 1 display(s). Choose the command again to return."
check "it is first taken out of the maximised state" wait_until not_in_state "$main" MAXIMIZED_VERT
check "then spread over the display" wait_until size_is "$main" "1920 $((1027 + bar))"
check "the restore answers" answers span "reply: Window returned to its previous size."
check "the restore puts back the remembered outer position and inner size" \
    wait_until kept_frame_is main "$remembered"
check "and does not maximise the window again" not_in_state "$main" MAXIMIZED_VERT

check "the main window can be made full screen" answers "fullscreen main" ok
wait_until in_state "$main" FULLSCREEN
check "a full-screen main window spreads" \
    answers span "reply: Window spread across 1 display(s). Choose the command again to return."
check "it leaves full screen" wait_until not_in_state "$main" FULLSCREEN
check "and is spread over the display" wait_until size_is "$main" "1920 $((1027 + bar))"
check "the full-screen window is restored" answers span "reply: Window returned to its previous size."
check "without going back to full screen" not_in_state "$main" FULLSCREEN

check "under a window manager a panel opens" answers "panel notes" ok
panel=$(x_window "$notes")
check "the panel can be minimised" answers "minimize panel-notes" ok
check "the minimised panel is hidden" wait_until unmapped "$panel"
check "a request for the minimised panel succeeds" answers "panel notes" ok
check "it restores the panel" wait_until viewable "$panel"
check "with the focus" wait_until has_focus "$panel"
check "without opening a second one" window_count_is "$notes" 1
check "under a window manager the application ends normally" stop_probe

probe_summary "$shots"
