"""Level 1, room "main1": a study.

Views (what the room view shows, and which close-up shows it larger):
  main1   the study: painting (zoom5), wall safe with a triangle (zoom3), desk (zoom1),
          chest on the floor (zoom2), wall shelf with a small bottle (zoom4), the exit door
          (its lock: zoom7), a cabinet with a square on it (zoom6).
  zoom1   the desk: its drawer (toggle `open1`, the Handle inside) and the Magnifier on top.
  zoom2   the chest `box`: its lid lacks a handle; the Handle fits, the Diary lies inside.
  zoom3   the wall safe, three-dial lock marked with a triangle; the Clue Paper inside.
  zoom4   the shelf and `bottle`: its label is too small to read; the Magnifier shows
          "triangle 3 6 5".
  zoom5   the painting (toggle `open7`): swung aside it shows "square 8 6 ? ?".
  zoom6   the cabinet, four-dial lock marked with a square; Key 5 (round bow) inside.
  zoom7   the door's lock plate `door1` with a round key outline.
  iner1   the Diary, open: two pages of notes that hint at the way out.
  iner2   the Clue Paper: "square ? ? 9 4".
"""

from svg import *  # noqa
from things import *  # noqa
import kinds
from kinds import V

WALL, TRIM = "#f3ddb5", "#e2c08f"
FLOOR_Y = 420


# ------------------------------------------------------------------ drawings

def desk_body(p):
    b = rect(0, 40, 600, 28, WOOD_L, p, rx=6)
    b += rect(20, 68, 560, 200, WOOD, p)
    b += rect(20, 268, 40, 40, WOOD_D, p) + rect(540, 268, 40, 40, WOOD_D, p)
    b += rect(340, 90, 220, 150, WOOD_D, p, rx=4)
    b += rect(360, 110, 180, 110, WOOD, p, rx=4)
    # a lamp on the desk
    b += rect(470, -70, 14, 110, METAL_D, p)
    b += path("M420 -70 L536 -70 L508 -130 L448 -130 Z", "#f0a04b", p)
    b += ellipse(477, 40, 40, 8, METAL_D, p)
    return b


def drawer(p, st):
    b = ""
    if st == "closed":
        b += rect(0, 0, 280, 110, WOOD_L, p, rx=4)
        b += rect(100, 46, 80, 18, WOOD_D, p, rx=9)
    else:
        b += rect(-10, 0, 300, 150, WOOD_D, p, rx=4)
        b += rect(4, 10, 272, 100, "#5b3518", p, rx=2)
        b += rect(-10, 110, 300, 60, WOOD_L, p, rx=4)
        b += rect(100, 130, 80, 18, WOOD_D, p, rx=9)
    return b


def handle_socket(p, x, y):
    """A brass bracket with a hole: where a handle's end goes."""
    b = rect(x, y, 26, 30, BRASS, p, rx=5)
    b += circle(x + 13, y + 13, 6, DARK, p, stroke=None)
    b += circle(x + 6, y + 24, 2, BRASS_D, p, stroke=None) + circle(x + 20, y + 24, 2, BRASS_D, p, stroke=None)
    return b


def chest_clasp(p, y):
    """The chest's brass clasp: a plain hasp with two rivets and no keyhole (the lid is lifted
    by a handle, not unlocked)."""
    b = rect(164, y, 32, 44, BRASS, p, rx=6)
    b += rect(172, y + 8, 16, 18, BRASS_D, p, rx=4, sw=2)
    return b + circle(172, y + 36, 2.5, BRASS_D, p, stroke=None) + circle(188, y + 36, 2.5, BRASS_D, p, stroke=None)


def chest(p, st):
    b = rect(0, 80, 360, 140, WOOD, p, rx=8)
    if st == "open":
        # seen from a little above: the lid tilted back, the inside showing, the Handle on it
        b += path("M14 84 L40 -30 L320 -30 L346 84 Z", WOOD_D, p)
        b += path("M34 78 L54 -16 L306 -16 L326 78 Z", "#8a5a30", p, sw=2)
        b += line(14, 84, 346, 84, p, stroke=BRASS_D, sw=6)
        # outlines as in the close-up, thinner in the room, where the chest is small
        b += group(item_pic(1, Pen(max(p.k, 1) * 0.8), 0, 0, 100), 140, -88, 0.8)
        b += rect(14, 84, 332, 70, "#4a2a12", p, rx=4)
        b += rect(14, 84, 332, 12, "#2e1a0b", p, stroke=None)
        b += rect(0, 150, 360, 12, WOOD_D, p, stroke=None)
        b += chest_clasp(p, 164)
        return b
    b += rect(0, 150, 360, 12, WOOD_D, p, stroke=None)
    b += chest_clasp(p, 120)
    b += path("M0 80 L0 40 Q180 -10 360 40 L360 80 Z", WOOD_L, p)
    b += line(0, 80, 360, 80, p, sw=4)
    # the two sockets that take a handle, and a dashed ghost of the handle between them
    b += handle_socket(p, 122, 36) + handle_socket(p, 212, 36)
    if st == "handle":
        b += group(item_pic(1, Pen(max(p.k, 1) * 1.45), 0, 0, 100), 108, -62, 1.45)
    else:
        b += path("M135 40 Q180 -4 225 40", "none", p, stroke="#8a5a30", sw=3,
                  extra='stroke-dasharray="8 7"')
    return b


