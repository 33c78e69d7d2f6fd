#!/usr/bin/env bash
# Covered whole by another window, the game neither ticks nor draws, and so takes next to no time of the processor;
# uncovered, it shows its picture again.
# Usage: covered_test.sh BUILD_FOLDER, on a display of its own, where nothing composes the windows.
set -euo pipefail
build=$1
source "$(dirname "$0")/surroundings.sh"
export SDL_AUDIODRIVER=absent

# The game's processor time in clock ticks, over three seconds.
usage() {
    local before after
    before=$(awk '{print $14 + $15}' "/proc/$game/stat")
    sleep 3
    after=$(awk '{print $14 + $15}' "/proc/$game/stat")
    echo $((after - before))
}

# What the window shows, small.
look() {
    import -silent -window "$window" ppm:- | convert ppm:- -scale '40x24!' "$1"
}

"$build/wumblecat" --data-dir "$scratch/data" 2>"$scratch/errors" &
game=$!
window=$(timeout 60 xdotool search --sync --name '^WumbleCat$' | head -1) || fail "no window"
# The logo plays for a few seconds, then the welcome screen's friends breathe: on either, the clips move each tick.
sleep 2
shown=$(usage)
look "$scratch/before.png"

read -r width height < <(xdotool getdisplaygeometry)
convert -size "${width}x$height" xc:gray "$scratch/cover.png"
display -geometry "${width}x$height+0+0" "$scratch/cover.png" &
cover=$!
timeout 60 xdotool search --sync --name '^ImageMagick' >/dev/null || fail "no covering window"
sleep 1
covered=$(usage)
echo "processor ticks in three seconds: shown $shown, covered $covered"
((shown >= 10)) || fail "the shown game took too little time to tell ($shown ticks)"
((covered * 10 <= shown)) || fail "covered, the game took $covered ticks against $shown shown"

kill $cover
wait $cover 2>/dev/null || true
sleep 2
look "$scratch/after.png"
difference=$(convert "$scratch/before.png" "$scratch/after.png" -compose difference -composite \
    -format '%[fx:round(1000 * mean)]' info:)
((difference < 45)) || fail "uncovered, the window shows something else (difference $difference)"
kill -TERM $game
wait $game || fail "closing ended with $?"
