"""Chikuwa, Omochi and the rabbit with the sign, each standing on the origin."""

from world import at, oval, shape


def chikuwa(face="calm", left=-60, right=-60, holding="", lean=0, squash=1, hop=0, shadow=True):
    """The mascot, 97 px tall. Arms are raised by degrees from the horizontal.

    Faces: calm, happy, worried, sad, surprised, determined, asleep.
    """
    arms = shape("tubeArm", 22, -39, turn=-right) + shape("tubeArm", -22, -39, turn=180 + left)
    body = shape("tubeFeet") + arms + shape("tube") + shape("apron") + shape(f"face-{face}", 0, -53)
    ground = shape("shadow", 0, 1, 0.6) if shadow else ""
    return ground + at(body + holding, 0, -hop, turn=lean, squash=squash)


def omochi(breath=0, mandarin=True):
    """The sleeping rice cake, 76 px wide; `breath` runs from 0 (out) to 1 (in)."""
    body = shape("riceCake") + (shape("mandarin", 2, -40) if mandarin else "")
    return at(body, squash=0.95 + 0.09 * breath)


def rabbit(step=0):
    """The walker; `step` is -1, 0 or 1."""
    feet = "".join(oval(side * 11, -2 - 4 * (side == step), 9, 5, "#f6e7dc") for side in (-1, 1))
    return shape("shadow", 0, 1, 0.6) + feet + shape("rabbit")
