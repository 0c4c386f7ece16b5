"""The pages and icons of the stories, the four-panel comics to share, and the share image."""

import re

import staging
import svg
from staging import HEIGHT, WIDTH

COMICS = svg.ART / "comics"
CREAM = "#fff8e7"
CORAL = "#f28b82"
ICON = 200, 150
PANEL = 540, 405
GUTTER = 24
SHARE_IMAGE = 1200, 630

TITLES = {
    "English": ("Poyorin's Garden", "Quicksand"),
    "Japanese": ("ぽよりんの庭", "'M PLUS 2'"),
    "Korean": ("포요린의 정원", "NanumSquareRound"),
    "ChineseSimplified": ("波优林的庭园", "Noto Sans CJK SC"),
    "ChineseTraditional": ("波優林的庭園", "Noto Sans CJK TC"),
    "Thai": ("สวนของโปโยริน", "Noto Sans Thai"),
}


def finer(picture):
    """Thins the outlines, which are made for the field and turn heavy in a close-up."""

    def thin(match):
        width = float(match[1])
        return f'stroke-width="{width * 0.75:g}"' if width <= 3 else match[0]

    return re.sub(r'stroke-width="([\d.]+)"', thin, picture)


def window(scene, view, size, radius=0):
    """Shows the part of a scene that `view` gives by its centre and width, at `size`."""
    x, y, span = view
    width, height = size
    scale = width / span
    clip = f"window-{scene.name}"
    outline = svg.element("rect", width=width, height=height, rx=radius)
    drawing = svg.place(staging.draw(scene), width / 2 - x * scale, height / 2 - y * scale, scale)
    return svg.element("clipPath", outline, id=clip) + svg.place(drawing, clip_path=f"url(#{clip})")


def stories():
    for file in sorted((COMICS / "pages").glob("*.txt")):
        for name, scene in staging.read(file).items():
            page = svg.document(WIDTH, HEIGHT, staging.draw(scene), density=1.5)
            yield f"story/{name}", finer(page)
            if "icon" in scene.options:
                icon = window(scene, scene.numbers("icon"), ICON, radius=14)
                yield f"story/icon/{int(file.stem) + 1}", finer(svg.document(*ICON, icon))


def panel(scene, index):
    """The middle of a scene in a frame, with as many pips as its place in the reading order."""
    width, height = PANEL
    drawing = window(scene, (WIDTH / 2, HEIGHT / 2, HEIGHT * width / height), PANEL, radius=18)
    drawing += svg.element("rect", width=width, height=height, rx=18, stroke_width=5)
    drawing += svg.element("rect", x=12, y=12, width=28 + 16 * index, height=28, rx=14, fill=CREAM)
    for pip in range(index + 1):
        drawing += svg.element("circle", cx=26 + 16 * pip, cy=26, r=5, fill=CORAL, stroke="none")
    row, column = divmod(index, 2)
    return svg.place(drawing, GUTTER + column * (width + GUTTER), GUTTER + row * (height + GUTTER))


def share_comics():
    width, height = (2 * side + 3 * GUTTER for side in PANEL)
    paper = svg.element("rect", width=width, height=height, fill=CREAM, stroke="none")
    for file in sorted((COMICS / "share").glob("*.txt")):
        scenes = staging.read(file).values()
        panels = "".join(panel(scene, index) for index, scene in enumerate(scenes))
        comic = svg.document(width, height, paper + panels, density=1)
        yield f"streaming/chara/share_{file.stem}", finer(comic)


def share_images():
    poster = staging.read(COMICS / "poster.txt")["poster"]
    drawing = window(poster, (WIDTH / 2, HEIGHT / 2, WIDTH), SHARE_IMAGE)
    for language, (title, font) in TITLES.items():
        type_ = {"font_family": font, "font_size": 112, "font_weight": 700, "text_anchor": "middle"}
        lettering = "".join(
            svg.element("text", title, x=SHARE_IMAGE[0] / 2, y=170, **type_, **paint)
            for paint in (
                {"stroke": CREAM, "stroke_width": 34},
                {"stroke_width": 18},
                {"fill": "#ffd766", "stroke": "none"},
            )
        )
        image = svg.document(*SHARE_IMAGE, drawing + lettering, density=1)
        yield f"streaming/share/{language}", finer(image)


def pictures():
    yield from stories()
    yield from share_comics()
    yield from share_images()
