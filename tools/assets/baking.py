"""Bakes SVG into the PNG sprites of the game and writes their index, `sprites.json`.

Sprites come from two places:

- `art/sprites/PATH.svg` is the sprite PATH as it stands.
- Every `tools/art/*_recipe.py` has a function `pictures()` that yields (PATH, SVG text).

The root element gives the size at 720p in `width` and `height`, and may add:

- `data-pivot="x y"`: the point that stands on the object's position, from the top left
  (the centre when absent);
- `data-border="left top right bottom"`: the nine-slice border;
- `data-density="1.5"`: baked pixels per 720p pixel (2 when absent).
"""

import hashlib
import importlib
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from xml.etree import ElementTree

# The one thing that the renderer logs about a sound picture.
FILTER_TIMING = re.compile(r"\(rendered filter primitive [^)]*\)")


def sources(root):
    sprites = root / "art" / "sprites"
    for file in sorted(sprites.rglob("*.svg")):
        yield file.relative_to(sprites).with_suffix("").as_posix(), file.read_text("utf-8")

    recipes = root / "tools" / "art"
    sys.path.insert(0, str(recipes))
    for recipe in sorted(recipes.glob("*_recipe.py")):
        yield from importlib.import_module(recipe.stem).pictures()


def describe(path, svg):
    """Returns the sprite's entry of the index and its density."""
    try:
        attributes = ElementTree.fromstring(svg).attrib
        entry = {"size": [float(attributes["width"]), float(attributes["height"])]}
    except (ElementTree.ParseError, KeyError, ValueError) as error:
        raise ValueError(f"{path} is no SVG with a width and a height: {error}") from error
    for key in ("pivot", "border"):
        if f"data-{key}" in attributes:
            entry[key] = [float(number) for number in attributes[f"data-{key}"].split()]
    return entry, attributes.get("data-density", "2")


def render(path, svg, density, cache):
    cached = cache / f"{hashlib.sha256(svg.encode()).hexdigest()}.png"
    if not cached.exists():
        unfinished = cached.with_suffix(f".{os.getpid()}.{id(path)}")
        run = subprocess.run(
            ["rsvg-convert", "--zoom", density, "--output", unfinished],
            input=svg.encode(),
            capture_output=True,
            env={**os.environ, "RSVG_LOG": "1"},
        )
        # A broken reference draws nothing and still exits with 0; only the log tells.
        complaint = FILTER_TIMING.sub("", (run.stdout + run.stderr).decode()).strip()
        if run.returncode != 0 or complaint:
            unfinished.unlink(missing_ok=True)
            raise ValueError(f"{path}: {complaint[:400]}")
        unfinished.replace(cached)
    return cached.read_bytes()


def bake(root, cache):
    """Yields (asset file name, content) for every sprite and for the index."""
    cache.mkdir(parents=True, exist_ok=True)
    index = {}
    renders = {}
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        for path, svg in sources(root):
            if path in index:
                raise ValueError(f"{path} is drawn twice")
            index[path], density = describe(path, svg)
            renders[path] = pool.submit(render, path, svg, density, cache)
        for path, png in renders.items():
            yield f"{path}.png", png.result()
    yield "sprites.json", json.dumps(index, sort_keys=True).encode()
