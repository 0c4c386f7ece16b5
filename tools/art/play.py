"""How each toy is played with.

Every function is named after its toy and returns one of four frames, showing the toy and whoever
plays with it, about the toy's own origin. Any character can be put on any toy; those that belong
to one may have a trick of their own.
"""

import cast
import svg
from cast import character

FRAMES = 4


def scene(toy, who, frame):
    """Draws a frame of `who` playing with `toy`, both given by name."""
    return globals()[toy](who, frame)


def _part(name, *placement, **attributes):
    return svg.use(f"toys.{name}", *placement, **attributes)


def _effect(name, *placement):
    return _part(f"effects.{name}", *placement)


def _aboard(who, x, y, **pose):
    """A character on or in a toy, and so without a shadow of its own."""
    return character(who, x, y, shadow=False, **pose)


def _handling(who, x, y, things, left=None, right=None, **pose):
    """A character with its hands on things. Things and hands are measured from the toy's origin."""
    hands = [hand and (hand[0] - x, hand[1] - y) for hand in (left, right)]
    return character(who, x, y, hands=hands, holding=svg.place(things, -x, -y), **pose)


def cushion(who, frame):
    breath = (0.1, 0.05, 0, 0.05)[frame]
    picture = _part("cushion.back") + _aboard(who, 0, -14, face="sleepy", squash=breath, arms=None)
    if who == "sleepyhead":
        picture += _part("cushion.blanket", 0, 1 - (0, 1, 2, 1)[frame])
        picture += _effect("bubble", 2, -33, (0.4, 0.7, 1, 0.7)[frame], 14)
    snores = ((-38, -62, 0.8), (-46, -77, 1.1), (-40, -95, 1.4))
    return picture + "".join(_effect("snore", *snore) for snore in snores[:frame])


def drum(who, frame):
    beat = (-1, 0, 1, 0)[frame]
    left, right = (-37, -58 if beat < 0 else -70), (37, -58 if beat > 0 else -70)
    things = (
        _part("drum.back")
        + _part("drum.stick", *left, rotate=30 if beat < 0 else -104)
        + _part("drum.stick", *right, rotate=150 if beat > 0 else -76)
    )
    face = ("laughing" if who == "acorn" else "happy") if beat else "excited"
    y = -40 if beat else -45
    picture = _handling(who, 0, y, things, left, right, face=face, facing=beat, shadow=False)
    return picture + (_effect("note" if beat < 0 else "notes", beat * 49, -90) if beat else "")


def books(who, frame):
    pile = _part("books.back")
    if who == "wizard":
        x, y, tilt = ((-36, -62, -16), (-34, -94, -8), (36, -100, 10), (37, -66, 18))[frame]
        face = ("determined", "curious", "sparkling", "happy")[frame]
        wizard = _aboard(who, 0, -43, face=face, arms=("out", "up")[frame in (1, 2)], facing=x / 36)
        sparkles = _effect("sparkle", -x * 1.3, y - 12) + _effect("sparkle", x * 1.4, y + 24, 0.7)
        return pile + wizard + _part("books.open", x, y, 0.85, tilt) + sparkles
    book = _part("books.open", 0, -48)
    if frame in (1, 2):
        book += _part("books.page", 0, -48, flip=frame == 2)
    face = ("curious", "calm", "curious", "sparkling")[frame]
    pose = {"face": face, "facing": (-0.6, 0.6, -0.3, 0)[frame], "shadow": False}
    reader = _handling(who, 0, -43, book, (-24, -52), (24, -52), **pose)
    aha = _effect("idea" if who == "professor" else "sparkle", -44, -104) if frame == 3 else ""
    return pile + reader + aha


def kitchen(who, frame):
    pan_y, tilt = ((-58, 0), (-68, -16), (-63, -6), (-58, 3))[frame]
    height, spin = ((-64, 0), (-96, -50), (-124, -150), (-80, -200))[frame]
    things = _part("kitchen.front") + _part("kitchen.pan", 33, pan_y, rotate=tilt)
    face = ("content", "determined", "surprised", "happy")[frame]
    hand = (9, pan_y - 4 - tilt / 2)
    cook = _handling(who, -22, -40, things, right=hand, face=face, facing=1, shadow=False)
    return _part("kitchen.back") + cook + _part("kitchen.pancake", 30, height, rotate=spin)


