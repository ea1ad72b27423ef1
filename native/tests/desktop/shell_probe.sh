# Shared by the desktop tests that drive the shell probe (sourced, after
# x_session.sh): a folder and a private home of the test's own, one command a
# line in, one answer a line out, the summary. Uses $probe and $product.

probe_pid="" work=""

# Sets $work, a folder that goes at the end with the probe, the X server and
# the session bus.
start_session() {  # start_session SCREENSHOT_DIR
    work=$(mktemp -d)
    mkdir -p "$1"
    private_home "$work"
    trap end_session EXIT
}

end_session() {
    [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null
    stop_session_bus
    stop_x
    wait 2>/dev/null
    rm -rf "$work"
}

# The count, and the probe's output when a check failed; true when all passed.
probe_summary() {  # probe_summary SCREENSHOT_DIR
    if [ "$failed" -gt 0 ]; then
        echo "--- probe output"; cat "$work/probe.log" 2>/dev/null
    fi
    echo "screenshots: $1"
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}

start_probe() {  # start_probe [PROBE OPTIONS]: sets $main to the main window's id
    coproc PROBE { exec "$probe" "$@" 2>>"$work/probe.log"; }
    probe_pid=$PROBE_PID
    local line=""
    read -r -t 60 line <&"${PROBE[0]}" && [ "$line" = ready ] || return 1
    main=$(x_window "$product")
    [ -n "$main" ]
}

ask() {  # ask COMMAND: prints the probe's answer; fails when the probe has gone
    local line=""
    [ -n "${PROBE[1]:-}" ] || return 1
    echo "$1" >&"${PROBE[1]}"
    read -r -t 30 line <&"${PROBE[0]}"
    echo "$line"
}

answers() {  # answers COMMAND EXPECTED: says what came instead
    local got
    got=$(ask "$1")
    [ "$got" = "$2" ] || { echo "  $1 answered: $got"; return 1; }
}

stop_probe() {  # true when the end of the input ended the application normally
    local pid=$probe_pid
    exec {PROBE[1]}>&-
    wait "$pid"
    local status=$?
    probe_pid=""
    [ "$status" -eq 0 ]
}

# True when the application ended by itself with status 0; the input is
# closed only afterwards, since its end would close the windows.
ended_by_itself() {
    local pid=$probe_pid
    wait_until eval '! kill -0 "$pid" 2>/dev/null' || return 1
    [ -n "${PROBE[1]:-}" ] && exec {PROBE[1]}>&-  # gone with the coprocess
    wait "$pid"
    local status=$?
    probe_pid=""
    [ "$status" -eq 0 ]
}