def safe(p, st, emb="triangle", dials=3):
    b = rect(0, 0, 300, 240, METAL_D, p, rx=12)
    if st == "open":
        b += rect(20, 20, 260, 200, "#3a4048", p, rx=6)
        b += path("M20 20 L-40 -6 L-40 246 L20 220 Z", METAL, p)
    else:
        b += rect(20, 20, 260, 200, METAL, p, rx=8)
        b += emblem(emb, 60, 58, 22, p)
        b += rect(240, 90, 16, 60, METAL_D, p, rx=6)
    return b


def shelf(p, st):
    b = rect(0, 200, 420, 22, WOOD, p, rx=4)
    b += poly([(30, 222), (60, 222), (30, 262)], WOOD_D, p)
    b += poly([(360, 222), (390, 222), (390, 262)], WOOD_D, p)
    # books
    for i, (c, hh) in enumerate(((RED, 120), (BLUE, 140), (GREEN, 110), ("#7b3f61", 130))):
        b += rect(250 + i * 36, 200 - hh, 32, hh, c, p, rx=3)
        b += line(256 + i * 36, 200 - hh + 20, 276 + i * 36, 200 - hh + 20, p, sw=2)
    if st == "bottle":
        b += bottle(p, "plain", off=(70, 20))
    return b


def bottle(p, st, off=(0, 0)):
    ox, oy = off
    b = path(f"M{ox+40} {oy} L{ox+70} {oy} L{ox+70} {oy+40} Q{ox+110} {oy+60} {ox+110} {oy+100} "
             f"L{ox+110} {oy+170} Q{ox+110} {oy+180} {ox+100} {oy+180} L{ox+10} {oy+180} "
             f"Q{ox} {oy+180} {ox} {oy+170} L{ox} {oy+100} Q{ox} {oy+60} {ox+40} {oy+40} Z", GLASS, p)
    b += rect(ox + 36, oy - 14, 38, 18, WOOD, p, rx=3)
    b += rect(ox + 12, oy + 96, 86, 56, PAPER, p, rx=4, sw=2)
    if st == "plain":
        for i in range(4):
            b += line(ox + 22, oy + 108 + i * 11, ox + 88 - (i % 2) * 20, oy + 108 + i * 11, p,
                      stroke="#9c8a6a", sw=1.5)
    return b


def bottle_clue(p, st):
    b = bottle(p, st)
    if st == "clue":
        # the magnifier held over the label, with the writing large inside it
        b += line(190, 200, 240, 250, p, sw=22) + line(190, 200, 240, 250, p, stroke=WOOD, sw=14)
        b += circle(120, 124, 100, "#e9f6f3", p, sw=10)
        b += circle(120, 124, 100, "none", p, stroke=BRASS, sw=4)
        b += emblem("triangle", 120, 66, 22, p)
        b += text(120, 150, "3 6 5", 50)
    return b


def painting(p, st):
    if st == "closed":
        b = rect(0, 0, 300, 220, WOOD_D, p, rx=4) + rect(18, 18, 264, 184, "#a8d0e6", p)
        b += path("M18 160 Q90 100 150 150 Q210 110 282 150 L282 202 L18 202 Z", GREEN, p)
        b += circle(220, 60, 22, "#f6d365", p)
        return b
    b = rect(0, 0, 300, 220, "#e9cfa0", p, stroke=None)
    if st == "far":
        # from across the room: the note with the square, its writing too small to make out
        b += group(far_note(Pen(p.k * 0.87), 300, 200, "square", ["8", "6", "·", "·"]), 20, 14, 0.87)
    else:
        b += group(note(Pen(p.k * 0.9), 300, 200, "square", ["8", "6", "·", "·"]), 20, 14, 0.87)
    b += path("M300 0 L390 -20 L390 240 L300 220 Z", WOOD_D, p)
    return b