def mirror(who, frame):
    if who == "ribbon":
        faces, arms = ("smile", "blush", "content", "love"), ("down", "cheeks", "out", "up")
    elif who == "king":
        faces, arms = ("smile", "determined", "smug", "sparkling"), ("down", "wave", "hold", "out")
    else:
        faces, arms = ("curious", "surprised", "blush", "happy"), ("down", "out", "cheeks", "up")
    sign = "heart" if who == "ribbon" else "sparkle"
    pose = {"face": faces[frame], "arms": arms[frame], "facing": 1, "lean": (0, 4, -2, 2)[frame]}
    if who == "poyorin" and frame:
        pose["holding"] = _part("mirror.bow", -14, -53, 1, -24)
    reflection = character(who, 25, -50, 0.62, flip=True, shadow=False, **pose)
    glass = svg.clip(svg.place(reflection, opacity=0.85), "toys.mirror.glass")
    signs = _effect(sign, -44, -78 - frame * 8, 0.4 + frame * 0.25) if frame > 1 else ""
    return cast.toy("mirror", inside=glass) + character(who, -18, 6, 0.92, **pose) + signs


def blocks(who, frame):
    tower = ("blue", "red", "yellow", "roof")[: frame + 1]
    stack = "".join(_part(f"blocks.{name}", 40, 2 - 25 * row) for row, name in enumerate(tower))
    ground = _part("blocks.back")
    if frame == 3 and who == "poyorin":
        fall = (("blue", 40, 2, 0), ("red", 40, -27, 16), ("yellow", 36, -60, -28),
                ("roof", 36, -98, 40))
        stack = "".join(_part(f"blocks.{name}", x, y, 1, turn) for name, x, y, turn in fall)
        return ground + stack + _aboard(who, -20, 2, face="shocked", arms="up", facing=1)
    if frame == 3:
        proud = _aboard(who, -20, 2, face="happy", arms="up", lift=5)
        return ground + stack + proud + _effect("sparkle", 50, -108)
    if who == "builder":
        hand = (17, (-28, -40, -34)[frame])
        tool = _part("blocks.hammer", *hand, rotate=(-30, -88, -48)[frame])
    else:
        hand = (15, -26 - 9 * frame)
        tool = _part(f"blocks.{('red', 'yellow', 'roof')[frame]}", 28, hand[1] - 2, 1, -14)
        tool = svg.place(tool, 3 * frame, -14 * frame)
    face = "smile" if who == "robot" else "determined"
    worker = _handling(who, -20, 2, tool, right=hand, face=face, facing=1, shadow=False)
    return ground + stack + worker


def yarn(who, frame):
    x, y = ((-42, -66), (-14, -116), (42, -68), (16, -118))[frame]
    face = ("laughing", "excited", "happy", "sparkling")[frame]
    arms = ("swingLeft", "up", "swingRight", "up")[frame]
    pose = {"facing": x / 42, "lean": x / 8, "squash": -0.06 * (frame % 2)}
    player = _aboard(who, 0, -16, face=face, arms=arms, **pose)
    thread = svg.element("path", d=f"M-30-28Q{x - 24} {y / 2} {x} {y}", stroke="#f2748f",
                         stroke_width=2.4)
    ball = _part("yarn.pink", x, y, 0.9, frame * 70)
    return _part("yarn.back") + thread + player + _part("yarn.front") + ball


