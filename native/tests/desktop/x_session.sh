# Shared by the desktop tests (sourced): the pass/fail count, a private X
# server, an optional window manager, a private home and waiting for what a
# user would see.

passed=0 failed=0 x_pid="" wm_pid="" bus_pid="" a11y_pid=""

check() {  # check NAME COMMAND...
    local name=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "ok: $name"
    else
        failed=$((failed + 1))
        echo "FAILED: $name"
    fi
}

# Retries COMMAND for up to 15 s: windows settle asynchronously.
wait_until() {  # wait_until COMMAND...
    for _ in $(seq 150); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# A display of our own on a number the server picks itself, so tests running
# side by side never share one; without a window manager geometry is exact.
# It does not reset when its last client goes: a client that connects in
# that moment would be dropped by the reset. Sets DISPLAY.
start_x() {  # start_x LOG WIDTHxHEIGHT
    local number_file="$1.display"
    : >"$number_file"
    Xvfb -displayfd 1 -screen 0 "${2}x24" -nolisten tcp -noreset >"$number_file" 2>"$1" &
    x_pid=$!
    wait_until test -s "$number_file"
    export DISPLAY=":$(head -n 1 "$number_file")"
    wait_until xdpyinfo >/dev/null 2>&1
}

stop_x() {
    stop_wm
    [ -n "$x_pid" ] && kill "$x_pid" 2>/dev/null && wait "$x_pid" 2>/dev/null
    x_pid=""
}

# Openbox, for what needs a window manager (maximise, full screen, minimise).
start_wm() {  # start_wm LOG
    openbox --sm-disable >"$1" 2>&1 &
    wm_pid=$!
    wait_until eval 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
}

stop_wm() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    wm_pid=""
}

# A session bus of the test's own, with the accessibility bus beside it so
# that what windows show can be read. Sets DBUS_SESSION_BUS_ADDRESS.
start_session_bus() {  # start_session_bus LOG AT_SPI_BUS_LAUNCHER
    local address_file="$1.address"
    : >"$address_file"
    dbus-daemon --session --nofork --print-address=3 3>"$address_file" 2>"$1" &
    bus_pid=$!
    wait_until test -s "$address_file"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address_file")
    export DBUS_SESSION_BUS_ADDRESS
    "$2" --launch-immediately >>"$1" 2>&1 &
    a11y_pid=$!
}

stop_session_bus() {
    [ -n "$a11y_pid" ] && kill "$a11y_pid" 2>/dev/null && wait "$a11y_pid" 2>/dev/null
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null && wait "$bus_pid" 2>/dev/null
    a11y_pid="" bus_pid=""
}

# Everything the application keeps goes to folders under WORK, and it finds
# no session bus, so that no copy running elsewhere takes over its start.
private_home() {  # private_home WORK
    export HOME="$1/home" XDG_DATA_HOME="$1/data" XDG_CACHE_HOME="$1/cache" XDG_CONFIG_HOME="$1/config"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$1/no-session-bus"
    mkdir -p "$HOME"
}

# The ids of the visible windows titled exactly TITLE, one a line. xdotool
# ends on an X error when a window goes away while it looks, which would
# read as no window: such a search is made again.
visible_windows() {  # visible_windows TITLE
    local found
    for _ in $(seq 20); do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>&1)
        grep -q "X Error" <<<"$found" || break
    done
    grep -E '^[0-9]+$' <<<"$found"
}

has_focus() { [ "$(xdotool getwindowfocus)" = "$1" ]; }  # has_focus WINDOW

window_count_is() {  # window_count_is TITLE COUNT
    [ "$(visible_windows "$1" | wc -l)" -eq "$2" ]
}

# The id of the first visible window titled exactly TITLE, once there is one.
x_window() {  # x_window TITLE
    local id=""
    for _ in $(seq 300); do
        id=$(visible_windows "$1" | head -n 1)
        [ -n "$id" ] && break
        sleep 0.1
    done
    echo "$id"
}

# Waits until WINDOW shows more than a plain background, keeps the shot.
wait_until_drawn() {  # wait_until_drawn WINDOW SHOT
    local colours=0
    for _ in $(seq 60); do
        import -window "$1" "$2" 2>/dev/null &&
            colours=$(convert "$2" -format %k info: 2>/dev/null || echo 0)
        [ "${colours:-0}" -gt 8 ] && return 0
        sleep 0.25
    done
    return 1
}
