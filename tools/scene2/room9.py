"""Level 9, room "main4": the toy room (warm sand walls).

  main4  the toy box (zoom19), the ceiling light (zoom21), the shelf with the Toy and the
         Magnet, the window (zoom22), the two-button lock (zoom23), the little box (zoom24), the wall
         mechanism (zoom37), the second toy box (zoom38), the exit door with its panel (zoom25).
  zoom19 `toys`: the Toy goes in its place; four picture tiles; the lid shows the order
         moon star sun triangle; solved, it leads to zoom20.
  zoom20 the compartment: the Bulb and the Blade.
  zoom21 `light`: the Bulb lights it: "circle circle circle triangle triangle circle triangle".
  zoom23 the lock with the circle button (N1) and the triangle button (N2); Wood Piece inside.
  zoom24 `box` (triangle keyhole), Wood Piece inside.   zoom37 `self`, Key (triangle) inside.
  zoom38 the second toy box (lid: triangle sun star moon): covered, it shows its tiles once
         the Toy is in the first; open and empty once either box is solved.
  zoom25 `wood`, the door panel.
  iner5  the Blade: `blade` takes the Magnet.
"""

from svg import *  # noqa
from kit import *  # noqa

WALL, TRIM = "#f3e6cc", "#e6d2aa"
FY = 410
F = "room9"
PICS = [("sun", MUSTARD), ("moon", LILAC), ("star", CORAL), ("triangle", MINT)]


def tile(p, i, w=110):
    emb, col = PICS[i - 1]
    return rect(0, 0, w, w, CREAM, p, rx=12) + emblem(emb, w / 2, w / 2, w * 0.32, p, fill=col)


def toybox(p, st, order):
    b = rect(0, 80, 560, 300, "#5f8fa8", p, rx=14)
    b += rect(0, 80, 560, 30, TEAL_D, p, rx=8)
    # the lid with the order the tiles must show
    b += rect(20, 0, 520, 74, PAPER, p, rx=10, sw=2.5)
    for j, n in enumerate(order):
        emb, col = PICS[n - 1]
        b += emblem(emb, 180 + j * 70, 37, 22, p, fill=col)
    b += text(90, 48, "order:", 24)
    if st == "empty":  # the Toy's place
        b += path("M230 300 Q230 170 280 170 Q330 170 330 300 Z", DARK, p)
        b += circle(250, 170, 20, DARK, p) + circle(310, 170, 20, DARK, p)
    if st in ("covered", "done"):  # the second box has no toy place: its cover opens with the first box's tiles
        b += rect(30, 130, 500, 220, "#7aa6bd", p, rx=10, sw=2) + rect(250, 224, 60, 30, TEAL_D, p, rx=8)
    if st == "done":
        # The two boxes open together: solving either swings this cover up too, and it holds
        # nothing (what they keep lies in the first box).
        b += rect(30, 130, 500, 220, DARK, p, rx=10)
        b += path("M30 130 L60 84 L500 84 L530 130 Z", "#7aa6bd", p) + rect(250, 96, 60, 22, TEAL_D, p, rx=6)
        if p.k >= 0.5:
            b += text(280, 250, "empty: it opened with the other box", 22, fill=CREAM)
    if st == "tiles":  # as the room sees them: each tile on its own picture
        if p.k >= 0.5:
            b += rect(120, 128, 320, 38, PAPER, p, rx=8, sw=2) + text(280, 155, "tap two tiles to swap them", 20, fill=INK)
        for i in range(4):
            b += group(tile(Pen(p.k), i + 1), 30 + i * 130, 180)
    if st == "solved":
        b += rect(30, 130, 500, 220, DARK, p, rx=10)
    return b


def compartment(p, st):
    """The inside of the first toy box, close (its colours): its lid, or open with the Bulb and
    the Blade."""
    b = rect(0, 0, 520, 320, "#5f8fa8", p, rx=14) + rect(0, 0, 520, 26, TEAL_D, p, rx=8)
    if st == "closed":
        b += rect(20, 40, 480, 260, "#7aa6bd", p, rx=10) + rect(230, 150, 60, 40, DARK, p, rx=8)
    else:
        b += rect(20, 40, 480, 260, DARK, p, rx=10)
        b += path("M20 40 L60 -40 L460 -40 L500 40 Z", "#7aa6bd", p)
    return b