def flowers(who, frame):
    if who == "bee":
        x, y, lean = ((-46, -72, -10), (-10, -104, 8), (42, -72, 12), (6, -98, -8))[frame]
        face = "excited" if frame % 2 else "eating"
        bee = _aboard(who, x, y, face=face, arms="out" if frame % 2 else "hold", lean=lean)
        return cast.toy("flowers") + bee + _effect("sparkle", -x * 1.3, -104, 0.8)
    growth = (0.7, 0.82, 0.95, 1.1)[frame]
    bed = (("sunflower", 44, -28), ("bluebell", 24, -22), ("daisy", 68, -20), ("tulip", 48, -13))
    plants = "".join(_part(f"flowers.{name}", x, y, growth) for name, x, y in bed)
    can = _part("flowers.can", -24, -66, rotate=(-14, 8, 18, -6)[frame])
    face = ("smile", "content", "singing", "sparkling")[frame]
    gardener = _handling(who, -56, -24, can, right=(-24, -60), face=face, facing=1, shadow=False)
    drops = ((), ((24, -66), (34, -70)), ((16, -42), (26, -50), (36, -56)), ())[frame]
    water = "".join(_effect("drop", x, y, 0.8, -25) for x, y in drops)
    bloom = _effect("sparkle", 78, -112) + _effect("sparkle", 14, -100, 0.7) if frame == 3 else ""
    return _part("flowers.back") + plants + gardener + _part("flowers.front") + water + bloom


def swing(who, frame):
    angle = (17, 0, -17, 0)[frame]
    face = "laughing" if angle else "excited"
    rider = _aboard(who, 0, 127, face=face, facing=(-1, 1, 1, -1)[frame],
                    hands=((-36, -30), (36, -30)))
    seat = svg.place(_part("swing.seat") + rider, 0, -163, rotate=angle)
    return _part("swing.back") + svg.shadow(-angle * 2.4, 0, 34) + seat


def pool(who, frame):
    duck = _part("pool.duck", 58, -38 - 2 * (frame % 2), 0.9, (0, 10, -10, 4)[frame])
    if who == "penguin":
        x, lean = ((-26, -6), (-10, 3), (4, 7), (-10, -3))[frame]
        face = "happy" if frame % 2 else "content"
        bather = _aboard(who, x, -28, face=face, arms=("swingLeft", "swingRight")[frame % 2],
                         lean=lean, holding=_part("pool.ring", 0, -5))
    else:
        leap = 62 if who == "frog" else 26
        lift, squash = ((0, 0.1), (leap * 0.7, -0.1), (leap, 0), (-2, 0.06))[frame]
        face = ("content", "excited", "happy", "laughing")[frame]
        bather = _aboard(who, -6, -24, face=face, arms=("down", "up", "out", "up")[frame],
                         lift=lift, squash=squash)
        bather += _part("pool.water", -6, -30) if lift <= 0 else _effect("drop", -56, -40 - lift)
        if frame == 3:
            bather += _part("pool.splash", -6, -34)
            bather += _effect("drop", -66, -74, 1, -40) + _effect("drop", 54, -78, 1, 40)
    return _part("pool.back") + duck + bather + _part("pool.front")


def sandbox(who, frame):
    if who == "mole":
        x, size = ((-40, 0), (-40, 1), (36, 0), (36, 1))[frame]
        if size:
            digger = _aboard(who, x, -28, face="happy", arms="up", squash=-0.08)
        else:
            sunk = _aboard(who, 0, 30, arms=None)
            digger = svg.place(svg.clip(sunk, "toys.sandbox.surface"), x, -30)
        spray = _part("sandbox.sand", x - 42, -56 - 22 * size) + _part("sandbox.sand", x + 40, -62)
        inside = _part("sandbox.heap", -x, -32, 0.6) + digger + _part("sandbox.heap", x, -28, 1.1)
        inside += spray
    else:
        hand = (-6, (-48, -58, -48, -62)[frame])
        spade = _part("sandbox.spade", *hand, rotate=(34, -34, 24, -70)[frame])
        work = _part("sandbox.heap", 42, -30, (0.6, 0.8 + frame * 0.8))
        if frame > 1:
            work = _part("sandbox.castle", 44, -28, 0.7 if frame == 2 else 1)
        face = ("determined", "straining", "determined", "sparkling")[frame]
        inside = work + _handling(who, -40, -28, spade, right=hand, face=face, facing=1)
        inside += ("", _part("sandbox.sand", 34, -80), "", _effect("sparkle", 72, -92))[frame]
    return _part("sandbox.back") + inside + _part("sandbox.front")


