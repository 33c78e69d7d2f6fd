"""The sounds of things. Lengths are seconds and pitches hertz; a list is a curve over the length."""

import numpy as np
from scipy import signal

from . import dsp

# The modes of a struck thing: (multiple of the pitch, strength, share of the ringing time).
MATERIALS = {
    "soft": [(1, 1, 1), (1.6, 0.5, 0.6), (2.3, 0.3, 0.4), (3.4, 0.15, 0.3)],
    "wood": [(1, 1, 1), (1.47, 0.6, 0.7), (2.57, 0.6, 0.5), (4.1, 0.35, 0.3), (5.9, 0.2, 0.2)],
    "plastic": [(1, 1, 1), (1.83, 0.8, 0.8), (2.9, 0.6, 0.6), (4.4, 0.4, 0.4)],
    "glass": [(1, 1, 1), (2.32, 0.5, 0.6), (4.25, 0.25, 0.35)],
    "tin": [(1, 1, 1), (1.34, 0.7, 0.9), (2.08, 0.8, 0.7), (2.71, 0.5, 0.7), (3.9, 0.4, 0.5), (5.4, 0.3, 0.3)],
    "bell": [(1, 1, 1), (1.006, 0.5, 1), (2.76, 0.35, 0.5), (5.4, 0.12, 0.25)],
}


def _ring(hertz, seconds):
    time = dsp.times(seconds)
    return np.sin(2 * np.pi * hertz * time) * np.exp(-6.9 * time / seconds)


def _body(material, pitch, ring):
    return dsp.mix((0, strength * _ring(pitch * multiple, ring * share))
                   for multiple, strength, share in MATERIALS[material] if pitch * multiple < 16000)


def noise(dice, length, band, width=1.0, envelope=dsp.SWELL, rough=0, flutter=40):
    """Air, cloth, water: noise `width` octaves wide around `band`, made `rough` `flutter` times a second."""
    count = dsp.samples(length)

    def spectrum(hertz, frames):
        return np.exp(-2 * (np.log2(hertz / dsp.curve(band, frames)) / width) ** 2) / np.sqrt(hertz)

    texture = np.exp(rough * np.tanh(dsp.wander(dice, count, flutter)))
    return dsp.shaped_noise(dice, count, spectrum) * texture * dsp.curve(envelope, count)


def tone(_dice, length, pitch, partials=(1,), envelope=dsp.SWELL, vibrato=(0, 0), tremolo=(0, 0)):
    """Whistles, springs, motors. `vibrato` is (hertz, semitones) and `tremolo` is (hertz, depth)."""
    time = dsp.times(length)
    bend = dsp.ratio(vibrato[1] * np.sin(2 * np.pi * vibrato[0] * time))
    phase = dsp.phase(dsp.curve(pitch, len(time)) * bend)
    wave = sum(strength * np.sin(number * phase) for number, strength in enumerate(partials, 1))
    return wave * (1 + tremolo[1] * np.sin(2 * np.pi * tremolo[0] * time)) * dsp.curve(envelope, len(time))


def strike(dice, material, pitch, ring=0.1):
    """A knock on a thing that then rings for `ring` seconds."""
    body = _body(material, pitch, ring)
    contact = noise(dice, 0.02, band=min(pitch * 3, 6000), width=2.5, envelope=(1, 0.3, 0.1, 0))
    return dsp.mix([(0, body), (0, 0.3 * contact)])


def crackle(dice, length, rate, band, ring=0.006, spread=0.6, envelope=dsp.SWELL):
    """Grains, sizzle, crunch: `rate` ticks a second, pitched within `spread` octaves of `band`."""
    ticks = ((dice.uniform(0, length), dice.uniform(0.4, 1) ** 3 * _ring(band * 2 ** (spread * height), ring))
             for height in dice.uniform(-1, 1, round(length * rate)))
    sound = dsp.mix([*ticks, (length, np.zeros(1))])
    return sound * dsp.curve(envelope, len(sound))


def bubbles(dice, length, rate, pitch, spread=0.6, envelope=1):
    """Drops and bubbles: each rings briefly and rises in pitch, the small ones faster."""
    count = max(round(length * rate), 1)
    placed = []
    for index, (centre, strength) in enumerate(zip(dsp.curve(pitch, count), dsp.curve(envelope, count))):
        hertz = centre * 2 ** dice.uniform(-spread, spread)
        age = np.linspace(0, 1, dsp.samples(0.02 + 45 / hertz))
        bubble = np.sin(dsp.phase(hertz * (1 + dice.uniform(0.5, 1.1) * age))) * np.exp(-6 * age)
        start = (index + dice.uniform()) / rate if index else 0
        placed.append((start, dsp.fade(bubble, 0.001, 0.005) * strength * dice.uniform(0.35, 1)))
    return dsp.mix(placed)


def creak(dice, length, rate, pitch, material="wood", ring=0.02, envelope=dsp.SWELL):
    """Hinges, ratchets, tape: a thing that sticks and slips `rate` times a second."""
    count = dsp.samples(length)
    turns = dsp.phase(dsp.curve(rate, count) * (1 + 0.06 * dsp.wander(dice, count, 40))) // (2 * np.pi)
    slips = np.diff(turns, prepend=-1) * dice.uniform(0.6, 1, count) * dsp.curve(envelope, count)
    return signal.fftconvolve(slips, _body(material, pitch, ring))
