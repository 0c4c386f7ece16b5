"""The three looping pieces. See score.py for the notation."""

import score as gm
from score import Score


def default_forest():
    """The field tune: a stroll in F major. Four quiet bars let the ear rest between rounds."""
    score = Score(tempo=100, swing=0.2, chords="""
        F      | Bbmaj7 | F      | Gm7 C |
        F      | Am7    | Bb     | F     | Gm7     | Am7 Dm7 | Gm7    | Csus C |
        F      | Am7    | Bbmaj7 | Bbm6  | F/C Dm7 | Gm7 C7  | F      | F F7   |
        Bbmaj7 | C      | Am7    | Dm7   | Gm7     | A7      | Dm7 G7 | Gm7 C7 |
        F      | Am7    | Bbmaj7 | Bbm6  | F/C Dm7 | Gm7 C7  | Bb Bbm6 | F     """)
    theme, answer, bridge, reprise, end = 4, 12, 20, 28, 36

    marimba = score.voice(gm.MARIMBA, volume=104, pan=56)
    marimba.play(theme, """
        C5:2 A4 C5 F5:3 G5 | E5:2 C5:2 A4:3 r | D5:2 Bb4 D5 F5:2 G5 F5 | C5:6 r:2 |
        Bb4:2 G4 Bb4 D5:3 F5 | E5:2 C5:2 D5:2 A4:2 | Bb4 A4 Bb4 D5 F5:2 D5:2 |
        G4:4 r:2 G4 Bb4""", 84)
    marimba.accompany(range(bridge + 4, reprise), "r 1 2 3 r 3 2 1", "F4", 52)

    flute = score.voice(gm.FLUTE, volume=88, pan=68, reverb=65)
    flute.play(answer, """
        C5:2 A4 C5 F5:3 G5 | A5:2 G5:2 E5:2 C5 r | D5:2 Bb4 D5 F5:2 A5:2 | G5:3 F5 Db5:3 r |
        C5:2 A4 C5 F5:2 A5:2 | G5:2 D5 F5 E5:2 G5:2 | F5:6 r:2""", 72)
    varied_theme = """
        C5 D5 A4 C5 F5:2 G5 F5 | E5 G5 E5 C5 A4:2 r C5 | D5 F5 Bb4 D5 F5 G5 A5:2 |
        Bb5:2 G5 F5 Db5:3 r | C5:2 F5 G5 A5:3 F5 | G5:2 D5 F5 E5:2 C5 E5 | F5:4 G5:2 Db5:2 |
        C5 A4 F5:5 r"""
    flute.play(reprise, varied_theme, 72)
    marimba.play(reprise, varied_theme, 62)

    clarinet = score.voice(gm.CLARINET, volume=83, pan=44, reverb=60)
    clarinet.play(answer, """
        r:2 A3:2 C4:2 A3:2 | C4:4 G4:2 E4:2 | F4:4 D4:3 r | Db4:4 F4 G4 Bb4:2 |
        A4:4 F4:3 r | Bb3:4 C4:2 Bb3:2 | A3:2 C4 D4 F4:2 D4 C4 | A3:2 C4:2 Eb4:3 r""", 54)
    clarinet.play(bridge, """
        r:2 F4 G4 A4:2 D5:2 | C5:3 G4 G4:3 r | r:2 E4 F4 G4:2 C5:2 | A4:3 F4 F4:3 r |
        r:2 D4 F4 Bb4:2 D5:2 | C#5:3 E5 A4:2 G4:2 | F4:2 A4:2 B4:2 D5:2 |
        D5:2 Bb4:2 G4:2 r:2""", 76)
    clarinet.play(reprise, """
        A4:4 F4:4 | G4:4 E4 D4 C4:2 | F4:4 D4:3 r | Db4:4 F4:2 G4:2 |
        A4:4 F4:2 D4:2 | Bb3:4 G4:2 Bb4:2 | D4:4 Bb3:4 | A3:6 r:2""", 54)

    # The celesta speaks only where the tune draws breath.
    celesta = score.voice(gm.CELESTA, volume=94, pan=88, reverb=80)
    celesta.play(0, "r:4 C6:2 A5 C6 | F5:8 | r:4 A5:2 F5 A5 | D5:4 E5:4", 66)
    celesta.play(theme + 3, "r:3 A5 C6 A5 F5:2", 62)
    celesta.play(theme + 7, "r:2 F5 G5 E5:4", 62)
    celesta.play(answer + 7, "r:2 F5 G5 A5:2 C6:2", 66)
    celesta.play(bridge + 1, "r:4 E5 G5 C6:2 | r:8 | r:4 D5 F5 A5:2", 66)

    guitar = score.voice(gm.NYLON_GUITAR, volume=84, pan=82)
    picking, strumming = "1 2 3:2 1 2 3:2", "r:2 1+2+3:2 r:2 1+2+3 2+3"
    guitar.accompany([*range(theme), *range(bridge, reprise)], picking, "G3", 64)
    guitar.accompany([*range(theme, bridge), *range(reprise, end)], strumming, "G3", 54)

    bass = score.voice(gm.UPRIGHT_BASS, volume=84, reverb=15, hold=0.85)
    for bar, chords in enumerate(score.bars):
        bass.accompany([bar], "bass:4 fifth:4" if len(chords) == 1 else "bass:4 bass:4", "A1")

    strings = score.voice(gm.SLOW_STRINGS, volume=52, pan=52, reverb=90)
    for bar in range(bridge, end):
        held = "1+2+3:8" if len(score.bars[bar]) == 1 else "1+2+3:4 1+2+3:4"
        strings.accompany([bar], held, "F3", 54)

    drums = score.voice(gm.DRUM_KIT, volume=112, reverb=35)
    drums.repeat([*range(answer, bridge), *range(reprise, end - 1)],
                 "r:2 shaker shaker r:2 shaker shaker", 48)
    drums.repeat([theme + 7, bridge + 7], "r:5 tick tock:2", 50)
    return score


