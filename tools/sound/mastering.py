"""Turns scores into finished sounds. A sound is [left, right], two lists of samples."""

import math
import subprocess
import sys
import tempfile
from array import array
from pathlib import Path

RATE = 44100
CEILING_DB = -3  # leaves room for the encoder's overshoot and for sounds that overlap
ROOM = {"room-size": 0.6, "damp": 0.45, "width": 0.8, "level": 0.7}


def synthesise(score, font):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "sound.raw")
        midi.write_bytes(score.midi())
        room = [f"-osynth.reverb.{name}={value}" for name, value in ROOM.items()]
        subprocess.run(["fluidsynth", "-niq", "--chorus=0", *room, f"--sample-rate={RATE}",
                        "-T", "raw", "-O", "float", "-F", raw, font, midi], check=True)
        samples = array("f", raw.read_bytes())
    return [samples[0::2].tolist(), samples[1::2].tolist()]


def looped(sound, seconds):
    """Cuts at `seconds` and lays whatever still rings there over the start."""
    count = round(seconds * RATE)
    folded = [side[:count] for side in sound]
    for side, whole in zip(folded, sound):
        for index, value in enumerate(whole[count:]):
            side[index % count] += value
    return folded


def without_leading_silence(sound):
    floor = peak(sound) / 500
    first = next(i for i, frame in enumerate(zip(*sound)) if max(map(abs, frame)) > floor)
    return [side[first:] for side in sound]


def faded(sound, seconds, fade_in, fade_out):
    """Cuts at `seconds`, easing in from silence and out to it."""
    def gain(time):
        share = min(1, time / fade_in, (seconds - time) / fade_out)
        return math.sin(share * math.pi / 2) ** 2

    return [[value * gain(index / RATE) for index, value in enumerate(side[:round(seconds * RATE)])]
            for side in sound]


def peak(sound):
    return max(max(map(abs, side)) for side in sound)


def loudness(sound, window_seconds):
    """The RMS of the loudest stretch of the given length."""
    window = round(window_seconds * RATE)
    energy = max(sum(value * value for side in sound for value in side[start:start + window])
                 for start in range(0, len(sound[0]), window // 4))
    return math.sqrt(energy / (2 * window))


def levelled(sound, decibels, window_seconds):
    """Brings the loudest stretch to `decibels`, or as near as the ceiling allows."""
    gain = min(10 ** (decibels / 20) / loudness(sound, window_seconds),
               10 ** (CEILING_DB / 20) / peak(sound))
    return [[value * gain for value in side] for side in sound]


def write_ogg(sound, path):
    samples = array("h", (round(value * 32767) for frame in zip(*sound) for value in frame))
    path.parent.mkdir(parents=True, exist_ok=True)
    # With a fixed serial number an unchanged sound gives an unchanged file.
    subprocess.run(["oggenc", "--quiet", "--quality=4", "--serial=1", "--raw", f"--raw-rate={RATE}",
                    f"--raw-endianness={int(sys.byteorder == 'big')}", "-o", path, "-"],
                   input=samples.tobytes(), check=True)
