"""Draws any character, toy or food, for the field sprites and for the comics.

    cast.character("chef", 400, 560, scale=3, face="happy", arms="up", facing=-1)
    cast.toy("drum", 700, 560, scale=3) + cast.food("pancakes", 900, 500, scale=3)

Each call returns a piece of SVG for `svg.document`, standing on (x, y). Things are asked for by
name or by id. At scale 1 a body is about 68 px wide and 58 high, and up to 92 high with its hat.

A character is one file, `art/cast/NAME.svg`, with its feet at the origin. From back to front:

    behind     tail, wings, cape
    shape      the outline of the body, which is filled and shaded here
    markings   clothes and patterns, cut to the shape
    outfit     hat, scarf, highlight
    muzzle     moves with the face, under it
    eye, mouth replace those of the "smile" face; `beak` replaces the mouth of every face
    accessory  moves with the face, over it

Only `shape` is required. The root's `fill` is the skin, and its `data-` attributes are `shade`,
`arms` and `feet` (colours, or "none"), and `eyes`, `cheeks` and `shoulders` ("x y" of the right
one) and `mouth` ("x y") where they differ from `_LANDMARKS`.

A toy, `art/toys/NAME.svg`, is `back`, `resting` (what is taken up or moved in play) and `front`.
A food, `art/foods/NAME.svg`, is `plate` and `served` or `empty`. The `viewBox` of a toy or a food
fits it tightly, and is what its sprite shows.
"""

import math

import svg

CHARACTERS = (
    "poyorin", "sleepyhead", "acorn", "wizard", "professor", "chef", "ribbon", "king", "robot",
    "builder", "cat", "gardener", "bee", "squirrel", "frog", "penguin", "mole", "bear", "ninja",
    "sheep", "painter", "dragon", "mushroom", "cloud", "pirate", "octopus", "astronaut", "ghost",
    "snowman", "star",
)
TOYS = (
    "cushion", "drum", "books", "kitchen", "mirror", "blocks", "yarn", "flowers", "swing", "pool",
    "sandbox", "slide", "trampoline", "easel", "campfire", "kite", "ship", "telescope", "igloo",
    "stage",
)
FOODS = ("pancakes", "riceballs", "omelette", "cake", "parfait")

# The eye, the mouth and any extras, all from art/cast/faces.svg.
FACES = {
    "smile": ("open", "cat"),
    "happy": ("arch", "laugh"),
    "content": ("arch", "cat"),
    "excited": ("open", "laugh"),
    "laughing": ("squeezed", "laugh"),
    "sparkling": ("starry", "laugh"),
    "love": ("heart", "laugh"),
    "blush": ("arch", "small", "flush"),
    "singing": ("arch", "round"),
    "curious": ("open", "dot"),
    "surprised": ("wide", "round"),
    "shocked": ("blank", "wail", "sweat"),
    "worried": ("sad", "wavy", "sweat"),
    "sad": ("sad", "frown"),
    "crying": ("squeezed", "wail", "tears"),
    "angry": ("fierce", "frown", "vein"),
    "determined": ("keen", "small"),
    "shouting": ("fierce", "laugh"),
    "straining": ("squeezed", "wavy"),
    "smug": ("lidded", "smirk"),
    "bored": ("lidded", "flat"),
    "dizzy": ("spiral", "wavy"),
    "calm": ("closed", "small"),
    "sleepy": ("closed", "dot"),
    "yawning": ("closed", "round"),
    "hungry": ("open", "gape"),
    "eating": ("arch", "chew"),
}

# Where the left and the right hand are, measured outwards and downwards from their shoulders.
ARMS = {
    "down": ((3, 4), (3, 4)),
    "out": ((8, -1), (8, -1)),
    "up": ((6, -10), (6, -10)),
    "wave": ((3, 4), (7, -10)),
    "point": ((3, 4), (12, -3)),
    "hold": ((-10, 8), (-10, 8)),
    "cheeks": ((-6, 3), (-6, 3)),
    "think": ((3, 4), (-13, 7)),
    "swingLeft": ((6, -2), (2, 5)),
    "swingRight": ((2, 5), (6, -2)),
}

_LANDMARKS = {"eyes": "12 -28", "cheeks": "21 -20", "mouth": "0 -21", "shoulders": "30 -20"}
_ARM_RADIUS = 5


def _name(which, names):
    return names[which] if isinstance(which, int) else which


def _landmark(sheet, key):
    return tuple(map(float, svg.sheet(sheet).get(f"data-{key}", _LANDMARKS[key]).split()))


def _colour(sheet, key):
    root = svg.sheet(sheet)
    return root.get(f"data-{key}", root.get("fill"))


def _part(sheet, part):
    return svg.use(f"{sheet}.{part}") if svg.exists(f"{sheet}.{part}") else ""


def _pair(shape, x, y):
    return svg.place(shape, -x, y, flip=True) + svg.place(shape, x, y)


