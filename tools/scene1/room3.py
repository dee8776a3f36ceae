"""Level 3, room "main3": a living room with a television.

Views:
  main3   a key board with hooks (zoom14), a fuse box (zoom15), a radio on a side table
          (zoom16), the television on a cabinet (zoom17), a toolbox on the floor (zoom18),
          a screwed plate on the wall (zoom19), the exit door (its lock: zoom20).
  zoom14  the key board: Key 10 (clover bow) on a hook.
  zoom15  the fuse box `self1`: its cover has a clover keyhole; inside, the power lever:
          up = ON (first position), down = OFF (second position, `open5`).
  zoom16  the radio `radio`: its back is closed with a cable tie; the Cutter cuts it only
          with the power OFF, else a warning bubble shows; the Wire inside.
  zoom17  the television `tv`: no cable at first; with the Wire plugged in its button turns
          it on; with the power ON it shows the clue, a 3x3 grid with 3, 5, 7, 8 starred.
  zoom18  the toolbox: the Cutter and the Screw Driver.
  zoom19  the plate `plate` (four screws): under it the set lock, buttons 1..9 in a 3x3
          grid marked with a diamond like the clue; Key 13 (square bow) behind it.
  zoom20  the door's lock plate `door3` with a square key outline.
"""

from svg import *  # noqa
from things import *  # noqa
import kinds
from kinds import V
from room2 import hint_bubble

WALL, TRIM = "#d9e3c3", "#b9c99b"
SET = (3, 5, 7, 8)
# Key 10 on the key board, in the board's own coordinates (the close-up shows it at twice
# that, the room view at 0.42): its spot is KEY10_SIZE stage px in the close-up.
KEY10_AT = (167, 50)  # its bow on the third hook
KEY10_SIZE = 100 / 2


def keyboard(p, st):
    b = rect(0, 0, 300, 160, WOOD, p, rx=10) + rect(14, 14, 272, 132, "none", p, stroke=WOOD_D, sw=2)
    for i in range(4):
        b += rect(44 + i * 66, 50, 12, 30, METAL_D, p, rx=4)
    if st == "room":
        b += path("M70 60 Q40 100 60 150 L120 150 Q130 100 100 60 Z", BLUE, p)  # a scarf
    return b


def fusebox(p, st):
    b = rect(0, 0, 300, 360, METAL_D, p, rx=10)
    if st == "closed":
        b += rect(16, 16, 268, 328, METAL, p, rx=8)
        b += path("M150 60 L120 130 L150 130 L130 190 L185 110 L155 110 L175 60 Z", "#f5c542", p, sw=2)
        b += group(keyhole_plate(Pen(p.k * 0.5), 90, 150, "clover"), 128, 230, 0.5)
        return b
    b += rect(16, 16, 268, 328, "#3a4048", p, rx=6)
    b += path("M16 16 L-50 0 L-50 360 L16 344 Z", METAL, p)
    if st == "open":
        return b
    b += rect(60, 40, 180, 280, CREAM, p, rx=10)
    up = st == "on"
    # the word the lever stands at is lit: green ON, or red OFF
    b += rect(96, 58, 108, 40, "#5b9a5b" if up else "#e6dcc6", p, rx=8, sw=2)
    b += rect(96, 270, 108, 40, "#c8553d" if not up else "#e6dcc6", p, rx=8, sw=2)
    b += text(150, 90, "ON", 30, fill=CREAM if up else "#6b5a3a")
    b += text(150, 302, "OFF", 30, fill=CREAM if not up else "#6b5a3a")
    b += rect(136, 110, 28, 150, DARK, p, rx=12)
    y = 104 if up else 200
    b += rect(100, y, 100, 60, RED, p, rx=14) + line(116, y + 30, 184, y + 30, p, stroke=CREAM, sw=4)
    # the power lamp at the top of the box
    b += circle(150, 30, 10, "#7ee07e" if up else "#4a4f55", p, sw=2)
    if up:
        b += circle(150, 30, 20, "#7ee07e", p, stroke=None, extra='opacity="0.35"')
    return b


