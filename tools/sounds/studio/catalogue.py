"""Which sounds there are: the game's own tables joined with the recipes."""

import functools
import re
import zlib
from dataclasses import dataclass
from pathlib import Path

import numpy as np
import yaml

ROOT = Path(__file__).resolve().parents[3]
SOUNDS = ROOT / "content" / "sounds"

# How loud each kind is in play, in LUFS over its loudest 400 ms.
HEARD_LOUDNESS = {"speech": -18, "voice": -21, "effect": -22, "soft": -25, "music": -27.5, "ambience": -32}

# The controllers' levels during a stage.
MUSIC_LEVEL = 1.0
EFFECTS_LEVEL = 0.8

TABLE_ROW = re.compile(r'\{(?:\w+::)?(SOUND|MUSIC)_\w+, "(\w+)", ([\d.]+), (once|loop)\}')


@dataclass(frozen=True)
class Asset:
    name: str
    kind: str
    gain: float  # the channel volume that it plays at
    loops: bool

    @property
    def path(self):
        return SOUNDS / f"{self.name}.ogg"


def _load(path):
    return yaml.safe_load(path.read_text(encoding="utf-8"))


@functools.cache
def recipes():
    found = {}
    for path in sorted((SOUNDS / "recipes").glob("*.yaml")):
        for name, recipe in _load(path).items():
            if found.setdefault(name, recipe) is not recipe:
                raise ValueError(f"{path}: {name} has a recipe already")
    return found


@functools.cache
def voices():
    return _load(SOUNDS / "voices.yaml")


@functools.cache
def assets():
    found = {}
    for table in sorted((ROOT / "src" / "sound").glob("*_sounds.cpp")):
        for group, name, factor, plays in TABLE_ROW.findall(table.read_text(encoding="utf-8")):
            is_music = group == "MUSIC"
            gain = min(1, float(factor) * (MUSIC_LEVEL if is_music else EFFECTS_LEVEL))
            # An asset that serves two ids is mastered for the louder one.
            if name not in found or gain > found[name].gain:
                kind = "music" if is_music else recipes()[name].get("kind", "effect")
                found[name] = Asset(name, kind, gain, plays == "loop")
    return found


def dice(name):
    """Random numbers that are the same each time a sound is made."""
    return np.random.default_rng(zlib.crc32(name.encode()))
