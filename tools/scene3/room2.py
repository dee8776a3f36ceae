"""Level 12, room "main2": a kitchen (coral tiles, a long counter).

Views:
  main2   table (zoom13), taped crate (zoom14), oven with a circle (zoom15), shape board
          (zoom16), frosted glass (zoom17), cupboard with a triangle (zoom18), fridge with a
          square (zoom19), tile poster (zoom20), exit door with its knob panel (zoom21)
  zoom13  the Knife and the Book on the table
  zoom14  `shoba`: the Knife cuts the tape; inside "circle 4 8 6 3"
  zoom15  four-dial lock (circle), the Shape inside
  zoom16  `wood`: star hole for the Shape, then tiles 1-4 to put in order; a Knob inside
  zoom17  `glass`: the Paper laid on it shows "square 5 7 3 6" and "DOOR 6 4 9" (the Book's
          code again: the Book leaves the bar once the Paper is out)
  zoom18  four-dial lock (triangle), a Knob inside
  zoom19  four-dial lock (square), a Knob inside
  zoom20  the poster: tiles "1 2 / 3 4" and "triangle 4 3 2 1"
  zoom21  `pw`: three knob sockets, then three dials and E
  iner3   the Book: the Paper, and "Door dials 6 4 9"
"""

from svg import *  # noqa
from things import *  # noqa
from common import *  # noqa
import kinds