def radio(p, st):
    b = rect(0, 40, 400, 220, "#c98b4a", p, rx=24)
    b += line(300, 40, 360, -30, p, sw=5) + circle(360, -30, 8, METAL_D, p)
    if st == "closed":
        b += rect(30, 70, 340, 160, "#e3b27a", p, rx=14)
        for i in range(6):
            b += line(60, 95 + i * 22, 230, 95 + i * 22, p, stroke=WOOD_D, sw=3)
        b += circle(300, 120, 30, METAL_L, p) + circle(300, 190, 20, METAL_L, p)
        # the cable tie that keeps the back shut
        b += rect(180, 30, 22, 240, "#f0f0f0", p, rx=6) + rect(172, 140, 38, 26, "#dddddd", p, rx=4)
    else:
        b += rect(30, 70, 340, 160, "#4a3426", p, rx=14)
        b += rect(60, 100, 90, 60, GREEN, p, rx=4)
        for i in range(3):
            b += line(70, 114 + i * 16, 140, 114 + i * 16, p, stroke="#c9e0a8", sw=2)
        # the speaker
        b += circle(285, 155, 44, METAL_D, p) + circle(285, 155, 28, "#3a4048", p, sw=2)
        b += circle(285, 155, 10, METAL, p, sw=2)
        b += path("M30 70 L-40 50 L-40 250 L30 230 Z", "#e3b27a", p)
    return b


def tv(p, st):
    b = rect(40, 300, 380, 30, WOOD_D, p, rx=6)
    b += rect(0, 0, 460, 300, DARK, p, rx=22)
    scr = {"nocable": "#3d454f", "off": "#3d454f", "nopower": "#2f353d", "clue": "#fff6e0",
           "cluefar": "#fff6e0"}[st]
    b += rect(28, 26, 340, 248, scr, p, rx=14)
    b += circle(414, 70, 18, RED if st in ("nocable", "off") else GREEN, p)  # the power button
    b += text(414, 108, "POWER", 13, fill=CREAM)
    b += rect(396, 200, 36, 44, "#1c2026", p, rx=6)  # the socket
    if st == "nocable":
        b += text(414, 262, "▲", 16, fill=CREAM)
    else:
        b += group(item_pic(11, Pen(p.k * 1.3), 0, 0, 100), 386, 180, 1.3)
    if st == "nopower":
        # switched on, but the fuse box lever is down: a dead screen with a crossed-out bolt
        b += path("M190 80 L160 150 L190 150 L170 210 L230 130 L200 130 L220 80 Z", "#6b7480", p,
                  stroke="#8a939e", sw=3)
        b += line(150, 200, 250, 90, p, stroke="#c0392b", sw=10)
    if st == "cluefar":
        # from across the room: the grid with its diamond; which cells are marked, and their
        # numbers, are too small to make out
        b += emblem("diamond", 66, 64, 22, p)
        for i in range(9):
            r, c = divmod(i, 3)
            b += rect(118 + c * 64, 42 + r * 74, 58, 66, "#f1e6cf", p, rx=8, sw=2)
            b += line(134 + c * 64, 78 + r * 74, 160 + c * 64, 78 + r * 74, p, stroke="#c9b995", sw=4)
    if st == "clue":
        b += emblem("diamond", 66, 64, 22, p)
        for i in range(9):
            r, c = divmod(i, 3)
            x, y = 118 + c * 64, 42 + r * 74
            on = (i + 1) in SET
            b += rect(x, y, 58, 66, "#fffdf6" if on else "#e8dcc4", p, rx=8, sw=2)
            if on:
                b += poly(star_points(x + 29, y + 24, 13), BRASS, p, sw=1.5)
                b += text(x + 29, y + 60, str(i + 1), 20)
    return b


def tv_stand(p, x, y, w, h):
    """The low cabinet under the television: open shelves with a few books lying in them, so that
    nothing there looks like a drawer to open."""
    b = rect(x, y, w, h, WOOD, p)
    sx = w / 608
    b += rect(x + 12 * sx, y + 8 * sx, w - 24 * sx, h - 16 * sx, "#5b3518", p, sw=2)
    b += rect(x + w / 2 - 5 * sx, y + 8 * sx, 10 * sx, h - 16 * sx, WOOD, p, stroke=None)
    for i, (dx, c) in enumerate(((40, RED), (80, BLUE), (120, GREEN), (360, BRASS), (400, "#7b3f61"))):
        bh = (h - 16 * sx) * (0.8 - 0.1 * (i % 2))
        b += rect(x + dx * sx, y + h - 8 * sx - bh, 34 * sx, bh, c, p, rx=2, sw=1.5)
    return b


def toolbox(p, st):
    """An open tool tray, seen from a little above: its inside holds the tools."""
    b = rect(0, 60, 400, 160, RED, p, rx=10)
    b += rect(0, 60, 400, 30, "#a8432f", p, rx=6)
    b += path("M150 60 L150 20 L250 20 L250 60", "none", p, sw=14)
    b += path("M150 60 L150 20 L250 20 L250 60", "none", p, stroke=METAL_D, sw=8)
    b += rect(12.5, 90, 360, 100, "#4a2a12", p, rx=6)
    return b


