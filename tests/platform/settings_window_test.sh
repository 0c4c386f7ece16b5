#!/usr/bin/env bash
# Works the settings panel in a real window: the switches are kept from one start to the next, and
# the language picker changes the texts. Usage: xvfb-run settings_window_test.sh GAME PLAYTEST
source "$(dirname "$0")/game_window.sh"
game=$1
playtest=$2

# The first comic and the tutorial are behind the player.
"$playtest" --data-dir "$data" run - >/dev/null 2>"$data/log" <<END || fail "The first start could not be played."
await viewer/skip
wait 2
tap viewer/skip
wait 1
tap tutorial/next 5
wait 2
END

# setting KEY: the stored value, or "absent".
setting() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1])).get(sys.argv[2], "absent"))' \
        "$data/files/settings.json" "$1"
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.5
}

# Starts the game offline and opens the settings. Offline, the review button answers with an alert,
# which the log shows, so that is how the panel is known to be open.
open_settings() {
    : >"$data/log"
    "$game" --data-dir "$data" --offline --scene fieldSean 2>"$data/log" &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Poyorin$') ||
        fail "No window opened."
    for _ in $(seq 60); do
        grep -q 'showAlert' "$data/log" && break
        click 45 45
        click 903 253
    done
    grep -q 'showAlert' "$data/log" || fail "The settings did not open."
    click 640 430
}

end_game() {
    kill -TERM "$pid"
    wait "$pid" || fail "The game ended with $?."
    ! grep -q ' error: ' "$data/log" || fail "The game logged an error."
}

open_settings
click 323 293
click 623 293
click 400 467
click 784 419
click 624 467
click 903 253
grep -q 'インターネットに' "$data/log" || fail "The language picker changed nothing."
click 640 430
end_game
[[ $(setting bgmDirection) == 0 && $(setting seDirection) == 1 ]] || fail "Music was not kept off."
[[ $(setting commentManager_comentState) == 0 ]] || fail "Chatter was not kept off."

# The panel shows what was kept, so one more click on each switches it back on.
open_settings
click 323 293
click 623 293
end_game
[[ $(setting bgmDirection) == 1 && $(setting seDirection) == 1 ]] || fail "Music did not come back."
[[ $(setting commentManager_comentState) == 1 ]] || fail "Chatter did not come back."