def light(p, st):
    b = rect(160, 0, 20, 40, STEEL_D, p)
    b += path("M70 120 Q170 20 270 120 Z", TEAL, p)
    if st == "empty":
        b += rect(150, 120, 40, 30, STEEL_D, p, rx=4)
    else:
        b += circle(170, 150, 34, GLOW if st == "lit" else "#fff8d0", p)
    if st == "lit":
        b += path("M100 150 L-40 420 L380 420 L240 150 Z", GLOW, p, stroke=None, extra='opacity="0.5"')
        seq = ["circle", "circle", "circle", "triangle", "triangle", "circle", "triangle"]
        for j, e in enumerate(seq):
            b += emblem(e, -10 + j * 56, 370, 20, p, fill=INK)
    return b


def seq_lock(p, st):
    b = rect(0, 0, 420, 300, "#c99a63", p, rx=14)
    if st == "closed":
        b += rect(20, 20, 380, 260, "#dcae78", p, rx=10)
        b += circle(130, 150, 60, CREAM, p) + emblem("circle", 130, 150, 32, p, fill=TEAL)
        b += circle(290, 150, 60, CREAM, p) + emblem("triangle", 290, 154, 34, p, fill=CORAL)
    else:
        b += rect(20, 20, 380, 260, DARK, p, rx=10)
        b += path("M20 20 L-40 0 L-40 300 L20 280 Z", "#dcae78", p)
    return b


def small_box(p, st):
    b = rect(0, 80, 360, 200, CORAL, p, rx=12)
    if st == "closed":
        b += path("M0 80 L0 40 Q180 0 360 40 L360 80 Z", "#f79b8e", p)
        b += rect(150, 120, 60, 70, MUSTARD, p, rx=8) + emblem("triangle", 180, 145, 14, p, fill=DARK, sw=1)
        b += rect(176, 160, 8, 20, DARK, p, stroke=None)
    else:
        b += rect(14, 90, 332, 170, DARK, p, rx=6)
        b += path("M6 80 L30 -60 L330 -60 L354 80 Z", "#f79b8e", p)
    return b


def mech_cover(p):
    """360 x 210 at (50, 30): hides the gears whole, rims and all. It shows what the slot
    below takes, a blade that holds a magnet, large enough to read from the room."""
    from items import item_pic
    b = rect(0, 0, 360, 210, STEEL, p, rx=10) + rect(20, 20, 320, 170, STEEL_L, p, rx=10, sw=2)
    b += item_pic(15, p, 30, 35, 140) + item_pic(16, p, 200, 45, 120)
    b += line(180, 85, 180, 125, p, sw=6) + line(160, 105, 200, 105, p, sw=6)
    return b


def mechanism(p, st):
    b = rect(0, 0, 460, 340, STEEL_D, p, rx=16)
    b += rect(20, 20, 420, 300, STEEL, p, rx=12)
    for x, y, r in ((110, 110, 50), (230, 170, 36), (340, 110, 44)):
        b += circle(x, y, r, STEEL_L, p) + circle(x, y, r * 0.35, STEEL_D, p)
    b += rect(150, 250, 160, 30, DARK, p, rx=8)  # the slot the blade goes into
    if p.k >= 0.5:  # from the room the cover's pictures say it
        b += text(230, 305, "blade + magnet", 20)
    if st == "open":
        b += rect(60, 40, 340, 190, DARK, p, rx=10)
    return b


def panel(p):
    b = rect(0, 0, 400, 260, "#c99a63", p, rx=14)
    b += rect(30, 40, 150, 150, "#a07442", p, rx=10) + rect(220, 40, 150, 150, "#a07442", p, rx=10)
    b += group(poly([(14, 80), (86, 80), (50, 18)], "none", Pen(p.k * 1.4), stroke=CREAM, sw=3), 35, 40, 1.4)
    b += group(path("M12 76 A38 38 0 0 1 88 76 Z", "none", Pen(p.k * 1.4), stroke=CREAM, sw=3), 225, 40, 1.4)
    return b


