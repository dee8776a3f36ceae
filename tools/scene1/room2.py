"""Level 2, room "main2": a cellar library lit by candles.

Views:
  main2   bookshelf (zoom8), a chest with four shape buttons (zoom9), a table with a candle
          (zoom10), a dark niche in the wall (zoom11), the exit door with rust and a chain
          (its lock: zoom13), a strongbox with six dials and a star (zoom12).
  zoom8   the bookshelf: the Lighter on a shelf; a small cupboard (toggle `open2`) with
          "star 4 2 ? ? ? ?".
  zoom9   the chest: sequence lock, buttons 1 circle, 2 triangle, 3 square, 4 star; the Oil
          Pump inside.
  zoom10  the table: `candle`, lit by the Lighter and then taken; its drawer (toggle `open3`)
          holds "star ? ? 3 1 ? ?".
  zoom11  the niche `self`: too dark to read; the Candle set in it lights the button
          sequence 2 4 2 3 2 4 2 (as shapes and digits).
  zoom12  the strongbox: six dials, each with a + button below (step buttons); a wall box
          beside it (toggle `open4`) with "star ? ? ? ? 2 3"; the Cutter inside.
  zoom13  the door lock `door2`: rusted bolt (Oil Pump), then the chain (Cutter); a hint
          bubble when something else is tried first.
"""

from svg import *  # noqa
from things import *  # noqa
import kinds
from kinds import V

WALL, TRIM = "#e3c49a", "#c9a070"
DOOR2 = "#7a4a2a"
SHELF_K = 0.78  # the bookshelf's scale in its close-up
LIGHTER_AT = (240, 312)  # the Lighter on the bookshelf (its own coordinates)  # the exit door's leaf, in the room and in its lock's close-up
# the strongbox code's three notes
CELLS_A = ["4", "2", "·", "·", "·", "·"]
CELLS_B = ["·", "·", "3", "1", "·", "·"]
CELLS_C = ["·", "·", "·", "·", "2", "3"]
# the strongbox in the room, and its wall box beside it (the strongbox's coordinates, as the
# close-up places both)
BOX2_X, BOX2_K = 628, 0.26
WALLBOX_AT = (570, 60)
SEQ = [("circle", "1"), ("triangle", "2"), ("square", "3"), ("star", "4")]


def bookshelf(p, st):
    b = rect(0, 0, 400, 560, WOOD_D, p, rx=6)
    for i, y in enumerate((20, 150, 280)):
        b += rect(18, y, 364, 112, "#5b3518", p)
        b += rect(18, y + 112, 364, 16, WOOD, p)
        for j in range(6 if i != 1 else 3):
            c = (RED, BLUE, GREEN, "#7b3f61", BRASS, "#e07a63")[(i + j) % 6]
            hh = 80 + (j * 7 + i * 13) % 28
            b += rect(28 + j * 34 + (i == 1) * 180, y + 112 - hh, 30, hh, c, p, rx=2, sw=2)
    b += rect(18, 410, 364, 130, WOOD, p)
    if st in ("room", "roomopen"):
        b += cupboard(p, "closed" if st == "room" else "far", off=(60, 420))
    return b


def cupboard(p, st, off=(0, 0), emb_cells=None):
    ox, oy = off
    if st == "closed":
        return (rect(ox, oy, 280, 110, WOOD_L, p, rx=4) + rect(ox + 20, oy + 14, 240, 82, "none", p, sw=2)
                + circle(ox + 250, oy + 55, 9, BRASS, p))
    b = rect(ox, oy, 280, 110, "#4a2a12", p, rx=4)
    if st == "far":
        b += group(far_note(Pen(p.k * 0.62), 420, 200, "star", emb_cells or CELLS_A), ox + 10, oy - 7, 0.62)
    else:
        b += group(note(Pen(p.k * 0.62), 420, 200, "star", emb_cells), ox + 10, oy - 7, 0.62)
    b += path(f"M{ox} {oy} L{ox-60} {oy-14} L{ox-60} {oy+124} L{ox} {oy+110} Z", WOOD_L, p)
    return b


def cover_a(p, st):
    return cupboard(p, st, emb_cells=CELLS_A)


