"""Icons of the goods in the store and of the kinds of goal."""

from cast import character
from rooms import WALLPAPERS, clipped, room
from world import at, centred, oval, path, picture, rect, shape

BOX = centred(160, 160)
# Where the tables of each icon stand, back to front, and how large they are.
TABLE_GROUPS = (
    (1.3, [(0, 28)]),
    (0.92, [(-26, -4), (26, 46)]),
    (0.72, [(0, -10), (-39, 44), (39, 44)]),
    (0.7, [(-39, -10), (39, -10), (-39, 46), (39, 46)]),
    (0.6, [(-44, -32), (44, -32), (0, 13), (-44, 58), (44, 58)]),
    (0.6, [(-37, -36), (37, -36), (-37, 13), (37, 13), (-37, 62), (37, 62)]),
)


def tables(count):
    scale, places = TABLE_GROUPS[count - 1]
    laid = shape("table") + shape("dish", 0, -32)
    return "".join(at(laid, x, y, scale) for x, y in places)


def swatch(theme):
    """A corner of the room, showing wall, floor and the edge of the rug."""
    frame = rect(-66, -66, 132, 132, "none", 20)
    return clipped("swatch", frame, at(room(theme), 67, 34, 0.6)) + frame


def island(scenery):
    soil = path("M-72 26V38C-72 78 72 78 72 38V26Z", "#c98f58")
    return soil + oval(0, 26, 72, 32, "#b9df8f") + scenery


def small_meadow():
    return island(
        shape("appleTree", -22, 26, 0.72)
        + shape("fence", 34, 26, 0.36)
        + shape("tulips", 22, 48, 0.6)
    )


def wide_meadow():
    return island(
        shape("pine", -50, 24, 0.4)
        + shape("cherryTree", 44, 24, 0.4)
        + shape("windmill", -2, 38, 0.4)
        + shape("bush", 32, 50, 0.4)
    )


def rare_friend():
    sparkles = shape("sparkle", -56, -38) + shape("sparkle", 58, -16, 0.7)
    return character("king", 0, 62, 1.35, face="happy") + sparkles


def pictures():
    icons = {f"table{count}": tables(count) for count in range(1, len(TABLE_GROUPS) + 1)}
    icons |= {name: swatch(theme) for name, theme in WALLPAPERS.items()}
    icons |= {"field1": small_meadow(), "field2": wide_meadow()}
    for name, drawing in icons.items():
        yield f"item2/icon/{name}", picture(drawing, BOX)

    goals = {
        "reaChara": rare_friend(),
        "table": icons["table1"],
        "story": shape("icon-stories", scale=2.2),
        "field": icons["field1"],
        "room": icons["room1"],
        "flyer": shape("icon-flyer", scale=2.2),
    }
    for name, drawing in goals.items():
        yield f"level/goal/{name}", picture(drawing, BOX)
