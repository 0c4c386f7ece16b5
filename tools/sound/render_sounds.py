#!/usr/bin/env python3
"""Renders the music and the sound effects into assets/sound.

The build does not run this: run it by hand after changing a score, and commit the Ogg files.
It needs the packages fluidsynth, fluid-soundfont-gm (Frank Wen's FluidR3, MIT licence) and
vorbis-tools. The files are balanced against each other, so the game plays them all at one volume.
"""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import effects
import mastering
import music
import nature
from score import Score

OUT = Path(__file__).resolve().parents[2] / "assets" / "sound"


def loop(score, font, decibels):
    sound = mastering.looped(mastering.synthesise(score, font), score.loop_seconds())
    return mastering.levelled(sound, decibels, window_seconds=3)


def effect(score, font, decibels, seconds):
    sound = mastering.without_leading_silence(mastering.synthesise(score, font))
    sound = mastering.faded(sound, seconds, fade_in=0.001, fade_out=seconds * 0.4)
    return mastering.levelled(sound, decibels, window_seconds=0.2)


def ambience(source, font, decibels, seconds):
    sound = mastering.synthesise(source, font) if isinstance(source, Score) else source
    sound = mastering.faded(sound, seconds, fade_in=1.2, fade_out=2)
    return mastering.levelled(sound, decibels, window_seconds=0.5)


# Folder, source (whose name is the file's), treatment, loudness in dB and length in seconds.
SOUNDS = [
    ("BGM_preload", music.default_forest, loop, -23),
    ("BGM", music.story_sound, loop, -23),
    ("BGM", music.taiketsu, loop, -21),
    ("BGM", nature.ambient_birds, ambience, -35, 8),
    ("BGM", nature.ambient_breeze, ambience, -32, 9),
    ("BGM", nature.ambient_brook, ambience, -34, 9),
    ("BGM", effects.ambient_chimes, ambience, -34, 9),
    ("SE_preload", effects.add_money, effect, -23, 0.4),
    ("SE_preload", effects.table, effect, -24, 0.28),
    ("SE_preload", effects.drop_down_money, effect, -30, 0.35),
    ("SE_preload", effects.throw, effect, -28, 0.28),
    ("SE_preload", effects.add_poyorin, effect, -24, 0.32),
    ("SE", effects.hyoushigi, effect, -23, 1.3),
    ("SE", effects.get_present, effect, -18, 1.5),
    ("SE", effects.new_poyorin, effect, -18, 1.7),
    ("SE", effects.set_item, effect, -20, 0.5),
    ("SE", effects.disable_item, effect, -22, 0.5),
    ("SE", effects.buy_item, effect, -19, 1.1),
    ("SE", effects.small_goal, effect, -18, 1.3),
    ("SE", effects.complete_goal, effect, -16, 3.2),
    ("SE", effects.auto_add_poyorin, effect, -19, 1.4),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("font", type=Path, help="where FluidR3_GM.sf2 is")
    parser.add_argument("names", nargs="*", help="the sounds to render (default: all)")
    options = parser.parse_args()
    if not options.font.is_file():
        parser.error(f"no sound font at {options.font}")
    if unknown := set(options.names) - {source.__name__ for _, source, *_ in SOUNDS}:
        parser.error(f"no such sound: {', '.join(sorted(unknown))}")

    for folder, source, treatment, *settings in SOUNDS:
        if not options.names or source.__name__ in options.names:
            path = OUT / folder / f"{source.__name__}.ogg"
            mastering.write_ogg(treatment(source(), options.font, *settings), path)
            print(path.relative_to(OUT))


if __name__ == "__main__":
    main()