def cover_b(p, st):
    if st == "closed":
        return rect(0, 0, 240, 70, WOOD_L, p, rx=4) + rect(80, 28, 80, 16, WOOD_D, p, rx=8)
    b = rect(-10, 0, 260, 150, "#4a2a12", p, rx=4)
    if st == "far":
        b += group(far_note(Pen(p.k * 0.58), 420, 200, "star", CELLS_B), -2, 0, 0.58)
    else:
        b += group(note(Pen(p.k * 0.58), 420, 200, "star", CELLS_B), -2, 0, 0.58)
    b += rect(-10, 110, 260, 70, WOOD_L, p, rx=4) + rect(80, 138, 80, 16, WOOD_D, p, rx=8)
    return b


def cover_c(p, st):
    if st == "closed":
        return (rect(0, 0, 240, 130, METAL, p, rx=8) + rect(14, 14, 212, 102, "none", p, sw=2)
                + rect(200, 50, 14, 30, METAL_D, p, rx=5))
    b = rect(0, 0, 240, 130, "#3a4048", p, rx=8)
    if st == "far":
        b += group(far_note(Pen(p.k * 0.56), 420, 200, "star", CELLS_C), 2, 9, 0.56)
    else:
        b += group(note(Pen(p.k * 0.56), 420, 200, "star", CELLS_C), 2, 9, 0.56)
    b += path("M0 0 L-50 -12 L-50 142 L0 130 Z", METAL_L, p)
    return b


def table(p, st):
    b = rect(0, 120, 400, 26, WOOD_L, p, rx=6)
    b += rect(20, 146, 360, 90, WOOD, p)
    b += rect(30, 236, 28, 120, WOOD_D, p) + rect(342, 236, 28, 120, WOOD_D, p)
    if st in ("room", "roomnocandle", "roomopen"):
        if st == "room":
            b += group(candle_holder(p, "unlit"), 140, -60)
        b += group(cover_b(p, "far" if st == "roomopen" else "closed"), 80, 156)
    return b


def candle_holder(p, st, holder=True):
    """The brass holder with the candle in it; `holder` False: the candle alone, as it stands
    in the niche once taken out of it (the holder stays on the table)."""
    b = ""
    if holder:
        b += ellipse(60, 176, 60, 14, BRASS, p) + rect(50, 110, 20, 66, BRASS, p)
        b += ellipse(60, 110, 36, 10, BRASS, p)
    else:
        b += ellipse(60, 110, 26, 6, CREAM, p, sw=2)  # a drop of wax it stands in
    # the candle as the Candle item draws it (its place in the holder's frame 3), so that it is
    # one candle on the table, in the bar and in the niche
    if st in ("unlit", "lit"):
        b += rect(42.5, 47.5, 35, 62.5, CREAM, p, rx=5) + path("M42.5 57.5 Q50 65 52.5 57.5", "none", p, sw=2)
        b += line(60, 47.5, 60, 35, p, sw=3)
    if st == "lit":
        b += path("M60 35 Q47.5 20 60 2.5 Q72.5 20 60 35 Z", "#f5a623", p, sw=2)
        b += path("M60 32 Q55 22 60 12 Q65 22 60 32 Z", "#fde68a", p, stroke=None)
        b += circle(60, 20, 50, "#fde68a", p, stroke=None, extra='opacity="0.25"')
    return b


# The candle on the table, drawn at this part of the table's scale, so that it is as large there
# as where it stands in the niche.
CANDLE_ON_TABLE = 2 / 3
CANDLE_AT = (200 - 60 * CANDLE_ON_TABLE, 120 - 176 * CANDLE_ON_TABLE)  # table coordinates


def niche(p, st):
    b = path("M0 260 L0 100 Q0 0 150 0 Q300 0 300 100 L300 260 Z", WOOD_D, p)
    lit = st in ("lit", "litfar")
    inside = "#2b1d14" if not lit else "#7a5430"
    b += path("M20 260 L20 104 Q20 20 150 20 Q280 20 280 104 L280 260 Z", inside, p)
    b += rect(-10, 250, 320, 20, WOOD, p)
    if st == "litfar":
        # from across the room: something is written at the back, too small to make out
        b += circle(150, 150, 120, "#fde68a", p, stroke=None, extra='opacity="0.25"')
        b += group(candle_holder(Pen(p.k * 0.6), "lit", holder=False), 124, 250 - 112 * 0.6, 0.6)
        # a row of seven marks with a digit under each, too small to make out from here
        for i in range(7):
            x = 42 + i * 36
            b += circle(x, 70, 9, CREAM, p, stroke=None, extra='opacity="0.8"')
            b += rect(x - 5, 100, 10, 14, CREAM, p, rx=4, stroke=None, extra='opacity="0.7"')
        return b
    if st == "lit":
        b += circle(150, 150, 120, "#fde68a", p, stroke=None, extra='opacity="0.25"')
        b += group(candle_holder(Pen(p.k * 0.6), "lit", holder=False), 124, 250 - 112 * 0.6, 0.6)
        # the sequence, written on the back of the niche: shapes and digits, left to right
        for i, n in enumerate((2, 4, 2, 3, 2, 4, 2)):
            x = 42 + i * 36
            b += emblem(SEQ[n - 1][0], x, 70, 13, p, fill=CREAM)
            b += text(x, 112, str(n), 22, fill=CREAM)
        b += text(150, 40, "→ → →", 16, fill=CREAM)
    return b


