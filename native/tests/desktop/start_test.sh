#!/usr/bin/env bash
# How the application starts beside a running copy of itself, on storage it
# cannot use and after its session bus has gone, on a private X server and a
# session bus of the test's own, with the accessibility bus to read what a
# dialog says. The first copy is the shell probe (the application as it
# starts, with a way into its page); every later start is the real
# executable.
#
#   start_test.sh APP SHELL_PROBE PAGE_PROBE CLOSE_WINDOW PYTHON AT_SPI_BUS_LAUNCHER SCREENSHOT_DIR
set -uo pipefail

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/shell_probe.sh"
app=$1 probe=$2 page_probe=$3 close_window=$4 python=$5 launcher=$6 shots=$7
atspi_dialog="$(dirname "$0")/atspi_dialog.py"
product="PEXO Hostcraft"
identifier="com.quillmereapps.hostcraft"
start_session "$shots"

page_gives() { [ "$(ask "page $1")" = "$2" ]; }  # page_gives SCRIPT VALUE
is_dialog() { xprop -id "$1" _NET_WM_WINDOW_TYPE | grep -q "_NET_WM_WINDOW_TYPE_DIALOG"; }

# Types NAME over the business name in Settings, as a user would, and waits
# until the page has stored it.
type_business_name() {  # type_business_name NAME
    ask "page [...document.querySelectorAll('.navitem')].find((b) => b.textContent.trim() === 'Settings').click()" >/dev/null
    wait_until page_gives "!!document.getElementById('settings-business')" true || return 1
    ask "page document.getElementById('settings-business').select()" >/dev/null
    xdotool windowfocus --sync "$main"
    xdotool type --delay 2 "$1"
    wait_until page_gives "localStorage.getItem('qm-hostcraft-business')" "\"$1\""
}

start_again() {  # start_again LOG: the real executable, its status; never left hanging
    timeout 20 "$app" >"$1" 2>&1
}

ended_failing() {  # ended_failing PID: it ends by itself, with a status other than 0
    local pid=$1
    wait_until eval '! kill -0 "$pid" 2>/dev/null' || { kill "$pid"; return 1; }
    ! wait "$pid"
}

stored_business_name_is() {  # stored_business_name_is NAME: read once the application has ended
    "$page_probe" dump 2>>"$work/probe.log" | grep -qF "\"qm-hostcraft-business\":\"\\\"$1\\\"\""
}

start_x "$work/xvfb.log" 1920x1080
start_session_bus "$work/bus.log" "$launcher"
root=$(($(xwininfo -root | awk '/Window id/ {print $4}')))  # in decimal, as xdotool writes ids

# --- a second start while a copy runs ---------------------------------------------

name="Kept by the first copy $$"
check "the first copy starts" start_probe
check "a value is typed into it and stored" type_business_name "$name"
xdotool windowfocus "$root"
check "the focus is moved away from it" wait_until has_focus "$root"
check "a second start ends with status 0" start_again "$work/second.log"
check "it opens no window of its own" window_count_is "$product" 1
check "the first copy's window comes forward with the focus" wait_until has_focus "$main"
check "the first copy goes on answering" page_gives "document.getElementById('settings-business').value" "$name"
check "the first copy ends normally" stop_probe
check "what was typed into the first copy is what is stored" stored_business_name_is "$name"

# --- the same under a window manager, which weighs who may take the focus ----------

start_wm "$work/openbox.log"
check "under a window manager the first copy starts" start_probe
check "a panel of it takes the focus" answers "panel notes" ok
panel=$(x_window "notes — $product")
check "the panel has the focus" wait_until has_focus "$panel"
check "a second start ends with status 0 there too" start_again "$work/second-wm.log"
check "and the main window takes the focus from the panel" wait_until has_focus "$main"
check "under a window manager the first copy ends normally" stop_probe
stop_wm

# --- a copy that holds the application's name but does not answer -----------------

"$python" -c '
import sys
from gi.repository import Gio, GLib
Gio.bus_own_name(Gio.BusType.SESSION, sys.argv[1], Gio.BusNameOwnerFlags.NONE, None,
                 lambda *_: print("owned", flush=True), lambda *_: sys.exit(1))
GLib.MainLoop().run()' "$identifier" >"$work/stand-in.out" 2>&1 &
stand_in=$!
wait_until grep -q owned "$work/stand-in.out"
check "a start beside a copy that cannot be reached fails" eval '! start_again "$work/unreached.log"'
check "and says so on standard error" grep -q "a running copy of the application cannot be reached" "$work/unreached.log"
kill "$stand_in" && wait "$stand_in" 2>/dev/null

# --- a running copy that does not answer ---------------------------------------------

check "a copy starts and is then stopped" start_probe
kill -STOP "$probe_pid"
# D-Bus itself would wait 25 s; the start waits 5, and may take a little longer to start.
timeout 8 "$app" >"$work/stopped.log" 2>&1
status=$?
check "a start beside it soon ends with the start-up failure status" test "$status" -eq 101
check "and says on standard error that a running copy does not answer" \
    grep -q "a running copy of the application (process $probe_pid) does not answer" "$work/stopped.log"
check "and how to end it" grep -qF "end it with \"kill -KILL $probe_pid\"" "$work/stopped.log"
kill -CONT "$probe_pid"
check "the copy, continued, ends normally" stop_probe

# --- a running copy that ends while a start asks it to come forward -------------------

window_of() { xdotool search --onlyvisible --pid "$1" --name "^$product\$" 2>/dev/null; }  # window_of PID

check "a copy starts and is then stopped" start_probe
owner=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetNameOwner "$identifier" | grep -o ":[0-9.]*")
# The bus's monitor shows when a start has called the copy, by either name.
dbus-monitor --session "type='method_call',destination='$identifier'" "type='method_call',destination='$owner'" \
    >"$work/monitor.log" 2>&1 &
