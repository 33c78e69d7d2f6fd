"""Arranges a tune for its band and mixes it into a loop."""

import re

import numpy as np

from . import catalogue, dsp, instruments
from .instruments import Note

ROOTS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}
LOWEST_BASS = 41
LOWEST_CHORD = 55  # every chord is voiced in the octave above this key, so that its notes move by small steps


def _chord(symbol):
    """The pitch classes of a chord symbol, root first."""
    letter, accidental, quality = re.fullmatch(r"([A-G])([b#]?)(.*)", symbol).groups()
    root = ROOTS[letter] + {"": 0, "b": -1, "#": 1}[accidental]
    return tuple((root + interval) % 12 for interval in QUALITIES[quality])


def _harmony(chords, eighths_per_bar):
    """The chord of each eighth note. Chords that share a bar share it evenly."""
    bars = [bar.split() for bar in chords.split("|")]
    return [_chord(bar[step * len(bar) // eighths_per_bar]) for bar in bars for step in range(eighths_per_bar)]


def _keys(sign, chord, is_new):
    """What a sign of a pattern plays: the chord (x), its n-th note from below (1-4), root (r) or fifth (f)."""
    def above(lowest, pitch_class):
        return lowest + (pitch_class - lowest) % 12

    voicing = sorted(above(LOWEST_CHORD, pitch_class) for pitch_class in chord)
    if sign == "x":
        return voicing
    if sign in "rf":
        return [above(LOWEST_BASS, chord[2 if sign == "f" and not is_new else 0])]
    return [(voicing + [voicing[0] + 12])[int(sign) - 1]]


def _accompany(pattern, harmony, drum):
    """Repeats a pattern of one sign per eighth note: "-" holds (and follows a change of chord), "." rests."""
    notes, sounding, struck = [], [], "."
    for step, chord in enumerate(harmony):
        sign, is_new = pattern[step % len(pattern)], chord != harmony[step - 1]
        if sign == "-" and not is_new:
            for index in sounding:
                notes[index] = notes[index]._replace(length=notes[index].length + 1)
            continue
        struck = struck if sign == "-" else sign
        keys = [] if struck == "." else [drum] if drum else _keys(struck, chord, is_new)
        sounding = range(len(notes), len(notes) + len(keys))
        notes += [Note(step, 1, key, 64 if step % 2 else 76) for key in keys]
    return notes


def _perform(dice, note, offset, octave, swing):
    """Plays a note as a person would: swung, a hair off the beat, never twice equally hard."""
    def swung(time):
        return time + swing * (1 - abs(time % 2 - 1))

    start, end = swung(note.start), swung(note.start + note.length)
    return Note(offset + start + dice.uniform(0, 0.03), end - start - 0.08, note.key + 12 * octave,
                note.velocity + int(dice.integers(-5, 6)))


def _stem(dice, tune, melody, harmony, eighth, instrument, pattern=None, verses=None, octave=0, gain=0, pan=0):
    """One player's track. Without a `pattern` the player has the melody; without `verses`, plays throughout."""
    part = _accompany(pattern, harmony, instruments.DRUMS.get(instrument)) if pattern else melody
    notes = [_perform(dice, note, (verse - 1) * len(harmony), octave, tune.get("swing", 0))
             for verse in verses or range(1, tune["verses"] + 1) for note in part]
    # A sound font's notes differ in strength by many decibels.
    sound = dsp.level(instruments.play(notes, instrument, eighth), window=0.3)
    angle = (pan + 1) * np.pi / 4
    return np.outer(sound * dsp.amplitude(gain - dsp.mean_loudness(sound)), (np.cos(angle), np.sin(angle)))


def render(name):
    tune, dice = catalogue.recipes()[name], catalogue.dice(name)
    beats, beat = map(int, tune["meter"].split("/"))
    harmony = _harmony(tune["chords"], beats * 8 // beat)
    melody = instruments.read_abc(tune["melody"], tune["key"], tune["meter"])
    if tune["melody"].count("|") != tune["chords"].count("|") + 1:
        raise ValueError("the melody and the chords have different numbers of bars")
    eighth = 30 / tune["tempo"]
    band = dsp.mix((0, _stem(dice, tune, melody, harmony, eighth, **player)) for player in tune["band"])
    band = dsp.reverberate(dice, dsp.filtered(band, "highpass", 50), wet=0.25, seconds=1.4)
    return dsp.fold(band, tune["verses"] * len(harmony) * eighth)
