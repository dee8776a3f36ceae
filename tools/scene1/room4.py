"""Level 4, room "main4": an office.

Views:
  main4   a desk with a notebook (zoom21), a box with a triangle on a shelf (zoom22), a small
          cabinet with a heart keyhole (zoom23), a blackboard (zoom24), a safe with a keypad
          and a square (zoom25), the exit door (its lock: zoom26), a window (zoom33), a
          painted plate on the wall (zoom34), a potted plant (zoom35).
  zoom21  the notebook: tap to turn its pages; page 3 reads "triangle 6 5 3".
  zoom22  the box, three-dial lock marked with a triangle; Key 14 (heart bow) inside.
  zoom23  the cabinet `self3` (heart keyhole): open, it shows "square 5 4 ? ?".
  zoom24  the blackboard: "square ? ? 2 3" (seeing it is the second keypad clue).
  zoom25  the keypad safe (square): 0..9, C clears, E enters; Key 15 (diamond bow) inside.
  zoom26  the door's lock plate `door4` with a diamond key outline.
  zoom33  the window, zoom34 the painted plate, zoom35 the plant: things to look at, nothing hidden.
"""

from svg import *  # noqa
from things import *  # noqa
import kinds
from kinds import V
import room1
from room3 import lock_plate3

WALL, TRIM = "#f0c6a8", "#d9a07c"


def book(p, st):
    b = rect(0, 0, 520, 340, "#2f6f73", p, rx=12)
    b += rect(16, 14, 244, 312, PAPER, p) + rect(260, 14, 244, 312, PAPER, p)
    b += line(260, 14, 260, 326, p, sw=3)
    page = {"p1": 1, "p2": 2, "p3": 3}.get(st)
    if page is None:
        return b
    # the page turns at its right edge: say so there
    b += text(138, 310, f"page {page} / 3", 16, fill="#6b5a3a")
    b += text(486, 310, "tap to turn ▶", 18, fill="#5b4a2a", anchor="end")
    if page == 1:
        lines = ["My notebook", "", "The box on the", "shelf has a", "triangle on it."]
        for i, s in enumerate(lines):
            b += text(38, 60 + i * 40, s, 24 if i else 28, anchor="start", weight="normal" if i else "bold")
        lines = ["The cabinet", "opens with the", "heart key.", "", "Turn the page..."]
        for i, s in enumerate(lines):
            b += text(282, 60 + i * 40, s, 24, anchor="start", weight="normal")
    elif page == 2:
        lines = ["The safe needs", "four digits.", "Half of them", "are on the", "blackboard."]
        for i, s in enumerate(lines):
            b += text(38, 60 + i * 40, s, 24, anchor="start", weight="normal")
        lines = ["Type them and", "press E.", "C clears.", "", "One more page..."]
        for i, s in enumerate(lines):
            b += text(282, 60 + i * 40, s, 24, anchor="start", weight="normal")
    else:
        b += emblem("triangle", 138, 90, 34, p)
        b += text(138, 200, "6 5 3", 58)
        b += text(382, 150, "for the", 24, weight="normal") + text(382, 190, "triangle box", 24, weight="normal")
    return b


def cabinet_heart(p, st):
    b = rect(0, 0, 320, 300, WOOD, p, rx=10)
    if st == "closed":
        b += rect(20, 20, 280, 260, WOOD_L, p, rx=6)
        b += group(keyhole_plate(Pen(p.k * 0.55), 90, 150, "heart"), 135, 108, 0.55)
        return b
    b += rect(20, 20, 280, 260, "#4a2a12", p, rx=4)
    b += path("M20 20 L-50 0 L-50 300 L20 280 Z", WOOD_L, p)
    if st == "clue":
        b += group(note(Pen(p.k * 0.62), 420, 240, "square", ["5", "4", "·", "·"]), 30, 76, 0.62)
    if st == "cluefar":
        b += group(far_note(Pen(p.k * 0.62), 420, 240, "square", ["5", "4", "·", "·"]), 30, 76, 0.62)
    return b


