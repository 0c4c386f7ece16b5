#!/usr/bin/env bash
# A start that cannot succeed says why in one line and fails. Usage: bad_start_test.sh GAME
set -uo pipefail
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
status=0

# refuses TEXT COMMAND...
refuses() {
    local text=$1 output
    shift
    if output=$(timeout 60 "$@" 2>&1) || [[ $(grep -c "^poyorin: .*$text" <<<"$output") != 1 ]]; then
        echo "Expected a failure that names '$text' from: $*"$'\n'"$output"
        status=1
    fi
}

touch "$scratch/file"
cp "$game" "$scratch/alone"
refuses --frobnicate "$game" --frobnicate
refuses "notaurl is not an http" "$game" --data-dir "$scratch/data" --servers notaurl
refuses "--app-id: Value 0 not in range 1 to" "$game" --data-dir "$scratch/data" --app-id 0
refuses "$scratch/file/data" "$game" --data-dir "$scratch/file/data"
refuses nowhere "$game" --data-dir "$scratch/data" --scene nowhere
refuses assets "$scratch/alone" --data-dir "$scratch/data"

# broken ASSET: a copy of the game whose ASSET.json is cut short.
broken() {
    rm -rf "$scratch/broken"
    mkdir "$scratch/broken"
    cp "$game" "$scratch/broken/"
    cp -rs "$(readlink -f "$(dirname "$game")")/assets" "$scratch/broken/assets"
    rm "$scratch/broken/assets/$1.json"
    echo '{"cut": ' >"$scratch/broken/assets/$1.json"
    echo "$scratch/broken/$(basename "$game")"
}
for asset in sprites scenes/field languageData/story/English; do
    refuses "$asset" env LANGUAGE=en "$(broken "$asset")" --data-dir "$scratch/data" --offline
done
refuses display env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY= XDG_RUNTIME_DIR="$scratch" \
    "$game" --data-dir "$scratch/data"
exit $status
