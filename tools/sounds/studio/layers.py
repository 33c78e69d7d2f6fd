"""Builds an effect or a spoken line from the layers of its recipe."""

import numpy as np

from . import catalogue, dsp, foley, instruments, speech, throat

OVERLAP = 0.25  # seconds by which a steady layer of a loop fades into its own start


def like(_dice, name):
    """Another recipe."""
    return _dry(name)


# A layer's first key names its source; that key's value is the source's first argument.
SOURCES = {source.__name__: source for source in (
    foley.noise, foley.tone, foley.strike, foley.crackle, foley.bubbles, foley.creak,
    throat.call, throat.laugh, throat.purr, speech.say, instruments.jingle, like)}


def _takes(dice, loop, at=0, times=1, every=0, loose=0, gain=0, decay=0, shift=0, climb=0, steady=False, **source):
    """Yields (start, sound) for each time that a layer is heard.

    It starts `at` a second (or a list of them), `times` times `every` so many seconds; `loose` (0 to 1) makes
    timing, pitch and strength uneven. All sources are equally loud until `gain` (dB) is added; `shift` is in
    semitones. Each repeat is `decay` dB softer and `climb` semitones higher. A `steady` one fills the loop.
    """
    name = next(iter(source))
    first = source.pop(name)
    if steady:
        first, source["envelope"] = loop + OVERLAP, source.get("envelope", 1)
    starts = [start + repeat * every for start in np.atleast_1d(at) for repeat in range(times)]
    for index, start in enumerate(starts):
        early, sharp, strong = dice.uniform(-1, 1, 3) * loose
        take = dsp.transpose(SOURCES[name](dice, first, **source), shift + climb * index + 2 * sharp)
        take = dsp.fade(take, OVERLAP, OVERLAP) if steady else dsp.fade(take, 0.0003, 0.004)
        yield start - early * every / 3, dsp.at_loudness(take, gain - decay * index + 4 * strong, window=0.1)


def _dry(name):
    recipe, dice = catalogue.recipes()[name], catalogue.dice(name)
    return dsp.mix(take for layer in recipe["layers"] for take in _takes(dice, recipe.get("loop"), **layer))


def render(name):
    recipe = catalogue.recipes()[name]
    if ("loop" in recipe) != catalogue.assets()[name].loops:
        raise ValueError("the recipe and the sound table disagree on whether it loops")
    sound = dsp.filtered(dsp.filtered(np.pad(_dry(name), (0, 512)), "highpass", 70), "lowpass", 11000)
    room = recipe.get("room", 0.07)
    sound = dsp.reverberate(catalogue.dice(name), sound, wet=room, seconds=0.2 + 3 * room)
    return dsp.fold(sound, recipe["loop"]) if "loop" in recipe else dsp.fade(dsp.trim(sound), 0.0005, 0.02)
