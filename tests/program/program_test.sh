#!/usr/bin/env bash
# The game as a program: what it makes of bad surroundings, and that its window closes.
# Usage: program_test.sh BUILD_FOLDER, on a display of its own.
set -euo pipefail
build=$1
source "$(dirname "$0")/surroundings.sh"
export SDL_AUDIODRIVER=absent

# expect STATUS TEXT COMMAND...: the command ends with that status, and has said that on standard error.
expect() {
    local wanted=$1 text=$2 status=0
    shift 2
    timeout 60 "$@" 2>"$scratch/errors" </dev/null || status=$?
    [[ $status == "$wanted" ]] || fail "$* ended with $status"
    grep -q "$text" "$scratch/errors" || fail "$* did not say '$text'"
}

expect 2 Usage "$build/wumblecat" --dance
expect 2 Usage "$build/wumblecat" --data-dir
expect 2 Usage "$build/playtest" --stage 19
expect 2 Usage "$build/playtest" --stage 1 --screen welcome

expect 1 "no display" env -u DISPLAY -u XDG_RUNTIME_DIR SDL_KMSDRM_DEVICE_INDEX=99 "$build/wumblecat"
[[ $(wc -l <"$scratch/errors") == 1 ]] || fail "no display took more than one line"

mkdir "$scratch/units"
cp "$build/wumblecat" "$scratch"
expect 1 "Cannot load the specified file." "$scratch/wumblecat" --data-dir "$scratch/data"
head -c 5000 "$build/units/shell.unit" >"$scratch/units/shell.unit"
expect 1 "Cannot load the specified file." "$scratch/wumblecat" --data-dir "$scratch/data"

# Without a sound device it runs, saves, and ends in good order when asked to: SDL makes one event of closing the
# window and of this signal.
"$build/wumblecat" --data-dir "$scratch/data" 2>"$scratch/errors" &
game=$!
timeout 60 xdotool search --sync --name '^WumbleCat$' >/dev/null || fail "no window"
timeout 60 bash -c 'until [[ -s $0 ]]; do sleep 0.1; done' "$scratch/data/WumbleCat1.json" || fail "nothing saved"
kill -TERM $game
wait $game || fail "closing ended with $?"
grep -q "silent" "$scratch/errors" || fail "the missing sound device was not mentioned"
