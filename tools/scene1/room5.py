"""Level 5, room "main5": a lounge with a fireplace.

Views:
  main5   a coffee table (zoom27), the fireplace (zoom28), a box with a triangle on the
          mantelpiece (zoom29), a bookcase (zoom30), the exit door (its lock: zoom31), and
          beside the door a small wall panel with six buttons and a circle (tap it: zoom32).
  zoom27  the coffee table: the Ash Tray.
  zoom28  the fireplace: the hearth Brush.
  zoom29  the box, three-dial lock marked with a triangle; inside, a note
          "circle 3 6 1 5" (the sequence for the wall panel).
  zoom30  the bookcase: books and a vase, nothing hidden.
  zoom31  the door's lock plate `door5` with a star key outline.
  zoom32  the wall panel up close: sequence lock, buttons 1..6 (digits and dots); Key 18
          (star bow) behind it.
  iner3   the Ash Tray, full size (drop target `tray`): the Brush sweeps the ash off and
          shows the engraving "triangle 3 6 5".
"""

from svg import *  # noqa
from things import *  # noqa
import kinds
from kinds import V
import room1
from room3 import lock_plate3

WALL, TRIM = "#ecc9cc", "#d4a2a8"
# Where the close-ups show the things to take, in the coordinates of what they lie on, and how
# large: the room view draws them there too, at the room's scale.
TRAY_AT, TRAY_SIZE = (189.3, -50), 121.4  # on the coffee table
BRUSH_AT, BRUSH_SIZE = (460, 258), 100  # beside the fireplace
FIRE_K = 0.8  # the fireplace's scale in its close-up, small enough to show the box on its mantel
BOX_AT = ((110 - 20) / 0.46, (100 - 160) / 0.46)  # the box on the mantel (fireplace coordinates)
BOX_K = 0.22 / 0.46  # the box's scale against the fireplace's


def coffee_table(p, st):
    b = ellipse(250, 60, 250, 50, WOOD_L, p) + rect(0, 60, 500, 24, WOOD, p, stroke=None)
    b += path("M0 60 L0 84 Q250 150 500 84 L500 60", WOOD, p)
    b += rect(60, 100, 24, 120, WOOD_D, p) + rect(416, 100, 24, 120, WOOD_D, p)
    return b


def fireplace(p, st):
    b = rect(0, 0, 560, 60, "#b0705a", p) + rect(30, 60, 500, 320, "#c98b76", p)
    for r in range(6):
        for c in range(5):
            bx = 30 + c * 100 + (r % 2) * 50
            b += rect(bx, 60 + r * 53, min(100, 530 - bx), 53, "none", p, stroke="#a86a55", sw=2)
    b += rect(30, 60, 500, 320, "none", p)
    b += path("M120 380 L120 200 Q280 110 440 200 L440 380 Z", "#2b1d14", p)
    # a homely fire: logs on a grate, flames licking up, embers glowing under them
    b += ellipse(280, 352, 120, 22, "#e0602a", p, stroke=None, extra='opacity="0.55"')
    for dx, dy, h, c in ((-70, 0, 70, "#f08a24"), (-25, 0, 110, "#f5a623"), (25, 0, 95, "#f5a623"),
                         (70, 0, 60, "#f08a24")):
        x = 280 + dx
        b += path(f"M{x-34} 350 Q{x-30} {350-h*0.5} {x-4} {350-h} Q{x+4} {350-h*0.55} {x+16} {350-h*0.6} "
                  f"Q{x+34} {350-h*0.3} {x+30} 350 Z", c, p, sw=2)
        b += path(f"M{x-14} 350 Q{x-12} {350-h*0.4} {x} {350-h*0.62} Q{x+14} {350-h*0.35} {x+12} 350 Z",
                  "#fde68a", p, stroke=None)
    b += rect(190, 334, 180, 22, "#7a4a2a", p, rx=11) + rect(214, 322, 140, 20, "#8a5a30", p, rx=10)
    b += circle(200, 345, 8, "#c98b4a", p, sw=2) + circle(346, 332, 7, "#c98b4a", p, sw=2)
    b += rect(170, 360, 220, 20, "#3a3a3a", p)
    for x in range(186, 390, 34):
        b += line(x, 360, x, 380, p, stroke="#6b6b6b", sw=3)
    b += rect(-10, 0, 580, 26, WOOD, p)
    return b