def slide(who, frame):
    x, y, pose = (
        (-60, -26, {"face": "determined", "arms": "up", "step": 1, "facing": 1}),
        (-50, -94, {"face": "excited", "arms": "wave", "facing": 1}),
        (17, -58, {"face": "laughing", "arms": "up", "lean": 24, "facing": 1}),
        (55, -23, {"face": "happy", "arms": "out", "squash": 0.1, "lean": 4}),
    )[frame]
    rider = _aboard(who, x, y, scale=0.92, **pose)
    wind = _effect("whoosh", -8, -120, 1, 40) if frame == 2 else ""
    return cast.toy("slide") + wind + rider


def trampoline(who, frame):
    lift, squash = ((0, 0.2), (42, -0.12), (64, 0), (36, -0.05))[frame]
    face = ("straining", "excited", "laughing", "happy")[frame]
    spin = {"ninja": (0, 70, 180, 290), "sheep": (0, -12, 0, 12)}.get(who, (0,) * FRAMES)[frame]
    if who == "sheep":
        face = ("content", "calm", "sleepy", "calm")[frame]
    jumper = _aboard(who, 0, 32, face=face, arms=("down", "up", "out", "up")[frame], squash=squash)
    mat = svg.shadow(0, -40, 36 - lift / 4) if lift else _part("trampoline.dip")
    sign = "snore" if who == "sheep" else "sparkle"
    signs = _effect(sign, 56, -156, 1.2) + _effect(sign, -56, -132, 0.8) if frame == 2 else ""
    return _part("trampoline.back") + mat + svg.place(jumper, 0, -66 - lift, rotate=spin) + signs


def easel(who, frame):
    layers = ("sky", "hills", "sun")[:frame]
    canvas = _part("easel.back") + "".join(_part(f"easel.{layer}") for layer in layers)
    stool = _part("easel.stool")
    if frame == 3:
        artist = _aboard(who, -44, -36, face="sparkling", arms="up")
        return canvas + stool + artist + _effect("sparkle", 90, -138)
    hand, angle = (((-2, -76), -52), ((0, -62), -16), ((4, -72), -36))[frame]
    tools = _part("easel.palette", -72, -50) + _part("easel.brush", *hand, rotate=angle)
    face = ("smile", "singing", "determined")[frame]
    artist = _handling(who, -36, -36, tools, right=hand, face=face, facing=1, shadow=False)
    return canvas + stool + artist


def campfire(who, frame):
    size = (0.4, 0.4, 1.1, 1.3)[frame] if who == "dragon" else (1, 0.9, 1.05, 0.92)[frame]
    fire = _part("campfire.flame", 46, -14, size, flip=frame % 2 == 1) + _part("campfire.front")
    if who == "dragon":
        face = ("smile", "straining", "shouting", "happy")[frame]
        camper = _aboard(who, -50, -24, face=face, facing=1, lean=(0, -8, 8, 0)[frame],
                         arms="up" if frame == 3 else "down", squash=(0, -0.08, 0.05, 0)[frame])
        camper += _part("campfire.breath", -36, -47, 1.25, 6) if frame == 2 else ""
    else:
        angle = (-26, -20, -28, -76)[frame]
        snack = _part("campfire.skewer") + (_part("campfire.toasted") if frame > 1 else "")
        face = ("calm", "content", "curious", "sparkling")[frame]
        skewer = svg.place(snack, -16, -46, rotate=angle)
        camper = _handling(who, -50, -24, skewer, right=(-16, -46), face=face, facing=1,
                           shadow=False)
    ember = _effect("sparkle", (58, 38, 62, 70)[frame], -84 - frame * 7, 0.6)
    return _part("campfire.back") + fire + camper + ember


def kite(who, frame):
    x, y, tilt = ((44, -124, 14), (56, -140, 26), (46, -152, 8), (34, -138, -6))[frame]
    knot = (-28, -22) if who == "cloud" else (12, -30 - 4 * (frame % 2))
    string = svg.element("path", d=f"M{knot[0]} {knot[1]}Q{x - 8} -60 {x} {y}", stroke_width=1.6)
    flying = _part("kite.back") + string + _part("kite.kite", x, y, rotate=tilt)
    if who == "cloud":
        blowing = frame in (1, 2)
        cloud = _aboard(who, -54, -84 - 4 * (frame % 3), face="singing" if blowing else "content",
                        facing=1, squash=0.06 if blowing else -0.04)
        return flying + cloud + (_effect("whoosh", frame * 8, -116, 1, -18) if blowing else "")
    face = ("excited", "laughing", "sparkling", "happy")[frame]
    return flying + _handling(who, -26, 6, _part("kite.reel", *knot), right=knot, face=face,
                              facing=1, step=(0, -1, 0, 1)[frame])


