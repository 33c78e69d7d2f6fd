"""Spoken words: Festival or Flite reads the line, and Praat gives it the character's pitch and lilt."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
import soundfile
from scipy import signal

from . import catalogue, dsp

MOST_HURRY = 1.3
PRESENCE = 4  # about +6 dB at 3 kHz

# Words that Festival would say wrongly or stiffly, as syllables with their stress.
PRONUNCIATIONS = {"wound": "((w uw n d) 1)", "kitty": "((k ih) 1) ((d iy) 0)", "katy": "((k ey) 1) ((d iy) 0)"}


def _read_aloud(text, reader, speed, path):
    if reader == "woman":
        words = "".join(f"""(lex.add.entry '("{word}" nil ({said})))""" for word, said in PRONUNCIATIONS.items())
        setup = f"""(begin (voice_cmu_us_slt_arctic_hts) {words}
                           (set! hts_engine_params (cons '("-r" {speed}) hts_engine_params)))"""
        subprocess.run(["text2wave", "-eval", setup, "-o", path], input=text.encode(), check=True)
    else:
        subprocess.run(["flite", "-voice", "rms", "--setf", f"duration_stretch={1 / speed}", "-t", text, "-o", path],
                       check=True)
    sound, rate = soundfile.read(path)
    return dsp.trim(signal.resample_poly(sound, dsp.RATE, rate), below=-38)


def _intone(sound, voice, lift, melody, folder):
    """Moves the pitch and leaves the formants. A `melody` replaces the reader's own intonation."""
    pitch = voice["pitch"] * dsp.ratio(lift)
    if melody:
        points = zip(np.linspace(0, len(sound) / dsp.RATE, 40), pitch * dsp.ratio(dsp.curve(melody, 40)))
        change = "Remove points between: 0, 100\n" + "".join(f"Add point: {t}, {hertz}\n" for t, hertz in points)
    else:
        change = f'Formula: "{pitch} * max(0.7, min(1.5, (self / mean) ^ {voice["lilt"]}))"'
    floor, ceiling = (120, 400) if voice["reader"] == "woman" else (60, 220)
    soundfile.write(folder / "plain.wav", np.pad(sound / 2, (0, dsp.samples(0.05))), dsp.RATE)
    (folder / "intone.praat").write_text(f"""
        Read from file: "plain.wav"
        manipulation = To Manipulation: 0.005, {floor}, {ceiling}
        Extract pitch tier
        mean = Get mean (points): 0, 0
        {change}
        plusObject: manipulation
        Replace pitch tier
        selectObject: manipulation
        Get resynthesis (overlap-add)
        Save as WAV file: "intoned.wav"
    """)
    subprocess.run(["praat_nogui", "--run", folder / "intone.praat"], check=True)
    return soundfile.read(folder / "intoned.wav")[0]


def say(_dice, text, voice, within=None, speed=0.9, lift=0, melody=None):
    """A line, hurried if need be to end `within` so many seconds. `lift` and `melody` are in semitones."""
    voice = catalogue.voices()[voice]
    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)

        def read(speed):
            # Read slowly and played fast, the voice comes from a smaller throat.
            sound = _read_aloud(text, voice["reader"], speed / voice["formants"], folder / "read.wav")
            return dsp.transpose(sound, 12 * np.log2(voice["formants"]))

        sound = read(speed)
        while within and len(sound) > dsp.samples(within):
            speed *= 1.01 * len(sound) / dsp.samples(within)
            if speed > MOST_HURRY:
                raise ValueError(f'"{text}" does not fit into {within} seconds')
            sound = read(speed)
        sound = _intone(sound, voice, lift, melody, folder)
    # The readers are muffled, and a tablet's speaker loses the low notes: bring the consonants forward.
    return dsp.level(sound + dsp.filtered(np.diff(sound, prepend=0), "lowpass", 4000) * PRESENCE, window=0.12)
