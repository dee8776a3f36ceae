"""Level 10, room "main5": the chess room (stone-grey walls).

  main5  the picture (zoom26), the vase (zoom27), the chess table (zoom28), the wall clock
         (zoom29), the hexagon safe (zoom30), the calendar (zoom31), the cupboard (toggle
         `open11`; open, the keypad inside: zoom32) with its side hatch (zoom39), the sun box
         (zoom33), the candles (zoom34), the shelf with the Match Box (zoom35), the plate
         (zoom36), the rug (zoom40) and door3.
  zoom26 the picture: "knight 4 6 2".   zoom27 the vase.   zoom40 the rug.
  zoom28 the chess table's drawer: knight lock, three dials; the Chess Board inside.
  zoom29 the clock: "hexagon 4 4 ? ?".  iner6 the Chess Board: "hexagon ? ? 3 3".
  zoom30 the hexagon safe: four dials; Symbol (moon) inside.
  zoom31 the calendar: "star 3 7 5 3".  zoom32 the star keypad; Symbol (star) inside; main5.
  zoom39 the same keypad behind the hatch's bars (its keys do not answer).
  zoom33 the sun box: three dials; Symbol (sun) inside.
  zoom34 `candle`: the Fire Stick lights each; all lit, the wall reads "sun 4 7 8".
  zoom35 the Match Box.   zoom36 `plate`: moon, sun and star places; the Key behind.
  iner7  the Match Box: slide it open for the Fire Stick.
"""

from svg import *  # noqa
from kit import *  # noqa
from items import item_pic

WALL, TRIM = "#e2ddd6", "#cbc3b8"
FY = 410
F = "room10"


def picture(p, digits=True):
    b = rect(0, 0, 420, 300, "#a07442", p, rx=8) + rect(20, 20, 380, 260, PAPER, p)
    b += emblem("knight", 80, 90, 40, p, fill=SLATE_D)
    for i, d in enumerate("462"):
        b += rect(150 + i * 80, 130, 66, 90, CREAM, p, rx=8, sw=2) + text(183 + i * 80, 198, d if digits else "?", 60, fill=INK if digits else QMARK)
    return b


def vase(p):
    b = path("M60 300 Q0 220 40 140 L40 100 L120 100 L120 140 Q160 220 100 300 Z", TEAL, p)
    for dx, c in ((-40, CORAL), (0, MUSTARD), (40, LILAC)):
        b += line(80, 100, 80 + dx, 20, p, stroke="#4f8a4f", sw=4) + circle(80 + dx, 20, 18, c, p)
    return b


def chess_table(p, with_board=True):
    b = rect(0, 0, 440, 30, "#a07442", p, rx=6)
    if with_board:
        for i in range(8):
            b += rect(60 + i * 40, -18, 40, 18, SLATE_D if i % 2 else CREAM, p, sw=1.5)
    b += rect(30, 30, 380, 200, "#c99a63", p, rx=6)
    b += rect(30, 230, 30, 120, "#a07442", p) + rect(380, 230, 30, 120, "#a07442", p)
    return b


def clock(p, digits=True):
    b = circle(150, 150, 140, CREAM, p, sw=6) + circle(150, 150, 120, "none", p, stroke=STEEL_D, sw=2)
    b += line(150, 150, 150, 60, p, sw=8) + line(150, 150, 220, 170, p, sw=6)
    b += group(note(Pen(p.k * 0.55), 420, 200, "hexagon", ["4", "4", "?", "?"] if digits else ["?"] * 4), 34, 190, 0.55)
    return b


def calendar(p, digits=True):
    b = rect(0, 0, 380, 420, PAPER, p, rx=8)
    b += rect(0, 0, 380, 80, CORAL, p, rx=8) + rect(0, 60, 380, 20, CORAL, p, stroke=None)
    b += emblem("star", 50, 40, 22, p, fill=MUSTARD) + text(210, 54, "KEYPAD", 34, fill=DARK)
    for i, d in enumerate("3753"):
        b += rect(30 + i * 84, 150, 72, 110, CREAM, p, rx=8, sw=2) + text(66 + i * 84, 232, d if digits else "?", 70, fill=INK if digits else QMARK)
    for r in range(2):
        for cc in range(7):
            b += rect(24 + cc * 48, 300 + r * 50, 40, 40, "none", p, stroke=PAPER_D, sw=2)
    return b


