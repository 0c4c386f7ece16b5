"""A small notation for scores, and its translation to MIDI.

Time is counted in steps, a step being an eighth note. A line reads "C5:2 A4 r | F4+A4:4": a note,
its length in steps when that is not 1, `r` for a rest, `+` for notes struck together and `|`
between bars. Chords read "F | Gm7 C7 | F/C"; the chords of a bar share it equally.
"""

import random
import re
import struct
from dataclasses import dataclass, field

# General MIDI programs, counted from 0.
PIANO, CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, XYLOPHONE = 0, 8, 9, 11, 12, 13
NYLON_GUITAR, UPRIGHT_BASS, TREMOLO_STRINGS, PIZZICATO, HARP, TIMPANI = 24, 32, 44, 45, 46, 47
SLOW_STRINGS, TRUMPET, TUBA, HORN, BASSOON, CLARINET, FLUTE = 49, 56, 58, 60, 70, 71, 73
WHISTLE, OCARINA, WOODBLOCK = 78, 79, 115
DRUM_KIT = None

DRUMS = {"kick": 36, "snare": 38, "cymbal": 57, "claves": 75, "tick": 76, "tock": 77,
         "triangle": 81, "shaker": 82, "castanets": 85}
LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
             "maj7": (0, 4, 7, 11), "m6": (0, 3, 7, 9), "sus": (0, 5, 7)}

DRUM_CHANNEL = 9
TICKS_PER_SECOND = 1000
RING_OUT_SECONDS = 5


def pitch_class(name):
    return (LETTERS[name[0]] + ACCIDENTALS[name[1:]]) % 12


def key_of(name):
    return DRUMS[name] if name in DRUMS else pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def first_from(lowest, tone):
    """The first key of pitch class `tone` at or above the key `lowest`."""
    return lowest + (tone - lowest) % 12


class Chord:
    def __init__(self, symbol):
        root, quality, bass = re.fullmatch(r"([A-G][#b]?)(\w*)(?:/(.+))?", symbol).groups()
        self.tones = [(pitch_class(root) + step) % 12 for step in QUALITIES[quality]]
        self.bass = pitch_class(bass or root)

    def key(self, name, lowest):
        """Voices a figure's note: `bass`, `fifth`, or 1 to 3 for the upper tones, low to high."""
        if name == "bass":
            return first_from(lowest, self.bass)
        if name == "fifth":
            return first_from(lowest, self.tones[2])
        return sorted(first_from(lowest, tone) for tone in self.tones[-3:])[int(name) - 1]


@dataclass
class Note:
    step: float
    length: float
    key: int
    velocity: int


@dataclass
class Voice:
    """One instrument. Volume, pan and reverb are MIDI controller values, 0 to 127."""

    score: "Score"
    program: int
    volume: int = 100
    pan: int = 64
    reverb: int = 50
    hold: float = 0.95  # the share of its written length for which a note sounds
    notes: list = field(default_factory=list)

    def play(self, bar, line, velocity=80, octave=0):
        for step, length, name in self.score.read(bar, line):
            self.notes.append(Note(step, length, key_of(name) + 12 * octave, velocity))

    def repeat(self, bars, line, velocity=80):
        for bar in bars:
            self.play(bar, line, velocity)

    def accompany(self, bars, figure, lowest, velocity=70):
        """Plays a one-bar figure (see `Chord.key`) on the chords, from the note `lowest` up."""
        for bar in bars:
            for step, length, name in self.score.read(bar, figure):
                key = self.score.chord_at(step).key(name, key_of(lowest))
                self.notes.append(Note(step, length, key, velocity))


class Score:
    """A piece in bars when it has chords, and otherwise a free run of notes."""

    def __init__(self, tempo, chords="", steps_per_bar=8, swing=0.0):
        self.step_seconds = 30 / tempo
        self.steps_per_bar = steps_per_bar
        self.swing = swing  # how late the off-beats fall, in steps
        self.bars = [[Chord(symbol) for symbol in bar.split()]
                     for bar in chords.split("|") if bar.strip()]
        self.voices = []

    def voice(self, program, **settings):
        self.voices.append(Voice(self, program, **settings))
        return self.voices[-1]

    def loop_seconds(self):
        return len(self.bars) * self.steps_per_bar * self.step_seconds

    def chord_at(self, step):
        bar, within = divmod(step, self.steps_per_bar)
        chords = self.bars[int(bar)]
        return chords[int(within * len(chords) / self.steps_per_bar)]

    def read(self, first_bar, line):
        """Yields (step, length, name) for each note of a line."""
        for bar, text in enumerate(line.split("|"), first_bar):
            step = bar * self.steps_per_bar
            for word in text.split():
                names, _, written = word.partition(":")
                length = float(written or 1)
                if names != "r":
                    yield from ((step, length, name) for name in names.split("+"))
                step += length
            if self.bars and step != (bar + 1) * self.steps_per_bar:
                raise ValueError(f"bar {bar} has the wrong length: {text.strip()}")

    def midi(self):
        """The score as a standard MIDI file, with silence after it for the last notes to ring."""
        touch = random.Random(0)
        channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)
        events = []
        for voice in self.voices:
            channel = DRUM_CHANNEL if voice.program is DRUM_KIT else next(channels)
            events += self._perform(voice, channel, touch)
        events.sort(key=lambda event: event[0])
        events.append((events[-1][0] + RING_OUT_SECONDS * TICKS_PER_SECOND, b"\xff\x2f\x00"))

        track, now = bytearray(), 0
        for tick, message in events:
            track += variable_length(tick - now) + bytes(message)
            now = tick
        # A file without a tempo runs at two quarter notes a second.
        header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_SECOND // 2)
        return header + struct.pack(">4sI", b"MTrk", len(track)) + track

    def _perform(self, voice, channel, touch):
        yield 0, (0xC0 | channel, voice.program or 0)
        for controller, value in ((7, voice.volume), (10, voice.pan), (91, voice.reverb)):
            yield 0, (0xB0 | channel, controller, value)
        for note in sorted(voice.notes, key=lambda note: note.step):
            start, end = self._tick(note.step), self._tick(note.step + note.length)
            velocity = note.velocity
            if self.bars:  # Lean on the beats and be a little uneven, as a player is.
                velocity += touch.randint(-4, 4) - (7 if note.step % 2 else 0)
                start += touch.randint(0, 9)
            yield start, (0x90 | channel, note.key, velocity)
            yield start + round((end - start) * voice.hold), (0x80 | channel, note.key, 0)

    def _tick(self, step):
        delay = self.swing * (1 - abs(step % 2 - 1))
        return round((step + delay) * self.step_seconds * TICKS_PER_SECOND)


def variable_length(number):
    digits = [number & 0x7F]
    while number := number >> 7:
        digits.append(number & 0x7F | 0x80)
    return bytes(reversed(digits))