def seq_chest(p, st):
    b = rect(0, 80, 400, 180, WOOD, p, rx=10)
    if st == "open":
        b += path("M10 80 L40 -40 L360 -40 L390 80 Z", WOOD_D, p)
        b += rect(20, 80, 360, 40, "#4a2a12", p)
    else:
        b += path("M0 80 L0 40 Q200 -10 400 40 L400 80 Z", WOOD_L, p) + line(0, 80, 400, 80, p, sw=4)
        b += emblem("circle", 200, 40, 14, p, fill=BRASS)
        for i, (shape, d) in enumerate(SEQ):
            x = 70 + i * 88
            b += push_button(p, x - 38, 130, 76, 90)
            b += emblem(shape, x, 162, 20, p)
            b += text(x, 214, d, 26)
    return b


def strongbox(p, st):
    b = rect(0, 0, 520, 340, METAL_D, p, rx=14)
    if st == "open":
        b += rect(20, 20, 480, 300, "#3a4048", p, rx=8)
        b += path("M20 20 L-18 -4 L-18 344 L20 320 Z", METAL, p)
    else:
        b += rect(20, 20, 480, 300, METAL, p, rx=10)
        b += emblem("star", 56, 56, 24, p)
        for i in range(6):
            x = 48 + i * 74
            b += text(x + 30, 100, str(i + 1), 16, fill=DARK)
            b += rect(x, 210, 60, 60, BRASS, p, rx=10) + text(x + 30, 252, "+", 38)
            if st == "room":
                # the dials, each at 1 as the close-up shows them (they go back to 1 when it is left)
                b += group(digit_tile(Pen(p.k), 60, 84, "1"), x, 110)
    return b


def door2_view(p, st):
    """The door's lock close: a bolt (rusted, then oiled) and a chain with a padlock."""
    # the middle of the room's door leaf: the rail between its two panels
    b = rect(0, 0, 560, 380, DOOR2, p, stroke=None)
    b += rect(40, -30, 480, 110, "none", p, sw=4) + rect(40, 330, 480, 110, "none", p, sw=4)
    b += circle(530, 230, 22, BRASS, p)
    return b + door2_parts(p, st)


OIL = "#b8860b"


def door2_parts(p, st):
    """The bolt and the chain of door2, in the close-up's coordinates (the room's door leaf
    draws them small, so that both views show the same lock)."""
    # the bolt: a keeper on the frame, the bar, its knob
    b = rect(300, 120, 200, 70, METAL_D, p, rx=8) + rect(316, 132, 168, 46, "#3a4048", p, rx=5)
    bar = {"rust": "#9a8f86", "oiled": "#c9c2a8"}.get(st, METAL_L)
    b += rect(190, 140, 200, 30, bar, p, rx=6)
    b += rect(216, 108, 30, 44, bar, p, rx=5)
    if st == "rust":
        for i, (cx, cy, r) in enumerate(((236, 152, 24), (292, 160, 20), (346, 150, 26), (396, 164, 18),
                                         (232, 120, 14))):
            b += rust_patch(p, cx, cy, r * 1.5, i)
    elif st == "oiled":
        # oiled: the rust gone, the bar wet and shining, oil running off it
        b += rect(190, 140, 200, 30, OIL, p, rx=6, stroke=None, extra='opacity="0.35"')
        b += line(200, 147, 380, 147, p, stroke="#ffffff", sw=4) + line(222, 116, 222, 144, p, stroke="#ffffff", sw=3)
        for x, ln in ((236, 26), (300, 40), (352, 20)):
            b += path(f"M{x-4} 170 L{x+4} 170 L{x+3} {170+ln} Q{x} {178+ln} {x-3} {170+ln} Z", OIL, p, sw=1.5)
            b += circle(x, 180 + ln, 6, OIL, p, sw=1.5)
    if st in ("rust", "oiled"):
        # the chain, from a staple on the door across the bolt to a staple on the frame
        b += rect(52, 212, 30, 40, METAL_D, p, rx=4) + rect(478, 212, 30, 40, METAL_D, p, rx=4)
        b += chain_links(Pen(p.k), 76, 228, 484, 228, 70, 18, link=14)
        b += padlock(Pen(p.k), 280, 290, 1.5)
    if st == "cut":
        # the cut chain hangs from its staples, the padlock on the floor below
        b += rect(52, 212, 30, 40, METAL_D, p, rx=4) + rect(478, 212, 30, 40, METAL_D, p, rx=4)
        b += chain_links(Pen(p.k), 76, 228, 92, 330, 0, 6, link=12)
        b += chain_links(Pen(p.k), 484, 228, 470, 330, 0, 6, link=12)
    return b


