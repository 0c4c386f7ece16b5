#!/usr/bin/env bash
# A bundle that packs small and unpacks huge, or a picture of a few pixels whose file holds
# gigabytes more, neither holds up the end of the game nor costs it much memory, at any moment of
# its download, check, unpacking and decoding.
# Usage: xvfb-run quit_during_bundle_test.sh GAME DEVSERVER
source "$(dirname "$0")/game_window.sh"
game=$1 devserver=$2
# A player waits 2 s; a sanitizer's build on a busy machine is given more.
patience=${QUIT_SECONDS:-5}
save=$data/files/saveData_messagePack_gameData.bytes

# serve NAME [OPTION...]: starts a devserver whose address is then in $NAME.
serve() {
    local name=$1
    shift
    "$devserver" --port 0 "$@" >"$data/$name" &
    servers+=($!)
    for _ in $(seq 600); do
        [[ -s $data/$name ]] && break
        sleep 0.1
    done
    printf -v "$name" '%s' "$(head -1 "$data/$name")"
    [[ ${!name} == http://* ]] || fail "The devserver did not start."
}
servers=()
trap 'kill "${pid:-}" "${servers[@]}" 2>/dev/null || true; rm -rf "$data"' EXIT

# play_until SECONDS SERVER: ends the game that long after its start, and sets $peak to the most
# memory it took, in kB.
play_until() {
    rm -f "$save"
    "$game" --data-dir "$data" --servers "$2" --scene fieldSean 2>>"$data/log" &
    pid=$!
    sleep "$1"
    kill -0 "$pid" 2>/dev/null || fail "The game ended by itself before $1 s."
    peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
    kill -TERM "$pid"
    for _ in $(seq $((patience * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    ! kill -0 "$pid" 2>/dev/null || fail "The game was still there $patience s after SIGTERM at $1 s."
    wait "$pid" || fail "The game ended with $? after SIGTERM at $1 s."
    [[ -s $save ]] || fail "The game did not save before it ended at $1 s."
}

# within_memory MOMENT: fails when the last game took much more memory than one with the shipped
# bundles, or more than 400 MB.
within_memory() {
    [[ ${MEASURES_MEMORY:-yes} == no ]] && return
    ((peak <= allowed && peak <= 400 * 1024)) || fail "The game took $peak kB at $1 s, against $allowed kB allowed."
}

serve sound
serve huge --blank-pictures 400
play_until 8 "$sound"
allowed=$((peak + 128 * 1024))
# The first ends go while the bundle is on its way; the later ones take it from the cache.
for moment in 1.5 5 12; do
    play_until "$moment" "$huge"
    within_memory "$moment"
done
# The picture is in the share settings, which nothing draws, and a poster and an icon of the house
# ads, which are decoded as soon as they come.
for kind in 4gb 31gb texts; do
    serve "hostile_$kind" --hostile-pictures "$kind"
    server=hostile_$kind
    for moment in 4 9; do
        play_until "$moment" "${!server}"
        within_memory "$moment"
    done
done
! grep -q ' error: ' "$data/log" || fail "The game logged an error."
