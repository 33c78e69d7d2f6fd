"""Brings a sound to the loudness that its volume factor calls for, and encodes it."""

import subprocess

import numpy as np
from scipy import ndimage

from . import catalogue, dsp

CEILING = dsp.amplitude(-2.5)  # leaves room for the overshoot of the encoder
MOST_LIMITING = dsp.amplitude(9)  # a tap squeezed harder than this no longer sounds like one


def _limit(sound):
    """Ducks the peaks smoothly. The ends are treated as joined, so a loop stays seamless."""
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    width = dsp.samples(0.004)
    gain = ndimage.minimum_filter1d(CEILING / np.maximum(peaks, CEILING), 2 * width + 1, mode="wrap")
    return (sound.T * ndimage.uniform_filter1d(gain, width, mode="wrap")).T


def _master(sound, asset):
    target = catalogue.HEARD_LOUDNESS[asset.kind] - dsp.decibels(asset.gain or 1)
    most = CEILING * MOST_LIMITING / np.abs(sound).max()
    gain, mastered = 1, sound
    for _ in range(4):  # limiting takes some loudness away again
        gain = min(gain * dsp.amplitude(target - dsp.loudest(mastered)), most)
        mastered = _limit(sound * gain)
    return mastered


def write(sound, asset):
    pcm = np.round(_master(sound, asset) * 32767).astype("<i2")
    # About where Vorbis is commonly heard as transparent, for stereo music and mono effects: more only adds to the
    # download.
    quality = 2 if asset.kind == "music" else 3
    subprocess.run(
        ["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={dsp.RATE}",
         f"--quality={quality}", "--serial=1", f"--output={asset.path}", "-"],
        input=pcm.tobytes(), check=True)
