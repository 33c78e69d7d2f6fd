"""Wordless voices of cats and people: a buzzing, breathy source heard through a moving mouth."""

import numpy as np

from . import catalogue, dsp

# For each shape of the mouth: a man's first three formants, and how much sound gets out.
MOUTHS = {
    "m": (260, 1100, 2300, 0.35),
    "i": (320, 2200, 2950, 0.7),
    "e": (520, 1850, 2550, 0.9),
    "A": (720, 1650, 2450, 1.0),  # as in "cat"
    "a": (780, 1250, 2550, 1.0),
    "@": (560, 1350, 2500, 0.9),  # as in "huh"
    "o": (500, 880, 2450, 0.85),
    "u": (340, 800, 2300, 0.6),
}
UPPER_FORMANTS = (3500, 4500, 5500)
BANDWIDTHS = (110, 130, 190, 280, 380, 500)
STEPS_PER_SECOND = 250


def _mouth(vowels, steps):
    return dsp.curve([MOUTHS[vowel] for vowel in vowels], steps).T


def _resonance(hertz, mouth, size, blur):
    """The gain of the vocal tract at `hertz`. A small `size` raises the formants; `blur` widens them."""
    gain = 1
    for formant, bandwidth in zip((*mouth[:3], *UPPER_FORMANTS), BANDWIDTHS):
        place = hertz * size / formant
        gain = gain / np.hypot(1 - place**2, place * bandwidth * blur / formant)
    return gain


def _buzz(hertz, phase, vowels, voice):
    steps = int(len(hertz) / dsp.RATE * STEPS_PER_SECOND) + 2
    knots = np.linspace(0, len(hertz) - 1, steps)
    numbers = np.arange(1, int(10000 / hertz.min()) + 1)[:, None]
    gains = _resonance(numbers * hertz[knots.astype(int)], _mouth(vowels, steps), voice["size"], blur=1.5)
    gains /= numbers ** voice.get("mellow", 1.3)
    gains /= np.linalg.norm(gains, axis=0)
    index = np.arange(len(hertz))
    return dsp.unit(sum(np.interp(index, knots, gain) * np.sin(number * phase)
                        for number, gain in enumerate(gains, 1)))


def _air(dice, count, vowels, voice):
    def spectrum(hertz, frames):
        return _resonance(hertz, _mouth(vowels, frames), voice["size"], blur=2) * hertz / np.hypot(hertz, 1500)

    return dsp.shaped_noise(dice, count, spectrum)


def call(dice, length, voice, vowels, pitch=0, envelope=dsp.SWELL, breath=0.08, rough=0, trill=0, quiver=0.1):
    """One meow, hum, whimper or gasp, gliding through `vowels` (letters of MOUTHS).

    `pitch` is in semitones from the voice's own. `breath` runs from 0 (clear) to 1 (a whisper), `rough` adds
    a growl, `trill` a rolled r, and `quiver` is a tremble in semitones. Each may be a curve.
    """
    voice, time = catalogue.voices()[voice], dsp.times(length)
    count = len(time)
    breath, rough, trill = (dsp.curve(points, count) for points in (breath, rough, trill))
    # No living voice holds a pitch: without drift and jitter this would be an organ.
    semitones = (dsp.curve(pitch, count) + dsp.curve(quiver, count) * np.sin(2 * np.pi * 7.5 * time)
                 + 0.15 * dsp.wander(dice, count, 14) + (0.07 + 0.6 * rough) * dsp.wander(dice, count, 250))
    hertz = voice["pitch"] * dsp.ratio(semitones)
    phase = dsp.phase(hertz)
    buzz = _buzz(hertz, phase, vowels, voice) * (1 + 0.06 * dsp.wander(dice, count, 90))
    buzz *= 1 + rough * (0.6 * np.sin(phase / 2) + 0.4 * dsp.wander(dice, count, 140))
    air = _air(dice, count, vowels, voice) * (1 + 0.5 * (1 - breath) * np.sin(phase))
    roll = 1 - trill * (0.5 + 0.5 * np.sin(2 * np.pi * 27 * time))
    return ((1 - breath) * buzz + 0.6 * breath * air) * roll * _mouth(vowels, count)[3] * dsp.curve(envelope, count)


def laugh(dice, syllables, voice, vowels, pitch, pace=5.5, breath=0.18, trill=0):
    """A run of "ha"s, `pace` a second, along the curve `pitch`. Slow and closed, it is a sob."""
    placed, start = [], 0
    for height, strength in zip(dsp.curve(pitch, syllables), dsp.curve((0.85, 1, 0.75, 0.45), syllables)):
        length = dice.uniform(0.9, 1.1) / pace
        arch = height + dice.uniform(-0.5, 0.5) + np.array([-1, 0.5, 1, -0.5, -2.5])
        syllable = call(dice, length * 1.1, voice, vowels, arch, envelope=(0, 0.35, 1, 0.85, 0.35, 0.12, 0),
                        breath=(1, 0.9, breath, breath, 0.4, 0.9, 1), trill=trill)
        placed.append((start, strength * syllable))
        start += length
    return dsp.mix(placed)


def purr(dice, length, rate=26, band=320, envelope=(0, 0.9, 1, 0.8, 0)):
    """One breath of a purr: `rate` soft flaps a second, bright enough for a small speaker."""
    count = dsp.samples(length)
    cycle = dsp.phase(rate * (1 + 0.03 * dsp.wander(dice, count, 6))) / (2 * np.pi) % 1
    flaps = np.minimum(cycle * 20, 1) * np.exp(-6 * cycle)
    rumble = dsp.shaped_noise(dice, count, lambda hertz, frames: np.ones(frames) / (1 + (hertz / band) ** 1.7))
    return flaps * rumble * dsp.curve(envelope, count)