def story_sound():
    """For reading the comics: a bedtime waltz in C major."""
    score = Score(tempo=108, steps_per_bar=6, chords="""
        C  | Em  | F  | C  | Dm7 | Am  | D7  | G  |
        F  | G   | Em | Am | Dm7 | Fm6 | G   | G7 |
        C  | Em  | F  | Fm6 | C/G | G7 | C   | G7 """)
    middle, reprise, end = 8, 16, 24

    celesta = score.voice(gm.CELESTA, volume=110, pan=70, reverb=70)
    celesta.play(0, """
        E5:3 F5 G5:2 | B5:4 G5:2 | A5:3 G5 F5:2 | G5:4 E5:2 |
        F5:3 E5 D5:2 | E5:2 A5:2 C5:2 | D5:2 F#5:2 A5:2 | G5:6""", 80)
    celesta.play(middle + 3, "r:2 A5 C6 E6:2", 60)
    celesta.play(middle + 7, "r:2 G5 F5 D5 B4", 68)
    celesta.play(reprise, """
        E5:3 F5 G5:2 | B5:3 A5 G5 B5 | C6:3 A5 F5:2 | Ab5:4 D5:2 |
        E5:2 G5:2 C6:2 | B5:2 F5:2 D5:2 | C5:6""", 80)

    clarinet = score.voice(gm.CLARINET, volume=88, pan=48, reverb=60)
    clarinet.play(middle, """
        A4:2 C5 A4 F4:2 | G4:2 B4 G4 D4:2 | E4:2 G4:2 B4:2 | C5:5 r |
        D5:2 C5 A4 F4:2 | C5:2 Ab4:2 F4:2 | G4:3 A4 B4:2 | D5:4 r:2""", 72)
    clarinet.play(reprise, """
        C5:4 E4:2 | G4:6 | A4:4 C5:2 | C5:2 Ab4:2 F4 r |
        G4:4 E4:2 | D4:4 F4:2 | E4:5 r | r:2 G4:2 F4:2""", 54)

    piano = score.voice(gm.PIANO, volume=104, pan=60, reverb=60)
    piano.accompany(range(end), "bass:6", "F2", 62)
    piano.accompany(range(middle, reprise), "r 1 2 3 2:2", "F3", 54)
    pizzicato = score.voice(gm.PIZZICATO, volume=76, pan=82)
    pizzicato.accompany([*range(middle), *range(reprise, end)], "r:2 1+2+3:2 2+3:2", "G3", 54)
    return score