# Where the close-up shows the tools in the tray (toolbox coordinates) and how large.
TOOLS_AT = {"cutter": (60, 75), "screwdriver": (247.5, 75)}
TOOL_SIZE = 75


def plate(p, st):
    if st == "screwed":
        b = rect(0, 0, 300, 300, METAL_L, p, rx=16)
        for x, y in ((30, 30), (270, 30), (30, 270), (270, 270)):
            b += circle(x, y, 14, METAL, p) + line(x - 9, y - 9, x + 9, y + 9, p, sw=3)
        b += emblem("diamond", 150, 150, 30, p, fill=METAL)
        return b
    b = rect(0, 0, 300, 300, "#3a4048", p, rx=16)
    if st == "lock":
        b += emblem("diamond", 28, 28, 16, p, fill=CREAM)
        for i in range(9):
            r, c = divmod(i, 3)
            b += rect(36 + c * 80, 36 + r * 80, 68, 68, CREAM, p, rx=10)
            b += text(70 + c * 80, 84 + r * 80, str(i + 1), 34)
    return b


def lock_plate3(p, st, shape="square", item=13):
    b = keyhole_plate(p, 180, 300, shape)
    if st == "key":
        b += group(item_pic(item, Pen(p.k * 1.44), 0, 0, 100), 40, 120, 1.44)
    elif st == "turn":
        b += '<g transform="rotate(90 90 174)">' + group(item_pic(item, Pen(p.k * 1.44), 0, 0, 100), 40, 120, 1.44) + "</g>"
    return b


