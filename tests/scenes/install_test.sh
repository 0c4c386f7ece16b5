#!/usr/bin/env bash
# The installed game runs from anywhere. Usage: install_test.sh BUILD_FOLDER
set -euo pipefail
prefix=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
ls "$prefix"/share/{applications/poyorin.desktop,icons/hicolor/512x512/apps/poyorin.png} >/dev/null

cd /
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$prefix/home \
    "$prefix/bin/poyorin" --offline 2>"$prefix/log" &
pid=$!
# The field writes the clock's record as soon as it has started.
until [[ -e $prefix/home/poyorin/files/systemData_messagePack_gameData.bytes ]]; do
    kill -0 "$pid" || { cat "$prefix/log"; exit 1; }
    sleep 0.1
done
kill -TERM "$pid"
wait "$pid"
! grep ' error: ' "$prefix/log"
