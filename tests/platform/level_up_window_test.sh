#!/usr/bin/env bash
# Plays the first level in a real window as a new player does, from the first comic through a look at
# the goals to the last goal bought and placed; the game must go on drawing into the level-up pop-up
# and still end on SIGTERM. Usage: xvfb-run level_up_window_test.sh GAME
source "$(dirname "$0")/game_window.sh"
game=$1
# A game that hangs does not answer SIGTERM, and must not outlive the test.
trap 'kill -KILL "${pid:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

alive() {
    kill -0 "$pid" 2>/dev/null || fail "The game ended by itself."
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# shot FILE: what the window shows now.
shot() {
    xwd -silent -id "$window" >"$1"
}

# looks NAME: the window shows that screen now, as told by the colours of a few of its points.
looks() {
    shot "$data/look.xwd"
    python3 - "$data/look.xwd" "$1" <<'END'
import struct, sys

green, gold, cream, awning = (140, 201, 107), (255, 215, 102), (255, 248, 231), (247, 150, 138)
title = [(560, 45, gold), (720, 45, gold), (640, 80, gold)]
# The rays turn between two oranges, and confetti falls across them.
rays = [(x, y, (248, 194, 128)) for x in (20, 60, 1220, 1260) for y in (300, 400, 500, 650)]
# Each screen: points with their colours, and how many must match.
screens = {
    "tutorial": ([(885, 495, green), (1088, 495, green)], 2),
    "goals": (title + [(110, 95, cream), (260, 95, cream)], 5),
    "store": (title + [(110, 95, awning), (260, 95, awning)], 5),
    "cushion": ([(840, 510, green), (940, 540, green)], 2),
    "levelUp": (rays, 12),
}

with open(sys.argv[1], "rb") as file:
    dump = file.read()
header = struct.unpack(">25I", dump[:100])
order, bits, stride, masks = header[7], header[11], header[12], header[14:17]
# The pixels follow the header, the window's name and the colour map.
start = header[0] + 12 * header[19]

def colour(x, y):
    at = start + y * stride + x * bits // 8
    value = int.from_bytes(dump[at:at + bits // 8], "big" if order else "little")
    return [(value & mask) >> ((mask & -mask).bit_length() - 1) for mask in masks]

points, needed = screens[sys.argv[2]]
near = lambda a, b: all(abs(p - q) <= 12 for p, q in zip(a, b))
sys.exit(sum(near(colour(x, y), want) for x, y, want in points) < needed)
END
}

# lacks NAME: the window does not look like NAME now.
lacks() {
    ! looks "$1"
}

# cleared: the first level is complete, as the analytics log tells.
cleared() {
    grep -q 'levelUp.*LV 1' "$data/log"
}

# await WHAT CONDITION...: gives the game 20 seconds to make CONDITION true.
await() {
    local what=$1 deadline=$((SECONDS + 20))
    shift
    until "$@"; do
        alive
        ((SECONDS < deadline)) || fail "Timed out while $what."
    done
}

"$game" --data-dir "$data" --offline 2>"$data/log" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Poyorin$') || fail "No window opened."

# The first comic opens after the loading screen; skipping it is reported to the analytics log.
for _ in $(seq 150); do
    grep -q firstStorySkip "$data/log" && break
    alive
    click 1205 645
    sleep 0.4
done
grep -q firstStorySkip "$data/log" || fail "The first comic could not be skipped."

await "opening the tutorial" looks tutorial
for _ in $(seq 20); do
    looks tutorial || break
    click 985 520
    sleep 0.5
done
! looks tutorial || fail "The tutorial pages did not end."

click 58 662
sleep 1
click 434 662
await "opening the goals" looks goals
sleep 0.5
click 1198 64
await "closing the goals" lacks goals

# Each round serves the table, calls guests, lets them eat and collects their coins. Fourteen rounds
# meet the 20 guests and serve the 5 meals of the first level, with some to spare.
for _ in $(seq 14); do
    click 712 347
    for _ in 1 2 3 4; do
        sleep 0.3
        click 1204 644
    done
    sleep 7.5
    alive
    click 1036 637
    sleep 0.3
done

# A player lingers before shopping, long enough for the game to let go of the goals' pictures. The
# menu is still open.
sleep 13
click 152 662
await "opening the store" looks store
sleep 0.5
click 173 333
await "showing the cushion" looks cushion
sleep 0.5
click 889 524
await "clearing the first level with the cushion" cleared
bought=$SECONDS
# The tutorial holds the goals back until the cushion is in its place.
sleep 1
click 889 524
sleep 1.5
click 241 316
changed=$SECONDS

# The goals show their stamp, close, and the level-up pop-up opens. All the while, and for some seconds
# with the pop-up, the picture changes: a frame that never ends leaves it still.
shot "$data/before.xwd"
still=0
shown=0
deadline=$((SECONDS + 30))
while ((shown < 8)); do
    ((SECONDS < deadline)) || fail "The level-up pop-up did not open."
    sleep 0.5
    alive
    shot "$data/now.xwd"
    if cmp -s "$data/before.xwd" "$data/now.xwd"; then
        ((++still < 6)) || fail "The picture stopped $((changed - bought)) s after the purchase."
    else
        still=0
        changed=$SECONDS
        mv "$data/now.xwd" "$data/before.xwd"
    fi
    if ((shown > 0)); then
        ((++shown))
    elif looks levelUp; then
        shown=1
    fi
done

kill -TERM "$pid"
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
! kill -0 "$pid" 2>/dev/null || fail "SIGTERM did not end the game."
wait "$pid" || fail "The game ended with $?."
! grep -q ' error: ' "$data/log" || fail "The game logged an error."