def door2_leaf(p, w, h, st):
    """The exit door of main2 with its lock as the close-up shows it (knob on knob)."""
    k = 0.26
    ox, oy = w - 40 - 530 * k, h * 0.44 - 230 * k
    return door_leaf(p, w, h, DOOR2, None) + group(door2_parts(Pen(p.k * k), st), ox, oy, k)


def hint_bubble(p, msg):
    w, h = 420, 90
    b = rect(0, 0, w, h, CREAM, p, rx=18) + poly([(60, h), (90, h), (50, h + 30)], CREAM, p)
    b += rect(40, h - 4, 60, 8, CREAM, p, stroke=None)
    for i, s in enumerate(msg):
        b += text(w / 2, 38 + i * 30, s, 22)
    return b


def build(scene, views):
    W, H = V["w"], V["h"]
    p1 = Pen(1)
    FY = 420

    def room_wall(floor):
        return wall(p1, W, H, WALL, TRIM, floor)

    # clips --------------------------------------------------------------
    kinds.pickup_spot(scene, "Symbol2_138", 7, 100 * SHELF_K)

    c = scene.clip("Symbol72copy_140", 3)  # the candle
    k = 1.2 * CANDLE_ON_TABLE
    kinds.frames_pics(c, "room2", candle_holder, k, 120, 190,
                      [((1, 1), "unlit"), ((2, 2), "lit"), ((3, 3), "holder")])
    c.hit("hit", -20, -60 * k - 20, 120 * k + 40, 250 * k + 20, span=(1, 1), hand=False)
    kinds.pt1_item(c, 8, 60 * k - 50, 110 * k - 86, 100, (3, 3))

    c = scene.clip("Symbol11_131", 2)  # the niche
    k = 1.3
    kinds.frames_pics(c, "room2", niche, k, 300, 270, [((1, 1), "dark"), ((2, 2), "lit")])
    c.hit("hit", 0, 0, 300 * k, 270 * k, span=(1, 1), hand=False)
    kinds.say_on(scene, "room2", c, "S1SayNiche2Line", "Too dark in there to see.", 150 * k - 120, 100)

    c = scene.clip("Symbol17_135", 2)  # the sequence chest
    k = 1.2
    kinds.frames_pics(c, "room2", seq_chest, k, 400, 260, [((1, 1), "closed"), ((2, 2), "open")])
    for i in range(4):
        x = (70 + i * 88 - 38) * k
        c.hit(f"N{i+1}", x, 130 * k, 76 * k, 96 * k, span=(1, 1))
    kinds.pt1_item(c, 9, 200 * k - 65, 20, 130, (2, 2))

    for cls, fn, w, h, k in (("Symbol6copy4_109", cover_a, 280, 110, SHELF_K),
                             ("Symbol7copy6_103", cover_b, 240, 180, 1.2),
                             ("Symbol9_111", cover_c, 240, 130, 1.0)):
        c = scene.clip(cls, 2)
        kinds.frames_pics(c, "room2", fn, k, w, h, [((1, 1), "closed"), ((2, 2), "open")])
        if cls == "Symbol7copy6_103":
            c.hit("mc", 0, 0, w * k, 70 * k, span=(1, 1))
            c.hit("mc", 0, 0, w * k, 180 * k, span=(2, 2))  # the note and the drawer's front
        elif cls == "Symbol6copy4_109":
            c.hit("mc", 0, 0, w * k, h * k, span=(1, 1))
            c.hit("mc", -60 * k - 4, -14 * k, 60 * k + 8, 138 * k, span=(2, 2))
        else:
            c.hit("mc", 0, 0, w * k, h * k, span=(1, 1))
            c.hit("mc", -50 * k, -12 * k, 50 * k, 154 * k, span=(2, 2))

    c = scene.clip("Symbol10_119", 3)  # the six-dial strongbox
    k = 1.0
    kinds.digit_display(scene, "s1Digit2", 60, 84, tappable=False)  # the + buttons turn them
    kinds.frames_pics(c, "room2", strongbox, k, 520, 340, [((1, 1), "closed"), ((2, 3), "open")])
    for i in range(6):
        x = 48 + i * 74
        c.clip(f"N{i+1}", "s1Digit2", x, 110, span=(1, 1), mouseChildren=False)
        c.hit(f"b{i+1}", x - 4, 206, 68, 68, span=(1, 1))
    kinds.pt1_item(c, 6, 200, 100, 130, (3, 3))

    c = scene.clip("s1Hint2", 45)  # door2's hint bubble
    c.pic("room2/hint_door2.svg", 420, 120, hint_bubble(p1, ["The bolt is rusted stuck.", "Something oily first?"]),
          span=(2, 44), name="bubble", keys=[{"frame": 2, "alpha": 0}, {"frame": 6, "alpha": 1}, {"frame": 38, "alpha": 1},
                              {"frame": 44, "alpha": 0}])

    c = scene.clip("Symbol3copy2_262", 6)  # door2
    kinds.frames_pics(c, "room2", door2_view, 1.0, 560, 380,
                      [((1, 1), "rust"), ((2, 2), "oiled"), ((3, 6), "cut")])
    # the whole lock, bolt and chain: whatever is tried on it first, the hint tells the order
    c.hit("hit", 40, 100, 480, 270, span=(1, 1), hand=False)
    c.hit("hit1", 40, 230, 480, 140, span=(2, 2), hand=False)
    c.clip("tx", "s1Hint2", 70, -10, span=(1, 1))

    dw, dh = 150, 300
    c = scene.clip("Symbol3copy17_114", 10)  # the exit door
    c.pic("room2/exit_frame.svg", dw + 32, dh + 16, group(door_frame(p1, dw, dh, WOOD), 16, 16), x=-16, y=-16)
    # the leaf with its lock: rusted and chained, oiled and chained, then the chain cut as it opens
    for span, st, keys in (((1, 1), "rust", None), ((2, 2), "oiled", None),
                           ((3, 9), "cut", [{"frame": 3, "scaleX": 1}, {"frame": 9, "scaleX": 0.12}])):
        c.pic(f"room2/exit_leaf_{st}.svg", dw, dh, door2_leaf(p1, dw, dh, st), span=span, keys=keys)
    kinds.exit_leaf_open(c, "room2", dw, dh, DOOR2, 10)
    c.hit("zoom13", 0, 0, dw, dh, span=(1, 2))
    c.hit("mc", 0, 0, dw, dh, span=(10, 10))

    # views --------------------------------------------------------------
    v = views.view("main2")
    bg = room_wall(FY)
    bg += ceiling_lamp(p1, 255, 50) + rug(p1, 150, 452, 330, 70, "#3f7cac", "#d4975a")
    places = [("zoom8", bookshelf, "room", 20, 140, 0.5, 400, 560),
              ("zoom11", niche, "dark", 300, 90, 0.4, 300, 270),
              ("zoom10", table, "room", 270, 258, 0.42, 400, 360),
              ("zoom9", seq_chest, "closed", 250, 440, 0.3, 400, 260),
              ("zoom12", strongbox, "room", BOX2_X, 392 - 340 * BOX2_K, BOX2_K, 520, 340)]
    # (the niche lights once the Candle stands in it, when its clue has already been read)
    states = {"zoom9": ("S1RoomChest2", "open"), "zoom12": ("S1RoomStrongbox2", "open"),
              "zoom11": ("S1RoomNiche2", "litfar"), "zoom8": ("S1RoomShelf2", "roomopen"),
              "zoom10": ("S1RoomTable2", "roomopen")}
    # what lies inside once open, small, until taken (the things' own coordinates)
    inside = {"zoom9": ("S1RoomPump2", 9, 200 - 65 / 1.2, 20 / 1.2, 130 / 1.2),
              "zoom12": ("S1RoomCutter2", 6, 200, 100, 130)}
    for name, fn, st, x, y, k, w, h in places:
        cls, opened = states[name]
        c = kinds.room_state(scene, v, "room2", cls, fn, k, w, h, x, y,
                             "roomnocandle" if name == "zoom10" else st, opened)
        if name in inside:
            icls, item, lx, ly, size = inside[name]
            kinds.room_item(scene, icls, item, size * k,
                            lambda n, icls, c=c, k=k, lx=lx, ly=ly: c.clip(n, icls, lx * k, ly * k, span=(2, 2)))
        if name == "zoom8":
            kinds.room_item(scene, "S1RoomLighter2", 7, 100 * k,
                            lambda n, icls: v.place(n, icls, x + LIGHTER_AT[0] * k, y + LIGHTER_AT[1] * k))
        if name == "zoom10":
            # the candle stands on the table until it is taken
            kc = k * CANDLE_ON_TABLE
            cc = kinds.room_state(scene, v, "room2", "S1RoomCandle2", candle_holder, kc, 120, 190,
                                  x + CANDLE_AT[0] * k, y + CANDLE_AT[1] * k, "unlit", "holder")
            # lit by the Lighter, it burns there until it is taken
            kinds.room_state(scene, v, "room2", "S1RoomCandleLit2", candle_holder, kc, 120, 190, 0, 0,
                             "unlit", "lit", into=cc, on=1)
    # the wall box beside the strongbox, where the close-up has it
    kinds.room_state(scene, v, "room2", "S1RoomWallbox2", cover_c, BOX2_K, 240, 130,
                     BOX2_X + WALLBOX_AT[0] * BOX2_K, 392 - 340 * BOX2_K + WALLBOX_AT[1] * BOX2_K,
                     "closed", "far")
    bg += rect(BOX2_X - 14, 392, W - BOX2_X + 14, 28, WOOD_D, p1)
    v.bg("room2/main2.svg", bg)
    for name, fn, st, x, y, k, w, h in places:
        top = -60 if name == "zoom10" else 0
        # the strongbox's hotspot takes in the wall box beside it
        ww = w * k if name != "zoom12" else (WALLBOX_AT[0] + 240) * k
        v.hot(name, x, y + top * k, max(ww, 48), max((h - top) * k, 48))
    v.place("door", "Symbol3copy17_114", 456, 120)

    v = views.zoom("zoom8", "main2")
    # the whole bookshelf, between the top of the view and the back button
    sx, sy = (W - 400 * SHELF_K) / 2, 14
    v.bg("room2/zoom8.svg", room_wall(None) + group(bookshelf(Pen(SHELF_K), "none"), sx, sy, SHELF_K))
    # the cupboard first, so that the lighter lies above its picture and takes every tap on it
    v.place("cupboard", "Symbol6copy4_109", sx + 60 * SHELF_K, sy + 420 * SHELF_K)
    v.place("lighter", "Symbol2_138", sx + LIGHTER_AT[0] * SHELF_K, sy + LIGHTER_AT[1] * SHELF_K)

    v = views.zoom("zoom9", "main2")
    v.bg("room2/zoom9.svg", room_wall(420))
    v.place("chest", "Symbol17_135", (W - 480) / 2, 150)

    v = views.zoom("zoom10", "main2")
    # the table stands high enough that its drawer, pulled out, stays clear of the back button
    ty = 50
    v.bg("room2/zoom10.svg", room_wall(470) + group(table(Pen(1.2), "none"), 184, ty, 1.2))
    v.place("candle", "Symbol72copy_140", 184 + CANDLE_AT[0] * 1.2, ty + CANDLE_AT[1] * 1.2)
    v.place("tabledrawer", "Symbol7copy6_103", 184 + 80 * 1.2, ty + 150 * 1.2)

    v = views.zoom("zoom11", "main2")
    v.bg("room2/zoom11.svg", room_wall(None))
    v.place("self", "Symbol11_131", (W - 390) / 2, 70)

    v = views.zoom("zoom12", "main2")
    v.bg("room2/zoom12.svg", room_wall(440) + rect(0, 430, W, 110, WOOD_D, p1))
    v.place("strongbox", "Symbol10_119", 24, 90)
    v.place("wallbox", "Symbol9_111", 24 + WALLBOX_AT[0], 90 + WALLBOX_AT[1])

    v = views.zoom("zoom13", "main2")
    v.bg("room2/zoom13.svg", rect(0, 0, W, H, DOOR2, p1, stroke=None))
    v.place("door2", "Symbol3copy2_262", (W - 560) / 2, 60)