def bookcase(p, st):
    b = rect(0, 0, 280, 420, WOOD_D, p, rx=6)
    for i, y in enumerate((20, 150, 280)):
        b += rect(16, y, 248, 112, "#5b3518", p) + rect(16, y + 112, 248, 14, WOOD, p)
        for j in range(5 - i):
            cc = (RED, BLUE, GREEN, BRASS, "#7b3f61")[(i + j) % 5]
            b += rect(24 + j * 30, y + 30 + (j % 2) * 10, 26, 82 - (j % 2) * 10, cc, p, rx=2, sw=2)
    b += path("M200 280 Q180 330 200 392 L250 392 Q270 330 250 280 Z", BLUE, p)
    # flowers in the vase
    for dx, top, c in ((-18, 214, RED), (0, 200, BRASS), (18, 220, "#e07a63")):
        b += line(225, 282, 225 + dx, top + 10, p, stroke=GREEN, sw=3)
        b += circle(225 + dx, top, 10, c, p, sw=2) + circle(225 + dx, top, 3.5, CREAM, p, stroke=None)
    return b


SEQ6 = ["1", "2", "3", "4", "5", "6"]


def seq_panel(p, st, big=True):
    """The wall panel: six buttons, each with its digit and as many dots."""
    b = rect(0, 0, 330, 250, METAL_D, p, rx=16)
    if st == "open":
        b += rect(16, 16, 298, 218, "#3a4048", p, rx=8)
        b += path("M16 16 L-40 0 L-40 250 L16 234 Z", METAL, p)
        return b
    b += rect(16, 16, 298, 218, METAL, p, rx=10)
    b += emblem("circle", 44, 42, 14, p)
    for i in range(6):
        r, c = divmod(i, 3)
        x, y = 40 + c * 90, 70 + r * 80
        b += push_button(p, x, y, 72, 64)
        b += text(x + 36, y + 44, SEQ6[i], 32)
        for d in range(i + 1):
            b += circle(x + 36 - (i * 4) + d * 8, y + 60, 2.6, INK, p, stroke=None)
    return b


def dusty_tray(p, st):
    b = ellipse(260, 200, 240, 110, "#7f8c8d", p) + ellipse(260, 180, 240, 110, "#bdc3c7", p)
    b += ellipse(260, 180, 170, 70, "#95a5a6", p) + rect(470, 150, 60, 30, "#7f8c8d", p, rx=8)
    if st == "dusty":
        for dx, dy, rx, ry in ((0, 0, 150, 55), (-60, -10, 60, 26), (70, 12, 70, 28)):
            b += ellipse(260 + dx, 180 + dy, rx, ry, "#6e6e6e", p, stroke=None)
        # The one sign that the dish is worth cleaning: marks show through the ash.
        b += text(260, 172, "something is written", 24, fill="#fbf7ee")
        b += text(260, 202, "under the ash...", 24, fill="#fbf7ee")
    else:
        b += emblem("triangle", 150, 178, 24, p)
        b += text(290, 200, "3 6 5", 58)
    return b


def box_with_note(p, st):
    """The triangle box; opened, the sequence note lies in it (unreadable from the room)."""
    if st != "notefar":
        return room1.safe(p, st, "triangle")
    k = 1 / 1.3  # the note's place in the box's clip, which is drawn at 1.3
    return room1.safe(p, "open", "triangle") + group(far_note(Pen(p.k * k), 300, 180, "circle", ["3", "6", "1", "5"]),
                                                     45 * k, 60 * k, k)


