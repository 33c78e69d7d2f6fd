#!/usr/bin/env bash
# A new player in the real window: from the logo through Play, the gift and the pan to a level's tutorial card.
# A second start then finds the coins saved.
# Usage: new_player_test.sh BUILD_FOLDER, on a display of its own.
#
# The playtest tool rehearses the way first. It tells what each screen looks like and where its button lies, so this
# test holds no pictures or positions, and new artwork cannot break it.
set -euo pipefail
build=$1
source "$(dirname "$0")/surroundings.sh"
export SDL_AUDIODRIVER=dummy

patience=120 # seconds for each step
declare -A button

ask() {
    echo "$*" >&"${playtest[1]}"
    read -r reply <&"${playtest[0]}"
}

# rehearse SCREEN PATH: once that screen has settled, notes its look and the place of its button, and taps that.
rehearse() {
    ask tick 300
    ask shot "$scratch/$1.png"
    convert "$scratch/$1.png" -scale '40x24!' -alpha off "$scratch/$1.png"
    ask tree
    button[$1]=$(jq -er --arg path "$2" '.objects[] | select(.path == $path) | .tapAt | "\(.[0]) \(.[1])"' <<<"$reply") ||
        fail "the $1 screen has no $2"
    ask tap "${button[$1]}"
}

# Whether the window looks like that screen, give or take what moves on it.
shows() {
    local difference
    difference=$(import -silent -window "$window" ppm:- | convert ppm:- -scale '40x24!' "$scratch/$1.png" \
        -compose difference -composite -format '%[fx:round(1000 * mean)]' info:) || fail "cannot look at the window"
    ((difference < 45))
}

tap() {
    local x y
    read -r x y <<<"${button[$1]}"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((${x%.*} * WIDTH / 800)) $((${y%.*} * HEIGHT / 480)) click 1
}

# go FROM TO: taps the button of one screen, as often as a child would, until the other shows.
go() {
    local deadline=$((SECONDS + patience))
    until shows "$2"; do
        ((SECONDS < deadline)) || fail "the way from the $1 screen to the $2 screen is blocked"
        if shows "$1"; then tap "$1"; fi
        sleep 0.5
    done
}

start() {
    "$build/wumblecat" --data-dir "$scratch/data" &
    game=$!
    window=$(timeout $patience xdotool search --sync --onlyvisible --name '^WumbleCat$') || fail "no window"
}

quit() {
    kill -TERM $game
    wait $game || fail "closing ended with $?"
}

expect_saved() {
    jq -e "$1" "$scratch/data/WumbleCat1.json" >/dev/null || fail "the save does not hold $1"
}

coproc playtest { "$build/playtest"; }
rehearse preloader bar.bar1.start2
rehearse welcome welBtns.BtnPlay
rehearse gift btnGet
rehearse cards textMC.list.Level2
rehearse tutorial btnStart

start
go preloader welcome
go welcome gift
go gift cards
go cards tutorial
quit
expect_saved '.numberOfPaws == 150 and .bonus == false and .PanDone'

start
go preloader welcome
go welcome cards
quit
expect_saved '.numberOfPaws == 150'
