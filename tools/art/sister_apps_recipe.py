"""The icons and posters of the invented sister apps that the development server advertises."""

import dataclasses
import json

import staging
import svg
from comic_recipe import CREAM, finer, window
from staging import HEIGHT, WIDTH

SCENES = svg.ART / "sisterApps"
CATALOGUE = svg.ART.parent / "assets" / "devserver" / "sisterApps.json"
ICON = 128, 128
POSTER = 800, 450
FONTS = {
    "en": "Quicksand",
    "jp": "'M PLUS 2'",
    "ko": "NanumSquareRound",
    "zhs": "Noto Sans CJK SC",
    "zht": "Noto Sans CJK TC",
}


def framed(scene, span, size, radius, line):
    """The middle of a scene, with round corners and an outline."""
    width, height = (side - line for side in size)
    drawing = window(scene, (WIDTH / 2, HEIGHT / 2, span), (width, height), radius)
    drawing += svg.element("rect", width=width, height=height, rx=radius, stroke_width=line)
    return svg.place(drawing, line / 2, line / 2)


def in_motion(scene):
    def moved(thing):
        x, y, *rest = thing.words
        turn = thing.number("turn") + thing.number("sway")
        words = [x, str(float(y) - thing.number("hop")), *rest]
        return dataclasses.replace(thing, words=words, options={**thing.options, "turn": turn})

    return dataclasses.replace(scene, parts=[moved(thing) for thing in scene.parts])


def lettering(title, font):
    type_ = {"font_family": font, "font_size": 72, "font_weight": 700, "text_anchor": "middle"}
    return "".join(
        svg.element("text", title, x=POSTER[0] / 2, y=102, **type_, **paint)
        for paint in (
            {"stroke": CREAM, "stroke_width": 24},
            {"stroke_width": 13},
            {"fill": "#ffd766", "stroke": "none"},
        )
    )


def pictures():
    icons, posters = (staging.read(SCENES / name) for name in ("icons.txt", "posters.txt"))
    for app in json.loads(CATALOGUE.read_text("utf-8"))["apps"]:
        key = app["key"]
        icon = framed(icons[key], HEIGHT, ICON, radius=28, line=4)
        yield f"devserver/apps/{key}/icon", finer(svg.document(*ICON, icon))

        for frame, scene in enumerate((posters[key], in_motion(posters[key])), 1):
            drawing = framed(scene, WIDTH, POSTER, radius=26, line=5)
            for variant, font in FONTS.items():
                title = lettering(app["name"][variant], font)
                poster = svg.document(*POSTER, drawing + title, density=1)
                yield f"devserver/apps/{key}/{variant}_{frame}", finer(poster)
