"""Level 13, room "main3": a greenhouse (green glass walls, potting bench).

Views:
  main3   key box on the bench (zoom22), cabinet drawer (zoom23), seed chest (zoom24),
          picture strips (zoom25), planter with a diamond (zoom26), sign (zoom27), exit door
          with its triangle panel (zoom28)
  zoom22  three-dial key box with the tag "KEY 2 8 5"; Key 11 inside
  zoom23  `draw2` (clover keyhole): inside, "Seed chest 1 1 1 1 2 3 3"
  zoom24  the seed chest: buttons 1 2 3 (star), a Triangle inside
  zoom25  five picture strips 1..5 to put in order; done: "diamond 3 3 8"
  zoom26  three-dial lock (diamond), the second Triangle inside
  zoom27  the sign: "Door buttons 2 1 2 1 1 2 1 2 1 2" (and the `main3` sign back)
  zoom28  `pw2`: two triangle sockets, then buttons 1 and 2
"""

from svg import *  # noqa
from things import *  # noqa
from common import *  # noqa
import kinds

WALL, TRIM = "#dff0d8", "#b6dba8"
F = "room3"
STRIP_W, STRIP_H = 96, 200
BOX_X = (W - BOX_W * 1.3) / 2 - 30   # where place_box puts a box in its close-up
KEYTAG, KEYTAG_AT = 0.62, (BOX_X + BOX_W * 1.3 + 4, 230)  # the "KEY" tag beside the key box


def bench(p, st):
    return rect(0, 0, 600, 24, WOOD, p, rx=4) + rect(20, 24, 20, 100, WOOD_D, p) + rect(560, 24, 20, 100, WOOD_D, p)


def keybox(p, st):
    return lockbox(p, st, "hexagon", "#b58b4c", 3, "KEYS")


def drawer2(p, st):
    b = rect(0, 0, 480, 300, WOOD_D, p, rx=10)
    if st == "closed":
        b += rect(24, 24, 432, 252, WOOD, p, rx=8)
        b += group(keyhole_plate(Pen(p.k * 0.6), 90, 150, "clover"), 213, 80, 0.6)
    elif st == "half":
        b += rect(24, 24, 432, 252, "#4a3226", p, rx=8) + rect(10, 150, 460, 130, WOOD, p, rx=8)
    elif st == "far":  # open, seen from the room
        b += rect(24, 24, 432, 252, "#4a3226", p, rx=8)
        b += group(far_card(Pen(p.k * 0.8), 520, 200, "star"), 32, 50, 0.8)
    else:
        b += rect(24, 24, 432, 252, "#4a3226", p, rx=8)
        b += group(sequence_strip(Pen(p.k * 0.8), 520, 200, [1, 1, 1, 1, 2, 3, 3], "Seed chest (star)"),
                   32, 50, 0.8)
    return b


def seedchest(p, st):
    return button_panel(p, st, "star", "#7fae5a", 3, labels=["1", "2", "3"], fill="#a7d08c")


def planter(p, st):
    return lockbox(p, st, "diamond", "#6d9bc3", 3)


def strips_frame(p, st):
    b = rect(0, 0, 560, 300, WOOD_D, p, rx=10) + rect(16, 16, 528, 268, "#f5efe0", p, rx=6)
    if st in ("clue", "far"):
        b += group(note(Pen(p.k * 0.8), 460, 240, "diamond", ["3", "3", "8"] if st == "clue" else hidden("338")),
                   96, 40, 0.8)
    if st == "plain":  # the close-up, while the strips are out of order
        b += text(280, 42, "tap two strips to swap them", 20, fill=DARK)
    if st == "strips":  # the five strips as they hang at the start (the room view)
        for i, place in enumerate([5, 4, 2, 3, 1]):
            b += group(strip(i + 1, number=False), 34 + (place - 1) * 100, 50)
    return b


def strip(i, number=True):
    """Picture strip i: its colour, its number (the room draws it without) and i dots."""
    p = Pen(1)
    colors = ["#e56b5d", "#f2c14e", "#4fa38a", "#3d7ea6", "#7a5c8f"]
    b = rect(0, 0, STRIP_W, STRIP_H, colors[i - 1], p, rx=8)
    b += circle(STRIP_W / 2, 80, 30, CREAM, p, sw=2) + (text(STRIP_W / 2, 96, str(i), 44) if number else "")
    for d in range(i):
        b += circle(20 + d * 14, 170, 5, DARK, p, stroke=None)
    return b


