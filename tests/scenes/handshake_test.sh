#!/usr/bin/env bash
# Two real games, each with an app id of its own, confirm an install through each other's links,
# and the reward is paid once although the confirmation comes twice.
# Usage: handshake_test.sh GAME DEVSERVER PLAYTEST
set -euo pipefail
game=$1
scratch=$(mktemp -d)

# Ends each game and the servers, and lets them finish writing before their files go.
cleanup() {
    local status=$? pid
    for file in "$scratch"/*.pid; do
        [[ -e $file ]] || continue
        pid=$(cat "$file")
        kill "$pid" 2>/dev/null || continue
        wait "$pid" 2>/dev/null || true
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    done
    # A game that was just stopped may still be ending.
    rm -rf "$scratch" 2>/dev/null || { sleep 1 && rm -rf "$scratch"; }
    exit "$status"
}
trap cleanup EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LANGUAGE=en

fail() {
    echo "$1" >&2
    tail -n 20 "$scratch"/*.log >&2 || true
    exit 1
}

# within SECONDS COMMAND...: polls until the command holds.
within() {
    local tries=$(($1 * 10))
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

"$2" --port 0 >"$scratch/servers" 2>"$scratch/servers.log" &
echo $! >"$scratch/servers.pid"
within 10 test -s "$scratch/servers" || fail "The servers did not start."
servers=$(head -n 1 "$scratch/servers")

# Stands in for the desktop, which hands each link to the game that registered its scheme: ours is
# app 7, theirs app 3. Ours gets each of its links twice; other links are only noted.
mkdir "$scratch/bin"
cat >"$scratch/bin/xdg-open" <<END
#!/usr/bin/env bash
echo "\$1" >>"$scratch/links"
case \$1 in
tessard.vornelli.offerwall.h://*)
    for _ in 1 2; do
        "$game" --data-dir "$scratch/ours" "\$1" 2>>"$scratch/handover.log"
    done ;;
tessard.vornelli.offerwall.d://*)
    echo \$\$ >"$scratch/theirs.pid"
    exec "$game" --data-dir "$scratch/theirs" --app-id 3 --servers "$servers" "\$1" \
        2>>"$scratch/theirs.log" ;;
esac
END
chmod +x "$scratch/bin/xdg-open"
export PATH=$scratch/bin:$PATH

# The player tapped app 3 on our offer wall, installed it and comes back to the field of our game,
# where a reward is paid at once.
mkdir -p "$scratch/ours/files"
echo '{"VornelliOfferWallAppInstall_app3":1}' >"$scratch/ours/files/settings.json"
"$game" --data-dir "$scratch/ours" --servers "$servers" --scene fieldSean 2>"$scratch/ours.log" &
echo $! >"$scratch/ours.pid"

isInstalled() {
    grep -q '"VornelliOfferWallAppInstall_app3": *3' "$scratch/ours/files/settings.json"
}
within 60 isInstalled || fail "The install was not confirmed."
printf '%s\n' "tessard.vornelli.offerwall.d://res?from=7&to=3&type=1" \
    "tessard.vornelli.offerwall.h://res?from=3&to=7&type=2" | cmp - "$scratch/links" ||
    fail "Other links were sent: $(cat "$scratch/links")"
isHandedOverTwice() {
    [[ $(grep -c "already running" "$scratch/handover.log") -eq 2 ]]
}
within 10 isHandedOverTwice || fail "The confirmation did not reach our running game twice."

kill -TERM "$(cat "$scratch/ours.pid")"
wait "$(cat "$scratch/ours.pid")" || fail "Our game ended with $?."
rm "$scratch/ours.pid"
! grep -q ' error: ' "$scratch/ours.log" "$scratch/theirs.log" || fail "A game logged an error."

# A first start has no coins of its own, so all of them are the reward for app 3.
"$3" --data-dir "$scratch/ours" --scene fieldSean run - <<<"wait 0.1" >"$scratch/record" ||
    fail "The save could not be read."
grep -q '"money":800,' "$scratch/record" ||
    fail "Not paid once: $(grep -o '"money":[0-9]*' "$scratch/record")"