def ship(who, frame):
    if who == "pirate" and frame < 3:
        glass = _part("ship.spyglass", -32, -77, rotate=8, flip=True)
        sailor = _handling(who, -18, -46, glass, left=(-50, -68), facing=-0.5, shadow=False)
        rail = ""
    else:
        steering = who == "octopus"
        sailor = _aboard(who, -18, -46, face="happy" if frame % 2 else "excited",
                         arms=("swingLeft", "swingRight")[frame % 2] if steering else "up")
        rail = _part("ship.wheel", -18, -50, rotate=frame * 22.5) if steering else ""
    vessel = _part("ship.rigging") + sailor + _part("ship.hull") + rail
    rocked = svg.place(vessel, 0, -2 * (frame % 2), rotate=(-5, 0, 5, 0)[frame])
    return _part("ship.back") + rocked + _part("ship.front", (4, 0, -4, 0)[frame])


def telescope(who, frame):
    sight = {"astronaut": "planet", "ghost": "moon"}.get(who, "comet")
    sky = _part(f"telescope.{sight}", 48, -152, (0, 0.6, 1, 1.15)[frame]) if frame else ""
    sky += _effect("sparkle", (84, 8, 86, 12)[frame], (-140, -150, -168, -136)[frame], 0.7)
    face = ("curious", "determined", "surprised", "love" if who == "ghost" else "sparkling")[frame]
    joy = {"astronaut": 44, "ghost": 30}.get(who, 14)
    pose = {"lift": joy, "arms": "up", "lean": -8} if frame == 3 else {"lean": 2 * frame}
    peeking = cast.landmark(who, "eyes")[1] + 42
    box = _part("telescope.step", -44, 0, (1, peeking / 14)) if peeking > 8 else ""
    watcher = character(who, -44, -peeking if box else 0, face=face, facing=1, shadow=not box,
                        **pose)
    return _part("telescope.back") + box + watcher + _part("telescope.front") + sky


def igloo(who, frame):
    if who == "snowman":
        arc = ((-42, -38), (-36, -84), (-12, -108), (18, -106), (38, -80), (42, -36))
        balls = "".join(_part("igloo.snowball", *point) for point in arc[frame % 2 :: 2])
        player = character(who, 0, 10, face="happy" if frame < 2 else "content", lean=frame - 1.5,
                           arms=("swingLeft", "swingRight")[frame % 2]) + balls
    elif frame < 2:
        peeking = _aboard(who, (38, 16)[frame], 4, scale=0.85, face="curious", lean=-16, facing=-1)
        player = svg.clip(peeking, "toys.igloo.doorway")
    else:
        player = character(who, 0, 10, face=("laughing", "happy")[frame - 2], arms="up",
                           lift=(12, 0)[frame - 2], squash=(-0.08, 0.08)[frame - 2])
    return _part("igloo.back") + _part("igloo.front") + player


def stage(who, frame):
    side = (-1, 0, 1, 0)[frame]
    lights = _part("stage.beam", 0, -150, rotate=-side * 9)
    pose = {"face": "singing" if side else "sparkling", "lean": side * 10, "facing": side}
    if who == "star":
        singer = character(who, side * 14, -26, lift=0 if side else 22, flip=frame == 3, **pose)
    else:
        singer = character(who, side * 16, -26, lift=0 if side else 8, arms="wave",
                           hands=((-18, -12), None), holding=_part("stage.microphone", -16, -12),
                           **pose)
    if side:
        signs = _effect("note", -side * 44, -104, 1.2) + _effect("notes", side * 60, -122, 1.1)
    else:
        signs = _effect("sparkle", -50, -110, 1.2) + _effect("sparkle", 52, -96, 1.2)
    return _part("stage.back") + lights + singer + signs
