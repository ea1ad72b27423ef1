# Shared by the desktop tests that drive the shell probe (sourced): one command
# a line in, one answer a line out. Uses $probe, $work and $product.

probe_pid=""

start_probe() {  # start_probe [PROBE OPTIONS]: sets $main to the main window's id
    coproc PROBE { exec "$probe" "$@" 2>>"$work/probe.log"; }
    probe_pid=$PROBE_PID
    local line=""
    read -r -t 60 line <&"${PROBE[0]}" && [ "$line" = ready ] || return 1
    main=$(x_window "$product")
    [ -n "$main" ]
}

ask() {  # ask COMMAND: prints the probe's answer
    local line=""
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

x_window() {  # x_window TITLE: the id of the visible window with exactly that title
    timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}
