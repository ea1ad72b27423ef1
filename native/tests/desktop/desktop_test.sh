#!/usr/bin/env bash
# Starts the real application on a private X server and checks what a user
# would see: the main window's title and icon, the page drawn from the
# embedded table, local storage surviving a normal close and a restart and
# kept where the XDG rules say, and a signal in the window's first moment.
# (The page's area and its limits: windows_test.sh, where the page is read.)
#
#   desktop_test.sh APP PAGE_PROBE CLOSE_WINDOW AWAIT_MAP SCREENSHOT_DIR
set -uo pipefail

source "$(dirname "$0")/x_session.sh"
app=$1 probe=$2 close_window=$3 await_map=$4 shots=$5
title="PEXO Hostcraft"
identifier="com.quillmereapps.hostcraft"
work=$(mktemp -d)
mkdir -p "$shots"
app_pid=""

cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    stop_x
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

start_x "$work/xvfb.log" 1920x1080

private_home "$work"

start_app() {
    "$app" >"$work/app.log" 2>&1 &
    app_pid=$!
    window=$(x_window "$title")
    [ -n "$window" ]
}

wait_for_exit() {  # wait_for_exit: true when the app ended by itself with status 0
    for _ in $(seq 120); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.25
    done
    if kill -0 "$app_pid" 2>/dev/null; then
        return 1
    fi
    wait "$app_pid"
    local status=$?
    app_pid=""
    [ "$status" -eq 0 ]
}

title_is() { [ "$(xdotool getwindowname "$window")" = "$title" ]; }
has_app_icon() { xprop -id "$window" _NET_WM_ICON | grep -q "Icon (128 x 128)"; }
probe_dump() { "$probe" dump 2>>"$work/probe.log"; }
stored_token() { grep -q "\"qm-hostcraft-desktop-check\":\"$token\"" <<<"$1"; }

token="kept-$$-$RANDOM"
check "the probe stores a value in the page's local storage" \
    test "$("$probe" set qm-hostcraft-desktop-check "$token" 2>>"$work/probe.log")" = stored

check "the application opens its main window" start_app
check "the window is titled \"$title\"" title_is
check "the page from the embedded table is drawn" wait_until_drawn "$window" "$shots/main-window.png"
check "the window carries the application icon" wait_until has_app_icon
pexo_close() { "$close_window" "$window"; }
check "the close button's request is accepted" pexo_close
check "closing the last window ends the application normally" wait_for_exit

first=$(probe_dump)
check "the stored value survived the application's close" stored_token "$first"

check "the application starts again" start_app
check "the page is drawn again" wait_until_drawn "$window" "$shots/main-window-restarted.png"
kill -TERM "$app_pid"
check "a termination signal quits like Quit" wait_for_exit
second=$(probe_dump)
check "local storage is unchanged by the restart" test "$first" = "$second"
check "web-view data lives in the folder named after the identifier" \
    test -d "$XDG_DATA_HOME/$identifier"
check "nothing is stored under the program's default folder" \
    test ! -e "$HOME/.local/share/pexo-hostcraft"

# --- XDG folders given as relative paths -------------------------------------------

# Invalid, so ignored: the defaults under the home hold the data, wherever
# the application is started from.
relative_xdg() {  # relative_xdg FOLDER COMMAND...: in a subshell, becomes COMMAND started from FOLDER
    mkdir -p "$1" && cd "$1" || return 1
    shift
    XDG_DATA_HOME=rel-data XDG_CACHE_HOME=rel-cache XDG_CONFIG_HOME=rel-config exec "$@"
}
started_here="$work/started-here"
relative_xdg "$started_here" "$app" >"$work/app.log" 2>&1 &
app_pid=$!
window=$(x_window "$title")
check "with relative XDG folders the page is drawn" wait_until_drawn "$window" "$shots/relative-xdg.png"
kill -TERM "$app_pid"
check "and the application ends normally" wait_for_exit
check "nothing is made under the folder it was started from" test -z "$(ls -A "$started_here")"
check "its data is kept under ~/.local/share" test -d "$HOME/.local/share/$identifier/localstorage"
token="default-home-$$-$RANDOM"
check "a value is stored there" test "$(XDG_DATA_HOME="$HOME/.local/share" "$probe" set qm-hostcraft-desktop-check \
    "$token" 2>>"$work/probe.log")" = stored
check "what is kept there is found from another folder" \
    stored_token "$(relative_xdg "$work/started-elsewhere" "$probe" dump 2>>"$work/probe.log")"
check "which is left as empty as the first" test -z "$(ls -A "$work/started-elsewhere")"

# --- a signal the moment the main window shows ----------------------------------------

# Sends SIGNAL as soon as the X server puts the main window on screen.
signalled_as_it_shows() {  # signalled_as_it_shows SIGNAL: true when the application then ends with status 0
    local line=""
    coproc MAPS { exec "$await_map" "$title"; }
    read -r -t 10 line <&"${MAPS[0]}" && [ "$line" = ready ] || return 1
    "$app" >>"$work/signals.log" 2>&1 &
    app_pid=$!
    read -r -t 30 line <&"${MAPS[0]}" && kill -"$1" "$app_pid"
    wait_for_exit && return 0
    kill -KILL "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=""
    return 1
}
for signal in TERM INT; do
    for try in 1 2 3; do
        check "SIG$signal as the main window shows, try $try: the application ends with status 0" \
            signalled_as_it_shows "$signal"
    done
done

if [ "$failed" -gt 0 ]; then
    echo "--- application output"; cat "$work/app.log" "$work/signals.log" 2>/dev/null
    echo "--- probe output"; cat "$work/probe.log" 2>/dev/null
fi
echo "screenshots: $shots"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
