"""What all recipes share: placing shapes and wrapping them into a self-contained picture.

A shape is a child with an `id` of the root (or of the `<defs>`) of a file under `art/`, and is
named by its path with dots: "toys.drum.stick" is the element `stick` of `art/toys/drum.svg`.
Inside a file, `#stick` refers to a neighbour and `#toys.drum.stick` to a shape of any file.

Shapes inherit no fill and the cocoa outline, 3 px wide with round ends, unless they say otherwise.
"""

import copy
import functools
import re
from pathlib import Path
from xml.etree import ElementTree

ART = Path(__file__).resolve().parents[2] / "art"
COCOA = "#5b4036"

_REFERENCE = re.compile(r'(href="#|url\(#)([\w.-]+)')


@functools.cache
def sheet(name):
    """Returns the root element of a file of shapes, such as "toys.drum"."""
    file = ART.joinpath(*name.split(".")).with_suffix(".svg")
    try:
        root = ElementTree.parse(file).getroot()
    except (OSError, ElementTree.ParseError) as error:
        raise ValueError(f"{file}: {error}") from error
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return root


def _find(name):
    file, _, part = name.rpartition(".")
    return sheet(file).find(f".//*[@id='{part}']")


def exists(name):
    """Tells whether the file holds this shape."""
    return _find(name) is not None


@functools.cache
def _definition(name):
    if not exists(name):
        raise ValueError(f"there is no shape {name}")
    file = name.rpartition(".")[0]
    shape = copy.deepcopy(_find(name))
    for inner in shape.iter():
        inner.attrib.pop("id", None)
    shape.set("id", name)
    text = ElementTree.tostring(shape, encoding="unicode").strip()
    return _REFERENCE.sub(lambda ref: ref[0] if "." in ref[2] else f"{ref[1]}{file}.{ref[2]}", text)


def _definitions(content):
    """Collects only what is used, so that a baked picture outlives edits to other shapes."""
    found = {}
    pending = [content]
    while pending:
        for _, name in _REFERENCE.findall(pending.pop()):
            if "." in name and name not in found:
                found[name] = _definition(name)
                pending.append(found[name])
    return "".join(found.values())


def _text(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def element(tag, *content, **attributes):
    """Returns any element; `stroke_width=2` becomes `stroke-width="2"`, and None is left out."""
    pairs = "".join(
        f' {key.replace("_", "-")}="{_text(value)}"'
        for key, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{pairs}>{''.join(content)}</{tag}>"


def place(content, x=0, y=0, scale=1, rotate=0, flip=False, **attributes):
    """Mirrors, scales (by a number or an x, y pair), turns clockwise and then moves the content."""
    wide, tall = scale if isinstance(scale, tuple) else (scale, scale)
    steps = []
    if x or y:
        steps.append(f"translate({_text(x)} {_text(y)})")
    if rotate:
        steps.append(f"rotate({_text(rotate)})")
    if flip or (wide, tall) != (1, 1):
        steps.append(f"scale({_text(-wide if flip else wide)} {_text(tall)})")
    if not steps and not attributes:
        return content
    return element("g", content, transform=" ".join(steps) or None, **attributes)


def use(name, x=0, y=0, scale=1, rotate=0, flip=False, **attributes):
    """Draws a shape, with the arguments of `place`."""
    return place(f'<use href="#{name}"/>', x, y, scale, rotate, flip, **attributes)


def clip(content, name):
    """Cuts the content to a shape, which must be a single element and not a group."""
    mask = name.replace(".", "-")
    return element("clipPath", use(name), id=mask) + place(content, clip_path=f"url(#{mask})")


def shadow(x, y, radius):
    """The soft shadow under whatever stands on the ground."""
    size = {"rx": radius, "ry": radius * 0.26}
    return element("ellipse", cx=x, cy=y, **size, fill="#3c2a1e", stroke="none", opacity=0.16)


def document(width, height, content, pivot=None, density=None):
    """Wraps content into a picture. Its origin is the pivot if there is one, else the top left."""
    left, top = pivot or (0, 0)
    return element(
        "svg",
        element("defs", _definitions(content)),
        place(content, left, top),
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        data_pivot=f"{_text(left)} {_text(top)}" if pivot else None,
        data_density=density,
        fill="none",
        stroke=COCOA,
        stroke_width=3,
        stroke_linecap="round",
        stroke_linejoin="round",
    )