def sign(p, st):
    if st == "far":  # from the room: a row of buttons too small to tell apart
        b = rect(0, 0, 640, 190, PAPER, p, rx=8) + text(320, 40, "? ? ?", 24)
        for i in range(10):
            b += rect(34 + i * 58 + 4, 64, 50, 76, MUSTARD, p, rx=8, sw=2) + text(34 + i * 58 + 29, 116, "?", 34)
        return b
    return sequence_strip(p, 640, 190, [2, 1, 2, 1, 1, 2, 1, 2, 1, 2], "Door buttons", ["circle", "square"])


def tri_panel(p, st):
    b = rect(0, 0, 460, 360, METAL_D, p, rx=16) + rect(20, 20, 420, 320, METAL, p, rx=12)
    b += text(230, 60, "DOOR", 28, fill=DARK)
    if st == "tri":  # one Triangle in the first socket (the room's door shows each as it is set)
        return group(item_pic(12, Pen(p.k * 1.1), 0, 0, 100), 95, 120, 1.1)
    if st == "sockets":
        for i in range(2):
            b += poly([(150 + i * 160, 110), (210 + i * 160, 230), (90 + i * 160, 230)], "#26324d", p)
    elif st == "buttons":
        b += rect(70, 110, 320, 150, DARK, p, rx=12)
    else:
        b += rect(70, 110, 320, 150, TEAL_L, p, rx=12) + text(230, 200, "OPEN", 40)
    return b


