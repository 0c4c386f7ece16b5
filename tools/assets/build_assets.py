#!/usr/bin/env python3
"""Builds the folder that the game loads its assets from.

Copies `assets/`, splits the translated tables into one file per language and bakes the art.
Only what changed is written, and files that no source accounts for any more are removed.
Whatever lies below "devserver/" does not ship: it goes to `devserver-content` beside that folder.
"""

import argparse
import json
import struct
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import baking
import translation

ROOT = Path(__file__).resolve().parents[2]
SERVED = "devserver/"


def plain_files():
    assets = ROOT / "assets"
    for source in sorted(assets.rglob("*")):
        if source.is_file() and assets / "translated" not in source.parents:
            yield source.relative_to(assets).as_posix(), source.read_bytes()


def ogg_seconds(ogg):
    """The last page of an Ogg Vorbis file says how many samples there are; the first, the rate."""
    (samples,) = struct.unpack_from("<q", ogg, ogg.rindex(b"OggS\0") + 6)
    (rate,) = struct.unpack_from("<I", ogg, ogg.index(b"\x01vorbis") + 12)
    return samples / rate


def sound_index(files):
    """The length of every sound, so that the game knows it without decoding."""
    sounds = (name for name in files if name.endswith(".ogg"))
    return json.dumps({name[:-4]: ogg_seconds(files[name]) for name in sounds}).encode()


def write_if_changed(target, content):
    if not target.exists() or target.read_bytes() != content:
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(content)


def remove_strays(out, wanted):
    for path in sorted(out.rglob("*"), reverse=True):
        if path.is_dir():
            if not any(path.iterdir()):
                path.rmdir()
        elif path.relative_to(out).as_posix() not in wanted:
            path.unlink()


def fill(out, files):
    for name, content in files.items():
        write_if_changed(out / name, content)
    remove_strays(out, files)


def take_served(files):
    """Moves the development server's files out of `files`, and out of the index of sprites."""
    sprites = json.loads(files["sprites.json"])
    shipped = {path: entry for path, entry in sprites.items() if not path.startswith(SERVED)}
    files["sprites.json"] = json.dumps(shipped).encode()
    served = [name for name in files if name.startswith(SERVED)]
    return {name.removeprefix(SERVED): files.pop(name) for name in served}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="the folder to fill")
    parser.add_argument("--cache", type=Path, required=True, help="where baked pictures are kept")
    options = parser.parse_args()

    try:
        files = dict(plain_files())
        files["sounds.json"] = sound_index(files)
        files.update(translation.split(ROOT / "assets" / "translated"))
        files.update(baking.bake(ROOT, options.cache))
    except ValueError as error:
        sys.exit(f"assets: {error}")

    fill(options.out.parent / "devserver-content", take_served(files))
    fill(options.out, files)


if __name__ == "__main__":
    main()
