"""The pictures of the loading screen and of the stand-in for ads."""

from cast import character
from mascots import chikuwa, omochi
from rooms import clipped
from svg import place
from world import at, centred, oval, path, picture, rect, shape

SKY = "#d6eefa"
GRASS = "#b9df8f"
FLAGS = ("#f7968a", "#ffd766", "#8fc9ea", "#fff")
# In the order in which they arrive; the first stands nearest to the mascot.
GUESTS = ("poyorin", "acorn", "ribbon", "wizard", "chef", "cat", "frog", "sleepyhead")
MOODS = (("happy", "wave"), ("excited", "up"), ("smile", "wave"), ("happy", "up"))


def cloud(x, y, scale):
    puffs = oval(-44, 2, 34, 26, "#fff", 0) + oval(0, -16, 44, 40, "#fff", 0)
    puffs += oval(48, 2, 34, 26, "#fff", 0) + rect(-92, 0, 188, 32, "#fff", 16, 0)
    return at(puffs, x, y, scale)


def bunting(left, right, top, sag, count):
    drawing = path(f"M{left} {top}Q{(left + right) / 2} {top + 2 * sag} {right} {top}")
    for index in range(count):
        along = (index + 0.5) / count
        x, y = left + (right - left) * along, top + 4 * sag * along * (1 - along)
        slope = 57.3 * 4 * sag * (1 - 2 * along) / (right - left)
        drawing += place(path("M-17 0H17L0 36Z", FLAGS[index % 4]), x, y, rotate=slope)
    return drawing


def sky():
    drawing = rect(-640, -360, 1280, 720, SKY, line=0)
    for radius, color in ((560, "#e2f3f6"), (440, "#eff7ef"), (320, "#fdf8e3")):
        drawing += oval(0, 110, radius * 1.25, radius * 0.86, color, 0)
    drawing += cloud(-500, -150, 1.1) + cloud(510, -190, 0.9) + cloud(-300, -20, 0.55)
    return drawing + cloud(330, -40, 0.6)


def meadow():
    drawing = path("M-660 50Q-430-30-170 62Q60 0 250 52Q470-30 660 30V380H-660Z", "#d3ebb4", "none")
    drawing += shape("windmill", 420, 84, 0.62) + shape("pine", -250, 96, 0.5)
    drawing += shape("pine", -200, 100, 0.38) + shape("tree", 250, 96, 0.45)
    drawing += path("M-660 120Q-300 70 0 100T660 96V380H-660Z", GRASS)
    drawing += shape("cottage", -470, 170, 1.05) + shape("appleTree", -290, 156, 0.95)
    drawing += shape("cherryTree", 570, 166, 1.25) + shape("fence", 400, 158, 0.9)
    drawing += shape("bush", 280, 156, 0.9) + shape("berryBush", -620, 180)
    drawing += shape("daisies", -40, 146, 0.8) + shape("sunflowers", 150, 150, 0.7)
    drawing += path("M-660 232Q0 196 660 226V306Q0 284-660 314Z", "#f1dfb4", "none")
    drawing += shape("tulips", -590, 356, 1.2) + shape("tulips", 560, 352, 1.2)
    return drawing + shape("daisies", -330, 350, 0.7) + shape("daisies", 330, 346, 0.7)


def backdrop():
    flags = bunting(-650, 0, -372, 44, 11) + bunting(0, 650, -372, 44, 11)
    hosts = at(omochi(), -560, 268, 1.15) + at(chikuwa("happy", right=50), -436, 276, 1.55)
    return sky() + meadow() + flags + hosts


def stage():
    frame = rect(-358, -168, 716, 336, "none", 22, 4)
    scenery = rect(-360, -170, 720, 340, SKY, line=0) + cloud(-240, -50, 0.6) + cloud(250, -70, 0.5)
    scenery += path("M-380 60Q-150 10 0 44T380 30V190H-380Z", GRASS)
    scenery += shape("appleTree", -300, 76, 0.8) + shape("cherryTree", 304, 76, 0.75)
    scenery += shape("note", -96, -50, 1.5) + shape("note", 104, -36, 1.2)
    return clipped("film", frame, scenery + bunting(-360, 360, -172, 30, 12)) + frame


def figure(name, scale, face, arms, facing=0):
    drawing = character(name, 0, 0, scale, face=face, arms=arms, facing=facing)
    return picture(drawing, [round(scale * side) for side in (-56, -108, 112, 120)])


def pictures():
    yield "loading/backdrop", picture(backdrop(), centred(1280, 720), 1.5)
    for index, name in enumerate(GUESTS):
        yield f"loading/guest/{index}", figure(name, 1.25, *MOODS[index % 4], facing=-0.6)
    yield "other/adCard/stage", picture(stage(), centred(720, 340))
    for name, scale, mood in (("chef", 1.5, 0), ("poyorin", 1.9, 1), ("ribbon", 1.5, 3)):
        yield f"other/adCard/{name}", figure(name, scale, *MOODS[mood])
