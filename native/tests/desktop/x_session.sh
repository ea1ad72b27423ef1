# Shared by the desktop tests (sourced): the pass/fail count, a private X
# server, an optional window manager and waiting for what a user would see.

passed=0 failed=0 x_pid="" wm_pid=""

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
# Sets DISPLAY.
start_x() {  # start_x LOG WIDTHxHEIGHT
    local number_file="$1.display"
    : >"$number_file"
    Xvfb -displayfd 1 -screen 0 "${2}x24" -nolisten tcp >"$number_file" 2>"$1" &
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
