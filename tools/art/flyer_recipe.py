"""Chikuwa handing out flyers, and the call bell ringing by itself while they work."""

import math

from cast import character
from mascots import chikuwa
from world import at, centred, oval, path, picture, shape

FRAMES = 3
# The leaflet, the two colours of the backdrop, and who comes running.
KINDS = {
    "free": ("icon-flyer", "#ffe3e6", "#fff3f1", ("poyorin", "acorn")),
    "buy": ("icon-ticket", "#ffe9a6", "#fff6d6", ("king", "wizard")),
}


def backdrop(rim, middle):
    angles = [math.tau * puff / 16 for puff in range(16)]
    puffs = [(204 * math.cos(angle), 144 * math.sin(angle)) for angle in angles]
    outline = "".join(oval(x, y, 50, 50, rim, 8) for x, y in puffs)
    filling = "".join(oval(x, y, 50, 50, rim, 0) for x, y in puffs)
    return outline + filling + oval(0, 0, 216, 156, middle, 0)


def flying(leaflet, frame):
    """Leaflets on their way out; the last frame leads back into the first."""
    drawing = ""
    for side in (-1, 1):
        for index in range(2):
            way = (index + (frame + 0.4 * (side > 0)) / FRAMES) / 2
            x, y = side * (88 + 104 * way), -62 - 62 * math.sin(way * 3.3)
            drawing += shape(leaflet, x, y, 0.75 + 0.3 * way, turn=side * (70 * way - 20))
    return drawing


def overlay(kind, frame):
    leaflet, rim, middle, guests = KINDS[kind]
    lift = (15, 40, 60)[frame]
    host = chikuwa("happy", lift, lift, squash=(0.95, 1, 1.04)[frame], hop=frame * 3)
    drawing = backdrop(rim, middle) + flying(leaflet, frame) + at(host, 0, 128, 2.3)
    for side, guest in zip((-1, 1), guests):
        pose = {"face": "sparkling", "arms": "up", "lift": (frame + side) % FRAMES * 5}
        drawing += character(guest, side * 152, 116, 1.35, facing=-side, **pose)
    return drawing


def ringing(kind, swing):
    drawing = at(shape("icon-bell", 0, 20, 0.82), 0, -19, turn=swing * 18)
    drawing += path("M-25-17q-5 7-4 14M25-17q5 7 4 14", stroke="#fff", line=3 if swing else 2)
    if kind == "buy":
        drawing += shape("sparkle", 21 * (swing or 1), 20 if swing else -21, 0.5)
    return drawing


def pictures():
    for kind in KINDS:
        for frame in range(FRAMES):
            yield f"flyer/{kind}_{frame + 1}", picture(overlay(kind, frame), centred(520, 400))
        for frame, swing in enumerate((-1, 0, 1, 0), 1):
            yield f"flyer/bell_{kind}/{frame}", picture(ringing(kind, swing), centred(64, 64), 4)
