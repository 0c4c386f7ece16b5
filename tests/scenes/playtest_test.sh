#!/usr/bin/env bash
# A seed and a script give the same run, down to the pixels. Usage: playtest_test.sh PLAYTEST
set -euo pipefail
playtest=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# play SEED NAME
play() {
    "$playtest" --seed "$1" run - >"$scratch/$2.json" <<END
await viewer/skip
wait 2
tap viewer/skip
wait 1
tap tutorial/next 5
tap table0/plate
wait 10
away 600
restart 100
wait 8
shot $scratch/$2.png
END
}

play 5 first
play 5 again
play 6 other
cmp "$scratch/first.json" "$scratch/again.json"
cmp "$scratch/first.png" "$scratch/again.png"
if cmp --quiet "$scratch/first.png" "$scratch/other.png"; then
    echo "The seed makes no difference." >&2
    exit 1
fi
if "$playtest" run - <<<"tap nothing" >/dev/null 2>&1; then
    echo "A tap on nothing went unnoticed." >&2
    exit 1
fi