WALL, TRIM = "#fde3d6", "#f5b8a3"
F = "room2"
TILE, TILE_H = 150, 88
TILE_COLORS = [TEAL, CORAL, MUSTARD, PLUM]
TILE_START = [3, 1, 4, 2]  # the place each of tiles 1-4 stands on as the board opens
# the four places in the board's compartment: 1 2 / 3 4
TILE_PLACES = [(60 + (i % 2) * 160, 150 + (i // 2) * 92) for i in range(4)]


def table(p, st):
    b = rect(0, 120, 560, 26, WOOD, p, rx=6) + rect(30, 146, 24, 170, WOOD_D, p) + rect(506, 146, 24, 170, WOOD_D, p)
    return b


def crate(p, st):
    b = rect(0, 60, 360, 220, WOOD_L, p, rx=6)
    for x in (0, 120, 240):
        b += rect(x + 8, 70, 104, 200, WOOD, p, rx=4, sw=2)
    if st == "closed":
        b += rect(0, 40, 360, 40, WOOD_D, p, rx=6) + rect(150, 30, 60, 250, "#e8d27a", p, stroke=None)
        for i, ch in enumerate("TAPE"):  # down the strip, inside it
            b += text(180, 128 + i * 34, ch, 22, fill=DARK)
    elif st == "cut":
        b += rect(0, 40, 360, 40, WOOD_D, p, rx=6) + rect(150, 30, 26, 60, "#e8d27a", p, stroke=None)
        b += rect(186, 30, 24, 60, "#e8d27a", p, stroke=None)
    else:
        # the lid flap stands up behind, low enough to stay whole under the close-up's top edge
        b += path("M0 60 L30 -72 L330 -72 L360 60 Z", WOOD_D, p)
        cells = ["4", "8", "6", "3"] if st == "open" else hidden("4863")
        b += group(note(Pen(p.k * 0.55), 460, 240, "circle", cells), 53, -58, 0.55)
    return b


def board(p, st):
    b = rect(0, 0, 420, 380, WOOD, p, rx=12) + rect(20, 20, 380, 340, WOOD_L, p, rx=8)
    b += poly(star_points(210, 80, 46, 5, 0.5), WOOD_D if st == "hole" else WOOD_L, p)
    if st != "hole":
        b += group(item_pic(8, Pen(p.k * 1.0), 0, 0, 100), 160, 30, 1.0)
    if st == "open":  # the compartment's lid swung down, its inside dark
        b += rect(50, 140, 320, 200, "#2e2019", p, rx=8)
        b += rect(40, 330, 340, 40, WOOD_D, p, rx=6) + text(210, 358, "OPEN", 24, fill=CREAM)
    else:
        b += rect(50, 140, 320, 200, WOOD_D, p, rx=8)
    if st == "far":  # the room's copy of the close-up: the tiles drawn where they start
        for i in range(4):
            x, y = TILE_PLACES[TILE_START[i] - 1]
            b += group(tile_face(p, TILE, TILE_H, str(i + 1), TILE_COLORS[i]), x, y)
    return b


def glass(p, st):
    b = rect(0, 0, 380, 300, WOOD_L, p, rx=8) + rect(20, 20, 340, 260, "#e3f1f0", p, rx=4)
    # frost streaks (no figures: a newcomer would take them for a code)
    for (x, y, l) in ((60, 70, 90), (150, 140, 120), (240, 80, 80), (80, 220, 110), (250, 210, 70)):
        b += line(x, y, x + l, y - l * 0.4, p, stroke="#c5dedd", sw=6)
    if st == "plain":  # a paper-shaped patch of clear glass, its four windows marked
        b += rect(118, 58, 144, 144, "none", p, rx=6, stroke=METAL_D, sw=4, extra='stroke-dasharray="14 10"')
        for (x, y) in ((140, 80), (194, 80), (140, 134), (194, 134)):
            b += rect(x, y, 46, 46, "#c5dedd", p, rx=3, stroke=METAL_D, sw=2, extra='stroke-dasharray="6 5"')
        b += text(190, 246, "lay a paper here", 24, fill=METAL_D)
    if st in ("clue", "far"):
        # The Paper from the Book: the square code, and the door code the Book told (the Book
        # itself leaves the bar once the Paper is out)
        b += rect(40, 30, 300, 240, "#f4eedd", p, rx=6)
        b += group(note(Pen(p.k * 0.55), 460, 300, "square", ["5", "7", "3", "6"] if st == "clue" else
                        hidden("5736")), 63, 34, 0.55)
        b += text(190, 254, "DOOR  6 4 9" if st == "clue" else "? ? ?", 26)
    return b


def oven(p, st):
    return lockbox(p, st, "circle", "#d9735a", 4, "OVEN")


def cupboard(p, st):
    return lockbox(p, st, "triangle", "#4fa38a", 4)


def fridge(p, st):
    return lockbox(p, st, "square", "#8aa9c7", 4, "ICE")


def poster(p, st):
    b = rect(0, 0, 420, 330, PAPER, p, rx=8) + text(210, 44, "TILE ORDER" if st != "far" else "? ? ?", 28)
    for i in range(4):
        x, y = 50 + (i % 2) * 165, 70 + (i // 2) * 106
        # from the room the tiles are a blur of colour; their order reads only up close
        label = str(i + 1) if st != "far" else "?"
        fill = TILE_COLORS[i] if st != "far" else METAL_L
        b += group(tile_face(p, TILE, 96, label, fill), x, y)
    if st == "far":  # the triangle card pinned to its corner
        b += group(far_card(Pen(p.k * 0.9), 180, 110, "triangle"), 250, 230, 0.9)
    b += rect(40, 290, 340, 4, METAL, p, stroke=None)
    return b


def poster_full(p, st):
    b = poster(p, st)
    b += group(note(Pen(p.k * 0.8), 460, 220, "triangle", ["4", "3", "2", "1"]), 440, 60, 0.8)
    return b


def knob_panel(p, st):
    b = rect(0, 0, 460, 360, METAL_D, p, rx=16) + rect(20, 20, 420, 320, METAL, p, rx=12)
    b += text(230, 60, "DOOR", 28, fill=DARK)
    if st == "knob":  # one knob, in the first socket (the room's door shows each as it is set)
        return group(item_pic(9, Pen(p.k * 1.04), 0, 0, 100), 58, 138, 1.04)
    if st == "sockets":  # three empty knob sockets: a rim, a bare spindle, a label
        for i in range(3):
            cx = 110 + i * 120
            b += circle(cx, 190, 56, METAL_L, p, sw=3) + circle(cx, 190, 46, "#26324d", p, sw=2)
            b += rect(cx - 5, 160, 10, 34, METAL_L, p, rx=3, sw=2) + circle(cx, 190, 10, METAL_L, p, sw=2)
            b += text(cx, 272, "KNOB", 20, fill=DARK)
    elif st == "dials":
        b += rect(40, 120, 384, 150, DARK, p, rx=12)
    else:
        b += rect(56, 120, 348, 150, TEAL_L, p, rx=12) + text(230, 210, "OPEN", 40)
    return b


def build(scene, views):
    p1 = Pen(1)
    k = 1.3
    disp = "s3Disp"

    kinds.pickup_spot(scene, "Symbol6copy15_647", 7, 120)
    kinds.pickup_spot(scene, "Symbol8copy10_649", 10, 120)

    c = scene.clip("Symbol66_606", 3)
    kinds.frames_pics(c, F, crate, 1.2, 360, 280, [((1, 1), "closed"), ((2, 2), "cut"), ((3, 3), "open")])
    c.hit("hit", 0, 40, 432, 300, span=(1, 1), hand=False)

    dial_lock(scene, "Symbol71_614", F, "circle", "#d9735a", [4, 8, 6, 3], disp, item=8, flag_label="OVEN")

    c = scene.clip("Symbol73_620", 4)
    kinds.frames_pics(c, F, board, 1.0, 420, 380, [((1, 1), "hole"), ((2, 3), "tiles"), ((4, 4), "open")])
    c.hit("hit", 0, 0, 420, 380, span=(1, 1), hand=False)
    for i in range(4):
        face = tile_face(p1, TILE, TILE_H, str(i + 1), TILE_COLORS[i])
        scene.w.put(f"{F}/tile_{i+1}.svg", TILE, TILE_H, face)
        t = scene.clip(f"s3Tile12_{i+1}", 1)
        t.pic(f"{F}/tile_{i+1}.svg", TILE, TILE_H, face)
    for i in range(4):
        x, y = TILE_PLACES[TILE_START[i] - 1]
        c.clip(f"N{i+1}", f"s3Tile12_{i+1}", x, y, span=(2, 2), mouseChildren=False, hand=True)
    kinds.pt1_item(c, 9, 150, 180, 120, (4, 4))

    dial_lock(scene, "Symbol70_608", F, "triangle", "#4fa38a", [4, 3, 2, 1], disp, item=9)

    c = scene.clip("Symbol81_628", 2)
    kinds.frames_pics(c, F, glass, 1.2, 380, 300, [((1, 1), "plain"), ((2, 2), "clue")])
    c.hit("hit", 0, 0, 456, 360, span=(1, 1), hand=False)

    dial_lock(scene, "Symbol83_629", F, "square", "#8aa9c7", [5, 7, 3, 6], disp, item=9, flag_label="ICE")

    # the Paper lies loose in the Book: askew, its shadow under it, a corner out past the page
    c = scene.clip("Symbol7copy38_770", 1)
    sheet = (rect(23, 24, 64, 64, "#000000", Pen(2), stroke=None, extra='opacity="0.22"')
             + item_pic(23, Pen(2), 0, 0, 100))
    c.pic("room2/book_paper.svg", 200, 200,
          '<g transform="translate(100,100) rotate(-14)">' + group(sheet, -100, -100, 2.0) + "</g>",
          name="pt1", mouse=True, hand=True)

    c = scene.clip("Symbol86_759", 3)
    kinds.frames_pics(c, F, knob_panel, 1.0, 460, 360, [((1, 1), "sockets"), ((2, 2), "dials"), ((3, 3), "open")])
    for i in range(3):
        c.pic(f"items/spot_9_96.svg", 96, 96, item_pic(9, p1, 0, 0, 96), name=f"n{i+1}", x=62 + i * 120,
              y=142, span=(1, 1), alpha=0.25)
    # over the drawn sockets, so that a Knob dropped on a socket counts
    c.hit("hit", 0, 0, 460, 360, span=(1, 1), hand=False)
    for i in range(3):
        c.clip(f"N{i+1}", disp, 54 + i * 96, 132, span=(2, 2), mouseChildren=False, hand=True)
    kinds.button(scene, "s3BtnE", 72, 72, "E", fill=CORAL)
    c.clip("E", "s3BtnE", 342, 159, span=(2, 2), mouseChildren=False, hand=True)

    dw, dh = 150, 290
    c = scene.clip("Symbol91_646", 5)
    exit_frame_pic(c, F, dw, dh)
    leaf = exit_leaf(p1, dw, dh, "#c9604a", group(knob_panel(Pen(0.25), "sockets"), 18, 40, 0.25))
    c.pic(f"{F}/exit_leaf.svg", dw, dh, leaf, span=(1, 4), keys=[{"frame": 1, "scaleX": 1}, {"frame": 4, "scaleX": 0.15}])
    # the panel on the shut door shows each Knob set, then the dials
    for i in range(3):
        state_clip(scene, f"S3RoomDoorKnob12_{i+1}", F, knob_panel, 0.25, 460, 360, None, "knob", pad=False)
        c.clip(f"knob{i+1}", f"S3RoomDoorKnob12_{i+1}", 18 + i * 30, 40, span=(1, 1))
    state_clip(scene, "S3RoomDoorDials12", F, knob_panel, 0.25, 460, 360, None, "dials", pad=False)
    c.clip("dials", "S3RoomDoorDials12", 18, 40, span=(1, 1))
    c.hit("zoom21", 0, 0, dw, dh, span=(1, 1))
    c.hit("mc", 0, 0, dw, dh, span=(5, 5))

    # views -----------------------------------------------------------------------------
    v = views.view("main2")
    wall = room_wall(p1, W, H, WALL, TRIM)
    wall += rect(0, 300, 300, 120, "#e9e1d4", p1) + rect(0, 290, 300, 16, WOOD, p1)
    places = [("zoom20", poster, "far", 24, 40, 0.36, 420, 330),
              ("zoom16", board, "hole", 190, 40, 0.3, 420, 380),
              ("zoom17", glass, "plain", 330, 40, 0.36, 380, 300),
              ("zoom18", cupboard, "closed", 490, 60, 0.3, BOX_W, BOX_H),
              ("zoom15", oven, "closed", 20, 208, 0.3, BOX_W, BOX_H),
              ("zoom19", fridge, "closed", 150, 208, 0.3, BOX_W, BOX_H),
              ("zoom13", table, None, 300, 250, 0.42, 560, 150),
              ("zoom14", crate, "closed", 500, 330, 0.3, 360, 280)]
    places = furnish_states(scene, v, F, places, {
        "zoom16": ("S3RoomBoard12", "far", ()),
        "zoom17": ("S3RoomGlass12", "far", ()),
        "zoom18": ("S3RoomLock61", "open", [(9, 130, 40, 100)]),
        "zoom15": ("S3RoomLock5", "open", [(8, 130, 40, 100)]),
        "zoom19": ("S3RoomLock7", "open", [(9, 130, 40, 100)]),
        "zoom14": ("S3RoomCrate12", "far", ())})
    state_clip(scene, "S3RoomBoardOpen12", F, board, 0.3, 420, 380, None, "open", [(9, 150, 180, 120)])
    v.place("st_boardopen", "S3RoomBoardOpen12", 190, 40)
    item_clip(scene, "S3RoomKnife12", 7, 48)
    v.place("st_knife", "S3RoomKnife12", 340, 262)
    item_clip(scene, "S3RoomBook12", 10, 44)
    v.place("st_book", "S3RoomBook12", 430, 264)
    v.bg(f"{F}/main2.svg", furnish(v, p1, places, wall))
    v.place("door", "Symbol91_646", 660, 130)

    v = views.zoom("zoom13", "main2")
    v.bg(f"{F}/zoom13.svg", closeup_wall(WALL, TRIM, 460) + group(table(Pen(1.3), None), 60, 140, 1.3))
    v.place("knife", "Symbol6copy15_647", 200, 210)
    v.place("book", "Symbol8copy10_649", 420, 192)

    v = views.zoom("zoom14", "main2")
    v.bg(f"{F}/zoom14.svg", closeup_wall(WALL, TRIM, 430))
    v.place("shoba", "Symbol66_606", (W - 432) / 2 - 20, 110)

    # the oven and the fridge stand on the counter; the cupboard hangs on the wall, as in the room
    counter = rect(0, 410, W, 20, WOOD, p1) + rect(0, 430, W, H - 430, "#e9e1d4", p1)
    for z, name, cls, under in (("zoom15", "lock5", "Symbol71_614", counter),
                                ("zoom18", "lock61", "Symbol70_608", ""),
                                ("zoom19", "lock7", "Symbol83_629", counter)):
        v = views.zoom(z, "main2")
        v.bg(f"{F}/{z}.svg", closeup_wall(WALL, TRIM) + under)
        place_box(v, name, cls, y=60)

    v = views.zoom("zoom16", "main2")
    v.bg(f"{F}/zoom16.svg", closeup_wall(WALL, TRIM))
    v.place("wood", "Symbol73_620", (W - 420) / 2 - 20, 50)

    v = views.zoom("zoom17", "main2")
    v.bg(f"{F}/zoom17.svg", closeup_wall(WALL, TRIM))
    v.place("glass", "Symbol81_628", (W - 456) / 2 - 20, 80)

    v = views.zoom("zoom20", "main2")
    v.bg(f"{F}/zoom20.svg", closeup_wall(WALL, TRIM) + group(poster_full(Pen(0.95), None), 16, 90, 0.95))

    v = views.zoom("zoom21", "main2")
    v.bg(f"{F}/zoom21.svg", rect(0, 0, W, H, "#c9604a", p1, stroke=None) + rect(150, -10, W - 300, H + 20, "none", p1, sw=4))
    v.place("pw", "Symbol86_759", (W - 460) / 2 - 20, 60)

    v = views.inner("iner3")
    pages = rect(40, 76, 700, 440, BLUE, p1, rx=14)
    pages += rect(58, 92, 332, 408, PAPER, p1) + rect(390, 92, 332, 408, PAPER, p1)
    pages += text(224, 150, "Recipes", 30) + text(556, 150, "Note", 30)
    for i, wd in enumerate((230, 190, 250, 160, 210)):  # the recipe's lines, too faint to matter
        pages += line(224 - wd / 2, 200 + i * 30, 224 + wd / 2, 200 + i * 30, p1, stroke="#d9cdb3", sw=6)
    pages += text(556, 230, "Door dials", 28) + text(556, 320, "6  4  9", 64)
    pages += text(556, 400, "then press E", 24)
    v.bg(f"{F}/iner3.svg", pages)
    v.place("paper", "Symbol7copy38_770", 136, 338)  # a corner out past the page
