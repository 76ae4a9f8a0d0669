#!/usr/bin/env bash
# check-window.sh PROGRAM: on the current display, sees the game open its window, draw, and quit cleanly on SIGTERM.
set -euo pipefail
readonly PATIENCE_SECONDS=30
# A blank window has one or two colours.
readonly MIN_COLOURS=20

scratch=$(mktemp -d)
XDG_CONFIG_HOME=$scratch SDL_VIDEODRIVER=x11 "$1" --data-dir "$scratch/data" 2>"$scratch/log" &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    cat "$scratch/log" >&2
    echo "The game $1." >&2
    exit 1
}

eventually() {
    local deadline=$((SECONDS + PATIENCE_SECONDS))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

has_drawn() {
    local window colours
    window=$(xdotool search --onlyvisible --limit 1 --name '^Kelmo$') &&
        colours=$(import -silent -window "$window" -format %k info:) &&
        ((colours >= MIN_COLOURS))
}

# Quitting before this is reported as an abandoned start. The log may not exist yet at the first look.
has_started() { grep -qs '^user id = ' "$scratch/log"; }
has_ended() { ! kill -0 $game 2>/dev/null; }

eventually has_started || fail "did not start"
eventually has_drawn || fail "drew nothing"
kill -TERM $game
eventually has_ended || fail "did not quit"
wait $game || fail "ended with status $?"
if grep -qE '^(error|exception): ' "$scratch/log"; then
    fail "logged an error"
fi
echo "The game drew its window and quit cleanly."
