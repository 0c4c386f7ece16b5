"""The shapes of `art/world/` that are sprites as they stand."""

from world import SHAPES, picture, shape


def pictures():
    for name, (_, element) in SHAPES.items():
        if sprite := element.get("data-sprite"):
            box = [float(number) for number in element.get("data-box").split()]
            yield sprite, picture(shape(name), box, element.get("data-density"))