def blackboard(p, st):
    b = rect(0, 0, 560, 360, WOOD, p, rx=10) + rect(20, 20, 520, 320, "#2e4a3a", p, rx=4)
    b += rect(60, 340, 440, 16, WOOD_L, p)
    if st == "full":
        chalk = "#f4f1e8"
        b += emblem("square", 80, 78, 26, p, fill=chalk)
        for i, cch in enumerate(["?", "?", "2", "3"]):
            x = 130 + i * 100
            b += rect(x, 140, 80, 110, "none", p, rx=8, stroke=chalk, sw=3)
            b += text(x + 40, 228, cch, 70, fill=chalk if cch != "?" else "#a9c0b0")
            b += text(x + 40, 130, str(i + 1), 18, fill="#a9c0b0")
        # the note stands at the top, clear of the back button below the board
        b += text(330, 84, "the last two digits", 24, fill=chalk, weight="normal")
    elif st == "room":
        # Seen from across the room the chalk is a blur: the digits read only up close,
        # where looking at them counts as having seen the clue.
        chalk = "#c9d3c8"
        b += emblem("square", 80, 78, 26, p, fill=chalk)
        for i in range(4):
            x = 130 + i * 100
            b += rect(x, 140, 80, 110, "none", p, rx=8, stroke="#7f9a88", sw=3)
            # every place the same chalk smudge, the "?" as much as the digits
            b += far_mark(p, x + 40, 200, chalk, 1.4)
        b += path("M190 84 q40 -12 80 0 t80 0 t80 0", "none", p, stroke=chalk, sw=4)
    return b


def keypad_safe(p, st):
    b = rect(0, 0, 440, 420, METAL_D, p, rx=16)
    if st == "open":
        b += rect(20, 20, 400, 380, "#3a4048", p, rx=8)
        b += path("M20 20 L-50 -4 L-50 424 L20 400 Z", METAL, p)
        return b
    b += rect(20, 20, 400, 380, METAL, p, rx=10)
    b += emblem("square", 56, 56, 22, p)
    b += rect(100, 34, 240, 60, "#203028", p, rx=8)
    keys = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "C", "0", "E"]
    for i, kk in enumerate(keys):
        r, c = divmod(i, 3)
        x, y = 110 + c * 80, 110 + r * 72
        col = CREAM if kk not in "CE" else ("#f2b8a8" if kk == "C" else "#b8e0b0")
        b += push_button(p, x, y, 66, 56, col, rx=10) + text(x + 33, y + 41, kk, 30)
    return b


def window(p, st):
    b = rect(0, 0, 300, 260, WOOD_L, p, rx=6) + rect(16, 16, 268, 228, "#a8d0e6", p)
    b += path("M16 200 Q100 150 160 190 Q220 160 284 190 L284 244 L16 244 Z", GREEN, p)
    b += circle(80, 70, 24, "#fff3c4", p)
    b += line(150, 16, 150, 244, p, stroke=WOOD_L, sw=10) + line(16, 130, 284, 130, p, stroke=WOOD_L, sw=10)
    return b


def wall_plate(p, st):
    """A painted plate on the wall: something to look at, with no time or number on it that could
    pass for a clue."""
    b = circle(100, 100, 96, "#f7efe0", p) + circle(100, 100, 80, "none", p, stroke="#3f7cac", sw=4)
    b += circle(100, 100, 90, "none", p, stroke="#3f7cac", sw=2)
    import math
    for i in range(8):
        a = i * math.pi / 4
        cx, cy = 100 + 40 * math.cos(a), 100 + 40 * math.sin(a)
        b += ellipse(cx, cy, 16, 9, "#3f7cac", p, sw=2, extra=f'transform="rotate({i * 45} {cx:.1f} {cy:.1f})"')
    b += circle(100, 100, 16, BRASS, p) + circle(100, 100, 6, "#c8553d", p, stroke=None)
    return b


def plant(p, st):
    b = path("M40 200 L160 200 L140 300 L60 300 Z", "#c8553d", p)
    for dx, dy, rot in ((-40, -60, -30), (40, -60, 30), (0, -90, 0), (-60, -10, -60), (60, -10, 60)):
        b += f'<g transform="rotate({rot} 100 200)">' + ellipse(100, 120, 22, 70, GREEN, p) + "</g>"
    b += rect(30, 190, 140, 20, "#a8432f", p, rx=4)
    return b


