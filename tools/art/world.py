"""The shapes of `art/world/` (scenery, furniture, mascots, icons) by their short names.

One that has `data-sprite` (a path) and `data-box` (left, top, width, height) is a sprite as it
stands, with its origin as the pivot.
"""

import svg
from svg import COCOA

SHAPES = {
    element.get("id"): (f"world.{sheet}.{element.get('id')}", element)
    for sheet in ("furniture", "icons", "mascots", "meadow")
    for element in svg.sheet(f"world.{sheet}")
}


def at(drawing, x=0, y=0, scale=1, turn=0, squash=1, flip=False):
    """Moves, turns and scales a drawing. A `squash` below 1 flattens it and keeps its bulk."""
    return svg.place(drawing, x, y, (scale / squash, scale * squash), turn, flip)


def shape(name, x=0, y=0, scale=1, color=None, **pose):
    """Places a shape; `color` is what it draws as currentColor."""
    return at(svg.use(SHAPES[name][0], color=color), x, y, scale, **pose)


def picture(drawing, box, density=None):
    """A sprite that shows `box` of the drawing and has the origin as its pivot."""
    left, top, width, height = box
    return svg.document(width, height, drawing, (-left, -top), density)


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


def path(data, fill="none", stroke=COCOA, line=3):
    return f'<path d="{data}" fill="{fill}" stroke="{stroke}" stroke-width="{line:g}"/>'