def _body(sheet):
    shape = f"{sheet}.shape"
    inside = (
        svg.use(shape, fill=_colour(sheet, "shade"), stroke="none")
        + svg.use(shape, -4, -6, fill=_colour(sheet, "skin"), stroke="none")
        + _part(sheet, "markings")
    )
    return svg.clip(inside, shape) + svg.use(shape)


def _face(sheet, face):
    eye_name, mouth_name, *extras = FACES[face]
    resting = face == "smile"
    eye = resting and _part(sheet, "eye") or svg.use(f"cast.faces.eye-{eye_name}")
    mouth = resting and _part(sheet, "mouth") or svg.use(f"cast.faces.mouth-{mouth_name}")
    eyes = _landmark(sheet, "eyes")
    return (
        _part(sheet, "muzzle")
        + _pair(svg.use("cast.faces.cheek"), *_landmark(sheet, "cheeks"))
        + _pair(eye, *eyes)
        + svg.place(_part(sheet, "beak") or mouth, *_landmark(sheet, "mouth"))
        + _part(sheet, "accessory")
        + "".join(svg.use(f"cast.faces.{extra}", 0, eyes[1]) for extra in extras)
    )


def _feet(sheet, step):
    colour = svg.sheet(sheet).get("data-feet", _colour(sheet, "shade"))
    if colour == "none":
        return ""
    return "".join(
        svg.use("cast.faces.foot", side * 13, 0, fill=colour)
        if side != step
        else svg.use("cast.faces.foot", side * 17, -2, rotate=-side * 24, fill=colour)
        for side in (-1, 1)
    )


def _arm(shoulder, hand, colour):
    """A nub that is left open at the shoulder, so that it melts into the body."""
    across, down = hand[0] - shoulder[0], hand[1] - shoulder[1]
    length, radius = round(math.hypot(across, down), 1), _ARM_RADIUS
    outline = f"M0 {-radius}H{length}a{radius} {radius} 0 0 1 0 {2 * radius}H0"
    nub = svg.element("circle", r=radius - 1, fill=colour, stroke="none")
    nub += svg.element("path", d=outline, fill=colour, stroke_width=2.5)
    return svg.place(nub, *shoulder, rotate=math.degrees(math.atan2(down, across)))


def _arms(sheet, arms, hands):
    colour = _colour(sheet, "arms")
    if colour == "none" or arms is None:
        return ""
    x, y = _landmark(sheet, "shoulders")
    return "".join(
        _arm((side * x, y), hand or (side * (x + out), y + down), colour)
        for side, (out, down), hand in zip((-1, 1), ARMS[arms], hands)
    )


def character(
    who, x=0, y=0, scale=1, *, face="smile", arms="down", facing=0, squash=0, lean=0, lift=0,
    step=0, flip=False, hands=(None, None), holding="", shadow=True,
):
    """Draws a character.

    face     a key of FACES, or None to show the back
    arms     a key of ARMS, or None for no arms
    facing   -1 looks left, 1 looks right
    squash   0.1 is a tenth flatter and wider, -0.1 is stretched
    lean     degrees to the right, about the feet
    lift     height of a jump; the shadow stays on the ground
    step     -1 raises the left foot, 1 the right
    flip     mirrors everything, so "wave" and "point" go to the left
    hands    (x, y) of the left and the right hand, measured from the feet, in place of `arms`
    holding  SVG drawn between body and hands, measured from the feet
    """
    sheet = f"cast.{_name(who, CHARACTERS)}"
    feet, behind = _feet(sheet, step), _part(sheet, "behind")
    body, limbs = _body(sheet) + _part(sheet, "outfit"), holding + _arms(sheet, arms, hands)
    if face is None:
        figure = behind + feet + limbs + body
    else:
        figure = behind + feet + body + svg.place(_face(sheet, face), 4 * facing) + limbs
    figure = svg.place(figure, 0, -lift, (1 + squash, 1 - squash), lean)
    ground = svg.shadow(0, 2, max(18, 32 - lift / 3)) if shadow else ""
    return svg.place(ground + figure, x, y, scale, flip=flip)


def landmark(who, key):
    """Returns where a character's "mouth" or right "eyes", "cheeks" or "shoulders" are."""
    return _landmark(f"cast.{_name(who, CHARACTERS)}", key)


def toy(which, x=0, y=0, scale=1, inside=""):
    """Draws a toy at rest. `inside` goes between its back and its front, e.g. into the pool."""
    sheet = f"toys.{_name(which, TOYS)}"
    layers = _part(sheet, "back") + _part(sheet, "resting") + inside + _part(sheet, "front")
    return svg.place(layers, x, y, scale)


def food(which, x=0, y=0, scale=1, empty=False):
    """Draws a dish, 60 px wide, about the centre of its plate."""
    sheet = f"foods.{_name(which, FOODS)}"
    dish = _part(sheet, "plate") + _part(sheet, "empty" if empty else "served")
    return svg.place(dish, x, y, scale)
