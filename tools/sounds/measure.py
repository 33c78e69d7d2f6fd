#!/usr/bin/python3
"""Measures the Ogg files as the player hears them: loudness, loop seams and how well speech is understood."""

import argparse
import difflib
import re
from pathlib import Path

import numpy as np
import pocketsphinx
import soundfile
from scipy import signal

from studio import catalogue, dsp

MODEL = Path("/usr/share/pocketsphinx/model/en-us")


def read(asset):
    return soundfile.read(asset.path)[0]


def report_loudness(assets, verbose):
    print("Heard loudness (LUFS): the loudest 400 ms, and the gated mean")
    for kind in catalogue.HEARD_LOUDNESS:
        rows = []
        for asset in (asset for asset in assets if asset.kind == kind and asset.gain > 0):
            heard = read(asset) * asset.gain
            rows.append((dsp.loudest(heard), dsp.mean_loudness(heard), asset.name, len(heard) / dsp.RATE))
        loudest, mean, _, _ = zip(*rows)
        print(f"  {kind:8} {len(rows):3} files  {min(loudest):.1f} to {max(loudest):.1f}"
              f"   mean {min(mean):.1f} to {max(mean):.1f}")
        for row in sorted(rows) if verbose else []:
            print("      {:.1f} {:.1f} {} ({:.1f} s)".format(*row))
    print(f"Highest peak: {max(dsp.decibels(np.abs(read(asset)).max()) for asset in assets):.1f} dBFS")
    print(f"All files: {sum(asset.path.stat().st_size for asset in assets) / 1e6:.1f} MB")


def report_seams(assets):
    """A click is a step from the last sample to the first that stands out from the steps around it."""
    rows = []
    for asset in (asset for asset in assets if asset.loops):
        sound, near = read(asset), dsp.samples(0.01)
        steps = np.abs(np.diff(np.concatenate([sound[-near:], sound[:near]]), axis=0))
        seam = steps[near - 1].max()
        inaudible = dsp.amplitude(-60)
        rows.append((seam / max(np.delete(steps, near - 1, axis=0).max(), inaudible), seam, asset.name))
    ratio, _, name = max(rows)
    print(f"Seams of {len(rows)} loops: the worst is {ratio:.2f} times the largest step within 10 ms ({name});"
          f" the largest is {dsp.decibels(max(row[1] for row in rows)):.0f} dBFS")


def recogniser():
    config = pocketsphinx.Decoder.default_config()
    for option, path in (("-hmm", "en-us"), ("-lm", "en-us.lm.bin"), ("-dict", "cmudict-en-us.dict")):
        config.set_string(option, str(MODEL / path))
    config.set_string("-logfn", "/dev/null")
    return pocketsphinx.Decoder(config)


def recognise(decoder, sound):
    sound = signal.resample_poly(np.pad(sound, dsp.samples(0.3)), 16000, dsp.RATE)
    sound += np.random.default_rng(0).normal(0, 1e-4, len(sound))  # digital silence upsets the recogniser
    decoder.start_utt()
    decoder.process_raw((sound * 32767).astype("<i2").tobytes(), False, True)
    decoder.end_utt()
    return decoder.hyp().hypstr.split() if decoder.hyp() else []


def report_recognition(assets, verbose):
    print("Words recognised by PocketSphinx (names that its dictionary lacks are not counted)")
    decoder, scores = recogniser(), {}
    for asset in (asset for asset in assets if asset.kind == "speech"):
        lines = [layer for layer in catalogue.recipes()[asset.name]["layers"] if "say" in layer]
        said = re.findall(r"[a-z']+", " ".join(line["say"] for line in lines).lower())
        said = [word for word in said if decoder.lookup_word(word)]
        heard = recognise(decoder, read(asset))
        hits = sum(block.size for block in difflib.SequenceMatcher(None, said, heard).get_matching_blocks())
        scores.setdefault(lines[0]["voice"], []).append((hits, len(said)))
        if verbose and hits < len(said):
            print(f"      {lines[0]['voice']}: '{' '.join(said)}' was heard as '{' '.join(heard)}'")
    for voice, rows in sorted(scores.items()):
        hits, words = np.sum(rows, axis=0)
        print(f"  {voice:8} {hits:3} of {words:3}  {hits / words:.0%}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("-v", "--verbose", action="store_true", help="list every file and misheard line")
    verbose = parser.parse_args().verbose
    assets = list(catalogue.assets().values())
    report_loudness(assets, verbose)
    report_seams(assets)
    report_recognition(assets, verbose)


if __name__ == "__main__":
    main()