def cabinet(p, st):
    b = rect(0, 0, 300, 400, WOOD, p, rx=8)
    b += rect(0, 380, 300, 20, WOOD_D, p)
    if st == "open":
        b += rect(20, 20, 260, 340, "#4a2a12", p, rx=4)
        b += rect(20, 200, 260, 10, WOOD_D, p, stroke=None)
        # the Clue Paper, put away on the upper shelf when the lock opens (the Diary too,
        # if it was taken: its own clip)
        b += group(far_note(Pen(p.k * 0.3), 300, 200, "square", ["·", "·", "9", "4"]), 160, 140, 0.3)
        b += path("M20 20 L-50 0 L-50 380 L20 360 Z", WOOD_L, p)
    else:
        b += rect(20, 20, 260, 340, WOOD_L, p, rx=6)
        b += emblem("square", 60, 60, 22, p)
        b += circle(250, 200, 12, BRASS, p)
    return b


def lock_plate_view(p, st):
    """The door's lock as seen close: plate with keyhole, then the key in it, turned."""
    b = keyhole_plate(p, 180, 300, "ring")
    if st in ("key", "turn"):
        kk = 0.9
        if st == "key":
            b += group(item_pic(5, Pen(p.k * kk * 1.6), 0, 0, 100), 40, 120, kk * 1.6)
        else:
            b += f'<g transform="rotate(90 90 174)">' + group(item_pic(5, Pen(p.k * 1.44), 0, 0, 100), 40, 120, 1.44) + "</g>"
    return b


def room_wall(p, w, h):
    return wall(p, w, h, WALL, TRIM, FLOOR_Y)


# ------------------------------------------------------------------ build