def build(scene, views):
    p1 = Pen(1)
    disp = "s3Disp"
    k = 1.3

    c = dial_lock(scene, "xvxxdvxdv_654", F, "hexagon", "#b58b4c", [2, 8, 5], disp, item=11, flag_label="KEYS")

    c = scene.clip("Symbol100_675", 4)
    kinds.frames_pics(c, F, drawer2, 1.0, 480, 300, [((1, 1), "closed"), ((2, 3), "half"), ((4, 4), "open")])
    c.hit("hit", 0, 0, 480, 300, span=(1, 1), hand=False)

    buttons(scene, "s3Star", 3, None, fill="#a7d08c")
    seq_lock(scene, "Symbol101_676", F, "star", "#7fae5a", 3, "s3Star", item=12)

    c = scene.clip("Symbol106_657", 3)
    kinds.frames_pics(c, F, strips_frame, 1.0, 560, 300, [((1, 2), "plain"), ((3, 3), "clue")])
    start = [5, 4, 2, 3, 1]
    for i in range(5):
        t = scene.clip(f"s3Strip{i+1}", 1)
        t.pic(f"{F}/strip_{i+1}.svg", STRIP_W, STRIP_H, strip(i + 1))
    for i in range(5):
        x = 34 + (start[i] - 1) * 100
        c.clip(f"N{i+1}", f"s3Strip{i+1}", x, 50, span=(1, 1), mouseChildren=False, hand=True)

    dial_lock(scene, "Symbol118_669", F, "diamond", "#6d9bc3", [3, 3, 8], disp, item=12)

    c = scene.clip("Symbol120copy3_760", 3)
    kinds.frames_pics(c, F, tri_panel, 1.0, 460, 360, [((1, 1), "sockets"), ((2, 2), "buttons"), ((3, 3), "open")])
    for i in range(2):
        c.pic("items/spot_12_110.svg", 110, 110, item_pic(12, p1, 0, 0, 110), name=f"s{i+1}", x=95 + i * 160,
              y=120, span=(1, 1), alpha=0.25)
    # over the drawn sockets, so that a Triangle dropped on a socket counts
    c.hit("hit", 0, 0, 460, 360, span=(1, 1), hand=False)
    buttons(scene, "s3Door13_", 2, ["circle", "square"], fill=MUSTARD, size=110)
    for i in range(2):
        c.clip(f"N{i+1}", f"s3Door13_{i+1}", 100 + i * 150, 125, span=(2, 2), mouseChildren=False, hand=True)

    dw, dh = 150, 290
    c = scene.clip("Symbol124_653", 5)
    exit_frame_pic(c, F, dw, dh)
    leaf = exit_leaf(p1, dw, dh, "#5d8f4e", group(tri_panel(Pen(0.25), "sockets"), 18, 40, 0.25))
    c.pic(f"{F}/exit_leaf.svg", dw, dh, leaf, span=(1, 4), keys=[{"frame": 1, "scaleX": 1}, {"frame": 4, "scaleX": 0.15}])
    # the panel on the shut door shows each Triangle set, then the buttons
    for i in range(2):
        state_clip(scene, f"S3RoomDoorTri13_{i+1}", F, tri_panel, 0.25, 460, 360, None, "tri", pad=False)
        c.clip(f"tri{i+1}", f"S3RoomDoorTri13_{i+1}", 18 + i * 40, 40, span=(1, 1))
    state_clip(scene, "S3RoomDoorBtns13", F, tri_panel, 0.25, 460, 360, None, "buttons", pad=False)
    c.clip("buttons", "S3RoomDoorBtns13", 18, 40, span=(1, 1))
    c.hit("zoom28", 0, 0, dw, dh, span=(1, 1))
    c.hit("mc", 0, 0, dw, dh, span=(5, 5))

    v = views.view("main3")
    wall = room_wall(p1, W, H, WALL, TRIM) + lamp(p1, 330, 20, MUSTARD)
    places = [("zoom27", sign, "far", 30, 70, 0.3, 640, 190),
              ("zoom25", strips_frame, "strips", 250, 60, 0.3, 560, 300),
              ("zoom23", drawer2, "closed", 460, 60, 0.3, 480, 300),
              ("zoom22", keybox, "closed", 40, 250, 0.3, BOX_W, BOX_H),
              ("zoom24", seedchest, "closed", 204, 250, 0.3, BOX_W, BOX_H),  # its door opens clear of the tag
              ("zoom26", planter, "closed", 344, 250, 0.3, BOX_W, BOX_H)]
    wall += group(bench(Pen(0.8), None), 20, 334, 0.8)
    # the key box's tag, pinned above it
    # the key box's tag, where its close-up has it: at the box's right, halfway down
    tag_x, tag_y = 40 + (KEYTAG_AT[0] - BOX_X) * 0.3 / 1.3, 250 + (KEYTAG_AT[1] - 60) * 0.3 / 1.3
    wall += group(card(Pen(KEYTAG * 0.3 / 1.3), 200, 160, "KEY", ["2 8 5"], fill="#fff3b0"), tag_x, tag_y,
                  KEYTAG * 0.3 / 1.3)
    places = furnish_states(scene, v, F, places, {
        "zoom25": ("S3RoomStrips13", "far", ()),
        "zoom23": ("S3RoomDrawer13", "far", ()),
        "zoom22": ("S3RoomKeyBox13", "open", [(11, 130, 40, 100)]),
        "zoom24": ("S3RoomSeed13", "open", [(12, 130, 40, 100)]),
        "zoom26": ("S3RoomPlanter13", "open", [(12, 130, 40, 100)])})
    v.bg(f"{F}/main3.svg", furnish(v, p1, places, wall))
    # the tag is too small to read here: the key box's hotspot takes it in, so a tap brings it close
    hot = next(d for kind, d in v.items if kind == "hot" and d["name"] == "zoom22")
    hot["w"] = tag_x + 40 - hot["x"]
    v.place("door", "Symbol124_653", 660, 130)

    v = views.zoom("zoom22", "main3")
    v.bg(f"{F}/zoom22.svg", closeup_wall(WALL, TRIM, 450)
         + group(card(Pen(KEYTAG), 200, 160, "KEY", ["2 8 5"], fill="#fff3b0"), KEYTAG_AT[0], KEYTAG_AT[1], KEYTAG))
    place_box(v, "lock11", "xvxxdvxdv_654", y=60)

    v = views.zoom("zoom23", "main3")
    v.bg(f"{F}/zoom23.svg", closeup_wall(WALL, TRIM))
    v.place("draw2", "Symbol100_675", (W - 480) / 2 - 20, 100)

    v = views.zoom("zoom24", "main3")
    v.bg(f"{F}/zoom24.svg", closeup_wall(WALL, TRIM, 450))
    place_box(v, "lock8", "Symbol101_676", y=60)

    v = views.zoom("zoom25", "main3")
    v.bg(f"{F}/zoom25.svg", closeup_wall(WALL, TRIM))
    v.place("strips", "Symbol106_657", (W - 560) / 2 - 20, 100)

    v = views.zoom("zoom26", "main3")
    v.bg(f"{F}/zoom26.svg", closeup_wall(WALL, TRIM, 450))
    place_box(v, "lock9", "Symbol118_669", y=60)

    v = views.zoom("zoom27", "main3")
    v.bg(f"{F}/zoom27.svg", closeup_wall(WALL, TRIM) + group(sign(Pen(1.15), None), 20, 110, 1.15)
         + room_sign(p1))
    v.hot("main3", *ROOM_SIGN)

    v = views.zoom("zoom28", "main3")
    v.bg(f"{F}/zoom28.svg", rect(0, 0, W, H, "#5d8f4e", p1, stroke=None) + rect(150, -10, W - 300, H + 20, "none", p1, sw=4))
    v.place("pw2", "Symbol120copy3_760", (W - 460) / 2 - 20, 60)
