"""Birds, wind and water, computed sample by sample. Each function returns [left, right]."""

import math
import random

from mastering import RATE


def silence(seconds):
    return [[0.0] * round(seconds * RATE) for _ in range(2)]


def add_glide(sound, start, seconds, hertz, envelope, gain, pan):
    """Mixes in a sine whose pitch and strength are functions of its progress, 0 to 1."""
    left, right = sound
    first, count, phase = round(start * RATE), round(seconds * RATE), 0.0
    for index in range(min(count, len(left) - first)):
        phase += math.tau * hertz(index / count) / RATE
        value = math.sin(phase) * envelope(index / count) * gain
        left[first + index] += value * (1 - pan)
        right[first + index] += value * pan


def band_noise(chance, seconds, hertz, gain):
    """Noise through a broad band-pass whose centre and gain are functions of time."""
    samples, low, band, smooth = [], 0.0, 0.0, 0.0
    for index in range(round(seconds * RATE)):
        tuning = math.tau * hertz(index / RATE) / RATE
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - band)
        smooth += 2 * tuning * (band - smooth)
        samples.append(smooth * gain(index / RATE))
    return samples


def ambient_birds():
    """A near bird calls, and two farther off reply."""
    chance = random.Random(1)
    sound = silence(8)

    def call(start, gain, pan, chirps):
        for seconds, gap, first, last in chirps:
            detune = chance.uniform(0.97, 1.03)
            add_glide(sound, start, seconds,
                      lambda t: detune * (first + (last - first) * t * t + 70 * math.sin(28 * t)),
                      lambda t: math.sin(math.pi * t) ** 2, gain * chance.uniform(0.7, 1), pan)
            start += seconds + gap

    # Chirps are (seconds, pause after, first pitch, last pitch).
    greeting = [(0.09, 0.07, 2600, 3700)] * 2 + [(0.22, 0, 3500, 2500)]
    trill = [(0.04, 0.03, 4200 - 60 * n, 3200 - 60 * n) for n in range(8)]
    sigh = [(0.28, 0.09, 2350, 2400), (0.34, 0, 2100, 2050)]
    for start, gain, pan, chirps in ((0.9, 1, 0.3, greeting), (2.0, 0.5, 0.8, trill),
                                     (3.1, 0.35, 0.55, sigh), (4.3, 0.9, 0.3, greeting),
                                     (5.2, 0.45, 0.8, trill), (6.2, 0.7, 0.35, greeting[1:])):
        call(start, gain, pan, chirps)
        call(start + 0.13, gain * 0.12, 1 - pan, chirps)  # the echo from the trees
    return sound


def ambient_breeze():
    """Two gusts cross from left to right and rustle the leaves."""
    chance = random.Random(2)

    def side(delay):
        def gust(time):
            time -= delay
            return math.exp(-((time - 2.7) / 1.4) ** 2) + 0.7 * math.exp(-((time - 6) / 1.3) ** 2)

        air = band_noise(chance, 9, lambda t: 280 + 380 * gust(t), lambda t: 0.15 + gust(t))
        leaves = band_noise(chance, 9, lambda t: 3000,
                            lambda t: gust(t) ** 2 * (0.07 + 0.02 * math.sin(31 * t)))
        return [a + b for a, b in zip(air, leaves)]

    return [side(0), side(0.4)]


def ambient_brook():
    """Running water is a crowd of bubbles, each a short ring that rises in pitch."""
    chance = random.Random(3)
    sound = [band_noise(chance, 9, lambda t: 1100, lambda t: 0.25) for _ in range(2)]
    for _ in range(1300):
        pitch, rise = 420 * 6 ** chance.random(), chance.uniform(0.2, 0.8)
        add_glide(sound, chance.uniform(0, 9), 0.012 + 28 / pitch,
                  lambda t: pitch * (1 + rise * t), lambda t: min(1, 14 * t) * (1 - t) ** 3,
                  0.05 + 0.5 * chance.random() ** 4, chance.uniform(0.2, 0.8))
    return sound
