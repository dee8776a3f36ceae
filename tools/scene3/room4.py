"""Level 14, room "main4": a music room (plum wall, a wall of four numbered panels).

Views:
  main4   covered tiles (zoom29), shelf with a key (zoom31), desk drawer (zoom32), music
          sheet (zoom33), metronome (zoom35), chalkboard (zoom37), the wall with panels 1-4
          (zoom30, zoom34, zoom36, zoom46), exit door (its lock `door3`: zoom38)
  zoom29  four tiles; each turns over to show its number and dots: 1 ooo, 2 oo, 3 oooo, 4 o
  zoom30  panel 1: buttons 1-4 pressed in the tiles' order (1 1 1 2 2 3 3 3 3 4)
  zoom31  Key 13 (square bow)      zoom32  `draw3`: its cover, the square lock, the Scroll
  zoom33  the music sheet "Panel 2: 1 x5, 2 x2"   iner4  the Scroll "Panel 2: 3 x3, 4 x4"
  zoom34  panel 2: four buttons, run counts
  zoom35  the metronome "Panel 3: 3 2 1"           zoom36  panel 3: three dials
  zoom37  the chalkboard "Panel 4: 1 x5, 2 x2, 3 x3"
  zoom46  panel 4: three buttons, run counts
  zoom38  `door3` (diamond keyhole); the wall's niche holds the diamond Key 15
"""

from svg import *  # noqa
from things import *  # noqa
from common import *  # noqa
import kinds

WALL, TRIM = "#e6dcef", "#c7b3da"
F = "room4"
TILE_W, TILE_H = 150, 190
RUNS11 = [3, 2, 4, 1]


def tiles_board(p, st):
    b = rect(0, 0, 720, 300, WOOD_D, p, rx=12) + rect(16, 16, 688, 268, "#3b2f4a", p, rx=8)
    if st == "covers":  # the room view: the four tiles lie face down
        for i in range(4):
            b += group(tile_cover(i + 1), 30 + i * 172, 55)
    elif st == "turned":  # once all four were turned: face up, too small to read from the room
        for i in range(4):
            b += group(rect(0, 0, TILE_W, TILE_H, CREAM, Pen(p.k), rx=12)
                       + circle(TILE_W / 2, 72, 34, MUSTARD, Pen(p.k), sw=2)
                       + rect(30, 128, TILE_W - 60, 22, METAL_L, Pen(p.k), rx=8, stroke=None), 30 + i * 172, 55)
    return b


def tile_cover(i):
    p = Pen(1)
    b = rect(0, 0, TILE_W, TILE_H, PLUM, p, rx=12) + rect(12, 12, TILE_W - 24, TILE_H - 24, "none", p, rx=8,
                                                          stroke=CREAM, sw=2)
    b += text(TILE_W / 2, TILE_H / 2 + 20, "?", 64, fill=CREAM)
    return b


def tile_back(i):
    p = Pen(1)
    b = rect(0, 0, TILE_W, TILE_H, CREAM, p, rx=12)
    b += text(TILE_W / 2, 26, "Panel 1", 18, fill=PLUM)
    b += circle(TILE_W / 2, 72, 34, MUSTARD, p, sw=2) + text(TILE_W / 2, 89, str(i), 48)
    n = RUNS11[i - 1]
    for d in range(n):
        b += circle(TILE_W / 2 + (d - (n - 1) / 2) * 30, 140, 11, DARK, p, stroke=None)
    b += text(TILE_W / 2, 178, f"x{n}", 22)
    return b


def shelf(p, st):
    """A bare wall shelf: nothing on it but the Key."""
    return rect(0, 100, 300, 20, WOOD, p, rx=4) + poly([(20, 120), (50, 120), (20, 150)], WOOD_D, p) + \
        poly([(250, 120), (280, 120), (280, 150)], WOOD_D, p)


