#!/usr/bin/env bash
# A hidden game saves, draws nothing and sleeps; shown again, it goes on.
# Usage: xvfb-run background_test.sh GAME
source "$(dirname "$0")/game_window.sh"
game=$1
# The dummy driver keeps a mixing thread running, as a sound card would.
export SDL_AUDIODRIVER=dummy
# The game writes the clock's record once it has started and whenever it pauses.
save=$data/files/systemData_messagePack_gameData.bytes

# await WHAT CONDITION...: gives the game a minute to make CONDITION true.
await() {
    local what=$1
    shift
    for _ in $(seq 600); do
        "$@" && return
        kill -0 "$pid" 2>/dev/null || fail "The game ended while $what."
        sleep 0.1
    done
    fail "Timed out while $what."
}

# The processor time that the game has used, in clock ticks.
ticks() {
    awk '{ print $14 + $15 }' "/proc/$pid/stat"
}

# has_worked_since TICKS: the game has used a second of processor time since then.
has_worked_since() {
    (($(ticks) - $1 > $(getconf CLK_TCK)))
}

"$game" --data-dir "$data" --offline 2>"$data/log" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Poyorin$') || fail "No window opened."
await "starting" test -s "$save"
rm "$save"

# Unmapping is what a window manager does to a minimised window.
xdotool windowunmap "$window"
await "pausing" test -s "$save"
# The folders, the fonts and the mixer may finish what they were doing.
sleep 1
before=$(ticks)
sleep 5
used=$(($(ticks) - before))
# Under 1% of a core over 5 seconds.
((used * 100 < 5 * $(getconf CLK_TCK))) || fail "Hidden, the game used $used ticks in 5 seconds."

rm "$save"
xdotool windowmap "$window"
before=$(ticks)
await "drawing again" has_worked_since "$before"
kill -TERM "$pid"
wait "$pid" || fail "The game ended with $?."
[[ -s $save ]] || fail "The game did not pause when it was ended."
! grep -q ' error: ' "$data/log" || fail "The game logged an error."
