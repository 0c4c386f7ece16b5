"""Draws the scenes that the text files under `art/comics/` describe.

    [04_3] deck dusk zoom=1.5 about=300,500
    chef 530 640 3 laughing up +drops
      pan 40 -20 0.8 turn=-30
    flapjack 700 200 2

A heading gives the name of the scene, its set (a scene of `sets.txt`) and its light (a key of
LIGHTS, "day" when left out). `zoom`, `about` and `flip` frame the set and leave the rest alone;
`color` fills a plain set. `icon=x,y,width` marks the part of a page that is its story's icon.

Every other line, from back to front, is a thing, where it stands on the 1280x720 page, and its
scale. An indented line belongs to the thing above and is measured from that thing's feet. A thing
is a character, a toy, a food, or a shape of `art/comics/` or `art/world/`, or any other shape by
its full name. Then come, at will:

    flip, turn=DEGREES, color=#RRGGBB, opacity=0.5
    lit, grey, unseen      shines by itself, has lost its colours, is a silhouette
    air, lift=HEIGHT       casts no shadow, jumps above its shadow
    inside                 is in the toy that it belongs to

and for characters a face and arms (see `cast`, and `mascots` for Chikuwa's faces), and:

    back, left, right      where it looks
    squash=0.1, hold=THING, +EFFECT (beside the head)
"""

import functools
import itertools
from dataclasses import dataclass, field

import cast
import mascots
import svg
import world

WIDTH, HEIGHT = 1280, 720

# What each sky multiplies red, green and blue by. Actors get less of it than the set, to stand out.
LIGHTS = {
    "day": (1, 1, 1),
    "dawn": (1, 0.96, 0.92),
    "dusk": (1, 0.89, 0.84),
    "gloom": (0.82, 0.85, 0.92),
    "storm": (0.74, 0.6, 0.72),
    "night": (0.48, 0.54, 0.8),
    "dark": (0.7, 0.68, 0.85),
}
_ACTORS_SHARE = 0.16
_TREATMENTS = {
    "grey": ".12 .24 .04 0 .1  .12 .24 .04 0 .09  .13 .26 .05 0 .18",
    "unseen": "0 0 0 0 .17  0 0 0 0 .15  0 0 0 0 .28",
}
_SHEETS = ("comics.props", "comics.effects", "comics.grumble", "comics.backdrops")

# Degrees above the horizontal of Chikuwa's left and right arm.
_CHIKUWA_ARMS = {
    "down": (-60, -60), "out": (-5, -5), "up": (50, 50), "wave": (-60, 50), "point": (-60, 5),
}
_CHIKUWA_FACES = ("calm", "happy", "worried", "sad", "surprised", "determined", "asleep")
_HEAD_HEIGHTS = {"chikuwa": 84, "omochi": 44}


@dataclass
class Line:
    """A heading or a thing, with the lines that belong to it."""

    name: str
    words: list
    options: dict
    parts: list = field(default_factory=list)

    def number(self, key, default=0):
        return float(self.options.get(key, default))

    def numbers(self, key, default=""):
        return [float(number) for number in self.options.get(key, default).split(",")]

    def choice(self, among, default):
        return next((word for word in self.words if word in among), default)


def _parse(text):
    name, *rest = text.split()
    options = dict(word.split("=") for word in rest if "=" in word)
    return Line(name.strip("[]"), [word for word in rest if "=" not in word], options)


def read(file):
    """Returns the scenes of a file by name."""
    scenes = []
    for text in file.read_text("utf-8").splitlines():
        if text.startswith("["):
            scenes.append(_parse(text))
        elif text.startswith(" "):
            scenes[-1].parts[-1].parts.append(_parse(text))
        elif text and not text.startswith("#"):
            scenes[-1].parts.append(_parse(text))
    return {scene.name: scene for scene in scenes}


@functools.cache
def _sets():
    return read(svg.ART / "comics" / "sets.txt")


def _prop(name, color=None):
    if "." in name:
        return svg.use(name, color=color)
    for sheet in _SHEETS:
        if svg.exists(f"{sheet}.{name}"):
            return svg.use(f"{sheet}.{name}", color=color)
    if name in cast.FOODS:
        return cast.food(name)
    if name in world.SHAPES:
        return world.shape(name, color=color)
    raise ValueError(f"a comic asks for {name}, which nobody has drawn")