def desk(p, st):
    """The desk with `draw3` as the room shows it: the cover on the drawer, the lock under the
    cover, or the drawer open."""
    b = rect(0, 0, 480, 30, WOOD_L, p, rx=6) + rect(20, 30, 440, 240, WOOD, p)
    if st == "open":
        b += rect(90, 70, 300, 160, "#4a3226", p, rx=6) + rect(70, 170, 340, 90, WOOD, p, rx=8)
        return b
    b += rect(90, 70, 300, 160, WOOD_D, p, rx=6)
    if st == "lock":
        b += group(keyhole_plate(Pen(p.k * 0.5), 90, 150, "square"), 217, 112, 0.5)
        b += path("M180 108 L300 108 L306 76 L174 76 Z", PLUM, p)
    else:
        b += rect(180, 120, 120, 56, PLUM, p, rx=8)
    return b


def drawer3(p, st):
    b = rect(0, 0, 480, 300, WOOD_D, p, rx=10)
    if st == "closed":
        b += rect(24, 24, 432, 252, WOOD, p, rx=8) + rect(150, 110, 180, 80, PLUM, p, rx=8)
        b += text(240, 162, "COVER", 24, fill=CREAM)
    elif st == "lock":
        b += rect(24, 24, 432, 252, WOOD, p, rx=8)
        b += group(keyhole_plate(Pen(p.k * 0.6), 90, 150, "square"), 213, 80, 0.6)
        b += path("M150 74 L330 74 L340 28 L140 28 Z", PLUM, p)
    elif st == "half":
        b += rect(24, 24, 432, 252, "#4a3226", p, rx=8) + rect(10, 150, 460, 130, WOOD, p, rx=8)
    else:
        b += rect(24, 24, 432, 252, "#4a3226", p, rx=8)
    return b


def sheet(p, st):
    b = rect(0, 0, 520, 380, PAPER, p, rx=8)
    for i in range(5):
        b += line(30, 40 + i * 14, 490, 40 + i * 14, p, sw=1.5)
    b += circle(120, 82, 10, DARK, p, stroke=None) + circle(220, 68, 10, DARK, p, stroke=None)
    if st == "far":  # from the room: a card of runs too small to count
        b += group(far_card(Pen(p.k), 500, 260, rows=2), 10, 110)
    else:
        b += group(runs_card(Pen(p.k), 500, 260, [(1, 5), (2, 2)], "Panel 2"), 10, 110)
    return b


def scroll_view(p, st):
    b = rect(60, 40, 560, 420, PAPER, p, rx=6) + rect(30, 20, 620, 36, WOOD_L, p, rx=18)
    b += rect(30, 444, 620, 36, WOOD_L, p, rx=18)
    b += group(runs_card(Pen(p.k), 500, 300, [(3, 3), (4, 4)], "Panel 2 (end)"), 90, 100)
    return b


def metronome(p, st):
    b = poly([(150, 0), (260, 360), (40, 360)], WOOD, p) + poly([(150, 40), (225, 320), (75, 320)], WOOD_L, p)
    b += line(150, 300, 190, 60, p, sw=6) + circle(180, 110, 14, BRASS, p)
    return b


def metronome_view(p, st):
    b = group(metronome(p, st), 30, 40)
    b += group(card(Pen(p.k), 380, 250, "Panel 3", ["3  2  1"]), 340, 90)
    return b


def chalkboard(p, st):
    b = rect(0, 0, 560, 360, WOOD, p, rx=10) + rect(16, 16, 528, 328, "#2f4a3e", p, rx=6)
    if st == "far":  # the panel-4 card pinned on it, from the room
        b += group(far_card(Pen(p.k), 500, 300, rows=3), 30, 30)
    return b


def chalk_view(p, st):
    b = chalkboard(p, st)
    b += group(runs_card(Pen(p.k), 500, 300, [(1, 5), (2, 2), (3, 3)], "Panel 4", None), 30, 30)
    return b