def build(scene, views):
    W, H = V["w"], V["h"]
    p1 = Pen(1)

    # clip classes --------------------------------------------------------
    # drawer (toggle clip, open1, Handle inside)
    c = scene.clip("Symbol1copy3_72", 2)
    kinds.frames_pics(c, "room1", drawer, 1, 280, 170, [((1, 1), "closed"), ((2, 2), "open")])
    kinds.pt1_item(c, 1, 90, 14, 96, (2, 2))
    c.hit("mc", 0, 0, 280, 110, span=(1, 1))
    c.hit("mc", 0, 110, 280, 60, span=(2, 2))

    # Magnifier on the desk
    kinds.pickup_spot(scene, "Symbol1_70", 3, 110)

    # the chest (drop target holding the Diary)
    c = scene.clip("Symbol5copy6_76", 3)
    k = 1.4
    kinds.frames_pics(c, "room1", chest, k, 360, 220, [((1, 1), "closed"), ((2, 2), "handle"),
                                                       ((3, 3), "open")])
    c.hit("hit", 0, -20 * k, 360 * k, 240 * k, span=(1, 1), hand=False)
    kinds.say_on(scene, "room1", c, "S1SayChest1Line", "No handle to lift the lid.", 180 * k, 30 * k)
    # the Diary lies inside the open chest
    kinds.pt1_item(c, 2, 180 * k - 48, 85 * k, 96, (3, 3))

    # the wall safe, three-dial lock (triangle): Clue Paper inside
    disp = kinds.digit_display(scene, "s1Digit", 64, 86)
    c = scene.clip("Symbol3copy11_82", 3)
    k = 1.3
    kinds.frames_pics(c, "room1", safe, k, 300, 240, [((1, 1), "closed"), ((2, 3), "open")])
    for i in range(3):
        c.clip(f"N{i+1}", "s1Digit", 70 * k + i * 80 - 20, 110 * k - 43, span=(1, 1), mouseChildren=False)
    kinds.pt1_item(c, 4, 150 * k - 60, 120 * k - 60, 120, (3, 3))

    # the bottle (clue clip behind a drop target)
    c = scene.clip("Symbol3copy9_80", 2)
    kinds.frames_pics(c, "room1", bottle_clue, 1.3, 250, 260, [((1, 1), "plain"), ((2, 2), "clue")])
    c.hit("hit", 0, -20, 150, 280, span=(1, 1), hand=False)

    # the painting (toggle clip, open7, shows the first half of the square code)
    c = scene.clip("Symbol11copy5_272", 2)
    kinds.frames_pics(c, "room1", painting, 1.5, 300, 220, [((1, 1), "closed"), ((2, 2), "open")])
    c.hit("mc", 0, 0, 450, 330, span=(1, 1))
    c.hit("mc", 450, -20, 130, 370, span=(2, 2))

    # the cabinet, four-dial lock (square): Key 5 inside
    c = scene.clip("Symbol5copy7_88", 3)
    k = 1.0
    kinds.frames_pics(c, "room1", cabinet, k, 300, 400, [((1, 1), "closed"), ((2, 3), "open")])
    for i in range(4):
        c.clip(f"N{i+1}", "s1Digit", 14 + i * 70, 150, span=(1, 1), mouseChildren=False)
    kinds.pt1_item(c, 5, 80, 220, 140, (3, 3))
    # the Diary, put away with the Clue Paper when the lock opens, if it was taken
    kinds.shown_later(scene, "S1CabinetDiary1", "items/shelved_2_80.svg", 80, 80,
                      item_pic(2, Pen(1), 0, 0, 80), lambda n, cls: c.clip(n, cls, 60, 118, span=(2, 3)))

    # door1: the lock close-up (door close-up, Key 5)
    c = scene.clip("Symbol15copy4_261", 7)
    kinds.frames_pics(c, "room1", lock_plate_view, 1.3, 180, 300,
                      [((1, 1), "plain"), ((2, 3), "key"), ((4, 7), "turn")])
    c.hit("hit", 0, 0, 180 * 1.3, 300 * 1.3, span=(1, 1), hand=False)
    kinds.say_locked(scene, "room1", c, 1)

    # the exit door of main1
    dw, dh = 150, 300
    c = scene.clip("Symbol15copy_95", 15)
    c.pic("room1/exit_frame.svg", dw + 32, dh + 16, group(door_frame(p1, dw, dh, WOOD), 16, 16), x=-16,
          y=-16)
    leaf = door_leaf(p1, dw, dh, "#9c5a2c", "ring")
    c.pic("room1/exit_leaf.svg", dw, dh, leaf, x=0, y=0, span=(1, 14),
          keys=[{"frame": 2, "scaleX": 1}, {"frame": 14, "scaleX": 0.12}])
    kinds.exit_leaf_open(c, "room1", dw, dh, "#9c5a2c", 15)
    c.hit("zoom7", 0, 0, dw, dh, span=(1, 1))
    c.hit("mc", 0, 0, dw, dh, span=(15, 15))

    # views ----------------------------------------------------------------
    v = views.view("main1")
    bg = room_wall(p1, W, H)
    bg += ceiling_lamp(p1, 205, 40, "#f0a04b") + rug(p1, 90, 440, 400, 70, "#c8553d", "#e0b23c")
    desk = lambda p, s: desk_body(p) + group(drawer(p, s), 40, 96)  # noqa: E731
    places = [("zoom5", painting, "closed", 240, 70, 0.5, 300, 220),
              ("zoom3", safe, "closed", 60, 100, 0.4, 300, 240),
              ("zoom1", desk, "closed", 20, 272, 0.45, 600, 308),
              ("zoom2", chest, "closed", 312, 345, 0.33, 360, 220),
              ("zoom4", shelf, "bottle", 400, 150, 0.33, 420, 262),
              ("zoom6", cabinet, "closed", 726, 250, 0.4, 300, 400)]
    # what the player opens shows open from the room too (clip, flag that tells)
    states = {"zoom2": "S1RoomChest1", "zoom3": "S1RoomSafe1", "zoom6": "S1RoomCabinet1",
              "zoom1": "S1RoomDesk1", "zoom5": "S1RoomPainting1"}
    # the things' own coordinates of what their close-ups show inside (see the clips above)
    inside = {"zoom1": ("S1RoomHandle1", 1, 40 + 90, 96 + 14, 96),
              "zoom2": ("S1RoomDiary1", 2, 180 - 48 / 1.4, 85, 96 / 1.4),
              "zoom3": ("S1RoomCluePaper1", 4, 150 - 60 / 1.3, 120 - 60 / 1.3, 120 / 1.3),
              "zoom6": ("S1RoomKey1", 5, 80, 220, 140)}
    for name, fn, st, x, y, k, w, h in places:
        if name in states:
            c = kinds.room_state(scene, v, "room1", states[name], fn, k, w, h, x, y, st,
                                 "far" if name == "zoom5" else "open",
                                 # the desk lamp and the chest's handle stand high
                                 pad={"zoom1": 140, "zoom2": 110}.get(name, 60))
            if name in inside:
                # what lies in it once open, small, until it is taken
                cls, item, lx, ly, size = inside[name]
                kinds.room_item(scene, cls, item, size * k,
                                lambda n, cls: c.clip(n, cls, lx * k, ly * k, span=(2, 2)))
            if name == "zoom6":
                kinds.shown_later(scene, "S1RoomCabinetDiary1", "items/shelved_2_32.svg", 80 * k, 80 * k,
                                  item_pic(2, Pen(1.8), 0, 0, 80 * k),
                                  lambda n, cls: c.clip(n, cls, 60 * k, 118 * k, span=(2, 2)))
            if name == "zoom1":
                kinds.room_item(scene, "S1RoomLens1", 3, 110 * k,
                                lambda n, cls: v.place(n, cls, x + 140 * k, y - 70 * k))
        else:
            bg += group(fn(Pen(k), st), x, y, k)
    # the Magnifier, once used on the bottle, lies on the shelf beside it
    kinds.shown_later(scene, "S1RoomShelfLens1", "items/shelved_3_30.svg", 30, 30,
                      item_pic(3, Pen(1.8), 0, 0, 30), lambda n, cls: v.place(n, cls, 456, 196))
    v.bg("room1/main1.svg", bg)
    for name, fn, st, x, y, k, w, h in places:
        top = -130 if name == "zoom1" else 0
        v.hot(name, x, y + top * k, max(w * k, 48), max((h - top) * k, 48))
    v.place("door", "Symbol15copy_95", 556, 120)

    # zoom1: the desk
    v = views.zoom("zoom1", "main1")
    v.bg("room1/zoom1.svg", wall(p1, W, H, WALL, TRIM, 470) + group(desk_body(p1), 124, 190))
    v.place("drawer", "Symbol1copy3_72", 124 + 40, 190 + 96)
    v.place("lens", "Symbol1_70", 124 + 140, 190 - 70)
    # the desk's right-hand door has no handle and never opens
    kinds.say_spot(scene, v, "room1", "S1SayDesk1", "Stuck fast. Not this one.",
                   124 + 340, 190 + 90, 220, 150, tip=(124 + 366, 190 + 100))

    v = views.zoom("zoom2", "main1")
    v.bg("room1/zoom2.svg", wall(p1, W, H, WALL, TRIM, 400))
    v.place("box", "Symbol5copy6_76", (W - 504) / 2, 110)

    v = views.zoom("zoom3", "main1")
    v.bg("room1/zoom3.svg", wall(p1, W, H, WALL, TRIM, None))
    v.place("safe", "Symbol3copy11_82", (W - 390) / 2, 90)

    v = views.zoom("zoom4", "main1")
    v.bg("room1/zoom4.svg", wall(p1, W, H, WALL, TRIM, None) + group(shelf(Pen(1.3), "none"), 150, 100, 1.3))
    v.place("bottle", "Symbol3copy9_80", 150 + 70 * 1.3, 100 + 20 * 1.3)

    v = views.zoom("zoom5", "main1")
    v.bg("room1/zoom5.svg", wall(p1, W, H, WALL, TRIM, None))
    v.place("painting", "Symbol11copy5_272", (W - 450) / 2 - 50, 90)

    v = views.zoom("zoom6", "main1")
    v.bg("room1/zoom6.svg", wall(p1, W, H, WALL, TRIM, 440))
    v.place("cabinet", "Symbol5copy7_88", (W - 300) / 2, 40)

    v = views.zoom("zoom7", "main1")
    v.bg("room1/zoom7.svg", rect(0, 0, W, H, "#9c5a2c", p1, stroke=None)
         + rect(160, -10, W - 320, H + 20, "none", p1, sw=4))
    v.place("door1", "Symbol15copy4_261", (W - 234) / 2, 40)

    # iner1: the Diary, open
    v = views.inner("iner1")
    # the open Diary on its panel, clear of the buttons at the top right
    pages = kinds.inner_panel() + rect(50, 104, 660, 404, "#7b3f61", p1, rx=14)
    pages += rect(66, 118, 314, 376, PAPER, p1) + rect(380, 118, 314, 376, PAPER, p1)
    left = ["Day 1", "Locked in again!", "Grandpa's study has", "a safe marked with a", "triangle and a cabinet", "marked with a square."]
    right = ["Day 2", "The bottle on the shelf", "has writing far too", "small to read...", "and the painting", "hides something."]
    for i, s in enumerate(left):
        pages += text(84, 168 + i * 50, s, 23 if i else 30, anchor="start", weight="bold" if i == 0 else "normal")
    for i, s in enumerate(right):
        pages += text(398, 168 + i * 50, s, 23 if i else 30, anchor="start", weight="bold" if i == 0 else "normal")
    v.bg("room1/iner1.svg", pages)

    v = views.inner("iner2")
    v.bg("room1/iner2.svg", kinds.inner_panel()
         + group(note(Pen(1), 440, 300, "square", ["·", "·", "9", "4"]), (W - 440) / 2 - 44, 156))
