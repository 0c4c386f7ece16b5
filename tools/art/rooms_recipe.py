"""The plain room, and the wallpapers that are laid over it."""

from rooms import BOX, PLAIN, WALLPAPERS, room
from world import picture


def pictures():
    yield "field/room", picture(room(PLAIN), BOX)
    for name, theme in WALLPAPERS.items():
        yield f"item2/{name}", picture(room(theme), BOX)
