# Sourced by each test: strict mode, a throwaway home so that no host sees the user's settings,
# and the helpers that start a host's servers and stop whatever a test left running.
# KEEP=1 leaves the scratch folder (sessions, logs, recordings) in place.
# shellcheck shell=bash
set -euo pipefail
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
scratch=$(mktemp -d)
children=()

export HOME=$scratch XDG_RUNTIME_DIR=$scratch TAVRIN_HOME=$scratch LC_ALL=C.UTF-8
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME DISPLAY WAYLAND_DISPLAY

fail() {
    echo "FAILED: $*" >&2
    local log
    for log in "$scratch"/*.log; do
        [[ -s $log ]] || continue
        echo "--- the end of $(basename "$log"):" >&2
        tail -n 20 "$log" >&2
    done
    exit 1
}

# within SECONDS COMMAND...: tries the command until it succeeds, or fails after that long.
within() {
    local deadline=$((SECONDS + $1))
    until "${@:2}"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

alive() { kill -0 "$1" 2>/dev/null; }
gone() { ! alive "$1"; }

# spawn NAME COMMAND...: runs the command in the background with its output in NAME.log, and
# leaves its process id in $!. Whatever is still running at the end is stopped, newest first.
spawn() {
    "${@:2}" >"$scratch/$1.log" 2>&1 </dev/null &
    children=("$!" "${children[@]}")
}

clean_up() {
    local pid
    for pid in "${children[@]}"; do
        kill "$pid" 2>/dev/null || continue
        within 5 gone "$pid" || kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [[ ${KEEP:-} ]]; then echo "kept $scratch" >&2; else rm -rf "$scratch"; fi
}
trap clean_up EXIT
trap 'exit 130' INT TERM

# A virtual screen with a window manager, which Qt needs for focus and for its dialogs to close.
start_screen() {
    spawn xvfb Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>"$scratch/display"
    within 15 test -s "$scratch/display" || fail "Xvfb did not start"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
    spawn openbox openbox
    within 15 wmctrl -m &>/dev/null || fail "openbox did not start"
}

# A JACK server of the test's own on the dummy driver, which keeps time without a sound card.
# Each test names its own, so that tests can run side by side.
start_jack() {
    JACK_DEFAULT_SERVER=tavrin-$(basename "$0")-$$
    export JACK_DEFAULT_SERVER JACK_NO_START_SERVER=1 JACK_NO_AUDIO_RESERVATION=1
    spawn jackd jackd --no-realtime -n "$JACK_DEFAULT_SERVER" -d dummy -r "$1" -p "$2"
    jack_wait -w -t 15 &>/dev/null || fail "jackd did not start"
}