def build(scene, views):
    W, H = V["w"], V["h"]
    p1 = Pen(1)
    FY = 420

    def room_wall(floor):
        return wall(p1, W, H, WALL, TRIM, floor)

    kinds.pickup_spot(scene, "Symbol7_248", 17, TRAY_SIZE * 1.4)
    kinds.pickup_spot(scene, "Symbol6_233", 16, BRUSH_SIZE * FIRE_K)
    kinds.pickup_spot(scene, "Symbol25_268", 18, 130)

    c = scene.clip("Symbol47_276", 2)  # tray in iner3
    kinds.frames_pics(c, "room5", dusty_tray, 1.2, 540, 320, [((1, 1), "dusty"), ((2, 2), "clean")])
    c.hit("hit", 0, 40, 540 * 1.2, 300 * 1.2, span=(1, 1), hand=False)

    c = scene.clip("Symbol12copy3_235", 3)  # three-dial box (triangle), shows the sequence
    k = 1.3
    kinds.frames_pics(c, "room5", lambda p, s: room1.safe(p, s, "triangle"), k, 300, 240,
                      [((1, 1), "closed"), ((2, 3), "open")])
    for i in range(3):
        c.clip(f"N{i+1}", "s1Digit", 70 * k + i * 80 - 20, 110 * k - 43, span=(1, 1), mouseChildren=False)
    c.pic("room5/sequence_note.svg", 300, 180, note(Pen(1), 300, 180, "circle", ["3", "6", "1", "5"]),
          x=45, y=60, span=(3, 3))

    # the sequence lock, large, in zoom32; Key 18 is the Symbol25_268 spot behind it
    c = scene.clip("Symbol46copy_250", 2)
    k = 1.4
    kinds.frames_pics(c, "room5", seq_panel, k, 330, 250, [((1, 1), "closed"), ((2, 2), "open")])
    for i in range(6):
        r, cc = divmod(i, 3)
        c.hit(f"N{i+1}", (40 + cc * 90) * k, (70 + r * 80) * k, 72 * k, 70 * k, span=(1, 1))
    c.clip("key18", "Symbol25_268", 165 * k - 65, 125 * k - 65, span=(2, 2))

    # the small copy on the wall of main5: tapping it opens zoom32 (the hotspot lies on top)
    c = scene.clip("Symbol46copy3_266", 2)
    k = 0.5
    kinds.frames_pics(c, "room5", seq_panel, k, 330, 250, [((1, 1), "closed"), ((2, 2), "open")])
    for i in range(6):
        r, cc = divmod(i, 3)
        c.hit(f"N{i+1}", (40 + cc * 90) * k - 6, (70 + r * 80) * k - 6, 48, 48, span=(1, 1))
    c.hit("zoom32", 0, 0, 330 * k, 250 * k, span=(1, 1))
    kinds.pt1_item(c, 18, 165 * k - 40, 125 * k - 40, 80, (2, 2))

    c = scene.clip("Symbol15copy6_267", 5)  # door5
    kinds.frames_pics(c, "room5", lambda p, s: lock_plate3(p, s, "star", 18), 1.3, 180, 300,
                      [((1, 1), "plain"), ((2, 2), "key"), ((3, 5), "turn")])
    c.hit("hit", 0, 0, 234, 390, span=(1, 1), hand=False)
    kinds.say_locked(scene, "room5", c, 5)

    dw, dh = 150, 300
    c = scene.clip("Symbol15copy3_245", 5)
    c.pic("room5/exit_frame.svg", dw + 32, dh + 16, group(door_frame(p1, dw, dh, WOOD), 16, 16), x=-16, y=-16)
    c.pic("room5/exit_leaf.svg", dw, dh, door_leaf(p1, dw, dh, "#8e4a5a", "star"), span=(1, 4),
          keys=[{"frame": 2, "scaleX": 1}, {"frame": 4, "scaleX": 0.15}])
    kinds.exit_leaf_open(c, "room5", dw, dh, "#8e4a5a", 5)
    c.hit("zoom31", 0, 0, dw, dh, span=(1, 1))
    c.hit("mc", 0, 0, dw, dh, span=(5, 5))

    v = views.view("main5")
    bg = room_wall(FY)
    bg += ceiling_lamp(p1, 420, 40, "#e07a63") + rug(p1, 100, 450, 380, 78, "#c8553d", "#f0d9a8")
    places = [("zoom28", fireplace, "", 20, 160, 0.46, 560, 380),
              ("zoom29", lambda p, s: room1.safe(p, s, "triangle"), "closed", 110, 100, 0.22, 300, 240),
              ("zoom27", coffee_table, "", 150, 400, 0.5, 500, 220),
              ("zoom30", bookcase, "", 700, 170, 0.5, 280, 420)]
    for name, fn, st, x, y, k, w, h in places:
        if name == "zoom29":
            kinds.room_state(scene, v, "room5", "S1RoomBox5", box_with_note, k, w, h, x, y, st, "notefar")
        else:
            bg += group(fn(Pen(k), st), x, y, k)
    v.bg("room5/main5.svg", bg)
    # the Ash Tray on the coffee table and the Brush by the fireplace, until taken
    for cls, item, (tx, ty, tk), (lx, ly), size in (
            ("S1RoomTray5", 17, (150, 400, 0.5), TRAY_AT, TRAY_SIZE),
            ("S1RoomBrush5", 16, (20, 160, 0.46), BRUSH_AT, BRUSH_SIZE)):
        kinds.room_item(scene, cls, item, size * tk,
                        lambda n, icls, tx=tx, ty=ty, tk=tk, lx=lx, ly=ly: v.place(n, icls, tx + lx * tk,
                                                                                ty + ly * tk))
    for name, fn, st, x, y, k, w, h in places:
        v.hot(name, x, y, max(w * k, 48), max(h * k, 48))  # the fireplace's whole front, fire too
    v.place("door", "Symbol15copy3_245", 520, 120)
    v.place("panel", "Symbol46copy3_266", 312, 120)  # its door, open, clear of the mantel

    v = views.zoom("zoom27", "main5")
    tx, ty = (W - 700) / 2, 220
    v.bg("room5/zoom27.svg", room_wall(250) + group(coffee_table(Pen(1.4), ""), tx, ty, 1.4))
    v.place("ashtray", "Symbol7_248", tx + TRAY_AT[0] * 1.4, ty + TRAY_AT[1] * 1.4)

    v = views.zoom("zoom28", "main5")
    # the whole fireplace and the box on its mantel, between the shell's buttons and the back
    # button
    fx, fy = (W - 560 * FIRE_K) / 2, 20 - BOX_AT[1] * FIRE_K
    v.bg("room5/zoom28.svg", room_wall(fy + 380 * FIRE_K) + group(fireplace(Pen(FIRE_K), ""), fx, fy, FIRE_K))
    bk = BOX_K * FIRE_K
    bx, by = fx + BOX_AT[0] * FIRE_K, fy + BOX_AT[1] * FIRE_K
    kinds.room_state(scene, v, "room5", "S1FireBox5", box_with_note, bk, 300, 240, bx, by, "closed", "notefar")
    v.hot("zoom29", bx, by, 300 * bk, 240 * bk)
    v.place("brush", "Symbol6_233", fx + BRUSH_AT[0] * FIRE_K, fy + BRUSH_AT[1] * FIRE_K)
    kinds.say_spot(scene, v, "room5", "S1SayFire5", "Too hot to touch!", fx + 130 * FIRE_K, fy + 200 * FIRE_K,
                   300 * FIRE_K, 180 * FIRE_K, tip=(fx + 200 * FIRE_K, fy + 230 * FIRE_K))

    v = views.zoom("zoom29", "main5")
    v.bg("room5/zoom29.svg", room_wall(None) + rect(0, 402, W, 30, WOOD, p1))
    v.place("box", "Symbol12copy3_235", (W - 390) / 2, 90)

    v = views.zoom("zoom30", "main5")
    v.bg("room5/zoom30.svg", room_wall(None) + group(bookcase(Pen(1.0), ""), (W - 280) / 2, 24, 1.0))
    kinds.say_spot(scene, v, "room5", "S1SayVase5", "Just flowers in a vase.", (W - 280) / 2 + 178, 24 + 190,
                   94, 204, tip=((W - 280) / 2 + 200, 24 + 200))

    v = views.zoom("zoom31", "main5")
    v.bg("room5/zoom31.svg", rect(0, 0, W, H, "#8e4a5a", p1, stroke=None)
         + rect(160, -10, W - 320, H + 20, "none", p1, sw=4))
    v.place("door5", "Symbol15copy6_267", (W - 234) / 2, 40)

    v = views.zoom("zoom32", "main5")
    v.bg("room5/zoom32.svg", room_wall(None))
    v.place("panel", "Symbol46copy_250", (W - 462) / 2, 60)

    v = views.inner("iner3")
    v.bg("room5/iner3.svg", kinds.inner_panel())
    v.place("tray", "Symbol47_276", (W - 648) / 2 - 20, 70)
