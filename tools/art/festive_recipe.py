"""What the comic viewer, the level panel and the celebrations are dressed in."""

import math

from cast import character
from mascots import chikuwa
from svg import document, place
from world import at, centred, oval, path, picture, rect, shape

PASTELS = "#f7968a", "#ffd766", "#8cc96b", "#8fcbea", "#c9aef0"
# The balloon's body is 420 by 170; the rest of the sprite is room for the tail.
BALLOON = centred(440, 240)


def speech_balloon():
    outline = "M-138-83H138C236-83 236 75 138 75H20Q14 96 0 112Q-14 96-20 75H-138"
    outline += "C-236 75-236-83-138-83Z"
    return with_shadow(outline, "#fff")


def shout_balloon(spikes=22):
    """Spikes around a rounded box. The one that points straight down is the tail."""
    corners = []
    for step in range(2 * spikes):
        angle = math.pi * step / spikes
        wide, tall = (196, 73) if step % 2 else (216, 94)
        x = wide * math.copysign(abs(math.sin(angle)) ** 0.75, math.sin(angle))
        y = tall * math.copysign(abs(math.cos(angle)) ** 0.5, math.cos(angle))
        corners.append(f"{x:.1f} {y - 4 if step else 112:.1f}")
    return with_shadow(f"M{'L'.join(corners)}Z", "#fffbe0")


def with_shadow(outline, fill):
    shadow = place(path(outline, "#3c2a1e", line=0), 0, 5, opacity=0.18)
    return picture(shadow + path(outline, fill, line=3.5), BALLOON)


def ribbon():
    end = path("M250-24H356L330 16L356 56H250Z", "#d96d66")
    end += path("M250 56L296 38H250Z", "#a9524f")
    band = rect(-296, -54, 592, 94, "#f7968a", 12)
    band += path("M-278-42H278M-278 28H278", stroke="#fdc7bd", line=2.5)
    return picture(end + place(end, flip=True) + band, centred(720, 120))


def bunting(swags=4, flags=6, width=1120):
    span = width / swags
    drawing = ""
    for swag in range(swags):
        left = swag * span - width / 2
        drawing += path(f"M{left:g}-30q{span / 2:g} 44 {span:g} 0")
        for flag in range(flags):
            along = (flag + 0.5) / flags
            cloth = path("M-16 0H16L0 32Z", PASTELS[(swag * flags + flag) % len(PASTELS)], line=2.5)
            slope = math.degrees(math.atan(88 * (1 - 2 * along) / span))
            drawing += place(cloth, left + along * span, 88 * along * (1 - along) - 30, 1, slope)
    return picture(drawing, centred(width + 8, 68))


def level_page(sticker=""):
    drawing = rect(-261, -249, 522, 504, "#e9d9b8", 22) + rect(-261, -255, 522, 504, "#fff", 22)
    drawing += path("M-261-187V-233q0-22 22-22H239q22 0 22 22V-187Z", "#cdeafa")
    drawing += path("M-261 153V227q0 22 22 22H239q22 0 22-22V153Z", "#fff0b8")
    return picture(drawing + sticker, centred(526, 514))


def title_page():
    drawing = rect(0, 0, 1280, 720, "#fdeccb", line=0)
    for row in range(10):
        for column in range(17):
            drawing += oval(80 * column + 40 * (row % 2), 80 * row, 9, 9, "#fff8e7", 0)
    drawing += path("M-9 590Q300 520 640 570T1289 560V729H-9Z", "#b9df8f")
    drawing += at(chikuwa("happy", right=50), 220, 640, 2.3)
    drawing += character("poyorin", 1060, 640, 2.3, face="sparkling", arms="up", facing=-1)
    return document(1280, 720, drawing, density=1.5)


def cheering():
    return picture(
        character("acorn", -205, 72, 1.2, face="laughing", arms="up", lean=-8)
        + character("sleepyhead", 205, 72, 1.2, face="happy", arms="wave", facing=-1, lean=8)
        + at(chikuwa("happy", left=50, right=50), -72, 72, 1.4)
        + character("poyorin", 70, 72, 1.45, face="sparkling", arms="up"),
        centred(560, 170),
    )


def peeking():
    """Chikuwa and Poyorin look over the top edge of a dialog, which is 42 px below the middle."""
    pair = at(chikuwa("calm", left=35, right=35, shadow=False), -52, 76, 1.35, turn=-4)
    pair += character("poyorin", 54, 50, 1.1, face="smile", lean=6)
    window = '<clipPath id="aboveEdge"><rect x="-120" y="-60" width="240" height="102"/></clipPath>'
    return picture(f'{window}<g clip-path="url(#aboveEdge)">{pair}</g>', centred(240, 120))


def coins():
    heap = (-34, 16), (34, 16), (0, -20), (0, 26)
    drawing = "".join(shape("icon-coin", x, y, 1.15) for x, y in heap)
    drawing += shape("sparkle", -52, -38, 0.7) + shape("sparkle", 54, -30, 0.5)
    return picture(drawing, centred(150, 140))


def pictures():
    yield "festive/bunting", bunting()
    yield "festive/cheering", cheering()
    yield "festive/coins", coins()
    yield "festive/peeking", peeking()
    yield "festive/ribbon", ribbon()
    yield "level/page", level_page()
    yield "story/viewer/shout", shout_balloon()
    yield "story/viewer/speech", speech_balloon()
    yield "story/viewer/title", title_page()