def _character(thing):
    held = thing.options.get("hold")
    return cast.character(
        thing.name,
        face=None if "back" in thing.words else thing.choice(cast.FACES, "smile"),
        arms=thing.choice(cast.ARMS, "hold" if held else "down"),
        facing=("right" in thing.words) - ("left" in thing.words),
        squash=thing.number("squash"),
        holding=svg.place(_prop(held), 0, -2, 0.6) if held else "",
        shadow=False,
    )


def _chikuwa(thing):
    held = thing.options.get("hold")
    arms = _CHIKUWA_ARMS[thing.choice(_CHIKUWA_ARMS, "point" if held else "down")]
    face = thing.choice(_CHIKUWA_FACES, "calm")
    body = mascots.chikuwa(face, *arms, squash=1 - thing.number("squash"), shadow=False)
    return body + (svg.place(_prop(held), 46, -42, 0.8) if held else "")


def _figure(thing):
    if thing.name in cast.CHARACTERS:
        return _character(thing)
    if thing.name == "chikuwa":
        return _chikuwa(thing)
    if thing.name == "omochi":
        squash = thing.number("squash")
        return svg.place(mascots.omochi(), scale=(1 + squash, 1 - squash))
    if thing.name in cast.TOYS:
        inside = "".join(_thing(part) for part in thing.parts if "inside" in part.words)
        return cast.toy(thing.name, inside=inside)
    return _prop(thing.name, thing.options.get("color"))


def _shadow(thing):
    alive = thing.name in (*cast.CHARACTERS, "chikuwa", "omochi") or thing.name.startswith("tiny")
    if not alive or "air" in thing.words:
        return ""
    return svg.shadow(0, 2, 22 if thing.name.startswith("tiny") or "lift" in thing.options else 32)


def _thing(thing):
    x, y, scale = map(float, thing.words[:3])
    figure = _figure(thing)
    figure += "".join(_thing(part) for part in thing.parts if "inside" not in part.words)
    figure = svg.place(figure, rotate=thing.number("turn"), flip="flip" in thing.words)
    for word in thing.words:
        if word.startswith("+"):
            head = _HEAD_HEIGHTS.get(thing.name, 60)
            figure += svg.place(_prop(word[1:]), 40, -head, 0.7)
    figure = svg.place(figure, 0, -thing.number("lift"))
    return svg.place(_shadow(thing) + figure, x, y, scale, opacity=thing.options.get("opacity"))


def _filtered(content, name, matrix):
    """Recolours the content; `matrix` holds the rows for red, green and blue."""
    colours = svg.element("feColorMatrix", values=f"{matrix} 0 0 0 1 0")
    region = {"filterUnits": "userSpaceOnUse", "x": 0, "y": 0, "width": WIDTH, "height": HEIGHT}
    effect = svg.element("filter", colours, id=name, color_interpolation_filters="sRGB", **region)
    return effect + svg.place(content, filter=f"url(#{name})")


def _in_light(content, light, share):
    if light == "day" or not content:
        return content
    red, green, blue = (round(1 - share * (1 - part), 3) for part in LIGHTS[light])
    matrix = f"{red} 0 0 0 0  0 {green} 0 0 0  0 0 {blue} 0 0"
    return _filtered(content, f"{light}{share * 100:.0f}", matrix)


def _set(scene):
    drawing = "".join(map(_thing, _sets()[scene.words[0]].parts))
    if "flip" in scene.words:
        drawing = svg.place(drawing, WIDTH, flip=True)
    zoom = scene.number("zoom", 1)
    x, y = scene.numbers("about", "640,480")
    return svg.place(drawing, x * (1 - zoom), y * (1 - zoom), zoom)


def draw(scene):
    """Returns a scene as a piece of SVG. It may spill over the edges of the page."""
    light = scene.choice(LIGHTS, "day")
    layers = [svg.use(f"comics.backdrops.{light}"), _in_light(_set(scene), light, 1)]
    # Neighbours share a filter, because each filter costs a pass over the whole page.
    runs = itertools.groupby(scene.parts, lambda thing: thing.choice(("lit", *_TREATMENTS), None))
    for treatment, things in runs:
        drawing = "".join(map(_thing, things))
        if treatment in _TREATMENTS:
            drawing = _filtered(drawing, treatment, _TREATMENTS[treatment])
        elif treatment != "lit":
            drawing = _in_light(drawing, light, _ACTORS_SHARE)
        layers.append(drawing)
    return svg.place("".join(layers), color=scene.options.get("color", svg.COCOA))