def panel_face(p, i):
    """Panel i of the wall, small: its number and the controls its close-up shows (buttons
    2 by 2, four buttons, three dials, three buttons)."""
    x = 20 + i * 100
    b = rect(x, 60, 80, 120, "#8f7aa6", p, rx=8) + rect(x + 6, 66, 68, 108, METAL_L, p, rx=6)
    b += text(x + 40, 94, str(i + 1), 26)
    if i in (0, 1):
        for r in range(2):
            for q in range(2):
                b += circle(x + 26 + q * 28, 120 + r * 30, 11, "#c7b3da", p, sw=1.5)
    elif i == 2:
        b += rect(x + 10, 112, 60, 40, DARK, p, rx=5)
        for q in range(3):
            b += rect(x + 14 + q * 18, 118, 16, 28, CREAM, p, rx=3, sw=1)
    else:
        for q in range(3):
            b += circle(x + 18 + q * 22, 134, 9, "#c7b3da", p, sw=1.5)
    return b


def panel_open(p, st):
    """Panel i's face once its lock is solved (an 80 x 120 box): its door swung aside, a tick."""
    b = rect(6, 6, 68, 108, "#26324d", p, rx=6) + path("M6 6 L-8 0 L-8 120 L6 114 Z", METAL_L, p)
    return b + path("M24 62 L36 76 L58 46", "none", p, stroke=MUSTARD, sw=6)


def lamp_lit(p, st):
    """A panel's lamp, lit and ticked, in a 32 px box (centre 16, 16)."""
    return circle(16, 16, 14, MUSTARD, p, sw=2) + path("M8 16 L14 23 L25 9", "none", p, sw=3)


def wall_panels(p, st):
    """The panel wall: four numbered panels, a lamp above each (it lights as its panel opens)."""
    b = rect(0, 0, 420, 300, "#b9a7cc", p, rx=8)
    for i in range(4):
        b += panel_face(p, i)
        b += circle(20 + i * 100 + 40, 30, 14, "#5c4a70", p, sw=2)
    b += group(plate(p, st), 40, 200)  # the niche's sliding plate
    return b


def niche(p, st):
    return rect(40, 200, 340, 84, "#3b2f4a", p, rx=8)


def plate(p, st):
    b = rect(0, 0, 340, 84, "#8f7aa6", p, rx=8)
    for (x, y) in ((14, 14), (326, 14), (14, 70), (326, 70)):
        b += circle(x, y, 5, METAL_L, p, sw=1.5)
    return b + text(170, 52, "4 lamps lit: opens", 24, fill=CREAM)


def panel_lock_box(p, st, n, rows=1):
    return button_panel(p, st, "square", "#8f7aa6", n, rows=rows)


def door_lock3(p, st):
    b = keyhole_plate(p, 180, 300, "diamond")
    if st != "plain":
        b += group(item_pic(15, Pen(p.k * 1.44), 0, 0, 100), 40, 120, 1.44)
    return b


