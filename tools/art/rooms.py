"""The deck with its wall and rug, in each wallpaper. The origin is the origin of the field."""

import math
from dataclasses import dataclass
from typing import Callable

from svg import COCOA
from world import oval, path, rect, shape

LEFT, RIGHT = -604, 554
WALL_TOP, FLOOR_TOP, FLOOR_BOTTOM = -166, -89, 322
GATE_LEFT, GATE_RIGHT = 127, 305
WIDTH, DEPTH = RIGHT - LEFT, FLOOR_BOTTOM - FLOOR_TOP
PAPER_TOP, PAPER_HEIGHT = WALL_TOP + 10, 56
RUG_X, RUG_Y, RUG_ACROSS, RUG_DOWN = 118, 96, 372, 152
BOX = LEFT - 30, WALL_TOP - 4, WIDTH + 40, 514


@dataclass
class Theme:
    paper: Callable[[], str]
    floor: Callable[[], str]
    rug: Callable[[], str]
    trim: str
    skirt: str


def planks(face, other, seam):
    drawing = rect(LEFT, FLOOR_TOP, WIDTH, DEPTH, face, line=0)
    for row, y in enumerate(range(FLOOR_TOP, FLOOR_BOTTOM, 41)):
        for column, x in enumerate(range(LEFT - row * 87 % 220, RIGHT, 220)):
            colour = other if (row * 2 + column) % 3 == 0 else face
            drawing += path(f"M{x} {y}h220v41h-220Z", colour, seam, 2)
    return drawing


def stripes(face, stripe):
    bands = (rect(x, PAPER_TOP, 16, PAPER_HEIGHT, stripe, line=0) for x in range(LEFT, RIGHT, 32))
    return rect(LEFT, PAPER_TOP, WIDTH, PAPER_HEIGHT, face, line=0) + "".join(bands)


def along_wall(step):
    return enumerate(range(LEFT + 44, RIGHT, step))


def around_rug(count, inset):
    for index in range(count):
        angle = math.tau * index / count
        x = RUG_X + (RUG_ACROSS - inset) * math.cos(angle)
        yield index, round(x), round(RUG_Y + (RUG_DOWN - inset) * math.sin(angle))


def rug_ring(inset, colour):
    return oval(RUG_X, RUG_Y, RUG_ACROSS - inset, RUG_DOWN - inset, colour, 0)


def mint_paper():
    drawing = stripes("#dcf0e6", "#c3e4d5")
    colours = "#f7968a", "#ffd766", "#8fcbea", "#ffffff"
    for index, x in along_wall(46):
        drawing += path(f"M{x - 23} -151q23 10 46 0", line=2)
        drawing += path(f"M{x - 11} -147h22l-11 22Z", colours[index % 4], line=2)
    return drawing


def mint_rug():
    stitches = (oval(x, y, 4, 3, "#f3b5a4", 0) for _, x, y in around_rug(72, 17))
    rings = rug_ring(0, "#fcefd2") + rug_ring(62, "#f9e6c0") + rug_ring(70, "#fcefd2")
    return rings + "".join(stitches)


def gingham_paper():
    drawing = stripes("#fff6f4", "#fbd0d3")
    for y in range(PAPER_TOP + 6, PAPER_TOP + PAPER_HEIGHT, 30):
        drawing += rect(LEFT, y, WIDTH, 15, "#f58f9b55", line=0)
    for index, x in along_wall(106):
        drawing += shape("strawberry", x, -126, 1.15, turn=12 if index % 2 else -12)
    return drawing


def tiled_floor():
    drawing = rect(LEFT, FLOOR_TOP, WIDTH, DEPTH, "#fff3e6", line=0)
    for row, y in enumerate(range(FLOOR_TOP, FLOOR_BOTTOM, 46)):
        for x in range(LEFT - row % 2 * 64, RIGHT, 128):
            drawing += rect(x, y, 64, 46, "#fbdcd8", line=0)
    return drawing


def doily_rug():
    lace = "".join(oval(x, y, 24, 17, "#ffffff", 0) for _, x, y in around_rug(56, 12))
    berries = "".join(shape("blossom", x, y, 1.3, "#fff") for _, x, y in around_rug(22, 36))
    rings = rug_ring(12, "#ffffff") + rug_ring(20, "#f8b4ba") + rug_ring(54, "#fcd0d2")
    return lace + rings + berries


