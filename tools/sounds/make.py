#!/usr/bin/python3
"""Makes the Ogg files in content/sounds/ from their recipes. See docs/sound.md."""

import argparse
import fnmatch
import multiprocessing

from studio import catalogue, layers, mastering, music


def make(name):
    asset = catalogue.assets()[name]
    render = music.render if asset.kind == "music" else layers.render
    try:
        mastering.write(render(name), asset)
    except Exception as error:
        raise RuntimeError(f"cannot make {name}") from error
    return name


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="+", help="asset names; 'Katy*' and '*' work too")
    parser.add_argument("-j", "--jobs", type=int, default=3, help="sounds made at a time")
    arguments = parser.parse_args()

    names = set()
    for pattern in arguments.patterns:
        names.update(fnmatch.filter(catalogue.assets(), pattern) or parser.error(f"no sound is called {pattern}"))
    with multiprocessing.Pool(arguments.jobs) as pool:
        for name in pool.imap_unordered(make, sorted(names)):
            print(name)


if __name__ == "__main__":
    main()
