"""Signal helpers. A sound is an array of samples at RATE, with a second axis when it is stereo."""

import numpy as np
from scipy import interpolate, ndimage, signal

RATE = 44100
SWELL = (0, 1, 0.8, 0)  # the envelope of a layer that names none


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def amplitude(db):
    return 10 ** (db / 20)


def decibels(value):
    return 20 * np.log10(np.maximum(value, 1e-9))


def ratio(semitones):
    return 2 ** (semitones / 12)


def curve(points, count):
    """`count` values along a smooth line through evenly spaced points. A single number is a flat line."""
    points = np.atleast_1d(np.asarray(points, float))
    if len(points) == 1:
        return np.repeat(points, count, axis=0)
    return interpolate.pchip_interpolate(np.linspace(0, 1, len(points)), points, np.linspace(0, 1, count))


def wander(dice, count, per_second):
    """A smooth random line around 0 that turns about `per_second` times a second."""
    return curve(dice.normal(size=int(count / RATE * per_second) + 2), count)


def phase(hertz):
    return 2 * np.pi * np.cumsum(hertz) / RATE


def unit(sound):
    return sound / max(np.sqrt(np.mean(sound**2)), 1e-9)


def fade(sound, start, end):
    """Equal-power fades of the given seconds, so that two faded noises overlap without a dip."""
    index = np.arange(len(sound))
    rise = np.minimum(index / max(samples(start), 1), index[::-1] / max(samples(end), 1))
    return (sound.T * np.sin(np.minimum(rise, 1) * np.pi / 2)).T


def mix(placed):
    """The sum of (start in seconds, sound) pairs."""
    placed = [(max(samples(start), 0), sound) for start, sound in placed]
    total = np.zeros((max(start + len(sound) for start, sound in placed),) + placed[0][1].shape[1:])
    for start, sound in placed:
        total[start : start + len(sound)] += sound
    return total


def fold(sound, seconds):
    """A seamless loop: what rings on past its end is heard over its start."""
    length = samples(seconds)
    laps = [(0, sound[start : start + length]) for start in range(0, len(sound), length)]
    return mix(laps + [(0, np.zeros((length,) + sound.shape[1:]))])


def trim(sound, below=-50):
    """Cuts the silence off both ends."""
    heard = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * amplitude(below))
    return sound[max(heard[0] - samples(0.003), 0) : heard[-1] + 1]


def transpose(sound, semitones):
    """Plays the sound faster or slower, as a tape would."""
    return signal.resample_poly(sound, 200, round(200 * ratio(semitones))) if semitones else sound


def filtered(sound, kind, hertz):
    return signal.sosfilt(signal.butter(2, hertz, kind, fs=RATE, output="sos"), sound, axis=0)


def shaped_noise(dice, count, spectrum):
    """Noise of even power whose colour changes: `spectrum(hertz, frames)` gives a column of gains per frame."""
    window = {"fs": RATE, "nperseg": 512, "noverlap": 384}
    hertz, _, frames = signal.stft(dice.normal(size=count + 512), **window)
    gains = spectrum(np.maximum(hertz, 20)[:, None], frames.shape[1])
    return unit(signal.istft(frames * gains / np.linalg.norm(gains, axis=0), **window)[1][:count])


def reverberate(dice, sound, wet, seconds):
    """Adds the echo of a small, soft room."""
    time = times(seconds)
    echo = filtered(dice.normal(size=(len(time),) + sound.shape[1:]), "lowpass", 4500)
    echo = (filtered(echo, "highpass", 200).T * np.exp(-6.9 * time / seconds)).T
    echo /= np.linalg.norm(echo, axis=0)
    return mix([(0, sound), (0.015, wet * signal.fftconvolve(sound, echo, axes=0))])


def _powers(sound, window):
    """Running mean power as the ear weighs it (the K-weighting of ITU-R BS.1770), as played on two speakers."""
    shelf = signal.lfilter([1.53084123, -2.65098000, 1.16907908], [1, -1.66365511, 0.71259543], sound, axis=0)
    power = filtered(shelf, "highpass", 50) ** 2
    power = 2 * (power.mean(axis=1) if power.ndim == 2 else power)
    width = samples(window)
    energy = np.cumsum(np.pad(power, (1, max(width - len(power), 0))))
    return (energy[width:] - energy[:-width]) / width


def _lufs(power):
    return decibels(np.sqrt(power)) - 0.691


def loudest(sound, window=0.4):
    """The loudness of the loudest stretch, in LUFS."""
    return _lufs(_powers(sound, window).max())


def mean_loudness(sound):
    """The loudness of the whole without its pauses, in LUFS."""
    powers = _powers(sound, 0.4)
    return _lufs(powers[powers > powers.mean() / 10].mean())


def at_loudness(sound, lufs, window=0.4):
    return sound * amplitude(lufs - loudest(sound, window))


def level(sound, window):
    """Softens the stretches of a mono sound that stand out, as a hand on the fader would."""
    power = ndimage.uniform_filter1d(sound**2, samples(window))
    usual = np.median(power[power > power.max() / 1000])
    gain = np.maximum(power / usual, 1) ** -0.3
    return sound * ndimage.uniform_filter1d(gain, samples(window))