def taiketsu():
    """The showdown: a toy western in D minor, whose swagger keeps tripping over a xylophone."""
    score = Score(tempo=144, chords="""
        Dm | Dm | Bb | A7 |
        Dm | Dm | C  | Dm | Bb | F  | Gm | A  |
        Gm | Dm | E7 | A7 |
        Dm | Dm | C  | F  | Gm | Dm | Bb A7 | Dm A7""")
    duel, tiptoe, charge, end = 4, 12, 16, 24

    horn = score.voice(gm.HORN, volume=76, pan=46, reverb=70)
    horn.play(0, "D4+A3:3 D4+A3 r:4 | F4+A3:3 F4+A3 r:4 | F4+Bb3:3 F4+Bb3 r:4 | E4+A3:6 r:2", 88)
    horn.play(charge, """
        F4:8 | A4:4 F4:4 | G4:4 E4:4 | F4:2 G4:2 A4:4 |
        Bb4:4 G4:4 | F4:4 D4:4 | D4:4 C#4:4 | D4:2 r:6""", 72)

    call = "D5:3 A4 D5 E5 F5:2 | A5:5 G5 F5 D5 | E5:3 C5 G4:2 C5 E5"
    whistle = score.voice(gm.WHISTLE, volume=77, pan=70, reverb=85)
    whistle.play(duel, call + """ | D5:6 r:2 |
        F5:3 D5 F5 G5 Bb5:2 | A5:3 F5 C5:4 | D5:2 G5:2 Bb5:2 A5 G5 | A5:6 r:2""", 80)
    trumpet = score.voice(gm.TRUMPET, volume=116, pan=72, reverb=65, hold=0.85)
    trumpet.play(charge, call + """ | F5:2 G5:2 A5:3 r |
        Bb5:3 A5 G5 F5 G5:2 | A5:3 F5 D5:3 E5 | F5:2 D5:2 E5:2 C#5:2 | D5:2 r:6""", 84)

    xylophone = score.voice(gm.XYLOPHONE, volume=127, pan=88)
    xylophone.play(0, "r:5 A5 G#5 A5 | r:5 D6 C#6 D6 | r:5 F6 E6 F6 | r:4 E6 C#6 A5 G5", 104)
    xylophone.play(duel + 3, "r:4 A5 G#5 A5 F5", 102)
    xylophone.play(duel + 7, "r:4 E5 A5 C#6 E6", 102)
    xylophone.play(tiptoe, """
        r:4 D6 C#6 D6 Bb5 | r:4 A5 G#5 A5 F5 | r:4 B5 A#5 B5 G#5 |
        A5 A5 C#6 C#6 E6 E6 G6:2""", 106)
    xylophone.play(end - 1, "r:2 D6 A5 G5 E5 C#5 A4", 106)
    bassoon = score.voice(gm.BASSOON, volume=98, pan=48, hold=0.6)
    bassoon.play(tiptoe, """
        G3 A3 Bb3 G3 D3:2 r:2 | F3 G3 A3 F3 D3:2 r:2 | E3 F#3 G#3 E3 D4:2 r:2 |
        C#4:2 A3:2 G3:2 E3:2""", 92)

    riding = [*range(tiptoe), *range(charge, end)]
    guitar = score.voice(gm.NYLON_GUITAR, volume=66, pan=36, hold=0.8)
    guitar.accompany(riding, "1+2+3 2+3:.5 2+3:.5 " * 4, "F3", 66)
    strings = score.voice(gm.TREMOLO_STRINGS, volume=68, pan=80, reverb=70)
    strings.accompany(range(tiptoe, charge), "1+2+3:8", "D4", 62)
    tuba = score.voice(gm.TUBA, volume=88, reverb=25, hold=0.55)
    tuba.accompany(riding, "bass:2 fifth:2 bass:2 fifth:2", "A1", 80)
    tuba.accompany(range(tiptoe, charge), "bass:2 r:6", "A1", 80)
    timpani = score.voice(gm.TIMPANI, volume=120, reverb=60)
    timpani.accompany([*range(duel), duel, charge, charge + 4], "bass:3 bass:5", "F2", 88)
    timpani.repeat([charge - 1], "r:4" + " A2:.5" * 8, 72)

    drums = score.voice(gm.DRUM_KIT, volume=96, reverb=45)
    drums.repeat(range(duel, tiptoe), "tock tick:.5 tick:.5 " * 4, 56)
    drums.repeat(range(tiptoe, charge - 1), "r:6 castanets:.5 castanets:.5 castanets", 62)
    drums.repeat(range(charge, end), "kick snare:.5 snare:.5 snare:2 " * 2, 58)
    drums.repeat([charge], "cymbal:8", 66)
    return score
