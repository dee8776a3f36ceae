"""Level 8, room "main3": the music room (pale blue walls).

  main3  the tall cabinet: lower door hotspot zoom10 (in the clip), glass top zoom11; the floor
         safe with a circle (zoom9), the desk with its drawer (zoom13), the mouse hole (zoom14),
         the shelf with the Walkman's box and the square lock (zoom15), the poster (zoom16),
         the wall box with a diamond (zoom12), the card holder (zoom17), the exit door with the
         keypad beside it (zoom18).
  zoom9   circle safe: four dials (3 7 8 2), Key (square bow) inside.
  zoom10  the lower panel of the cabinet's door: open it; the open cabinet shows "circle 3 7 8 2".
  zoom11  the glass top: the note behind the glass pane of the same door.
  zoom12  diamond box: four dials (1 5 9 4), Card 2 inside.
  zoom13  `draw1`, square keyhole: Key 8 opens it; the Mouse inside.
  zoom14  `hole`: the Mouse runs in and brings Card 1 out.
  zoom15  the Walkman's box (toggle `open6`) and the square lock (2 3 4 1), Card 3 inside.
  zoom16  the poster "diamond 1 5 9 4".
  zoom17  the card holder: cards 1 2 3 into places 1 2 3; then a cover over "door 1 7 2 9 3".
  zoom18  the door keypad, and the button main3 back to the room.   iner3  the Walkman's cassette "square 2 3 4 1".   iner4  a card.
"""

from svg import *  # noqa
from kit import *  # noqa
from items import item_pic

WALL, TRIM = "#d6e4f2", "#bcd0e6"
FY = 410
F = "room8"
NOTE = ("circle", ["3", "7", "8", "2"])


def front(p):
    """The cabinet's one door, 284 x 622 at (18, 18): a plain leaf with a glass pane at the top,
    so the glass top (zoom11) and the lower part (zoom10) open it alike."""
    b = path("M0 0 H284 V622 H0 Z M16 16 V272 H268 V16 Z", TEAL, p, extra='fill-rule="evenodd"')
    b += rect(16, 16, 252, 256, "#bfe3f2", p, rx=4, extra='fill-opacity="0.55"')
    b += line(46, 34, 86, 100, p, stroke=CREAM, sw=4) + line(210, 180, 250, 250, p, stroke=CREAM, sw=4)
    b += circle(252, 462, 12, MUSTARD, p)
    return b


def open_leaf(p):
    """The door swung open to the left, seen edge on (its pane clear, no glare)."""
    return path("M18 18 L-50 -2 L-50 660 L18 640 Z", TEAL, p) + \
        path("M-42 10 L10 26 L10 286 L-42 284 Z", "#d9eef7", p, sw=2)


def cabinet(p, st, far=False):
    """Box 320 x 660: the note behind the glass of the top, an empty lower shelf, one door over
    both ("closed", "open", or "bare": the door left to a clip). Seen from afar while shut, the
    note's digits are hidden: its close-up shows them; open, the cabinet counts as seen (it
    sets the clue) and the note reads."""
    b = rect(0, 0, 320, 660, TEAL_D, p, rx=10)
    b += rect(18, 18, 284, 280, "#d9eef7", p, rx=6)
    hidden = far and st != "open"
    b += group(note(Pen(p.k * 0.5), 440, 300, NOTE[0], ["?"] * 4 if hidden else NOTE[1]), 50, 80, 0.5)
    b += rect(18, 320, 284, 320, DARK, p, rx=6) + rect(18, 470, 284, 12, TEAL_D, p, stroke=None)
    if st == "closed":
        b += group(front(p), 18, 18)
    elif st == "open":
        b += open_leaf(p)
    return b


def lower_inside(p):
    return rect(0, 0, 320, 340, TEAL_D, p, rx=10) + rect(18, 20, 284, 320, DARK, p, rx=6) + \
        rect(18, 170, 284, 12, TEAL_D, p, stroke=None)


def desk(p):
    b = rect(0, 0, 420, 26, "#a07442", p, rx=6) + rect(20, 26, 380, 170, "#c99a63", p)
    b += rect(40, 50, 200, 90, "#dcae78", p, rx=6) + rect(110, 84, 60, 16, "#a07442", p, rx=8)
    b += rect(120, 104, 40, 24, MUSTARD, p, rx=4) + emblem("square", 140, 116, 6, p, fill=DARK, sw=1)
    return b


