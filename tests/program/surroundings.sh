# Sourced by each program test: a scratch folder that goes when the test ends, with whatever the test started; the
# test's own display for the game, whatever the desktop around it uses; and `fail`.

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

# Ends the test with why, and what the game said on its standard error where the test kept that in the scratch folder.
fail() {
    echo "FAILED: $1"
    if [[ -s $scratch/errors ]]; then cat "$scratch/errors"; fi
    exit 1
}