def build(scene, views):
    W, H = V["w"], V["h"]
    p1 = Pen(1)
    FY = 420

    def room_wall(floor):
        return wall(p1, W, H, WALL, TRIM, floor)

    c = scene.clip("Symbol1copy9_186", 4)  # the notebook pages
    kinds.frames_pics(c, "room4", book, 1.1, 520, 340,
                      [((1, 1), "p1"), ((2, 2), "p2"), ((3, 3), "p3"), ((4, 4), "p1")])
    c.hit("mc", 0, 0, 572, 374)

    c = scene.clip("Symbol23copy3_187", 3)  # three-dial box (triangle)
    k = 1.3
    kinds.frames_pics(c, "room4", lambda p, s: room1.safe(p, s, "triangle"), k, 300, 240,
                      [((1, 1), "closed"), ((2, 3), "open")])
    for i in range(3):
        c.clip(f"N{i+1}", "s1Digit", 70 * k + i * 80 - 20, 110 * k - 43, span=(1, 1), mouseChildren=False)
    kinds.pt1_item(c, 14, 150 * k - 65, 120 * k - 65, 130, (3, 3))

    c = scene.clip("Symbol44_196", 3)  # self3
    k = 1.2
    kinds.frames_pics(c, "room4", cabinet_heart, k, 320, 300,
                      [((1, 1), "closed"), ((2, 2), "open"), ((3, 3), "clue")])
    c.hit("hit", 0, 0, 320 * k, 300 * k, span=(1, 1), hand=False)

    c = scene.clip("Symbol5copy9_201", 2)  # keypad safe
    k = 1.0
    kinds.frames_pics(c, "room4", keypad_safe, k, 440, 420, [((1, 1), "closed"), ((2, 2), "open")])
    keys = ["N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "C", "N0", "E"]
    for i, kk in enumerate(keys):
        r, cc = divmod(i, 3)
        c.hit(kk, 110 + cc * 80, 110 + r * 72, 66, 60, span=(1, 1))
    c.text("txt", 100, 38, 240, 54, 40, color="#9ff0a0", span=(1, 1))
    kinds.pt1_item(c, 15, 150, 140, 140, (2, 2))

    c = scene.clip("Symbol15copy5_265", 5)  # door4
    kinds.frames_pics(c, "room4", lambda p, s: lock_plate3(p, s, "diamond", 15), 1.3, 180, 300,
                      [((1, 1), "plain"), ((2, 2), "key"), ((3, 5), "turn")])
    c.hit("hit", 0, 0, 234, 390, span=(1, 1), hand=False)
    kinds.say_locked(scene, "room4", c, 4)

    dw, dh = 150, 300
    c = scene.clip("Symbol15copy2_180", 10)
    c.pic("room4/exit_frame.svg", dw + 32, dh + 16, group(door_frame(p1, dw, dh, WOOD), 16, 16), x=-16, y=-16)
    c.pic("room4/exit_leaf.svg", dw, dh, door_leaf(p1, dw, dh, "#a0522d", "diamond"), span=(1, 9),
          keys=[{"frame": 2, "scaleX": 1}, {"frame": 9, "scaleX": 0.12}])
    kinds.exit_leaf_open(c, "room4", dw, dh, "#a0522d", 10)
    c.hit("zoom26", 0, 0, dw, dh, span=(1, 1))
    c.hit("mc", 0, 0, dw, dh, span=(10, 10))

    v = views.view("main4")
    bg = room_wall(FY)
    bg += ceiling_lamp(p1, 290, 30, "#5b9a5b") + rug(p1, 200, 448, 300, 70, "#7b3f61", "#e0b23c")
    bg += rect(380, 190, 130, 16, WOOD, p1)  # the shelf under the box
    desk = rect(10, 330, 230, 20, WOOD_L, p1) + rect(20, 350, 20, 70, WOOD_D, p1) + rect(210, 350, 20, 70, WOOD_D, p1)
    bg += desk
    places = [("zoom21", book, "closed", 40, 290, 0.3, 520, 340),
              ("zoom22", lambda p, s: room1.safe(p, s, "triangle"), "closed", 390, 110, 0.27, 300, 240),
              ("zoom23", cabinet_heart, "closed", 250, 300, 0.38, 320, 300),
              ("zoom24", blackboard, "room", 160, 90, 0.36, 560, 360),
              ("zoom25", keypad_safe, "closed", 700, 300, 0.28, 440, 420),
              ("zoom33", window, "", 40, 80, 0.36, 300, 260),
              ("zoom34", wall_plate, "", 400, 10, 0.35, 200, 200),
              ("zoom35", plant, "", 710, 150, 0.45, 200, 300)]
    states = {"zoom22": "S1RoomBox4", "zoom23": "S1RoomCabinet4", "zoom25": "S1RoomSafe4"}
    # the keys inside once open, small, until taken (the things' own coordinates, size)
    inside = {"zoom22": ("S1RoomKey14", 14, 150 - 65 / 1.3, 120 - 65 / 1.3, 100),
              "zoom25": ("S1RoomKey15", 15, 150, 140, 140)}
    for name, fn, st, x, y, k, w, h in places:
        if name in states:
            # the heart cabinet seen open from the room: its note is too small to read there
            c = kinds.room_state(scene, v, "room4", states[name], fn, k, w, h, x, y, st,
                                 "cluefar" if name == "zoom23" else "open")
            if name in inside:
                icls, item, lx, ly, size = inside[name]
                kinds.room_item(scene, icls, item, size * k,
                                lambda n, icls, c=c, k=k, lx=lx, ly=ly: c.clip(n, icls, lx * k, ly * k,
                                                                               span=(2, 2)))
        else:
            bg += group(fn(Pen(k), st), x, y, k)
    v.bg("room4/main4.svg", bg)
    for name, fn, st, x, y, k, w, h in places:
        v.hot(name, x, y, max(w * k, 48), max(h * k, 48))
    v.place("door", "Symbol15copy2_180", 530, 120)

    v = views.zoom("zoom21", "main4")
    v.bg("room4/zoom21.svg", room_wall(None) + rect(0, 400, W, 140, WOOD_L, p1, stroke=None))
    v.place("pages", "Symbol1copy9_186", (W - 572) / 2, 74)

    v = views.zoom("zoom22", "main4")
    v.bg("room4/zoom22.svg", room_wall(None) + rect(0, 402, W, 30, WOOD, p1))
    v.place("box", "Symbol23copy3_187", (W - 390) / 2, 90)

    v = views.zoom("zoom23", "main4")
    v.bg("room4/zoom23.svg", room_wall(440))
    v.place("self3", "Symbol44_196", (W - 384) / 2, 70)

    v = views.zoom("zoom24", "main4")
    # the whole board between the shell's buttons and the back button
    v.bg("room4/zoom24.svg", room_wall(None) + group(blackboard(Pen(1.05), "full"), (W - 588) / 2, 70, 1.05))

    v = views.zoom("zoom25", "main4")
    v.bg("room4/zoom25.svg", room_wall(440))
    v.place("keypad", "Symbol5copy9_201", (W - 440) / 2, 20)

    v = views.zoom("zoom26", "main4")
    v.bg("room4/zoom26.svg", rect(0, 0, W, H, "#a0522d", p1, stroke=None)
         + rect(160, -10, W - 320, H + 20, "none", p1, sw=4))
    v.place("door4", "Symbol15copy5_265", (W - 234) / 2, 40)

    v = views.zoom("zoom33", "main4")
    v.bg("room4/zoom33.svg", room_wall(None) + group(window(Pen(1.5), ""), (W - 450) / 2, 50, 1.5))
    v = views.zoom("zoom34", "main4")
    v.bg("room4/zoom34.svg", room_wall(None) + group(wall_plate(Pen(1.9), ""), (W - 380) / 2, 50, 1.9))
    v = views.zoom("zoom35", "main4")
    v.bg("room4/zoom35.svg", room_wall(440) + group(plant(Pen(1.3), ""), (W - 260) / 2, 40, 1.3))
