"""Level 7, room "main2": the lamp room (a bedroom, mint walls).

  main2  the cupboard (zoom4), the bedside table with its lamp (zoom5), the poster (zoom6),
         the dresser with the diamond box (zoom7), the hexagon safe (zoom8), door2.
  zoom4  the cupboard: the Button inside.
  zoom5  `lamp`: the Button fits its socket; its switch lights it; the lit shade shows
         "diamond: triangle circle square" (the order of the diamond box's dials).
  zoom6  the poster: "square 8, triangle 6, circle 3" (which shape is which digit; the
         order of the dials is the shade's).
  zoom7  the diamond box: three dials (6 3 8); the second Clue Paper inside.
  zoom8  the hexagon safe: four dials (6 3 2 2); the Key inside.
  iner2  the second Clue Paper: "hexagon 6 3 2 2".
"""

from svg import *  # noqa
from kit import *  # noqa

WALL, TRIM = "#d5eee2", "#b6dccb"
FY = 400
F = "room7"


def cupboard(p, st):
    b = rect(0, 0, 280, 360, "#c99a63", p, rx=10)
    b += rect(0, 340, 280, 20, "#a07442", p)
    if st == "closed":
        b += rect(16, 16, 120, 320, "#dcae78", p, rx=6) + rect(144, 16, 120, 320, "#dcae78", p, rx=6)
        b += circle(124, 180, 9, MUSTARD, p) + circle(156, 180, 9, MUSTARD, p)
    else:
        b += rect(16, 16, 248, 320, DARK, p, rx=6)
        b += rect(16, 170, 248, 12, "#a07442", p, stroke=None)
        b += path("M16 16 L-50 0 L-50 350 L16 336 Z", "#dcae78", p)
        b += path("M264 16 L330 0 L330 350 L264 336 Z", "#dcae78", p)
    return b


def lamp(p, st):
    """Box 260 x 360: shade, stem, base; the socket for the Button on the base, the switch
    beside it. The lit shade shows the order wherever the lamp is seen lit: it only lights
    once switched on close up, where the order is first seen."""
    lit = st == "lit"
    b = ""
    if lit:
        b += path("M130 40 L-40 330 L300 330 Z", GLOW, p, stroke=None, extra='opacity="0.45"')
    b += path("M40 140 L220 140 L180 20 L80 20 Z", GLOW if lit else "#f3d9a4", p)
    if lit:
        b += emblem("diamond", 76, 100, 18, p, fill=CORAL)
        b += text(99, 114, ":", 34)
        b += emblem("triangle", 124, 100, 15, p, fill=INK)
        b += emblem("circle", 157, 100, 14, p, fill=INK)
        b += emblem("square", 188, 100, 12, p, fill=INK)
    b += rect(122, 140, 16, 150, STEEL_D, p)
    b += path("M50 330 L210 330 L190 280 L70 280 Z", TEAL, p)
    b += rect(96, 292, 68, 30, DARK, p, rx=6)
    if st in ("button", "lit"):
        # The Button sits screwed in flush, a part of the lamp (a flat face held by a nut, two
        # screws), wired to the switch beside it, which is what a hand goes for.
        b += circle(104, 307, 3.5, STEEL_L, p, sw=1) + circle(156, 307, 3.5, STEEL_L, p, sw=1)
        b += circle(130, 307, 15, CORAL, p, sw=2) + emblem("hexagon", 130, 307, 8, p, fill=STEEL_D, sw=1.5)
        b += path("M164 314 Q170 322 176 312", "none", p, stroke=MUSTARD, sw=3)
        b += lamp_switch(p, 172, 280, lit)
    return b


def lamp_switch(p, x, y, on):
    """The lamp's toggle switch, 56 x 54: a plate, a round boss and a big lever thrown up (on,
    a green knob) or down (off, a red knob)."""
    b = rect(x, y, 56, 54, CREAM, p, rx=9)
    b += circle(x + 28, y + 27, 11, DARK, p, sw=1.5)
    tip = (x + 36, y + 2) if on else (x + 36, y + 52)
    b += line(x + 28, y + 27, *tip, p, stroke=INK, sw=11)
    b += line(x + 28, y + 27, *tip, p, stroke=STEEL, sw=6)
    b += circle(*tip, 8, MINT if on else CORAL, p, sw=2)
    return b


def poster(p, digits=True):
    b = rect(0, 0, 420, 300, PAPER, p, rx=6)
    b += rect(14, 14, 392, 272, "none", p, rx=4, stroke=CORAL, sw=3)
    # The poster pairs shapes with digits; the dials' order comes from the lamp's shade alone.
    for i, (emb, n) in enumerate((("square", "8"), ("triangle", "6"), ("circle", "3"))):
        x = 80 + i * 130
        b += emblem(emb, x, 110, 34, p, fill=TEAL)
        b += text(x, 210, n if digits else "?", 70, fill=INK if digits else QMARK)
    return b


def dresser(p):
    b = rect(0, 0, 360, 180, "#c99a63", p, rx=8)
    b += rect(16, 20, 328, 64, "#dcae78", p, rx=6) + rect(16, 96, 328, 64, "#dcae78", p, rx=6)
    b += rect(160, 46, 40, 12, "#a07442", p, rx=6) + rect(160, 122, 40, 12, "#a07442", p, rx=6)
    return b


def table(p):
    return rect(0, 0, 200, 20, "#a07442", p, rx=4) + rect(20, 20, 160, 130, "#c99a63", p, rx=6)


