"""Notes on sampled instruments: abc2midi reads ABC notation, FluidSynth plays."""

import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import mido
import soundfile

from . import dsp

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RELEASE = 2  # seconds left for the last note to die away

# General MIDI programs, and keys of the drum kit.
PROGRAMS = {
    "piano": 0, "electric piano": 4, "celesta": 8, "glockenspiel": 9, "music box": 10, "vibraphone": 11,
    "marimba": 12, "xylophone": 13, "accordion": 21, "guitar": 24, "bass": 32, "pizzicato": 45, "harp": 46,
    "strings": 49, "trumpet": 56, "tuba": 58, "horn": 60, "oboe": 68, "bassoon": 70, "clarinet": 71, "flute": 73,
    "recorder": 74, "ocarina": 79, "kalimba": 108, "steel drums": 114,
}
DRUMS = {"rim": 37, "snare": 38, "hi-hat": 42, "tambourine": 54, "bongo": 60, "conga": 63, "wood block": 76,
         "triangle": 81, "shaker": 82}


class Note(NamedTuple):
    start: float  # in eighth notes, like the length
    length: float
    key: int
    velocity: int = 80


def read_abc(abc, key="C", meter="none"):
    """The notes of a tune whose unit length is the eighth."""
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "tune.abc"), Path(folder, "tune.mid")
        source.write_text(f"X:1\nT:Tune\nM:{meter}\nL:1/8\nK:{key}\n%%MIDI chordattack 0\n{abc}\n")
        result = subprocess.run(["abc2midi", source, "-o", target], capture_output=True, text=True, check=True)
        if "Error" in result.stdout or "time units" in result.stdout:
            raise ValueError(result.stdout)
        midi = mido.MidiFile(target)
    notes, held, now = [], {}, 0
    for message in mido.merge_tracks(midi.tracks):
        now += 2 * message.time / midi.ticks_per_beat
        if message.type == "note_on":
            held[message.note] = (now, message.velocity)
        elif message.type == "note_off":
            start, velocity = held.pop(message.note)
            notes.append(Note(start, now - start, message.note, velocity - 15))
    return notes


def _midi_file(notes, instrument, eighth):
    channel = 9 if instrument in DRUMS else 0
    track = [mido.Message("program_change", channel=channel, program=0 if channel else PROGRAMS[instrument])]
    events = [(max(note.start, 0), note.velocity, note.key) for note in notes]
    events += [(note.start + note.length, 0, note.key) for note in notes]
    last = 0
    for time, velocity, key in sorted(events):
        tick = round(time * eighth * 1000)
        track.append(mido.Message("note_on", channel=channel, note=key, velocity=velocity, time=tick - last))
        last = tick
    track.append(mido.Message("control_change", control=123, time=RELEASE * 1000))
    return mido.MidiFile(ticks_per_beat=500, tracks=[mido.MidiTrack(track)])  # a tick is a millisecond


def play(notes, instrument, eighth):
    """The notes on one instrument, dry and mono; `eighth` is the seconds that an eighth note lasts."""
    with tempfile.TemporaryDirectory() as folder:
        score, wave = Path(folder, "score.mid"), Path(folder, "score.wav")
        _midi_file(notes, instrument, eighth).save(score)
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(dsp.RATE), "-O", "float", "-F", wave,
                        "-o", "synth.dynamic-sample-loading=1", SOUND_FONT, score], check=True, capture_output=True)
        return soundfile.read(wave)[0].mean(axis=1)


def jingle(_dice, abc, instrument, eighth=0.08, ring=0.5):
    """A few notes in ABC notation that fade away over `ring` seconds after their end."""
    notes = read_abc(abc)
    end = max(note.start + note.length for note in notes) * eighth + ring
    return dsp.fade(play(notes, instrument, eighth)[: dsp.samples(end)], 0, ring)
