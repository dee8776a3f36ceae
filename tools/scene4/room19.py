"""Level 19, room "main4": an aquarium room.

  main4   the two clue-11 covers (zoom29, zoom30), the triangle lock (zoom31), the two clue-12
          covers (zoom32, zoom33), the star card (zoom34), the six-button star lock (zoom35),
          the screwed cover (zoom36), the drawer (zoom37), the tank (zoom38), `door2`.
  iner4   the Net and the Stick, joined with a click.
"""

from svg import *  # noqa: F401,F403
from items import item_pic
import kit
import station as S
from station import Station, room_view

WALL, TRIM, FLOOR = "#d3e6f2", "#bfd8ea", "#c9b48f"
F = "room19"


def build(scene, views):
    wall = kit.backdrop(WALL, TRIM)
    wall_floor = kit.backdrop(WALL, TRIM, FLOOR, 420)
    st = []
    st.append(S.cover(scene, "zoom29", "Symbol71copy2_1006", (40, 96, 90), wall, F, TEAL, "triangle", ["10", "?", "?"]))
    st.append(S.cover(scene, "zoom30", "Symbol71copy_1013", (140, 96, 90), wall, F, TEAL, "triangle", ["?", "8", "4"]))
    st.append(S.lock(scene, "zoom31", "Symbol73copy2_1016", (40, 290, 110), wall_floor, F, "dial", "triangle",
                     TEAL_D, 9, digits=3, count=10))
    st.append(S.cover(scene, "zoom32", "Symbol74copy2_1004", (250, 96, 80), wall, F, CORAL, "star", ["3", "2", "?", "?"]))
    st.append(S.cover(scene, "zoom33", "Symbol75copy4_1021", (340, 96, 80), wall, F, CORAL, "star", ["?", "?", "5", "?"]))
    st.append(S.card("zoom34", (430, 96, 90), wall, "star", ["?", "?", "?", "6"], title="last digit", frame_color=CORAL_D))
    st.append(S.lock(scene, "zoom35", "Symbol73copy2_1024", (170, 290, 110), wall_floor, F, "button", "star",
                     CORAL_D, 10, labels=["1", "2", "3", "4", "5", "6"], cols=3))

    # zoom36: the screwed cover `cover`, Key (square bow) behind it
    c = scene.clip("Symbol17copy17_1036", 2)
    plate = rect(0, 0, 300, 240, STEEL, rx=12)
    for x, y in ((24, 24), (276, 24), (24, 216), (276, 216)):
        plate += circle(x, y, 12, STEEL_L, sw=2) + line(x - 7, y - 7, x + 7, y + 7, sw=2)
    c.pic(f"{F}/cover_1.svg", 300, 240, plate + text(150, 130, "4 screws", 26, SLATE_D), span=(1, 1))
    c.hit("hit", 0, 0, 300, 240, span=(1, 1), hand=False)
    niche = rect(0, 0, 300, 240, DARK, rx=12) + rect(-30, 250, 300, 40, STEEL, rx=8)
    c.pic(f"{F}/cover_2.svg", 340, 300, group(niche, 40, 0), x=-40, span=(2, 2))
    kit.pt_item(c, 11, 90, 60, 120, (2, 2))
    s = Station("zoom36", (540, 96, 90), (234, 70, 380, 330), wall)
    s.place("cover", "Symbol17copy17_1036", 274, 110)
    # the room: the plate screwed on, or off with the Key in its niche until taken
    s.far = group(plate, 274, 110)
    kit.prize_display(scene, "S4Prize36", F, 11, 120)
    kit.display(scene, "S4Open36", F, on=(group(niche, 40, 0), 340, 300, -40, 0), kids=[("prize", "S4Prize36", 90, 60)])
    s.show("open36", "S4Open36", 274, 110)
    st.append(s)

    # zoom37: the drawer `draw1`, the Stick inside
    c = scene.clip("Symbol73copy_1022", 3)
    cab = rect(0, 0, 380, 220, WOOD, rx=10)
    front = rect(20, 30, 340, 150, WOOD_L, rx=8) + rect(160, 90, 60, 50, MUSTARD, rx=8) + rect(186, 104, 8, 22, DARK, rx=3)
    front += emblem("square", 190, 60, 12)
    c.pic(f"{F}/drawer_1.svg", 380, 220, cab + front, span=(1, 1))
    c.hit("hit", 20, 30, 340, 150, span=(1, 1), hand=False)
    half = cab + rect(20, 30, 340, 150, "#5a3b22", rx=8) + rect(10, 110, 360, 110, WOOD_L, rx=8)
    c.pic(f"{F}/drawer_2.svg", 380, 240, half, span=(2, 2))
    full = cab + rect(20, 30, 340, 150, "#5a3b22", rx=8) + rect(0, 150, 380, 120, WOOD_L, rx=8)
    c.pic(f"{F}/drawer_3.svg", 380, 280, full, span=(3, 3))
    kit.pt_item(c, 12, 130, 40, 120, (3, 3))
    s = Station("zoom37", (300, 300, 130), (214, 100, 420, 330), kit.backdrop(WALL, TRIM, FLOOR, 380))
    s.place("draw1", "Symbol73copy_1022", 234, 140)
    s.far = group(cab + front, 234, 140)
    kit.prize_display(scene, "S4Prize37", F, 12, 120)
    kit.display(scene, "S4Open37", F, on=(full, 380, 280, 0, 0), kids=[("prize", "S4Prize37", 130, 40)])
    s.show("open37", "S4Open37", 234, 140)
    st.append(s)

    # zoom38: the tank `tank`, the door Key at its bottom
    c = scene.clip("Symbol42_1028", 3)
    tank = rect(0, 0, 460, 320, "#8fd0e8", rx=14, sw=5) + rect(0, 0, 460, 40, "#ffffff66", rx=14, stroke=None)
    tank += path("M0 290 Q60 270 120 290 T240 290 T360 290 T460 290 L460 320 L0 320 Z", "#e8d3a0")
    for x, y in ((100, 120), (320, 180)):
        tank += ellipse(x, y, 30, 16, CORAL) + poly([(x + 26, y), (x + 46, y - 14), (x + 46, y + 14)], CORAL)
        tank += circle(x - 14, y - 3, 3, DARK, sw=1)
    keyb = group(item_pic(13, 80), 300, 234)
    c.pic(f"{F}/tank_1.svg", 460, 320, tank + keyb + text(230, 70, "too deep for a hand", 20, SLATE_D), span=(1, 2))
    c.hit("hit", 0, 0, 460, 320, span=(1, 1), hand=False)
    # the Net dipped in from above: handle up, its head in the water
    c.pic(f"{F}/tank_net.svg", 200, 300, group(item_pic(21, 300), 230, 270, 0.9, rot=180), x=240, y=-10, span=(2, 2))
    c.pic(f"{F}/tank_3.svg", 460, 320, tank, span=(3, 3))
    h = scene.clip("s4NetHolder", 1)
    h.pic(f"{F}/net_holder.svg", 200, 200, item_pic(21, 200))
    kit.pt_item(h, 13, 60, 10, 90, None)
    c.clip("pt", "s4NetHolder", 130, 60, span=(3, 3))
    s = Station("zoom38", (450, 230, 170), (174, 80, 500, 360), wall)
    s.body = rect(184, 416, 480, 24, WOOD_D, rx=6)
    s.place("tank", "Symbol42_1028", 194, 96)
    # the room: the Key on the sand, then in the Net above the water until taken
    s.far = s.body + group(tank + keyb, 194, 96)
    kit.display(scene, "S4Prize38", F, on=None, off=(item_pic(21, 200) + group(item_pic(13, 90), 60, 10), 200, 200, 0, 0))
    kit.display(scene, "S4Tank38", F, on=(tank, 460, 320, 0, 0), kids=[("prize", "S4Prize38", 130, 60)])
    s.show("tank38", "S4Tank38", 194, 96)
    st.append(s)

    # iner4: the Net and the Stick joined
    c = scene.clip("Symbol79copy_1152", 2)
    c.pic(f"{F}/asm_net.svg", 220, 220, item_pic(9, 220), x=40, y=20, span=(1, 1), name="n1")
    c.pic(f"{F}/asm_stick.svg", 220, 220, item_pic(12, 220), x=300, y=40, span=(1, 1), name="n2")
    c.pic(f"{F}/asm_hint.svg", 520, 40, text(260, 30, "tap to fit them together", 24, INK), y=270, span=(1, 1))
    c.hit("mc", 0, 0, 560, 300, span=(1, 1))
    kit.pt_item(c, 21, 160, 10, 260, (2, 2))
    v = views.inner("iner4")
    v.place("asm", "Symbol79copy_1152", 96, 150)
    kit.assembly_needs(scene, v, F, "4", ("the net head needs a handle", "the handle needs a net head"))

    dw, dh = 150, 290
    plate = rect(96, 120, 36, 60, MUSTARD, rx=8) + circle(114, 138, 6, DARK) + rect(111, 140, 6, 20, DARK, rx=2)
    plate += text(114, 230, "19", 16, CREAM)
    c = kit.exit_door(scene, "Symbol35copy_1005", F, dw, dh, TEAL_D, 5, 2, 4, extra=plate)
    c.hit("hit", 0, 0, dw, dh, span=(1, 1), hand=False)

    for s in st:
        s.build(scene, views, "main4")
    bg = kit.room_wall(WALL, TRIM, FLOOR) + kit.lamp(560, 10, TEAL_L)
    # the tank stands on an open stand: legs, a shelf with jars of fish food, no doors to try
    bg += rect(462, 348, 146, 10, WOOD_D, rx=3) + rect(466, 358, 10, 42, WOOD_D) + rect(594, 358, 10, 42, WOOD_D)
    bg += rect(476, 384, 118, 8, WOOD, sw=2)
    for x, col in ((492, CORAL), (522, MUSTARD), (552, TEAL_L)):
        bg += rect(x, 366, 20, 18, col, rx=3, sw=1.5) + rect(x - 1, 362, 22, 6, SLATE, rx=2, sw=1.5)
    bg += kit.rug(200, 440, 320, 72, "#9fd0e8", TEAL_D, 6) + kit.plant(560, 452, 0.7)
    room_view(scene, views, "main4", bg, st, extra_clips=[("door2", "Symbol35copy_1005", 668, 110)])
