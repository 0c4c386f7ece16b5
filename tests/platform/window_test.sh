#!/usr/bin/env bash
# Runs the real game in a real window. Usage: xvfb-run window_test.sh GAME
source "$(dirname "$0")/game_window.sh"
game=$1

"$game" --data-dir "$data" --offline --scene fieldSean 2>"$data/log" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Poyorin$') || fail "No window opened."

# The first comic is open; skipping it is reported to the analytics log.
for _ in $(seq 200); do
    grep -q firstStorySkip "$data/log" && break
    xdotool mousemove --window "$window" 1205 645 click --delay 200 --repeat 2 1
done
grep -q firstStorySkip "$data/log" || fail "The click did not reach the skip button."
# There is no sound device to be had, and the game plays on without sound.
grep -q "will be silent" "$data/log" || fail "The missing sound device was not reported."

"$game" --data-dir "$data" 2>&1 | grep -q "already running" || fail "A second game started."

[[ ! -e $data/files/saveData_messagePack_gameData.bytes ]] || rm "$data"/files/saveData_*
kill -TERM "$pid"
wait "$pid" || fail "The game ended with $?."
[[ -s $data/files/saveData_messagePack_gameData.bytes ]] || fail "The game did not pause and save."
! grep -q ' error: ' "$data/log" || fail "The game logged an error."