def drawer(p, st):
    if st == "closed":
        b = rect(0, 0, 400, 180, "#dcae78", p, rx=8) + rect(150, 60, 100, 24, "#a07442", p, rx=12)
        b += rect(170, 100, 60, 50, MUSTARD, p, rx=6) + emblem("square", 200, 118, 10, p, fill=DARK, sw=1)
        b += rect(196, 128, 8, 14, DARK, p, stroke=None)
        return b
    b = rect(-10, 0, 420, 130, "#a07442", p, rx=6) + rect(4, 10, 392, 100, "#5b3c22", p, rx=4)
    b += rect(-10, 130, 420, 80, "#dcae78", p, rx=8)
    return b


def hole_pic(p, st):
    b = rect(0, 200, 400, 40, TRIM, p)
    b += path("M140 240 L140 170 A60 60 0 0 1 260 170 L260 240 Z", DARK, p)
    if st == "in":
        b += path("M230 236 Q250 220 262 236", "none", p, sw=3)
    return b


def walkman_box(p, st):
    b = rect(0, 60, 300, 180, SLATE, p, rx=10)
    if st == "closed":
        # a plain lid with a grip: it lifts with a tap, no key
        b += path("M0 60 L20 10 L280 10 L300 60 Z", SLATE_D, p)
        b += rect(115, 44, 70, 14, STEEL_L, p, rx=7, sw=2)
    else:
        b += rect(14, 74, 272, 150, DARK, p, rx=6)
        b += path("M0 60 L20 -60 L280 -60 L300 60 Z", SLATE_D, p)
    return b


def poster(p, digits=True):
    """Its numbers read only close up (zoom16)."""
    return note(p, 460, 320, "diamond", ["1", "5", "9", "4"] if digits else ["?"] * 4, "four dials")


PLACES = [(40, 60), (190, 60), (340, 60)]  # card places 1, 2, 3 in the holder
CARDS = (10, 7, 12)  # the holder's cards N1, N2, N3 (numbered 1, 2, 3)
START = (3, 1, 2)  # the place each card takes whenever the holder is shown


def card_in_holder(p, item):
    """A card standing in a place of the holder, 140 x 180."""
    return group(item_pic(item, Pen(p.k * 2.04), 0, 0, 100), -32, -20, 2.04)


def holder(p, st, digits=True):
    b = rect(0, 0, 520, 360, "#c99a63", p, rx=14)
    if st == "cards":
        if p.k >= 0.5:
            b += text(260, 42, "tap two cards to swap them", 22, fill=INK)
            # the cards are never put in: each shows in the holder once it is found
            b += text(260, 346, "the cards you find show here", 20, fill=INK)
        for i, (x, y) in enumerate(PLACES):
            b += rect(x, y, 140, 180, "#a07442", p, rx=10)
            b += circle(x + 70, 290, 24, CREAM, p) + text(x + 70, 302, str(i + 1), 32)
    elif st == "cover":
        b += rect(30, 30, 460, 300, CORAL, p, rx=10) + rect(230, 150, 60, 60, MUSTARD, p, rx=10)
        b += emblem("door", 260, 180, 18, p, fill=DARK, sw=1.5)
    else:
        b += rect(30, 30, 460, 300, CREAM, p, rx=10)
        b += emblem("door", 80, 90, 28, p, fill=CORAL)
        for i, d in enumerate("17293" if digits else "?????"):
            b += rect(60 + i * 82, 170, 70, 90, PAPER, p, rx=8, sw=2) + text(95 + i * 82, 240, d, 60)
        b += path("M30 30 L-40 10 L-40 350 L30 330 Z", CORAL, p)
    return b


