# shellcheck shell=bash
# Shared by the tests that run the real game in a real window: a data folder of their own that goes
# when they end, no sound, English, and fail MESSAGE, which also shows the game's log.
set -euo pipefail
data=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=none SDL_VIDEODRIVER=x11 LANGUAGE=en

fail() {
    echo "$1" >&2
    cat "$data/log" >&2 2>/dev/null || true
    exit 1
}