monitor_pid=$!
wait_until grep -q "member=NameLost" "$work/monitor.log"  # it listens from here on
kill -STOP "$probe_pid"
"$app" >"$work/replacing.log" 2>&1 &
replacing_pid=$!
check "a start calls the stopped copy" wait_until grep -q "^method call" "$work/monitor.log"
kill -KILL "$probe_pid"
wait "$probe_pid" 2>/dev/null
probe_pid=""
kill "$monitor_pid" && wait "$monitor_pid" 2>/dev/null
check "once the stopped copy is killed the start shows its own main window" wait_until window_of "$replacing_pid"
check "and is the running copy: a later start hands over to it" start_again "$work/after-replacing.log"
check "and opens no window of its own" window_count_is "$product" 1
kill "$replacing_pid"
check "the start that took the stopped copy's place ends normally" wait "$replacing_pid"

# --- storage that cannot be kept ------------------------------------------------------

# Sets, for CASE under $work, $home (the XDG data folder to start on), $folder
# (the one a start must name) and $blocker (where a file makes it unusable).
unusable_storage() {  # unusable_storage CASE
    case $1 in
        "the data folder is a file")
            home="$work/file-as-data-home" folder="$work/file-as-data-home/$identifier" blocker=$home ;;
        "a file where the local storage folder should be")
            home="$work/data-home" folder="$work/data-home/$identifier/localstorage" blocker=$folder ;;
    esac
}

# An empty file where $blocker is; what stood there waits beside it.
block() { [ ! -e "$blocker" ] || mv "$blocker" "$blocker.kept"; : >"$blocker"; }
unblock() { rm "$blocker"; [ ! -e "$blocker.kept" ] || mv "$blocker.kept" "$blocker"; }

has_main_window() {  # a visible window titled as the application's that is no dialog
    local id
    for id in $(visible_windows "$product"); do is_dialog "$id" || return 0; done
    return 1
}

shows_window() { visible_windows "$product" | grep -qx "$1"; }  # shows_window WINDOW

said=""
for case in "the data folder is a file" "a file where the local storage folder should be"; do
    unusable_storage "$case"
    shot=$(tr ' ' - <<<"$case")
    mkdir -p "$home/$identifier"

    # Beside a copy that runs on it, the same storage stops no start: a second
    # start only hands over, and leaves the running copy's folders alone.
    XDG_DATA_HOME="$home" check "$case, under a copy that runs: the copy starts" start_probe
    block
    XDG_DATA_HOME="$home" check "$case, under a copy that runs: a second start ends with status 0" \
        start_again "$work/$shot-beside.log"
    check "$case, under a copy that runs: it shows no dialog, the one main window stays" \
        eval 'window_count_is "$product" 1 && shows_window "$main"'
    check "$case, under a copy that runs: what stands in the way is left as it was" test ! -s "$blocker"
    unblock
    check "$case, under a copy that runs: the copy ends normally" stop_probe

    block
    XDG_DATA_HOME="$home" XDG_CACHE_HOME="$work/fresh-cache" "$app" >"$work/$shot.log" 2>&1 &
    app_pid=$!
    dialog=$(x_window "$product")
    check "$case: a dialog opens in place of the main window" eval '[ -n "$dialog" ] && is_dialog "$dialog"'
    check "$case: and nothing else" window_count_is "$product" 1
    wait_until_drawn "$dialog" "$shots/$shot.png"
    said=$("$python" "$atspi_dialog" "$(basename "$app")" 2>>"$work/atspi.log")
    check "$case: the dialog names the folder and why it cannot be used" \
        grep -qF "\"$folder\" cannot be used: Not a directory" <<<"$said"
    check "$case: and says that nothing could be saved" grep -q "Nothing could be saved" <<<"$said"
    check "$case: standard error says it too while the dialog shows" \
        grep -qF "$(grep -F "$folder" <<<"$said")" "$work/$shot.log"
    # The start held by its dialog does not own the application's name.
    "$app" >"$work/usable.log" 2>&1 &
    usable_pid=$!
    check "$case: meanwhile a start on a usable data folder opens its main window" wait_until has_main_window
    kill "$usable_pid"
    check "$case: and ends normally when asked to" wait "$usable_pid"
    "$close_window" "$dialog"
    check "$case: once the dialog is closed the start ends with a status other than 0" ended_failing "$app_pid"
    check "$case: what stood in the way is left as it was" test ! -s "$blocker"
    check "$case: and no cache is made for the application" test ! -e "$work/fresh-cache/$identifier"
done

# --- the session bus goes away ----------------------------------------------------------

check "a copy starts on the session bus" start_probe
kill "$bus_pid" && wait "$bus_pid" 2>/dev/null
bus_pid=""
"$app" >"$work/without-bus.log" 2>&1 &
later_pid=$!
check "once the bus has ended a later start runs a copy of its own" wait_until window_count_is "$product" 2
check "the first copy still runs, its window still there" eval 'kill -0 "$probe_pid" && shows_window "$main"'
ask "page window.__pexoHost.invoke('app:version', {}).then((v) => { window.versionAnswer = v; }), 'asked'" >/dev/null
check "and its bridge still answers" wait_until page_gives "window.versionAnswer" "1.0.0"
kill "$later_pid"
check "the later copy ends normally when asked to" wait "$later_pid"
check "the first copy ends normally" stop_probe

if [ "$failed" -gt 0 ]; then
    for log in "$work"/*.log; do
        [ "$log" = "$work/probe.log" ] || { echo "--- $(basename "$log" .log)"; cat "$log"; }
    done
    echo "--- the dialog read"; echo "$said"
fi
probe_summary "$shots"
