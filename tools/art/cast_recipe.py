"""The sprites of the characters, the toys and the foods.

To add a character, draw `art/cast/NAME.svg` (see `cast.py`), append it to `cast.CHARACTERS`, give
it a toy in `FAVOURITES` and a row in `assets/chara/chara_spriteData.json`.
"""

import cast
import play
import svg

# Who comes for each toy. Poyorin plays with them all.
FAVOURITES = {
    "cushion": ("sleepyhead",),
    "drum": ("acorn",),
    "books": ("wizard", "professor"),
    "kitchen": ("chef",),
    "mirror": ("ribbon", "king"),
    "blocks": ("robot", "builder"),
    "yarn": ("cat",),
    "flowers": ("gardener", "bee"),
    "swing": ("squirrel",),
    "pool": ("frog", "penguin"),
    "sandbox": ("mole",),
    "slide": ("bear",),
    "trampoline": ("ninja", "sheep"),
    "easel": ("painter",),
    "campfire": ("dragon", "mushroom"),
    "kite": ("cloud",),
    "ship": ("pirate", "octopus"),
    "telescope": ("astronaut", "ghost"),
    "igloo": ("snowman",),
    "stage": ("star",),
}
INDOOR_TOYS = cast.TOYS[:7]

# The two poses of each way of getting about. Sprites are never mirrored, so none looks sideways.
GAITS = {
    "walk": (
        {"step": -1, "lean": 3, "arms": "swingRight", "lift": 1},
        {"step": 1, "lean": -3, "arms": "swingLeft", "lift": 1},
    ),
    "waddle": (
        {"step": -1, "lean": 6, "arms": "out", "lift": 1},
        {"step": 1, "lean": -6, "arms": "out", "lift": 1},
    ),
    "hop": ({"squash": 0.07}, {"squash": -0.05, "lift": 7, "arms": "out"}),
    "float": ({"lift": 3, "lean": 2}, {"lift": 7, "lean": -2, "arms": "out"}),
}
GAIT_OF = {
    **dict.fromkeys(("penguin", "robot", "bear", "star"), "waddle"),
    **dict.fromkeys(("acorn", "squirrel", "frog", "octopus", "snowman"), "hop"),
    **dict.fromkeys(("bee", "cloud", "ghost"), "float"),
}
BITES = ({"face": "hungry", "arms": "out", "squash": -0.02}, {"face": "eating", "squash": 0.05})

# Width, height and pivot. The idle frame is cut close because the panels show it as an icon.
IDLE_CANVAS = (96, 106, (48, 95))
MOVING_CANVAS = (112, 120, (56, 108))
INDOOR_CANVAS = (130, 156, (65, 140))
OUTDOOR_CANVAS = (210, 210, (105, 192))
ICON_SIZE = 160
CLOSE_UP_DENSITY = 4


def _on(canvas, content, density=None):
    width, height, pivot = canvas
    return svg.document(width, height, content, pivot, density)


def _tight_canvas(sheet):
    left, top, width, height = map(int, svg.sheet(sheet).get("viewBox").split())
    return width, height, (-left, -top)


def _character_frames(number, who):
    prefix = f"chara/{number:02}/{number:02}"
    yield f"{prefix}_01_01", _on(IDLE_CANVAS, cast.character(who), CLOSE_UP_DENSITY)
    for animation, poses in ((2, GAITS[GAIT_OF.get(who, "walk")]), (3, BITES)):
        for frame, pose in enumerate(poses, 1):
            picture = _on(MOVING_CANVAS, cast.character(who, **pose))
            yield f"{prefix}_{animation:02}_{frame:02}", picture


def _play_frames(prefix, toy, who):
    canvas = INDOOR_CANVAS if toy in INDOOR_TOYS else OUTDOOR_CANVAS
    for frame in range(play.FRAMES):
        yield f"{prefix}_{frame + 1:02}", _on(canvas, play.scene(toy, who, frame))


def _toy_icon(toy):
    width, height, (x, y) = _tight_canvas(f"toys.{toy}")
    scale = ICON_SIZE / max(width, height)
    centre = ICON_SIZE / 2
    picture = cast.toy(toy, centre + (x - width / 2) * scale, centre + (y - height / 2) * scale,
                       scale)
    return svg.document(ICON_SIZE, ICON_SIZE, picture)


def _toy_pictures(number, toy):
    yield f"item/allItem_{number:02}", _on(_tight_canvas(f"toys.{toy}"), cast.toy(toy))
    yield f"item/icon/allItem_{number:02}", _toy_icon(toy)
    # Poyorin's animations 1 to 3 are idle, walk and eat; the toys follow.
    animation = f"01_{number + 3:02}"
    yield from _play_frames(f"chara/defaultCharaPlay/{animation}/{animation}", toy, "poyorin")
    for who in FAVOURITES[toy]:
        guest = cast.CHARACTERS.index(who) + 1
        yield from _play_frames(f"chara/{guest:02}/{guest:02}_04", toy, who)


def pictures():
    for number, who in enumerate(cast.CHARACTERS, 1):
        yield from _character_frames(number, who)
    for number, toy in enumerate(cast.TOYS, 1):
        yield from _toy_pictures(number, toy)
    for number, food in enumerate(cast.FOODS, 1):
        for state, empty in ((1, False), (2, True)):
            dish = cast.food(food, empty=empty)
            picture = _on(_tight_canvas(f"foods.{food}"), dish, CLOSE_UP_DENSITY)
            yield f"food/food_{number:02}_{state}", picture