def build(scene, views):
    W, H = V["w"], V["h"]
    p1 = Pen(1)
    FY = 420

    def room_wall(floor):
        return wall(p1, W, H, WALL, TRIM, floor)

    kinds.pickup_spot(scene, "Symbol3_165", 10, 100)
    kinds.pickup_spot(scene, "Symbol4_179", 6, 120)
    kinds.pickup_spot(scene, "Symbol5_177", 12, 120)

    c = scene.clip("Symbol5copy8_156", 4)  # self1, the fuse box
    k = 1.2
    kinds.frames_pics(c, "room3", fusebox, k, 300, 360,
                      [((1, 1), "closed"), ((2, 2), "open"), ((3, 3), "on"), ((4, 4), "off")])
    c.hit("hit", 0, 0, 300 * k, 360 * k, span=(1, 1), hand=False)
    c.hit("mc", 60 * k, 40 * k, 180 * k, 280 * k, span=(3, 3))
    c.hit("mc1", 60 * k, 40 * k, 180 * k, 280 * k, span=(4, 4))

    c = scene.clip("s1Hint3", 45)
    c.pic("room3/hint_radio.svg", 420, 120, hint_bubble(p1, ["Sparks! The power is on.", "Switch it OFF first."]),
          span=(2, 44), name="bubble", keys=[{"frame": 2, "alpha": 0}, {"frame": 6, "alpha": 1}, {"frame": 38, "alpha": 1},
                              {"frame": 44, "alpha": 0}])
    c = scene.clip("Symbol8copy6_167", 3)  # radio
    k = 1.2
    kinds.frames_pics(c, "room3", radio, k, 400, 280, [((1, 1), "closed"), ((2, 2), "cut"), ((3, 3), "open")])
    c.hit("hit", 0, 40 * k, 400 * k, 220 * k, span=(1, 1), hand=False)
    c.clip("txt1", "s1Hint3", 40, -80, span=(1, 1))
    kinds.pt1_item(c, 11, 150 * k - 60, 150 * k - 60, 120, (3, 3))

    c = scene.clip("Symbol28copy3_149", 4)  # tv
    k = 1.0
    kinds.frames_pics(c, "room3", tv, k, 460, 330,
                      [((1, 1), "nocable"), ((2, 2), "off"), ((3, 3), "nopower"), ((4, 4), "clue")])
    c.hit("hit", 0, 0, 460 * k, 300 * k, span=(1, 1), hand=False)
    c.hit("mc", 380 * k, 40 * k, 68 * k, 80 * k, span=(2, 2))
    # the standby light: lit while the fuse box gives power
    led = scene.clip("S1PowerLed3", 2)
    led.pic("room3/led_on.svg", 28, 28, circle(14, 14, 12, "#7ee07e", p1, stroke=None, extra='opacity="0.4"')
            + circle(14, 14, 6, "#7ee07e", p1, sw=2), span=(1, 1))
    led.pic("room3/led_off.svg", 28, 28, circle(14, 14, 6, "#4a4f55", p1, sw=2), span=(2, 2))
    c.clip("led", "S1PowerLed3", 400 * k, 140 * k)
    # Said over everything of the set, its standby light included.
    kinds.say_on(scene, "room3", c, "S1SayTv3Line", "Nothing happens: no cable in it.", 80, 200)

    c = scene.clip("Symbol4copy7_153", 3)  # plate with the set lock
    k = 1.2
    kinds.frames_pics(c, "room3", plate, k, 300, 300, [((1, 1), "screwed"), ((2, 2), "lock"), ((3, 3), "empty")])
    c.hit("hit", 0, 0, 300 * k, 300 * k, span=(1, 1), hand=False)
    for i in range(9):
        r, cc = divmod(i, 3)
        c.hit(f"N{i+1}", (36 + cc * 80) * k, (36 + r * 80) * k, 68 * k, 68 * k, span=(2, 2))
    kinds.pt1_item(c, 13, 150 * k - 70, 150 * k - 70, 140, (3, 3))

    c = scene.clip("Symbol3copy3_264", 5)  # door3
    kinds.frames_pics(c, "room3", lambda p, s: lock_plate3(p, s, "square", 13), 1.3, 180, 300,
                      [((1, 1), "plain"), ((2, 2), "key"), ((3, 5), "turn")])
    c.hit("hit", 0, 0, 234, 390, span=(1, 1), hand=False)
    kinds.say_locked(scene, "room3", c, 3)

    dw, dh = 150, 300
    c = scene.clip("Symbol3copy6_145", 5)
    c.pic("room3/exit_frame.svg", dw + 32, dh + 16, group(door_frame(p1, dw, dh, WOOD), 16, 16), x=-16, y=-16)
    c.pic("room3/exit_leaf.svg", dw, dh, door_leaf(p1, dw, dh, "#6d8a5a", "square"), span=(1, 4),
          keys=[{"frame": 2, "scaleX": 1}, {"frame": 4, "scaleX": 0.15}])
    kinds.exit_leaf_open(c, "room3", dw, dh, "#6d8a5a", 5)
    c.hit("zoom20", 0, 0, dw, dh, span=(1, 1))
    c.hit("mc", 0, 0, dw, dh, span=(5, 5))

    # views
    v = views.view("main3")
    bg = room_wall(FY)
    bg += ceiling_lamp(p1, 350, 60, "#e07a63") + rug(p1, 190, 446, 340, 72, "#5b9a5b", "#e9cfa0")
    bg += rect(20, 372, 170, 20, WOOD_L, p1) + rect(34, 392, 16, 28, WOOD_D, p1) + rect(160, 392, 16, 28, WOOD_D, p1)
    bg += tv_stand(p1, 250, 356, 200, 64)
    places = [("zoom14", keyboard, "room", 30, 110, 0.42, 300, 160),
              ("zoom15", fusebox, "closed", 190, 90, 0.3, 300, 360),
              ("zoom16", radio, "closed", 30, 270, 0.36, 400, 280),
              ("zoom17", tv, "nocable", 258, 224, 0.4, 460, 330),
              ("zoom18", toolbox, "closed", 660, 440, 0.34, 400, 220),
              ("zoom19", plate, "screwed", 680, 150, 0.34, 300, 300)]
    states = {"zoom16": ("S1RoomRadio3", "cut"), "zoom19": ("S1RoomPlate3", "lock"),
              "zoom15": ("S1RoomFusebox3", "on"), "zoom17": ("S1RoomTv3", "off")}
    for name, fn, st, x, y, k, w, h in places:
        if name not in states:
            bg += group(fn(Pen(k), st), x, y, k)
            continue
        cls, opened = states[name]
        c = kinds.room_state(scene, v, "room3", cls, fn, k, w, h, x, y, st, opened)
        # later states, each shown on the frame 2 of the one before (scenes/scene1/room_states.cpp)
        if name == "zoom15":  # the lever, once the cover is open
            kinds.room_state(scene, v, "room3", "S1RoomLever3", fn, k, w, h, 0, 0, "on", "off", into=c)
        if name == "zoom17":  # switched on; then the clue, or a dead screen while the power is off
            on = kinds.room_state(scene, v, "room3", "S1RoomTvOn3", fn, k, w, h, 0, 0, "off", "cluefar",
                                  into=c)
            kinds.room_state(scene, v, "room3", "S1RoomTvPower3", fn, k, w, h, 0, 0, "cluefar", "nopower",
                             into=on)
        if name == "zoom16":  # the Wire in the opened radio
            kinds.room_item(scene, "S1RoomWire3", 11, 100 * k,
                            lambda n, icls: c.clip(n, icls, 100 * k, 100 * k, span=(2, 2)))
        if name == "zoom19":  # the set lock solved: Key 13 behind it
            op = kinds.room_state(scene, v, "room3", "S1RoomPlateOpen3", fn, k, w, h, 0, 0, "lock", "empty",
                                  into=c)
            kinds.room_item(scene, "S1RoomKey13", 13, 140 / 1.2 * k,
                            lambda n, icls: op.clip(n, icls, (150 - 70 / 1.2) * k, (150 - 70 / 1.2) * k,
                                                    span=(2, 2)))
    # the ceiling lamp glows while the power is on
    glow = scene.clip("S1RoomLamp3", 2)
    glow.pic("room3/lamp_glow.svg", 160, 120,
             ellipse(80, 40, 76, 36, "#fff3a0", p1, stroke=None, extra='opacity="0.45"')
             + ellipse(80, 40, 22, 8, "#fffbe0", p1, stroke=None), span=(1, 1))
    v.place("s1RoomLamp3", "S1RoomLamp3", 350 - 80, 60 + 36 - 40)
    v.bg("room3/main3.svg", bg)
    # the tools in the tray, as in the close-up, until they are taken
    tx, ty, tk = 660, 440, 0.34
    for name, cls, item in (("cutter", "S1RoomCutter3", 6), ("screwdriver", "S1RoomDriver3", 12)):
        kinds.room_item(scene, cls, item, TOOL_SIZE * tk,
                        lambda n, icls, name=name: v.place(n, icls, tx + TOOLS_AT[name][0] * tk,
                                                           ty + TOOLS_AT[name][1] * tk))
    # Key 10 on its hook, as in the close-up, until it is taken
    kk = 0.42 * KEY10_SIZE / 100
    kinds.room_state(scene, v, "room3", "S1RoomKey3",
                     lambda p, st: item_pic(10, p, 0, 0, 100) if st == "key" else "", kk, 100, 100,
                     30 + KEY10_AT[0] * 0.42, 110 + KEY10_AT[1] * 0.42, "key", "taken", pad=10)
    for name, fn, st, x, y, k, w, h in places:
        v.hot(name, x, y, max(w * k, 48), max(h * k, 48))
    v.place("door", "Symbol3copy6_145", 490, 120)

    v = views.zoom("zoom14", "main3")
    v.bg("room3/zoom14.svg", room_wall(None) + group(keyboard(Pen(2), "room"), 124, 90, 2))
    v.place("key10", "Symbol3_165", 124 + KEY10_AT[0] * 2, 90 + KEY10_AT[1] * 2)
    kinds.say_spot(scene, v, "room3", "S1SayCloth3", "Only an old scarf.", 124 + 44 * 2, 90 + 64 * 2,
                   84 * 2, 86 * 2)

    v = views.zoom("zoom15", "main3")
    v.bg("room3/zoom15.svg", room_wall(None))
    v.place("self1", "Symbol5copy8_156", (W - 360) / 2 + 30, 20)

    v = views.zoom("zoom16", "main3")
    v.bg("room3/zoom16.svg", room_wall(430) + rect(100, 420, 648, 40, WOOD_L, p1))
    v.place("radio", "Symbol8copy6_167", (W - 480) / 2, 90)

    v = views.zoom("zoom17", "main3")
    # the cabinet under the television ends above the back button
    v.bg("room3/zoom17.svg", room_wall(430) + tv_stand(p1, 120, 390, 608, 56))
    v.place("tv", "Symbol28copy3_149", (W - 460) / 2 - 12, 60)

    v = views.zoom("zoom18", "main3")
    v.bg("room3/zoom18.svg", room_wall(300) + group(toolbox(Pen(1.6), "open"), 104, 60, 1.6))
    for name, cls in (("cutter", "Symbol4_179"), ("screwdriver", "Symbol5_177")):
        v.place(name, cls, 104 + TOOLS_AT[name][0] * 1.6, 60 + TOOLS_AT[name][1] * 1.6)

    v = views.zoom("zoom19", "main3")
    v.bg("room3/zoom19.svg", room_wall(None))
    v.place("plate", "Symbol4copy7_153", (W - 360) / 2, 50)

    v = views.zoom("zoom20", "main3")
    v.bg("room3/zoom20.svg", rect(0, 0, W, H, "#6d8a5a", p1, stroke=None)
         + rect(160, -10, W - 320, H + 20, "none", p1, sw=4))
    v.place("door3", "Symbol3copy3_264", (W - 234) / 2, 40)