def cupboard(p, st):
    """Box 300 x 440: two doors over the keypad, the side hatch below them."""
    b = rect(0, 0, 300, 440, SLATE, p, rx=10) + rect(0, 420, 300, 20, SLATE_D, p)
    b += group(hatch(Pen(p.k)), 90, 326, 1.0)
    if st == "closed":
        b += rect(16, 16, 130, 300, STEEL_L, p, rx=6) + rect(154, 16, 130, 300, STEEL_L, p, rx=6)
        b += circle(134, 170, 9, MUSTARD, p) + circle(166, 170, 9, MUSTARD, p)
    else:
        b += rect(16, 16, 268, 300, DARK, p, rx=6)
        b += group(keypad_face(Pen(p.k * 0.5), 332, 390, "star", "closed"), 67, 60, 0.5)
        b += path("M16 16 L-30 0 L-30 330 L16 316 Z", STEEL_L, p) + path("M284 16 L330 0 L330 330 L284 316 Z", STEEL_L, p)
    return b


def hatch(p):
    """The side hatch: a barred window onto the back of the keypad (no keys of its own)."""
    b = rect(0, 0, 120, 90, SLATE_D, p, rx=8) + rect(12, 12, 96, 66, "#3a4460", p, rx=6)
    for i in range(5):
        b += rect(20 + i * 18, 12, 6, 66, STEEL, p, sw=1)
    return b


def grille(p, w, h):
    """Bars across the keypad as the hatch shows it: seen, not reached."""
    b = ""
    for i in range(7):
        b += rect(10 + i * (w - 20) / 6 - 8, -10, 16, h + 20, STEEL, p, rx=4, sw=2)
    b += rect(-10, -10, w + 20, 24, STEEL_D, p, rx=6, sw=2) + rect(-10, h - 14, w + 20, 24, STEEL_D, p, rx=6, sw=2)
    return b


def candle_pic(p, lit):
    far = p.k < 0.5  # in the room the flame keeps a hairline outline, or it would read as a dark wick
    b = rect(20, 90, 60, 190, CREAM, p, rx=8) + line(50, 90, 50, 70, p, sw=1.5 if far else 3)
    if lit:
        if far:
            b += circle(50, 44, 40, GLOW, p, stroke=None, extra='opacity="0.85"')
        b += path("M50 12 Q78 50 50 74 Q22 50 50 12 Z", MUSTARD, p, sw=0.8 if far else 3)
        b += path("M50 36 Q62 54 50 68 Q38 54 50 36 Z", CORAL, p, stroke=None if far else OUT, sw=1.5)
    return b


def candles_bg(p, lit):
    b = rect(0, 280, 520, 30, "#a07442", p, rx=6)
    if lit:
        # the flames cast the lock's numbers on the wall above them
        # the sun of the lock they open, at the head of the row, clear of the numbers
        b += circle(-14, -40, 30, CREAM, p, sw=2) + emblem("sun", -14, -40, 22, p, fill=MUSTARD)
        for i, d in enumerate("478"):
            b += circle(90 + i * 170, -40, 44, GLOW, p, stroke=None, extra='opacity="0.8"')
            b += text(90 + i * 170, -16, d, 64)
    return b


def plate(p, st):
    b = rect(0, 0, 480, 300, STEEL, p, rx=18)
    if st == "open":  # its door swings to the right, away from the calendar beside it
        b = rect(0, 0, 480, 300, DARK, p, rx=18) + path("M480 0 L540 -20 L540 320 L480 300 Z", STEEL, p)
        return b
    b += rect(18, 18, 444, 264, "none", p, rx=14, stroke=STEEL_D, sw=3)
    for i, kind in enumerate(("moon", "sun", "star")):
        x = 90 + i * 150
        b += circle(x, 150, 62, STEEL_L, p) + emblem(kind, x, 150, 34, p, fill="none", sw=4)
    return b