def build(scene, views):
    c = scene.clip("s2Tile", 4)
    for i in range(1, 5):
        c.pic(f"{F}/tile_{i}.svg", 110, 110, tile(P1, i), span=(i, i))
    c.hit("face", 0, 0, 110, 110)

    # Both boxes open when either is solved: the first leads to its compartment (zoom20), the
    # second shows itself empty.
    for cls, order, first, last in (("Symbol48copy2_504", [2, 3, 1, 4], "empty", "solved"),
                                    ("Symbol48copy_445", [4, 1, 3, 2], "covered", "done")):
        c = scene.clip(cls, 3)
        c.pic(f"{F}/{cls}_{first}.svg", 560, 380, toybox(P1, first, order), span=(1, 1))
        c.pic(f"{F}/{cls}_tiles.svg", 560, 380, toybox(P1, "tiles", order), span=(2, 2))
        c.pic(f"{F}/{cls}_{last}.svg", 560, 380, toybox(P1, last, order), span=(3, 3))
        c.hit("hit", 180, 140, 200, 200, span=(1, 1), hand=False)
        for i in range(4):
            c.clip(f"N{i+1}", "s2Tile", 30 + i * 130, 180, span=(2, 2), mouseChildren=False)

    c = scene.clip("Symbol49copy_449", 2)
    c.pic(f"{F}/comp_closed.svg", 520, 320, compartment(P1, "closed"), span=(1, 1))
    c.pic(f"{F}/comp_open.svg", 520, 380, group(compartment(P1, "open"), 0, 60), y=-60, span=(2, 2))
    pt1(c, 14, 90, 100, 120, (2, 2))
    pt1(c, 15, 300, 100, 120, (2, 2), name="pt2")

    c = scene.clip("Symbol46copy2_444", 5)
    c.pic(f"{F}/light_empty.svg", 460, 440, group(light(P1, "empty"), 60, 0), x=-60, span=(1, 1))
    c.pic(f"{F}/light_on.svg", 460, 440, group(light(P1, "warm"), 60, 0), x=-60, span=(2, 4))
    c.pic(f"{F}/light_lit.svg", 460, 440, group(light(P1, "lit"), 60, 0), x=-60, span=(5, 5))
    c.hit("hit", 60, 40, 220, 160, span=(1, 1), hand=False)

    c = scene.clip("Symbol50_442", 2)
    c.pic(f"{F}/seq_closed.svg", 420, 300, seq_lock(P1, "closed"), span=(1, 1))
    c.pic(f"{F}/seq_open.svg", 480, 300, group(seq_lock(P1, "open"), 60, 0), x=-60, span=(2, 2))
    c.hit("N1", 70, 90, 120, 120, span=(1, 1))
    c.hit("N2", 230, 90, 120, 120, span=(1, 1))
    pt1(c, 27, 150, 90, 120, (2, 2))

    c = scene.clip("Symbol56_522", 2)
    # The Blade waits for the Magnet: the line says where the Magnet goes (select it, tap here).
    from items import item_pic
    hint = rect(16, 326, 378, 50, PAPER, P1, rx=12, sw=2) + item_pic(16, P1, 26, 331, 40) + \
        text(74, 360, "use the Magnet on it", 24, fill=INK, anchor="start")
    c.pic(f"{F}/blade_bare.svg", 400, 400, group(item_pic_big(15), 0, 0) + hint, span=(1, 1))
    c.hit("hit", 0, 60, 400, 280, span=(1, 1), hand=False)
    # Put together, the Blade with Magnet is a new item to take: drawn on a halo, as things
    # are that wait to be taken, with a line that says so. The whole of it is the pickup, so it
    # all goes at the tap that flies the item to the bar.
    from items import item_pic
    take = circle(200, 170, 150, GLOW, P1, stroke=None, extra='opacity="0.7"') + \
        circle(200, 170, 122, CREAM, P1, stroke=MUSTARD, sw=4) + item_pic(25, P1, 80, 50, 240) + \
        text(200, 372, "tap to take it", 28, fill=INK)
    c.pic(f"{F}/blade_magnet_take.svg", 400, 400, take, name="pt1", span=(2, 2), mouse=True, hand=True)

    c = scene.clip("Symbol58copy_433", 20)
    c.pic(f"{F}/mech.svg", 460, 340, mechanism(P1, "closed"), span=(1, 19))
    c.pic(f"{F}/mech_cover.svg", 360, 210, mech_cover(P1),
          x=50, y=30, span=(1, 19), keys=[{"frame": 2, "y": 30, "alpha": 1}, {"frame": 19, "y": 30, "alpha": 0}])
    c.pic(f"{F}/mech_open.svg", 460, 340, mechanism(P1, "open"), span=(20, 20))
    c.hit("hit", 0, 0, 460, 340, span=(1, 1), hand=False)
    pt1(c, 17, 170, 70, 120, (20, 20))

    c = scene.clip("Symbol97_451", 2)
    c.pic(f"{F}/box_closed.svg", 360, 280, small_box(P1, "closed"), span=(1, 1))
    c.pic(f"{F}/box_open.svg", 360, 360, group(small_box(P1, "open"), 0, 80), y=-80, span=(2, 2))
    c.hit("hit", 0, 0, 360, 280, span=(1, 1), hand=False)
    pt1(c, 18, 125, 115, 110, (2, 2))  # inside the open box, below its rim

    c = scene.clip("Symbol66_505", 3)
    c.pic(f"{F}/panel.svg", 400, 260, panel(P1))
    from items import item_pic
    c.pic(f"{F}/piece18.svg", 150, 150, item_pic(18, P1, 0, 0, 150), name="p1", x=30, y=40, visible=False)
    c.pic(f"{F}/piece27.svg", 150, 150, item_pic(27, P1, 0, 0, 150), name="p2", x=220, y=40, visible=False)
    c.hit("hit", 0, 0, 400, 260, hand=False)  # above the placed piece, which would take the release

    dw, dh = 150, 300
    c = exit_door(scene, F, "Symbol5copy4_437", TEAL, SLATE_D, None, hit=False)
    # The panel sits left of the knob, which stays in sight.
    kp = 0.22
    c.pic(f"{F}/door_panel.svg", 400 * kp, 260 * kp, group(panel(Pen(kp)), 0, 0, kp), x=12, y=110, span=(1, 1))
    c.pic(f"{F}/door_p1.svg", 150 * kp, 150 * kp, item_pic(18, SMALL, 0, 0, 150 * kp), name="p1", x=12 + 30 * kp,
          y=110 + 40 * kp, span=(1, 1))
    c.pic(f"{F}/door_p2.svg", 150 * kp, 150 * kp, item_pic(27, SMALL, 0, 0, 150 * kp), name="p2", x=12 + 220 * kp,
          y=110 + 40 * kp, span=(1, 1))
    c.hit("zoom25", 6, 100, 100, 80, span=(1, 1))

    pickup_spot(scene, "Symbol1_453", 13, 110)
    pickup_spot(scene, "Symbol4_455", 16, 100)

    # ---- views
    v = views.view("main4")
    bg = wall(P1, WALL, TRIM, FY) + window(P1, 250, 50, 120, 100)
    bg += rect(30, 200, 180, 12, "#a07442", P1, rx=3)
    bg += rect(360, 330, 120, 12, "#a07442", P1, rx=3) + rect(370, 342, 100, 70, "#c99a63", P1, rx=4)
    v.bg(f"{F}/main4.svg", bg)
    # What the room shows opened or lit, and what lies there until it is taken.
    for cls, item, size in (("S2LieBulb9", 14, 30), ("S2LieBlade9", 15, 30), ("S2LiePiece27", 27, 26),
                            ("S2LiePiece18", 18, 26), ("S2LieKey9", 17, 26)):
        lying(scene, F, cls, item, size)
    for cls, draw, x, y, k, closed, opened, inside in (
            ("S2RoomLight9", light, 380, -10, 0.45, "empty", "warm", ()),
            ("S2RoomSeq9", seq_lock, 250, 200, 0.22, "closed", "open", [("piece", "S2LiePiece27", 33, 20)]),
            ("S2RoomBox9", small_box, 377, 263, 0.24, "closed", "open", [("piece", "S2LiePiece18", 30, 28)]),
            ("S2RoomMech9", lambda p, st: mechanism(p, st) + (group(mech_cover(p), 50, 30) if st == "closed" else ""),
             500, 170, 0.22, "closed", "open", [("key", "S2LieKey9", 37, 15)])):
        room_state(scene, v, F, cls, group(draw(Pen(k), closed), 0, 0, k), group(draw(Pen(k), opened), 0, 0, k), x, y,
                   inside=inside)
    # The toy boxes: the toy place, then the tiles once the Toy is in, then open (the first
    # with the Bulb and the Blade in it until they are taken).
    for cls, order, x, y, k, inside, first, last in (
            ("S2RoomToys9", [2, 3, 1, 4], 40, 400, 0.25, [("bulb", "S2LieBulb9", 22, 38), ("blade", "S2LieBlade9", 75, 38)],
             "empty", "solved"),
            ("S2RoomToys9b", [4, 1, 3, 2], 200, 420, 0.2, [], "covered", "done")):
        draw = lambda p, st, order=order: toybox(p, st, order)  # noqa: E731
        state_clip(scene, F, cls + "open", group(draw(Pen(k), "tiles"), 0, 0, k), group(draw(Pen(k), last), 0, 0, k),
                   inside=inside)
        room_state(scene, v, F, cls, group(draw(Pen(k), first), 0, 0, k), "", x, y,
                   inside=[("box", cls + "open", 0, 0)])
    v.place("door", "Symbol5copy4_437", 650, 100)
    v.hot("zoom19", 40, 400, 140, 95)
    v.hot("zoom38", 200, 420, 112, 76)
    v.hot("zoom21", 405, 0, 110, 60)
    v.hot("zoom22", 250, 50, 120, 100)
    # The Toy and the Magnet lie on the shelf, within reach from the room.
    v.place("toy", "Symbol1_453", 45, 145, scaleX=0.5, scaleY=0.5)
    v.place("magnet", "Symbol4_455", 130, 150, scaleX=0.5, scaleY=0.5)
    v.hot("zoom23", 250, 200, 92, 66)
    v.hot("zoom24", 377, 253, 86, 70)
    v.hot("zoom37", 500, 170, 101, 75)

    for label, cls, y in (("zoom19", "Symbol48copy2_504", 80), ("zoom38", "Symbol48copy_445", 80)):
        v = views.zoom(label, "main4")
        v.bg(f"{F}/{label}.svg", wall(P1, WALL, TRIM, 300))
        v.place("toys" if label == "zoom19" else "toys2", cls, (W - 560) / 2, y)

    v = views.zoom("zoom20", "main4")
    v.bg(f"{F}/zoom20.svg", wall(P1, WALL, TRIM, 300))
    v.place("comp", "Symbol49copy_449", (W - 520) / 2, 110)

    v = views.zoom("zoom21", "main4")
    v.bg(f"{F}/zoom21.svg", wall(P1, WALL, TRIM, 470))
    v.place("light", "Symbol46copy2_444", (W - 340) / 2, 0)

    v = views.zoom("zoom22", "main4")
    v.bg(f"{F}/zoom22.svg", wall(P1, WALL, TRIM) + window(P1, 164, 76, 520, 340)
         + rect(140, 416, 568, 20, "#a07442", P1, rx=6))

    v = views.zoom("zoom23", "main4")
    v.bg(f"{F}/zoom23.svg", wall(P1, WALL, TRIM))
    v.place("seqlock", "Symbol50_442", (W - 420) / 2, 80)

    v = views.zoom("zoom24", "main4")
    v.bg(f"{F}/zoom24.svg", wall(P1, WALL, TRIM, 380) + rect(150, 360, 548, 30, "#a07442", P1, rx=6))
    v.place("box", "Symbol97_451", (W - 360) / 2, 90)

    v = views.zoom("zoom25", "main4")
    v.bg(f"{F}/zoom25.svg", rect(0, 0, W, H, TEAL, P1, stroke=None) + rect(180, -10, W - 360, H + 20, "none", P1, sw=4))
    v.place("wood", "Symbol66_505", (W - 400) / 2, 110)

    v = views.zoom("zoom37", "main4")
    v.bg(f"{F}/zoom37.svg", wall(P1, WALL, TRIM))
    v.place("self", "Symbol58copy_433", (W - 460) / 2, 70)

    v = views.inner("iner5")
    v.place("blade", "Symbol56_522", ICX - 200, ICY - 200)


def item_pic_big(i):
    from items import item_pic
    return item_pic(i, P1, 0, 0, 400)


def item_pic_small(i):
    from items import item_pic
    return item_pic(i, P1, 0, 0, 56)