def build(scene, views):
    c = scene.clip("Symbol1copy18_339", 3)
    c.pic(f"{F}/cupboard_closed.svg", 280, 360, cupboard(P1, "closed"), span=(1, 1))
    c.pic(f"{F}/cupboard_open.svg", 420, 380, group(cupboard(P1, "open"), 70, 10), x=-70, y=-10, span=(2, 3))
    c.hit("mc", 16, 16, 248, 320, span=(1, 1))
    pt1(c, 4, 90, 86, 100, (2, 2))

    c = scene.clip("Symbol23copy6_362", 3)
    c.pic(f"{F}/lamp_bare.svg", 340, 360, group(lamp(P1, "bare"), 40, 0), x=-40, span=(1, 1))
    c.pic(f"{F}/lamp_button.svg", 340, 360, group(lamp(P1, "button"), 40, 0), x=-40, span=(2, 2))
    c.pic(f"{F}/lamp_lit.svg", 340, 360, group(lamp(P1, "lit"), 40, 0), x=-40, span=(3, 3))
    c.hit("hit", 40, 0, 180, 340, span=(1, 1), hand=False)
    c.hit("mc", 160, 272, 76, 68, span=(2, 2))
    c.hit("mc", 160, 272, 76, 68, span=(3, 3))

    dial_lock(scene, F, "Symbol4copy4_356", "diamond", TEAL_L, 3, 3, 5, w=360, h=280)
    dial_lock(scene, F, "Symbol2copy11_342", "hexagon", STEEL, 4, 3, 6)
    exit_door(scene, F, "Symbol5copy2_341", CORAL, SLATE_D, "circle")

    v = views.view("main2")
    bg = wall(P1, WALL, TRIM, FY) + window(P1, 300, 60, 130, 110)
    bg += group(poster(Pen(0.3), False), 470, 70, 0.3)
    bg += group(table(Pen(0.5)), 200, 330, 0.5)
    bg += group(dresser(Pen(0.5)), 320, 310, 0.5)
    bg += ellipse(420, 490, 150, 28, MINT, P1) + ellipse(420, 490, 130, 20, "#a9e3d1", P1, sw=2)
    v.bg(f"{F}/main2.svg", bg)
    # The cupboard, the lamp, the boxes show what was opened, fitted, lit; what lies in them
    # is drawn until it is taken.
    lying(scene, F, "S2LieButton7", 4, 50)
    lying(scene, F, "S2LiePaper7", 5, 34)
    lying(scene, F, "S2LieKey7", 6, 44)
    room_state(scene, v, F, "S2RoomCupboard7", group(cupboard(Pen(0.5), "closed"), 0, 0, 0.5),
               group(cupboard(Pen(0.5), "open"), 0, 0, 0.5), 30, 220, inside=[("button", "S2LieButton7", 45, 43)])
    k = 0.36
    state_clip(scene, F, "S2RoomLampLit7", group(lamp(Pen(k), "button"), 0, 0, k),
               group(lamp(Pen(k), "lit"), 0, 0, k))
    room_state(scene, v, F, "S2RoomLamp7", group(lamp(Pen(k), "bare"), 0, 0, k), "", 220, 200,
               inside=[("lamplit", "S2RoomLampLit7", 0, 0)])
    room_state(scene, v, F, "S2RoomBox7", group(box_face(Pen(0.22), 360, 280, "diamond", TEAL_L, "closed", 3), 0, 0, 0.22),
               group(box_face(Pen(0.22), 360, 280, "diamond", TEAL_L, "open"), 0, 0, 0.22), 352, 246,
               inside=[("paper", "S2LiePaper7", 22, 12)])
    room_state(scene, v, F, "S2RoomSafe7", group(box_face(Pen(0.3), 420, 300, "hexagon", STEEL, "closed", 4), 0, 0, 0.3),
               group(box_face(Pen(0.3), 420, 300, "hexagon", STEEL, "open"), 0, 0, 0.3), 500, 400,
               inside=[("key", "S2LieKey7", 41, 14)])
    # Above the pictures of the boxes, whose boxes would take the pointer off its left edge.
    v.place("door2", "Symbol5copy2_341", 660, 100)
    v.hot("zoom4", 30, 220, 280 * 0.5, 360 * 0.5)
    v.hot("zoom5", 220, 200, 100, 130)
    v.hot("zoom6", 470, 70, 126, 90)
    v.hot("zoom7", 340, 236, 100, 72)
    v.hot("zoom8", 500, 400, 126, 90)

    v = views.zoom("zoom4", "main2")
    v.bg(f"{F}/zoom4.svg", wall(P1, WALL, TRIM, 440))
    v.place("cupboard", "Symbol1copy18_339", (W - 280) / 2, 60)

    v = views.zoom("zoom5", "main2")
    v.bg(f"{F}/zoom5.svg", wall(P1, WALL, TRIM, 430) + group(table(Pen(1.6)), 264, 380, 1.6))
    v.place("lamp", "Symbol23copy6_362", (W - 260) / 2, 40)

    v = views.zoom("zoom6", "main2")
    v.bg(f"{F}/zoom6.svg", wall(P1, WALL, TRIM) + group(poster(Pen(1.2)), (W - 504) / 2, 78, 1.2))

    v = views.zoom("zoom7", "main2")
    v.bg(f"{F}/zoom7.svg", wall(P1, WALL, TRIM, 420) + group(dresser(Pen(1.8)), 100, 380, 1.8))
    v.place("lock", "Symbol4copy4_356", (W - 360) / 2, 90)

    v = views.zoom("zoom8", "main2")
    v.bg(f"{F}/zoom8.svg", wall(P1, WALL, TRIM, 400))
    v.place("safe", "Symbol2copy11_342", (W - 420) / 2, 80)

    v = views.inner("iner2")
    v.bg(f"{F}/iner2.svg", group(note(P1, 480, 300, "hexagon", ["6", "3", "2", "2"], "four dials"), ICX - 240, ICY - 150))
