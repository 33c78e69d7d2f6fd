#!/usr/bin/env bash
# The installed game finds its content from any folder.
# Usage: install_test.sh BUILD_FOLDER, on a display of its own.
set -euo pipefail
source "$(dirname "$0")/surroundings.sh"
export SDL_AUDIODRIVER=dummy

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