def build(scene, views):
    pickup_spot(scene, "Symbol6copy11_479", 22, 100)

    c = scene.clip("Symbol103copy_523", 20)
    sleeve = rect(0, 0, 460, 220, CORAL, P1, rx=12) + rect(60, 50, 340, 120, PAPER, P1, rx=8) + \
        emblem("sun", 230, 110, 40, P1, fill=MUSTARD) + text(230, 205, "tap to open", 20, fill=DARK)
    tray = rect(0, 0, 440, 200, "#e8c594", P1, rx=8) + rect(16, 16, 408, 168, "#c99a63", P1, rx=6)
    c.pic(f"{F}/tray.svg", 440, 200, tray, x=10, y=10, span=(2, 20),
          keys=[{"frame": 2, "x": 10}, {"frame": 19, "x": 150}, {"frame": 20, "x": 150}])
    c.pic(f"{F}/sleeve.svg", 460, 220, sleeve)
    c.hit("mc", 0, 0, 460, 220, span=(1, 1))
    pt1(c, 26, 462, 50, 120, (20, 20))

    c = scene.clip("s2Candle", 2)
    c.pic(f"{F}/candle_off.svg", 100, 280, candle_pic(P1, False), span=(1, 1))
    c.pic(f"{F}/candle_on.svg", 100, 280, candle_pic(P1, True), span=(2, 2))

    c = scene.clip("Symbol81_482", 2)
    c.pic(f"{F}/candles_bg.svg", 520, 310, candles_bg(P1, False), span=(1, 1))
    c.pic(f"{F}/candles_lit.svg", 580, 440, "".join(group(candle_pic(P1, True), 100 + i * 170, 130) for i in range(3))
          + group(candles_bg(P1, True), 60, 130), x=-60, y=-130, span=(2, 2))
    for i in range(3):
        c.clip(f"c{i+1}", "s2Candle", 40 + i * 170, 0, span=(1, 1), mouse=False)
        c.hit(f"hit{i+1}", 30 + i * 170, 0, 120, 280, span=(1, 1), hand=False)

    dial_lock(scene, F, "Symbol76_472", "sun", MUSTARD, 3, 4, 23, w=360, h=280)
    dial_lock(scene, F, "Symbol71_463", "knight", "#c99a63", 3, 3, 19, w=380, h=200)
    dial_lock(scene, F, "Symbol71copy_467", "hexagon", STEEL, 4, 3, 20)
    keypad(scene, F, "Symbol75_506", "star", frames=2, prize=21)
    c = keypad(scene, F, "Symbol75copy_459", "star", frames=2, prize=21, live=False)
    c.pic(f"{F}/grille.svg", 372, 430, group(grille(P1, 332, 390), 20, 20), x=-20, y=-20, span=(1, 1))

    c = scene.clip("Symbol77_474", 3)
    c.pic(f"{F}/plate.svg", 480, 300, plate(P1, "closed"), span=(1, 2),
          keys=[{"frame": 1, "alpha": 1}, {"frame": 2, "alpha": 0.6}])
    c.pic(f"{F}/plate_open.svg", 540, 340, group(plate(P1, "open"), 0, 20), y=-20, span=(3, 3))
    for i, item in enumerate((20, 23, 21)):
        c.pic(f"{F}/placed_{item}.svg", 110, 110, item_pic(item, P1, 0, 0, 110), name=f"s{i+1}",
              x=90 + i * 150 - 55, y=95, span=(1, 2), alpha=0)
    # Above the places, so that a Symbol released on the place drawn for it reaches the plate.
    c.hit("hit", 0, 0, 480, 300, span=(1, 1), hand=False)
    pt1(c, 24, 180, 90, 120, (3, 3))

    c = scene.clip("Symbol47copy_480", 2)
    k = 0.6
    c.pic(f"{F}/cupboard_closed.svg", 300 * k, 440 * k, group(cupboard(Pen(k), "closed"), 0, 0, k), span=(1, 1))
    c.pic(f"{F}/cupboard_open.svg", 420 * k, 440 * k, group(cupboard(Pen(k), "open"), 60 * k, 0, k), x=-60 * k, span=(2, 2))
    # Inside the open cupboard the keypad shows itself open once solved, the Symbol in it until
    # it is taken.
    kk = k * 0.5
    lying(scene, F, "S2LieStar10", 21, 120 * kk)
    state_clip(scene, F, "S2RoomKeypad10", "", group(keypad_face(Pen(kk), 332, 390, "star", "open"), 0, 0, kk),
               inside=[("symbol", "S2LieStar10", 106 * kk, 185 * kk)])
    c.clip("s2RoomKeypad10", "S2RoomKeypad10", 67 * k, 60 * k, span=(2, 2), mouseChildren=False, mouse=False)
    c.hit("mc", 10, 10, 160, 180, span=(1, 1))
    c.hit("zoom32", 10, 10, 160, 180, span=(2, 2))
    c.hit("zoom39", 54, 196, 72, 54)

    exit_door(scene, F, "Symbol4copy8_493", "#8a6fb8", SLATE_D, "hexagon")

    # ---- views
    v = views.view("main5")
    bg = wall(P1, WALL, TRIM, FY)
    bg += group(picture(Pen(0.2), False), 40, 60, 0.2) + group(clock(Pen(0.3), False), 150, 40, 0.3)
    bg += group(calendar(Pen(0.18), False), 260, 60, 0.18)
    bg += rect(440, 170, 150, 12, "#a07442", P1, rx=3)
    bg += group(chess_table(Pen(0.35)), 30, 300, 0.35)
    bg += group(vase(Pen(0.35)), 200, 310, 0.35)
    bg += rect(350, 330, 140, 12, "#a07442", P1, rx=3) + rect(360, 342, 120, 70, "#c99a63", P1, rx=4)
    bg += group(candles_bg(Pen(0.22), False), 350, 262, 0.22) + "".join(
        group(candle_pic(Pen(0.22), False), 350 + (40 + i * 170) * 0.22, 262, 0.22) for i in range(3))
    bg += ellipse(330, 480, 130, 30, CORAL, P1) + ellipse(330, 480, 110, 22, "#f79b8e", P1, sw=2)
    v.bg(f"{F}/main5.svg", bg)
    # What the room shows opened, lit or placed, and what lies there until it is taken.
    for cls, item, size in (("S2LieKey10", 24, 24), ("S2LieSun10", 23, 24), ("S2LieMoon10", 20, 29),
                            ("S2LieBoard10", 19, 26)):
        lying(scene, F, cls, item, size)
    kp = 0.2
    for i, item in enumerate((20, 23, 21)):
        state_clip(scene, F, f"S2RoomPlace10_{i+1}", "", item_pic(item, SMALL, 0, 0, 110 * kp), pad=0)
    for cls, draw, x, y, k, inside in (
            ("S2RoomPlate10", plate, 340, 80, kp, [("key", "S2LieKey10", 36, 18)]),
            ("S2RoomSun10", lambda p, st: box_face(p, 360, 280, "sun", MUSTARD, st, 3), 520, 126, 0.2,
             [("symbol", "S2LieSun10", 24, 16)]),
            ("S2RoomSafe10", lambda p, st: box_face(p, 420, 300, "hexagon", STEEL, st, 4), 250, 340, 0.24,
             [("symbol", "S2LieMoon10", 36, 19)])):
        room_state(scene, v, F, cls, group(draw(Pen(k), "closed"), 0, 0, k), group(draw(Pen(k), "open"), 0, 0, k), x, y,
                   inside=inside)
    # The plate's places fill as the Symbols go in; opened, the Key lies behind it.
    for i in range(3):
        scene.clips["S2RoomPlate10"].clip(f"s2RoomPlace10_{i+1}", f"S2RoomPlace10_{i+1}", 7 + 30 * i, 19, span=(1, 1),
                                          mouseChildren=False, mouse=False)
    # The chess table's drawer lock (as zoom28 shows it), the Chess Board in it until taken.
    kc = 0.35 / 1.6
    room_state(scene, v, F, "S2RoomChess10", group(box_face(Pen(kc), 380, 200, "knight", "#c99a63", "closed", 3), 0, 0, kc),
               group(box_face(Pen(kc), 380, 200, "knight", "#c99a63", "open"), 0, 0, kc), 30 + 101 * 0.35,
               300 + 44 * 0.35, inside=[("board", "S2LieBoard10", 28, 8)])
    # Each candle lit in the room as in zoom34; all three lit, the numbers they cast on the wall
    # (seen first in zoom34, where the last candle is lit).
    kk = 0.22
    for i in range(3):
        room_state(scene, v, F, f"S2RoomCandle10_{i+1}", "", group(candle_pic(Pen(kk), True), 0, 0, kk),
                   350 + (40 + i * 170) * kk, 262)
    room_state(scene, v, F, "S2RoomCandleClue10", "", group(candles_bg(Pen(kk), True), 0, 0, kk), 350, 262)
    v.place("cupboard", "Symbol47copy_480", 484, 200)
    v.place("door3", "Symbol4copy8_493", 680, 100)
    v.hot("zoom26", 40, 60, 84, 60)
    v.hot("zoom29", 150, 40, 90, 90)
    v.hot("zoom31", 260, 60, 68, 76)
    v.hot("zoom36", 340, 80, 96, 60)
    v.hot("zoom35", 440, 120, 70, 62)
    v.place("matchbox", "Symbol6copy11_479", 448, 124, scaleX=0.5, scaleY=0.5)
    v.hot("zoom33", 520, 120, 72, 62)
    v.hot("zoom28", 30, 290, 154, 80)
    v.hot("zoom27", 200, 310, 56, 105)
    v.hot("zoom30", 256, 344, 100, 72)
    v.hot("zoom34", 350, 250, 114, 78)
    v.hot("zoom40", 220, 455, 220, 55)

    v = views.zoom("zoom26", "main5")
    v.bg(f"{F}/zoom26.svg", wall(P1, WALL, TRIM) + group(picture(Pen(1.25)), (W - 525) / 2, 72, 1.25))
    v = views.zoom("zoom27", "main5")
    v.bg(f"{F}/zoom27.svg", wall(P1, WALL, TRIM, 440) + group(vase(Pen(1.3)), (W - 208) / 2, 50, 1.3))
    v = views.zoom("zoom28", "main5")
    # The table stands low enough that its board is clear of the top-right buttons.
    v.bg(f"{F}/zoom28.svg", wall(P1, WALL, TRIM, 440) + group(chess_table(Pen(1.6)), 72, 130, 1.6))
    v.place("chesslock", "Symbol71_463", (W - 380) / 2, 200)
    v = views.zoom("zoom29", "main5")
    v.bg(f"{F}/zoom29.svg", wall(P1, WALL, TRIM) + group(clock(Pen(1.45)), (W - 435) / 2, 20, 1.45))
    v = views.zoom("zoom30", "main5")
    v.bg(f"{F}/zoom30.svg", wall(P1, WALL, TRIM, 400))
    v.place("safe", "Symbol71copy_467", (W - 420) / 2, 80)
    v = views.zoom("zoom31", "main5")
    v.bg(f"{F}/zoom31.svg", wall(P1, WALL, TRIM) + group(calendar(Pen(1.0)), (W - 380) / 2, 20))
    v = views.zoom("zoom32", "main5")
    v.bg(f"{F}/zoom32.svg", rect(0, 0, W, H, DARK, P1, stroke=None))
    v.place("keypad", "Symbol75_506", (W - 332) / 2, 30)
    room_button(scene, v, "main5")
    v = views.zoom("zoom33", "main5")
    v.bg(f"{F}/zoom33.svg", wall(P1, WALL, TRIM) + rect(100, 380, 648, 30, "#a07442", P1, rx=6))
    v.place("sunbox", "Symbol76_472", (W - 360) / 2, 90)
    v = views.zoom("zoom34", "main5")
    v.bg(f"{F}/zoom34.svg", wall(P1, WALL, TRIM))
    v.place("candle", "Symbol81_482", (W - 520) / 2, 130)
    v = views.zoom("zoom35", "main5")
    v.bg(f"{F}/zoom35.svg", wall(P1, WALL, TRIM) + rect(100, 330, 648, 30, "#a07442", P1, rx=6))
    v.place("matchbox", "Symbol6copy11_479", (W - 160) / 2, 190, scaleX=1.6, scaleY=1.6)
    v = views.zoom("zoom36", "main5")
    v.bg(f"{F}/zoom36.svg", wall(P1, WALL, TRIM))
    v.place("plate", "Symbol77_474", (W - 480) / 2, 90)
    v = views.zoom("zoom39", "main5")
    v.bg(f"{F}/zoom39.svg", rect(0, 0, W, H, SLATE_D, P1, stroke=None) + rect(220, 10, 408, 430, "#3a4460", P1, rx=16))
    v.place("keypad2", "Symbol75copy_459", (W - 332) / 2, 30)
    v = views.zoom("zoom40", "main5")
    v.bg(f"{F}/zoom40.svg", wall(P1, WALL, TRIM, 200) + ellipse(W / 2, 360, 380, 120, CORAL, P1)
         + ellipse(W / 2, 360, 330, 96, "#f79b8e", P1, sw=3) + emblem("knight", W / 2, 360, 40, P1, fill=CORAL))

    v = views.inner("iner6")
    board = chess_table_board()
    v.bg(f"{F}/iner6.svg", group(board, ICX - 560 * 0.4, ICY - 460 * 0.4, 0.8))  # inside the frame
    v = views.inner("iner7")
    v.place("mbox", "Symbol103copy_523", ICX - 275, ICY - 110)  # shut a little left, open a little right


def chess_table_board():
    b = rect(0, 0, 560, 460, "#a07442", P1, rx=14) + rect(20, 20, 520, 300, CREAM, P1)
    for i in range(8):
        for j in range(5):
            if (i + j) % 2:
                b += rect(20 + i * 65, 20 + j * 60, 65, 60, SLATE_D, P1, stroke=None)
    b += group(note(Pen(0.6), 420, 200, "hexagon", ["?", "?", "3", "3"]), 154, 330, 0.6)
    return b