def build(scene, views):
    p1 = Pen(1)
    disp = "s3Disp"
    k = 1.3

    # clue 11: the tiles
    classes = [("svsdvsdvs_682", 10), ("acfszdfvsdfv_684", 25), ("xvbfcxvbcbcb_685", 35), ("fvdzvfsdv_683", 60)]
    for i, (cls, n) in enumerate(classes):
        t = scene.clip(cls, n)
        t.pic(f"{F}/tile_back_{i+1}.svg", TILE_W, TILE_H, tile_back(i + 1))
        flip = min(n - 1, 8)  # the cover folds away in the first frames; the rest is the tile at rest
        t.pic(f"{F}/tile_cover_{i+1}.svg", TILE_W, TILE_H, tile_cover(i + 1), span=(1, flip),
              keys=[{"frame": 1, "alpha": 1, "scaleX": 1}, {"frame": 2, "alpha": 1, "scaleX": 1},
                    {"frame": flip, "alpha": 0.1, "scaleX": 0.1}])
    c = scene.clip("Symbol126_681", 1)
    kinds.frames_pics(c, F, tiles_board, 1.0, 720, 300, [((1, 1), None)])
    for i, (cls, n) in enumerate(classes):
        c.clip(f"N{i+1}", cls, 30 + i * 172, 55, mouseChildren=False, hand=True)

    for n in (4, 3):
        buttons(scene, f"s3Pnl{n}_", n, None, fill="#c7b3da")
    seq_lock(scene, "Symbol127_696", F, "square", "#8f7aa6", 4, "s3Pnl4_", rows=2)
    kinds.pickup_spot(scene, "Symbol15_719", 13, 130)

    c = scene.clip("Symbol146_687", 5)
    kinds.frames_pics(c, F, drawer3, 1.0, 480, 300, [((1, 1), "closed"), ((2, 2), "lock"), ((3, 4), "half"),
                                                     ((5, 5), "open")])
    c.hit("mc", 150, 110, 180, 80, span=(1, 1))
    c.hit("hit", 0, 0, 480, 300, span=(2, 2), hand=False)
    kinds.pt1_item(c, 14, 180, 80, 120, (5, 5))

    seq_lock(scene, "Symbol151_703", F, "square", "#8f7aa6", 4, "s3Pnl4_", rows=2)
    dial_lock(scene, "Symbol161_712", F, "square", "#8f7aa6", [3, 2, 1], disp)
    seq_lock(scene, "Symbol26copy5_763", F, "square", "#8f7aa6", 3, "s3Pnl3_", frames=1)

    # the wall: frame 1, frame 2 (panels 1-3 solved), 3-19 the plate slides down, 20 open
    c = scene.clip("Symbol17copy10_694", 20)
    # (the lamps above the panels are displays of their own, lit one by one)
    c.pic(f"{F}/wall.svg", 420, 300, wall_panels(p1, None), span=(1, 20))
    c.pic(f"{F}/niche.svg", 420, 300, niche(p1, None), span=(3, 20))
    c.pic(f"{F}/plate.svg", 340, 84, plate(p1, None), x=40, y=200, span=(3, 19),
          keys=[{"frame": 3, "y": 200, "alpha": 1}, {"frame": 19, "y": 290, "alpha": 0}])
    for i in range(4):
        # each lamp's display covers the lamp only
        state_clip(scene, f"S3RoomLamp14_{i+1}", F, lamp_lit, 1.0, 32, 32,
                   None, "lit", pad=False)
        c.clip(f"lamp{i+1}", f"S3RoomLamp14_{i+1}", 20 + i * 100 + 24, 14)
        state_clip(scene, f"S3RoomPanel14_{i+1}", F, panel_open, 1.0, 80, 120, None, "open", pad=False)
        c.clip(f"face{i+1}", f"S3RoomPanel14_{i+1}", 20 + i * 100, 60)
    for i, z in enumerate(("zoom30", "zoom34", "zoom36", "zoom46")):
        c.hit(z, 20 + i * 100, 20, 80, 160, span=(1, 19))
    kinds.pt1_item(c, 15, 170, 200, 84, (20, 20))

    c = scene.clip("Symbol166copy2_761", 3)
    kinds.frames_pics(c, F, door_lock3, 1.3, 180, 300, [((1, 1), "plain"), ((2, 3), "key")])
    c.hit("hit", 0, 0, 234, 390, span=(1, 1), hand=False)

    dw, dh = 150, 290
    c = scene.clip("Symbol166copy_690", 3)
    exit_frame_pic(c, F, dw, dh)
    plate_small = group(keyhole_plate(Pen(0.35), 90, 150, "diamond"), dw - 50, dh * 0.45, 0.35)
    leaf = exit_leaf(p1, dw, dh, "#6b4f86", plate_small, knob_left=True)
    c.pic(f"{F}/exit_leaf.svg", dw, dh, leaf, span=(1, 2), keys=[{"frame": 1, "scaleX": 1}, {"frame": 2, "scaleX": 0.4}])
    c.hit("zoom38", 0, 0, dw, dh, span=(1, 1))
    c.hit("mc", 0, 0, dw, dh, span=(3, 3))

    v = views.view("main4")
    wall = room_wall(p1, W, H, WALL, TRIM) + lamp(p1, 470, 10, MUSTARD)
    places = [("zoom33", sheet, "far", 20, 50, 0.26, 520, 380),
              ("zoom37", chalkboard, "far", 170, 40, 0.3, 560, 360),
              ("zoom31", shelf, None, 20, 190, 0.5, 300, 150),
              ("zoom29", tiles_board, "covers", 20, 300, 0.26, 720, 300),
              ("zoom32", desk, "closed", 230, 310, 0.3, 480, 270),
              ("zoom35", metronome, None, 390, 300, 0.3, 580, 360)]  # its card beside it too
    places = furnish_states(scene, v, F, places, {"zoom32": ("S3RoomDesk14", "lock", ()),
                                                  "zoom29": ("S3RoomTiles14", "turned", ())})
    state_clip(scene, "S3RoomDeskOpen14", F, desk, 0.3, 480, 270, None, "open", [(14, 170, 120, 130)])
    v.place("st_deskopen", "S3RoomDeskOpen14", 230, 310)
    item_clip(scene, "S3RoomKey14", 13, 44)
    v.place("st_key", "S3RoomKey14", 60, 212)
    # the metronome's card, beside it
    wall += group(far_card(Pen(0.2), 380, 250), 488, 330, 0.2)
    bg = furnish(v, p1, places, wall)
    v.bg(f"{F}/main4.svg", bg)
    v.place("wall", "Symbol17copy10_694", 350, 90, scaleX=0.7, scaleY=0.7)
    v.place("door", "Symbol166copy_690", 660, 130)

    v = views.zoom("zoom29", "main4")
    v.bg(f"{F}/zoom29.svg", closeup_wall(WALL, TRIM))
    v.place("tiles", "Symbol126_681", 40, 90)

    for z, name, cls, h in (("zoom30", "panel1", "Symbol127_696", 340), ("zoom34", "panel2", "Symbol151_703", 340),
                            ("zoom36", "panel3", "Symbol161_712", BOX_H), ("zoom46", "panel4", "Symbol26copy5_763", BOX_H)):
        v = views.zoom(z, "main4")
        num = {"zoom30": "1", "zoom34": "2", "zoom36": "3", "zoom46": "4"}[z]
        v.bg(f"{F}/{z}.svg", rect(0, 0, W, H, "#b9a7cc", p1, stroke=None)
             + group(card(Pen(1), 120, 120, "Panel", [num]), 690, 200))
        place_box(v, name, cls, y=20 if h > BOX_H else 60)

    v = views.zoom("zoom31", "main4")
    v.bg(f"{F}/zoom31.svg", closeup_wall(WALL, TRIM) + group(shelf(Pen(2), None), 100, 60, 2))
    v.place("key13", "Symbol15_719", 200, 169)

    v = views.zoom("zoom32", "main4")
    v.bg(f"{F}/zoom32.svg", closeup_wall(WALL, TRIM))
    v.place("draw3", "Symbol146_687", (W - 480) / 2 - 20, 100)

    v = views.zoom("zoom33", "main4")
    v.bg(f"{F}/zoom33.svg", closeup_wall(WALL, TRIM) + group(sheet(Pen(0.98), None), (W - 520 * 0.98) / 2 - 20, 76, 0.98))

    v = views.zoom("zoom35", "main4")
    v.bg(f"{F}/zoom35.svg", closeup_wall(WALL, TRIM) + group(metronome_view(Pen(1), None), 40, 40))

    v = views.zoom("zoom37", "main4")
    v.bg(f"{F}/zoom37.svg", closeup_wall(WALL, TRIM) + group(chalk_view(Pen(1.15), None), 80, 40, 1.15))

    v = views.zoom("zoom38", "main4")
    v.bg(f"{F}/zoom38.svg", rect(0, 0, W, H, "#6b4f86", p1, stroke=None) + rect(160, -10, W - 320, H + 20, "none", p1, sw=4))
    v.place("door3", "Symbol166copy2_761", (W - 234) / 2 - 20, 50)

    v = views.inner("iner4")
    v.bg(f"{F}/iner4.svg", group(scroll_view(p1, None), 40, 20))
