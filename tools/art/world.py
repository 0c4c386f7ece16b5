"""The shapes of `art/world/`: scenery, furniture, the mascots and the interface.

A shape is any element with an id. It is drawn about its own origin, inherits the cocoa outline
and may `<use>` other shapes. One that has `data-sprite` (a path) and `data-box` (left, top, width,
height) is a sprite as it stands, with the origin as its pivot.
"""

import re
from pathlib import Path
from xml.etree import ElementTree

INK = "#5b4036"
PEN = f'fill="none" stroke="{INK}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


def _read_shapes():
    shapes = {}
    for sheet in sorted((Path(__file__).resolve().parents[2] / "art" / "world").glob("*.svg")):
        root = ElementTree.parse(sheet).getroot()
        for element in root.iter():
            element.tag = element.tag.rpartition("}")[2]
        for shape in root:
            if shapes.setdefault(shape.get("id"), shape) is not shape:
                raise ValueError(f"{sheet.name}: the id {shape.get('id')} is taken")
    return shapes


SHAPES = _read_shapes()


def at(body, x=0, y=0, scale=1, turn=0, squash=1, flip=False):
    """Moves, turns and scales a drawing. A `squash` below 1 flattens it and keeps its bulk."""
    across = scale / squash * (-1 if flip else 1)
    moves = f"translate({x:g} {y:g}) rotate({turn:g}) scale({across:g} {scale * squash:g})"
    return f'<g transform="{moves}">{body}</g>'


def shape(name, x=0, y=0, scale=1, color=INK, **pose):
    """Places a shape; `color` is what it draws as currentColor."""
    return at(f'<use href="#{name}" color="{color}"/>', x, y, scale, **pose)


def inline(drawing):
    """Replaces references by the shapes themselves, so the drawing can go into any document."""

    def expand(match):
        copy = ElementTree.tostring(SHAPES[match["name"]], encoding="unicode")
        bare = re.sub(r' (id|data-\w+)="[^"]*"', "", copy)
        return f"<g{match['rest']}>{inline(bare)}</g>"

    return re.sub(r'<use href="#(?P<name>[\w-]+)"(?P<rest>[^>]*)/>', expand, drawing)


def standalone(drawing):
    """The drawing together with its shapes and its pen."""
    return f"<g {PEN}>{inline(drawing)}</g>"


def picture(drawing, box, **data):
    """A sprite that shows `box` of the drawing and has the origin as its pivot."""
    left, top, width, height = box
    data.setdefault("pivot", f"{-left:g} {-top:g}")
    extras = "".join(f' data-{key}="{value}"' for key, value in data.items())
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:g}" height="{height:g}" '
        f'viewBox="{left:g} {top:g} {width:g} {height:g}"{extras}>{standalone(drawing)}</svg>'
    )


def centred(width, height):
    return -width / 2, -height / 2, width, height


def rect(x, y, width, height, fill, radius=0, line=3):
    """A rectangle; with `line` 0 it has no outline."""
    return (
        f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="{radius:g}" '
        f'fill="{fill}" stroke-width="{line:g}"/>'
    )


def oval(x, y, across, down, fill, line=3):
    return (
        f'<ellipse cx="{x:g}" cy="{y:g}" rx="{across:g}" ry="{down:g}" '
        f'fill="{fill}" stroke-width="{line:g}"/>'
    )


def path(data, fill="none", stroke=INK, line=3):
    return f'<path d="{data}" fill="{fill}" stroke="{stroke}" stroke-width="{line:g}"/>'