def sea_paper():
    drawing = rect(LEFT, PAPER_TOP, WIDTH, PAPER_HEIGHT, "#dff3fb", line=0)
    for y, start, colour in ((-128, LEFT, "#9ad5ef"), (-114, LEFT - 20, "#6fbbe3")):
        drawing += path(f"M{start} {y}{'q20 14 40 0' * 30}V-100H{start}Z", colour, "#fff", 2)
    for index, x in along_wall(106):
        drawing += shape("sailboat" if index % 2 else "lifebuoy", x, -129)
    return drawing


def sand_floor():
    drawing = rect(LEFT, FLOOR_TOP, WIDTH, DEPTH, "#f9e9bd", line=0)
    for index in range(60):
        x, y = LEFT + index * 397 % WIDTH, FLOOR_TOP + 20 + index * 151 % (DEPTH - 30)
        drawing += path(f"M{x} {y}q9-6 18 0t18 0", stroke="#ecd59b", line=2.5)
    for x, y in ((-566, 30), (-420, 258), (-130, 276), (60, 290), (490, 190), (-250, -62)):
        drawing += shape("seashell", x, y, 0.8, turn=x % 50 - 25)
        drawing += shape("star", x + 30, y + 12, 0.4, "#f9a98c", turn=y)
    return drawing


def lagoon_rug():
    foam = "".join(oval(x, y, 34, 16, "#ffffff", 0) for _, x, y in around_rug(44, 14))
    ripples = "".join(
        path(f"M{x - 16} {y}q8 7 16 0q8 7 16 0", stroke="#fff", line=2.5)
        for _, x, y in around_rug(14, 48)
    )
    return foam + rug_ring(12, "#c4ecf0") + rug_ring(70, "#a9e0ee") + ripples


def night_paper():
    drawing = stripes("#4d4c8f", "#535398")
    for index, x in along_wall(58):
        y = -136 + index % 2 * 14
        drawing += path(f"M{x} {PAPER_TOP}V{y}", stroke="#b9b4e8", line=1.5)
        name, size = ("moon", 0.8) if index % 7 == 2 else ("star", 0.4)
        drawing += shape(name, x, y, size, "#ffe88f")
        drawing += oval(x + 29, -112 - index % 3 * 15, 1.8, 1.8, "#fff", 0)
    return drawing


def night_rug():
    drawing = rug_ring(0, "#f3dc96") + rug_ring(6, "#7776bd") + rug_ring(56, "#8685c9")
    for index, x, y in around_rug(30, 30):
        size = 0.3 if index % 2 else 0.5
        drawing += f'<g stroke="none">{shape("twinkle", x, y, size, "#fff0b0")}</g>'
    return drawing


PLAIN = Theme(
    mint_paper, lambda: planks("#f3d9ab", "#efd1a0", "#e2bf8a"), mint_rug, "#d39d66", "#b9814f"
)
WALLPAPERS = {
    "room1": Theme(gingham_paper, tiled_floor, doily_rug, "#f59aa2", "#d97d88"),
    "room2": Theme(sea_paper, sand_floor, lagoon_rug, "#ffffff", "#7fb9d9"),
    "room3": Theme(
        night_paper,
        lambda: planks("#b9b2e0", "#b1a9db", "#9f97cf"),
        night_rug,
        "#e8c877",
        "#6b66a8",
    ),
}


def clipped(name, outline, drawing):
    return f'<clipPath id="{name}">{outline}</clipPath><g clip-path="url(#{name})">{drawing}</g>'


def wall(theme):
    spans = (LEFT, GATE_LEFT - LEFT), (GATE_RIGHT, RIGHT - GATE_RIGHT)
    panels = "".join(rect(x, PAPER_TOP, width, PAPER_HEIGHT, "none") for x, width in spans)
    drawing = clipped("paper", panels, theme.paper()) + panels
    for x, width in spans:
        drawing += rect(x, FLOOR_TOP, width, 9, f"{COCOA}1c", line=0)
        drawing += rect(x, FLOOR_TOP - 13, width, 13, theme.trim)
        drawing += rect(x - 5, WALL_TOP, width + 10, 13, theme.trim, 6)
    return drawing


def room(theme):
    deck = rect(LEFT, FLOOR_TOP, WIDTH, DEPTH, "none")
    side_step = rect(LEFT - 26, 34, 32, 84, theme.skirt, 6)
    side_step += rect(LEFT - 26, 26, 32, 82, theme.trim, 6)
    skirt = rect(LEFT, FLOOR_BOTTOM - 6, WIDTH, 23, theme.skirt, 6)
    floor = clipped("deck", deck, theme.floor() + theme.rug())
    return side_step + skirt + floor + deck + wall(theme)
