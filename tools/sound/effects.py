"""The sound effects, and the wind chimes. See score.py for the notation.

Whatever has a pitch is in F major like the field tune. The effects that repeat all the time keep
to F, G, A, C and D, so that they agree with the tune and with each other however they pile up.
"""

import random

import score as gm
from score import Score


def phrase(step_seconds, *lines, reverb=35):
    """A score of (program, line, velocity) lines that start together."""
    score = Score(tempo=30 / step_seconds)
    for program, line, velocity in lines:
        score.voice(program, reverb=reverb).play(0, line, velocity)
    return score


def add_money():
    return phrase(0.06, (gm.CELESTA, "C6 F6:3", 80), (gm.GLOCKENSPIEL, "r F6:2", 45), reverb=15)


def table():
    """A fresh plate is set down."""
    return phrase(0.05, (gm.MARIMBA, "F4 C5:2", 85), reverb=10)


def drop_down_money():
    """A coin lands and bounces."""
    return phrase(0.04, (gm.CELESTA, "A6:2", 70), (gm.CELESTA, "r:2 C7 r C7", 48), reverb=10)


def throw():
    """A coin is tossed."""
    return phrase(0.028, (gm.HARP, "C5 D5 G5 A5:2", 75), reverb=10)


def add_poyorin():
    """Somebody pops up in the meadow."""
    return phrase(0.07, (gm.OCARINA, "C5 A5:1.5", 70), (gm.MARIMBA, "F4 F5", 80), reverb=15)


def hyoushigi():
    """Wooden clappers open the show: two strikes."""
    return phrase(0.42, (gm.DRUM_KIT, "claves claves", 110), (gm.WOODBLOCK, "F5 F5", 85),
                  reverb=80)


def get_present():
    return phrase(0.07, (gm.HARP, "F4 A4 C5 F5 A5 C6:6", 85),
                  (gm.CELESTA, "r:5 A5+C6:2 C6+F6:7", 85), reverb=60)


def new_poyorin():
    """The first notes of the field tune greet a new friend."""
    return phrase(0.1, (gm.FLUTE, "C5:2 A4 C5 F5:2 A5:5", 80),
                  (gm.CELESTA, "C6:2 A5 C6 F6:2 A6:6", 70),
                  (gm.PIZZICATO, "F3:4 C4:2 F4+A4:4", 80), reverb=60)


def set_item():
    return phrase(0.08, (gm.MARIMBA, "C4 F4+A4+F5:3", 90), (gm.PIZZICATO, "r F3:2", 75))


def disable_item():
    return phrase(0.08, (gm.MARIMBA, "C5 G4 C4:2", 80))


def buy_item():
    """The shop's till rings."""
    return phrase(0.06, (gm.DRUM_KIT, "tock tick", 60), (gm.MARIMBA, "F4 A4 C5 F5:3", 80),
                  (gm.GLOCKENSPIEL, "r:3 C6+F6:2 A6:6", 75), reverb=45)


def small_goal():
    return phrase(0.09, (gm.VIBRAPHONE, "A4+C5 C5+F5 D5+G5 F5+A5:6", 85),
                  (gm.GLOCKENSPIEL, "r:3 F6:6", 60), reverb=55)


def complete_goal():
    """The fanfare for a new level."""
    return phrase(0.11, (gm.TRUMPET, "C5:2 A4 C5 F5:2 D5 F5 G5:3 r A5:8", 85),
                  (gm.HORN, "F4+A3:4 F4+Bb3:4 E4+C4:3 r F4+C4:8", 80),
                  (gm.GLOCKENSPIEL, "r:12 F5 A5 C6 F6:8", 75),
                  (gm.TUBA, "F2:3 r Bb2:3 r C3:3 r F2:7", 70),
                  (gm.TIMPANI, "r:8 C3 C3 C3 C3 F2:8", 75),
                  (gm.DRUM_KIT, "r:12 cymbal:8", 55), reverb=65)


def auto_add_poyorin():
    """A flyer goes out, with a street band's toot."""
    return phrase(0.1, (gm.CLARINET, "F4 A4 C5 r D5 C5 F5:3", 85),
                  (gm.XYLOPHONE, "F5 A5 C6 r D6 C6 F6:3", 60),
                  (gm.DRUM_KIT, "tock:2 tick:2 tock:2 triangle:4", 55), reverb=45)


def ambient_chimes():
    """Three puffs of wind stir a set of chimes."""
    wind = random.Random(5)
    score = Score(tempo=30)  # a step lasts a second
    tubes = [(score.voice(gm.GLOCKENSPIEL, pan=30 + 16 * place, reverb=110), name)
             for place, name in enumerate(("F5", "G5", "A5", "C6", "D6"))]
    for time, strikes in ((0.5, 4), (2.8, 5), (5.2, 3)):
        for voice, name in wind.sample(tubes, strikes):
            voice.play(0, f"r:{time} {name}:2", wind.randint(48, 72))
            time += wind.uniform(0.12, 0.42)
    return score
