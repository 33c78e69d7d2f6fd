#!/usr/bin/env bash
# The installed game finds its content from any folder.
# Usage: install_test.sh BUILD_FOLDER, on a display of its own.
set -euo pipefail
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

cmake --install "$1" --prefix "$scratch/first"
mv "$scratch/first" "$scratch/moved"
cd /
"$scratch/moved/bin/wumblecat" --data-dir "$scratch/data" &
game=$!

# The shell writes a first record once it has been loaded.
until [[ -e $scratch/data/WumbleCat1.json ]]; do
    kill -0 $game
    sleep 0.2
done
kill -TERM $game
wait $game
