"""The animations of Chikuwa and Omochi, and the walker."""

from mascots import chikuwa, omochi, rabbit
from world import at, picture, shape

CHIKUWA_BOX = -70, -128, 144, 140
OMOCHI_BOX = -56, -90, 112, 106
NAP_BOX = -100, -98, 156, 114
BREATHS = 0, 0.5, 1, 0.5


def dance(side, hop):
    note = shape("note", 44 * side, -92 - hop * 2)
    return chikuwa("happy", 45 * side, -45 * side, lean=-7 * side, hop=hop) + note


def sweep(swing):
    broom = shape("broom", 38 + swing, -4, turn=-swing * 1.2)
    return chikuwa("calm", right=-5, holding=broom, lean=swing / 5)


def cook(height, turn):
    pan = shape("pan", 22, -36, turn=-height / 4) + shape("flapjack", 51, -44 - height, turn=turn)
    return chikuwa("happy" if height > 30 else "calm", right=-20, holding=pan)


def fret(side, drop):
    sweat = shape("sweat", 34 * side, -84 + drop)
    return chikuwa("worried", 55, 55, sweat, lean=5 * side)


def show_plate(lift):
    plate = shape("dish", 40, -52 - lift, 0.85, turn=-12)
    return chikuwa("worried", right=25 + lift * 4, holding=plate, lean=-lift / 2)


def sigh(squash):
    return chikuwa("sad", -75, -75, shape("sweat", 32, -70), lean=(1 - squash) * 40, squash=squash)


def snores(breath):
    return shape("snore", 30, -56 - breath * 5, 0.8) + shape("snore", 42, -70 - breath * 8, 1.1)


def on_mat(colour, breath, mandarin=True):
    return shape("mat", color=colour) + at(omochi(breath, mandarin), 0, -2) + snores(breath)


def nap_together(breath):
    body = shape("tube") + shape("face-asleep", 0, -53)
    leaning = at(body, -62, -2, 0.9, turn=24 - breath * 2)
    quilt = shape("quilt", -58, 3, 0.85)
    return shape("mat", color="#b7a6ec") + leaning + quilt + omochi(breath) + snores(breath)


def tucked_in(breath):
    return on_mat("#b7a6ec", breath) + shape("quilt", 0, 8, 0.7, squash=0.62)


CHIKUWA = {
    "wave": [chikuwa("happy", right=angle, lean=-3) for angle in (20, 45, 65, 45)],
    "dance": [dance(-1, 0), dance(-1, 6), dance(1, 0), dance(1, 6)],
    "sweep": [sweep(swing) for swing in (-6, 2, 10, 2)],
    "cook": [cook(*toss) for toss in ((0, 0), (22, 40), (52, 100), (30, 150), (0, 0))],
    "tea": [
        chikuwa("calm", right=0, holding=shape("teacup", 40, -46)),
        chikuwa("asleep", right=-30, holding=shape("teacup", 10, -40, turn=-20), lean=-3),
    ],
    "fret": [fret(-1, 0), fret(-1, 8), fret(1, 0), fret(1, 8)],
    "plate": [show_plate(0), show_plate(6)],
    "sigh": [sigh(squash) for squash in (1, 0.95, 0.9, 0.95)],
}
OMOCHI = {
    "doze": ([on_mat("#b7a6ec", breath) for breath in BREATHS], OMOCHI_BOX),
    "dream": (
        [
            on_mat("#ffd766", breath, mandarin=False) + shape("seashell", -4, -48 - breath * 4, 0.8)
            for breath in BREATHS
        ],
        OMOCHI_BOX,
    ),
    "together": ([nap_together(breath) for breath in BREATHS], NAP_BOX),
    "tuckedIn": ([tucked_in(breath) for breath in BREATHS], OMOCHI_BOX),
}


def frames(folder, drawings, box):
    for number, drawing in enumerate(drawings, 1):
        yield f"{folder}/{number}", picture(drawing, box)


def pictures():
    yield "chikuwa/idle", picture(chikuwa(), CHIKUWA_BOX)
    for name, drawings in CHIKUWA.items():
        yield from frames(f"chikuwa/{name}", drawings, CHIKUWA_BOX)
    for name, (drawings, box) in OMOCHI.items():
        yield from frames(f"omochi/{name}", drawings, box)
    yield "devserver/bunney", picture(rabbit(1), (-50, -170, 100, 182))