def door_keypad_panel(p):
    return rect(0, 0, 56, 80, SLATE_D, p, rx=8) + rect(8, 8, 40, 14, "#10231c", p, rx=3) + \
        "".join(rect(10 + (i % 3) * 13, 28 + (i // 3) * 12, 10, 9, STEEL_L, p, sw=1) for i in range(12))


def build(scene, views):
    k = 0.5
    c = scene.clip("Symbol3copy18_382", 5)
    c.pic(f"{F}/cabinet_closed.svg", 320 * k + 40, 660 * k, group(cabinet(Pen(k), "closed", True), 40, 0, k), x=-40, span=(1, 4))
    c.pic(f"{F}/cabinet_open.svg", 320 * k + 40, 660 * k, group(cabinet(Pen(k), "open", True), 40, 0, k), x=-40, span=(5, 5))
    c.hit("zoom10", 9, 160, 142, 160)

    c = scene.clip("Symbol36copy_502", 2)
    c.pic(f"{F}/lower_inside.svg", 420, 360, group(lower_inside(P1), 50, 0), x=-50, y=0)
    # The lower part of the very door the room shows, the foot of its glass pane at the top
    # (cabinet y 240..660 at clip y -60..360).
    c.pic(f"{F}/lower_door.svg", 320, 420, group(cabinet(P1, "closed"), 0, -240), y=-60, span=(1, 1))
    c.hit("mc", 18, 20, 284, 320, span=(1, 1))

    c = scene.clip("Symbol36copy2_377", 2)  # the cabinet's door, seen from its glass top
    c.pic(f"{F}/glass_door.svg", 284, 622, front(P1), span=(1, 1))
    c.pic(f"{F}/glass_open.svg", 90, 680, group(open_leaf(P1), 68 - 18, 20 - 18), x=-68, y=-20, span=(2, 2))
    c.hit("mc", 0, 0, 284, 280, span=(1, 1))
    c.hit("mc", -60, -10, 60, 300, span=(2, 2))

    dial_lock(scene, F, "Timeline_385", "circle", STEEL, 4, 3, 8)
    dial_lock(scene, F, "Symbol1copy7_367", "diamond", LILAC, 4, 4, 7, w=420, h=300)

    c = scene.clip("Symbol2copy2_375", 3)
    c.pic(f"{F}/drawer_closed.svg", 400, 180, drawer(P1, "closed"), span=(1, 1))
    c.pic(f"{F}/drawer_open.svg", 440, 220, group(drawer(P1, "open"), 20, 0), x=-20, span=(2, 3))
    c.hit("hit", 0, 0, 400, 180, span=(1, 1), hand=False)
    pt1(c, 9, 150, 0, 110, (3, 3))

    c = scene.clip("Symbol41_393", 4)
    c.pic(f"{F}/hole.svg", 400, 240, hole_pic(P1, "empty"), span=(1, 1))
    c.pic(f"{F}/hole_in.svg", 400, 240, hole_pic(P1, "in"), span=(2, 4))
    c.hit("hit", 100, 110, 200, 130, span=(1, 1), hand=False)
    pt1(c, 10, 150, 120, 100, (4, 4))

    c = scene.clip("Symbol9copy6_432", 2)
    c.pic(f"{F}/wbox_closed.svg", 300, 240, walkman_box(P1, "closed"), span=(1, 1))
    c.pic(f"{F}/wbox_open.svg", 300, 320, group(walkman_box(P1, "open"), 0, 80), y=-80, span=(2, 2))
    c.hit("mc", 0, 10, 300, 230, span=(1, 1))
    pt1(c, 11, 95, 90, 110, (2, 2))

    dial_lock(scene, F, "Symbol43copy_395", "square", TEAL_L, 4, 3, 12, w=380, h=280)

    c = scene.clip("Symbol19copy5_512", 3)
    c.pic(f"{F}/holder.svg", 520, 360, holder(P1, "cards"), span=(1, 1))
    c.pic(f"{F}/holder_cover.svg", 520, 360, holder(P1, "cover"), span=(2, 2))
    c.pic(f"{F}/holder_open.svg", 600, 380, group(holder(P1, "open"), 70, 10), x=-70, y=-10, span=(3, 3))
    for i, item in enumerate(CARDS):
        x, y = PLACES[START[i] - 1]
        c.pic(f"{F}/card_{item}.svg", 140, 180, card_in_holder(P1, item), name=f"N{i+1}", x=x, y=y, span=(1, 1),
              mouse=True, hand=True)
    c.hit("mc", 30, 30, 460, 300, span=(2, 2))

    keypad(scene, F, "Symbol113_503", "door", frames=1)

    dw, dh = 150, 300
    c = exit_door(scene, F, "Symbol7copy8_430", LILAC, SLATE_D, None, hit=False)
    c.pic(f"{F}/door_keypad.svg", 56, 80, door_keypad_panel(P1), x=dw + 24, y=110)
    c.hit("zoom18", dw + 20, 100, 56, 100)

    # ---- views
    v = views.view("main3")
    bg = wall(P1, WALL, TRIM, FY)
    bg += group(desk(Pen(0.45)), 200, 324, 0.45)
    bg += group(hole_pic(Pen(0.3), "empty"), 420, 330, 0.3)
    bg += rect(210, 210, 190, 12, "#a07442", P1, rx=3)
    bg += group(poster(Pen(0.22), False), 430, 70, 0.22)
    v.bg(f"{F}/main3.svg", bg)
    # What the room shows opened, and what lies there until it is taken.
    for cls, item, size in (("S2LieKey8", 8, 30), ("S2LieWalkman8", 11, 33), ("S2LieCard12", 12, 28),
                            ("S2LieCard7", 7, 28), ("S2LieMouse8", 9, 25), ("S2LieCard10", 10, 30)):
        lying(scene, F, cls, item, size)
    for cls, draw, x, y, k, lie in (
            ("S2RoomSafe8", lambda p, st: box_face(p, 420, 300, "circle", STEEL, st, 4), 500, 410, 0.26,
             ("key", "S2LieKey8", 40, 10)),
            ("S2RoomWalkman8", lambda p, st: walkman_box(p, st), 216, 138, 0.3, ("walkman", "S2LieWalkman8", 28, 27)),
            ("S2RoomSquare8", lambda p, st: box_face(p, 380, 280, "square", TEAL_L, st, 4), 320, 154, 0.2,
             ("card", "S2LieCard12", 24, 14)),
            ("S2RoomDiamond8", lambda p, st: box_face(p, 420, 300, "diamond", LILAC, st, 4), 450, 160, 0.2,
             ("card", "S2LieCard7", 28, 16))):
        room_state(scene, v, F, cls, group(draw(Pen(k), "closed"), 0, 0, k), group(draw(Pen(k), "open"), 0, 0, k),
                   x, y, inside=[lie])
    # The desk drawer (the drawer of zoom13 at the desk's scale), the hole with its card.
    kd = 0.225
    room_state(scene, v, F, "S2RoomDrawer8", "", group(drawer(Pen(kd), "open"), 0, 0, kd), 218, 346,
               inside=[("mouse", "S2LieMouse8", 34, 0)])
    room_state(scene, v, F, "S2RoomHole8", "", "", 420, 330, inside=[("card", "S2LieCard10", 45, 36)])
    # The card holder: its cards, then its cover, then the cover open (its code reads close up).
    kh = 0.17
    state_clip(scene, F, "S2RoomCover8", group(holder(Pen(kh), "cover"), 0, 0, kh),
               group(holder(Pen(kh), "open", False), 0, 0, kh))
    # The holder shows the cards held (as its close-up does), each at the place it takes there.
    cards = []
    for i, item in enumerate(CARDS):
        x, y = PLACES[START[i] - 1]
        cls = f"S2RoomHolderCard{item}"
        state_clip(scene, F, cls, "", group(card_in_holder(Pen(kh), item), 0, 0, kh), pad=0, size=30)
        cards.append((cls, x * kh, y * kh))
    holder_cls = "S2RoomHolder8"
    room_state(scene, v, F, holder_cls, group(holder(Pen(kh), "cards"), 0, 0, kh), "", 450, 240,
               inside=[("cover", "S2RoomCover8", 0, 0)])
    for cls, x, y in cards:  # on the holder's frame 1, drawn over its empty slots
        scene.clips[holder_cls].clip(cls[0].lower() + cls[1:], cls, x, y, span=(1, 1), mouseChildren=False, mouse=False)
    v.place("cabinet", "Symbol3copy18_382", 30, 80)
    v.hot("zoom11", 39, 89, 142, 140)
    v.place("door", "Symbol7copy8_430", 600, 110)
    v.hot("zoom13", 200, 324, 190, 90)
    v.hot("zoom14", 450, 360, 60, 50)
    v.hot("zoom9", 500, 410, 110, 80)
    v.hot("zoom15", 210, 130, 190, 80)
    v.hot("zoom16", 430, 70, 101, 70)
    v.hot("zoom12", 450, 160, 84, 60)
    v.hot("zoom17", 450, 240, 88, 61)

    v = views.zoom("zoom9", "main3")
    v.bg(f"{F}/zoom9.svg", wall(P1, WALL, TRIM, 380))
    v.place("safe", "Timeline_385", (W - 420) / 2, 70)

    v = views.zoom("zoom10", "main3")
    v.bg(f"{F}/zoom10.svg", wall(P1, WALL, TRIM, 430))
    v.place("lowerdoor", "Symbol36copy_502", (W - 320) / 2, 60)

    v = views.zoom("zoom11", "main3")
    v.bg(f"{F}/zoom11.svg", wall(P1, WALL, TRIM) + group(cabinet(Pen(1.4), "bare"), (W - 448) / 2, 20, 1.4))
    v.place("glass", "Symbol36copy2_377", (W - 448) / 2 + 18 * 1.4, 20 + 18 * 1.4, scaleX=1.4, scaleY=1.4)

    v = views.zoom("zoom12", "main3")
    v.bg(f"{F}/zoom12.svg", wall(P1, WALL, TRIM))
    v.place("cardlock", "Symbol1copy7_367", (W - 420) / 2, 70)

    v = views.zoom("zoom13", "main3")
    # The desk front, clear of the top-right and back buttons.
    v.bg(f"{F}/zoom13.svg", wall(P1, WALL, TRIM, 470) + rect(150, 90, 548, 340, "#c99a63", P1, rx=10))
    v.place("draw1", "Symbol2copy2_375", (W - 400) / 2, 150)

    v = views.zoom("zoom14", "main3")
    v.bg(f"{F}/zoom14.svg", wall(P1, WALL, TRIM, 390))
    v.place("hole", "Symbol41_393", (W - 400) / 2, 150)

    v = views.zoom("zoom15", "main3")
    v.bg(f"{F}/zoom15.svg", wall(P1, WALL, TRIM) + rect(20, 380, 808, 30, "#a07442", P1, rx=6))
    v.place("cover", "Symbol9copy6_432", 60, 140)
    v.place("cardlock3", "Symbol43copy_395", 430, 100)

    v = views.zoom("zoom16", "main3")
    v.bg(f"{F}/zoom16.svg", wall(P1, WALL, TRIM) + group(poster(Pen(1.1)), (W - 506) / 2, 76, 1.1))

    v = views.zoom("zoom17", "main3")
    v.bg(f"{F}/zoom17.svg", wall(P1, WALL, TRIM))
    v.place("holder", "Symbol19copy5_512", (W - 520) / 2, 80)

    v = views.zoom("zoom18", "main3")
    v.bg(f"{F}/zoom18.svg", wall(P1, WALL, TRIM) + group(door_in_room(P1, color=LILAC), -40, 80))
    v.place("keypad", "Symbol113_503", (W - 332) / 2 + 36, 40)
    room_button(scene, v, "main3")

    v = views.inner("iner3")
    cas = rect(0, 0, 520, 320, SLATE, P1, rx=18) + rect(40, 30, 440, 170, CREAM, P1, rx=10)
    cas += group(note(Pen(1), 400, 150, "square", ["2", "3", "4", "1"]), 60, 40)
    cas += circle(160, 250, 30, DARK, P1) + circle(360, 250, 30, DARK, P1)
    v.bg(f"{F}/iner3.svg", group(cas, ICX - 260, ICY - 160))

    v = views.inner("iner4")
    c = scene.clip("S2CardFace8", len(CARDS))
    for n, item in enumerate(CARDS, 1):  # card N1 is numbered 1, and so on
        cd = rect(0, 0, 320, 220, CREAM, P1, rx=16) + rect(0, 0, 320, 56, TEAL, P1, rx=16) + \
            rect(0, 40, 320, 16, TEAL, P1, stroke=None) + rect(30, 90, 70, 50, MUSTARD, P1, rx=8) + \
            text(210, 160, str(n), 110) + text(160, 206, "for the card holder", 20, fill=SLATE_D)
        c.pic(f"{F}/iner4_card{n}.svg", 320, 220, cd, span=(n, n))
    v.place("card", "S2CardFace8", ICX - 160, ICY - 110)
