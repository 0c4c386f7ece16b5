"""The pictures of the tutorial's pages. They hold no words, so they serve every language."""

from cast import character, food
from mascots import chikuwa, omochi
from rooms import PLAIN, clipped, room
from world import at, centred, oval, path, picture, rect, shape

GRASS = "#b9df8f"


def indoors():
    return rect(-240, -180, 480, 360, GRASS, line=0) + at(room(PLAIN), 150, 36, 1.2)


def outdoors():
    ground = rect(-240, -180, 480, 360, GRASS, line=0) + shape("glade", 0, -40)
    ground += shape("laneAcross", 0, 10) + shape("daisies", -110, 120)
    return ground + shape("appleTree", -180, -44) + shape("bush", 180, -110)


def leads_to(x, y, turn=-90):
    return shape("arrow", x, y, 0.8, turn=turn)


def served(x, y, scale):
    return at(shape("table") + food(0, 0, -32), x, y, scale)


def welcome():
    return (
        indoors()
        + at(omochi(), 176, -26)
        + at(chikuwa("happy", right=50), -140, 110, 1.9)
        + character("poyorin", 10, 104, 1.5, face="happy", arms="wave")
        + character("acorn", 166, 104, 1.4, face="excited", facing=-1)
        + served(90, 146, 1.35)
    )


def plate():
    empty = shape("table") + shape("dish", 0, -32) + shape("emptyMark", 0, -50)
    return (
        indoors()
        + at(empty, -134, 100, 1.55)
        + shape("pointer", -122, 62, 1.4, turn=-15)
        + leads_to(18, 50)
        + character("poyorin", 170, 46, 1.5, face="happy", facing=-1)
        + served(116, 116, 1.55)
    )


def call():
    button = oval(0, 7, 62, 62, "#d96d66") + oval(0, 0, 62, 62, "#f7968a")
    bar = rect(-60, -98, 120, 22, "#fff8e7", 11) + rect(-56, -94, 90, 14, "#8cc96b", 7, 0)
    return (
        outdoors()
        + character("sleepyhead", -56, 0, 1.15, facing=1)
        + character("poyorin", -130, 86, 1.6, face="excited", arms="up", facing=1, lift=6)
        + shape("note", 6, -60, 1.6)
        + at(button + shape("icon-bell", 0, -4, 1.4, turn=12) + bar, 118, 50)
        + shape("pointer", 146, 80, 1.35, turn=-20)
    )


def coins():
    pile = zip(range(-76, 80, 25), (100, 10, 100, 50, 500, 100, 10))
    heap = "".join(shape(f"coin{worth}", x, -46 - x % 3 * 4) for x, worth in pile)
    box = shape("coinBoxBack") + heap + shape("coinBoxFront")
    purse = rect(60, -148, 156, 56, "#fff8e7", 28) + shape("icon-coin", 90, -120, 0.7)
    purse += shape("payout", 164, -120, 0.42)
    flight = "".join(shape("coin100", x, y, 1.4) for x, y in ((-20, 6), (18, -32), (60, -62)))
    return indoors() + at(box, -50, 136, 1.35) + purse + flight + shape("pointer", 70, 84, 1.35)


def goals():
    drawing = outdoors() + rect(-200, -136, 270, 272, "#fff8e7", 22)
    for row, icon in enumerate(("icon-friends", "icon-coin", "icon-store")):
        y = -84 + row * 84
        drawing += shape(icon, -156, y, 0.9) + rect(-116, y - 11, 104, 22, "#fff", 11)
        drawing += rect(-112, y - 7, 96 if row < 2 else 52, 14, "#8cc96b", 7, 0)
        if row < 2:
            drawing += shape("stamp", 28, y, 0.58)
    drawing += path("M-180-42H50M-180 42H50", stroke="#e9d9b8", line=2)
    cheer = character("poyorin", 154, 130, 1.45, face="sparkling", arms="up")
    reward = shape("presentEffect", 154, -52, 0.8) + shape("icon-gift", 154, -52, 1.3)
    return drawing + cheer + reward


def pictures():
    frame = rect(-238, -178, 476, 356, "none", 24, 4)
    for page in (welcome, plate, call, coins, goals):
        drawing = clipped("page", frame, page()) + frame
        yield f"other/tutorial/{page.__name__}", picture(drawing, centred(480, 360))
