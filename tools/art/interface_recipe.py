"""Panels, buttons, icons and digits of the interface."""

import math

from svg import COCOA, document
from world import SHAPES, centred, oval, path, picture, rect, shape

LIP = 6
# Face, lip and highlight.
CREAM = "#fff8e7", "#e9d3a4", "#ffffff"
WHITE = "#ffffff", "#e9d9b8", "#ffffff"
BEIGE = "#f0e5c9", "#d9c79f", "#f0e5c9"
GREEN = "#8cc96b", "#62a24e", "#bfe6a0"
CORAL = "#f7968a", "#d96d66", "#fdc7bd"
YELLOW = "#ffd766", "#e0a63a", "#fff0b8"
BLUE = "#8fcbea", "#5fa3cc", "#cdeafa"
GREY = "#d8d1c7", "#b0a69a", "#ebe6df"

CARDS = {"card": (CREAM, 22), "cardWhite": (WHITE, 17), "cardLocked": (BEIGE, 17)}
PILLS = {
    "pill": CREAM,
    "title": YELLOW,
    "buttonGreen": GREEN,
    "buttonCoral": CORAL,
    "buttonYellow": YELLOW,
    "buttonBlue": BLUE,
    "buttonCream": CREAM,
    "buttonGrey": GREY,
}
DISCS = {"Cream": CREAM, "White": WHITE, "Blue": BLUE, "Coral": CORAL, "Green": GREEN}
SMALL_PILLS = {
    "tag": rect(1.25, 1.25, 37.5, 23.5, "#fff", 11, 2.5),
    "chip": rect(0, 0, 40, 26, "#fff", 12, 0),
    "badge": rect(1.25, 1.25, 37.5, 23.5, "#ea6553", 11, 2.5),
    "barTrack": rect(1.5, 1.5, 37, 23, "#fff8e7", 10.5),
    "barFill": rect(0, 0, 40, 26, "#74b657", 12, 0)
    + rect(0, 0, 40, 22, GREEN[0], 11, 0)
    + path("M10 6H30", stroke=GREEN[2]),
}
DIGITS = (
    "M0-20C-17-20-17 20 0 20S17-20 0-20Z",
    "M-8-12L3-20V20",
    "M-11-11C-8-25 14-22 11-7C9 1-4 9-11 20H12",
    "M-10-15C0-26 20-13 4-3H-1C20-3 14 30-11 15",
    "M6 20V-20L-13 9H13",
    "M10-20H-7L-9-3C20-11 17 31-11 16",
    "M8-19C-16-22-18 20 0 20C16 20 16-5 0-4Q-8-3-11 4",
    "M-12-20H12Q1-2-3 20",
    "M0-2C-14-4-13-20 0-20S14-4 0-2C-17 0-15 20 0 20S17 0 0-2Z",
    "M-8 19C16 22 18-20 0-20C-16-20-16 5 0 4Q8 3 11-4",
)


def sliced(drawing, width, height, border):
    return document(width, height, drawing).replace("<svg", f'<svg data-border="{border}"', 1)


def slab(colours, radius, shine=False):
    """A raised panel that can be stretched to anything from 56 px a side."""
    face, lip, highlight = colours
    drawing = rect(1.5, 1.5 + LIP, 77, 55 - LIP, lip, radius)
    drawing += rect(1.5, 1.5, 77, 55 - LIP, face, radius)
    if shine:
        drawing += path("M9 20Q12 10 23 8.5", stroke=highlight, line=3.5)
    return sliced(drawing, 80, 58, "27 25 27 31")


def disc(colours):
    face, lip, highlight = colours
    drawing = oval(0, 4, 57.5, 57.5, lip, 4.5) + oval(0, -4, 57.5, 57.5, face, 4.5)
    drawing += path("M-44-20Q-36-44-13-50", stroke=highlight, line=6)
    return picture(drawing, centred(128, 128))


def awning(stripes=15):
    width = 1137 / stripes
    drawing = ""
    for stripe in range(stripes):
        left = -568.5 + stripe * width
        face, shade = (("#f7968a", "#e87f77"), ("#ffffff", "#f1e6d6"))[stripe % 2]
        scallop = f"c0 29 {width:g} 29 {width:g} 0"
        top = {
            0: f"V-34.5H{left + 22:g}q-22 0-22 22Z",
            stripes - 1: f"V-12.5q0-22-22-22H{left:g}Z",
        }.get(stripe, f"V-34.5H{left:g}Z")
        outline = f"M{left:g} 12{scallop}{top}"
        drawing += path(outline, face, line=0) + path(f"M{left:g} 12{scallop}Z", shade, line=0)
        drawing += path(outline)
    return picture(drawing, centred(1140, 72))


def spinner(dots=10):
    drawing = ""
    for dot in range(dots):
        angle = math.tau * dot / dots
        size = 3.5 + dot * 0.6
        drawing += oval(35 * math.sin(angle), -35 * math.cos(angle), size, size, YELLOW[0], 2.5)
    return picture(drawing, centred(96, 96))


def rays(count=12):
    drawing = (
        '<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="256">'
        '<stop offset=".3" stop-color="#ffe9a0"/>'
        '<stop offset="1" stop-color="#ffe9a0" stop-opacity="0"/></radialGradient>'
    )
    for ray in range(count):
        turn = f'transform="rotate({360 * ray / count:g})"'
        drawing += f'<path d="M0 0L-36-256H36Z" fill="url(#fade)" stroke="none" {turn}/>'
    return picture(drawing, centred(512, 512), density=1)


def pictures():
    for name, (colours, radius) in CARDS.items():
        yield f"ui/{name}", slab(colours, radius)
    for name, colours in PILLS.items():
        yield f"ui/{name}", slab(colours, 24, shine=True)
    for name, drawing in SMALL_PILLS.items():
        yield f"ui/{name}", sliced(drawing, 40, 26, "12 12 12 12")
    for name, colours in DISCS.items():
        yield f"ui/round{name}", disc(colours)
    well = rect(0, 0, 56, 56, "#e8d9b5", 18, 0) + rect(0, 4, 56, 52, "#f5ebd2", 18, 0)
    yield "ui/well", sliced(well, 56, 56, "22 24 22 22")
    yield "ui/toast", sliced(rect(0, 0, 60, 56, "#4a342ceb", 24, 0), 60, 56, "26 26 26 26")
    yield "ui/circle", picture(oval(0, 0, 63.5, 63.5, "#fff", 0), centred(128, 128))
    yield "ui/awning", awning()
    yield "ui/spinner", spinner()
    yield "ui/rays", rays()
    for name in SHAPES:
        if name.startswith("icon-"):
            icon = picture(shape(name), centred(64, 64), density=3)
            yield f"ui/icon/{name.removeprefix('icon-')}", icon
    for digit, line in enumerate(DIGITS):
        drawing = path(line, stroke=COCOA, line=15) + path(line, stroke=YELLOW[0], line=8.5)
        yield f"ui/digit/{digit}", picture(drawing, centred(44, 64), density=3)
