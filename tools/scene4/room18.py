"""Level 18, room "main3": a boiler room.

  main3   the clue-8 cover (zoom19), the diamond lock (zoom20), the pipe sign (zoom21), the
          valve box and the hexagon lock (zoom22), four gauges (zoom23..zoom26), the circle lock
          (zoom27), the broken switch (its hotspot `zoom28` on `Symbol15copy_1001`), the exit door.
  iner2   the Book: where the hexagon code is written.   iner3  `wire`: cut off a short Wire.
"""

import math

from svg import *  # noqa: F401,F403
from items import item_pic
import kit
import station as S
from station import Station, room_view

WALL, TRIM, FLOOR = "#e3e0ef", "#d2cde3", "#7b8799"
F = "room18"


def gauge(n, place, far=False):
    """A gauge whose needle gives one digit; `far`: its glass misted over from across the room."""
    b = circle(110, 110, 100, STEEL_L, sw=5) + circle(110, 110, 84, CREAM, sw=2)
    a = -225 + (n - 1) * 270 / 8
    needle = f'<g transform="rotate({a + 90} 110 110)">' + path("M102 110 L110 60 L118 110 Z", CORAL) + "</g>"
    if far:
        # from across the room: the needle shows, its scale and its place label do not
        b += circle(110, 110, 84, "#c9cfd8", sw=2) + needle + circle(110, 110, 10, DARK)
        b += ellipse(80, 80, 36, 18, "#ffffff88", stroke=None)
        return b + rect(20, 230, 180, 60, PAPER, rx=8, sw=2) + emblem("circle", 48, 260, 14) + \
            rect(80, 252, 100, 16, "#d9d2c3", rx=8, stroke=None)
    for k in range(1, 10):
        ak = math.radians(-225 + (k - 1) * 270 / 8)
        b += text(110 + 68 * math.cos(ak), 110 + 68 * math.sin(ak) + 8, k, 22)
    b += needle + circle(110, 110, 10, DARK)
    b += rect(20, 230, 180, 60, PAPER, rx=8, sw=2) + emblem("circle", 48, 260, 14)
    b += text(124, 270, f"place {place}", 22)
    return b


def switch(cls, room_copy=False):
    """The switch box; the room's copy has no words (too small to read from there)."""
    c = scene_ref[0].clip(cls, 3)
    sfx = "_far" if room_copy else ""

    def words(x, y, s, size, color=INK):
        return "" if room_copy else text(x, y, s, size, color)
    box = rect(0, 0, 200, 300, STEEL_D, rx=16) + rect(20, 20, 160, 260, STEEL, rx=10)
    # broken: two frayed stubs and a gap between them; wired: one wire down the left side,
    # whole, with its leg into the switch
    broken = box + path("M60 40 Q34 62 40 104", "none", stroke=CORAL, sw=6)
    broken += path("M140 262 Q44 262 40 214", "none", stroke=CORAL, sw=6)
    for x0, y0, sgn in ((40, 104, 1), (40, 214, -1)):
        broken += line(x0, y0, x0 - 8, y0 + 12 * sgn, stroke=MUSTARD_D, sw=3)
        broken += line(x0, y0, x0 + 8, y0 + 12 * sgn, stroke=MUSTARD_D, sw=3)
    broken += rect(80, 120, 40, 60, DARK, rx=6) + words(100, 230, "no wire!", 20)
    c.pic(f"{F}/switch_1{sfx}.svg", 200, 300, broken, span=(1, 1))
    wired = box + path("M60 40 Q34 62 40 104 L40 214 Q44 262 140 262", "none", stroke=CORAL, sw=6)
    wired += path("M40 160 L70 160", "none", stroke=CORAL, sw=6) + circle(40, 104, 6, MUSTARD, sw=2)
    wired += circle(40, 214, 6, MUSTARD, sw=2)
    off = wired + rect(70, 120, 60, 90, DARK, rx=8) + rect(82, 168, 36, 36, STEEL_L, rx=6) + words(100, 250, "OFF", 24)
    on = wired + rect(70, 120, 60, 90, DARK, rx=8) + rect(82, 126, 36, 36, MUSTARD, rx=6) + words(100, 250, "ON", 24, "#2f6b34")
    on += circle(100, 60, 14, GREEN)
    c.pic(f"{F}/switch_2{sfx}.svg", 200, 300, off, span=(2, 2))
    c.pic(f"{F}/switch_3{sfx}.svg", 200, 300, on, span=(3, 3))
    if room_copy:
        c.hit("hit", 0, 0, 200, 300, hand=False, span=(1, 1))
        c.hit("mc", 0, 0, 200, 300, span=(2, 2))
        c.hit("zoom28", 0, 0, 200, 300)
    else:
        c.hit("hit", 0, 0, 200, 300, hand=False, span=(1, 1))
        c.hit("mc", 60, 110, 80, 110, span=(2, 2))
    return c


scene_ref = [None]


def build(scene, views):
    scene_ref[0] = scene
    wall = kit.backdrop(WALL, TRIM)
    wall_floor = kit.backdrop(WALL, TRIM, FLOOR, 420)
    st = []
    st.append(S.cover(scene, "zoom19", "Symbol57copy2_981", (40, 100, 96), wall, F, TEAL, "diamond", ["5", "5", "5"]))
    st.append(S.lock(scene, "zoom20", "Symbol60copy6_982", (170, 290, 110), wall_floor, F, "dial", "diamond",
                     TEAL_D, 6, digits=3))
    st.append(S.card("zoom21", (160, 100, 100), wall, "hexagon", ["3", "6", "?", "?"], title="pipe 36..",
                     frame_color=SLATE_D))

    # zoom22: the valve box (clue-9 cover) beside the hexagon lock
    def inside(iw, ih, far=False):
        k = iw / 420.0
        return group(kit.note_card(420, 300, "hexagon", ["?", "?", "4", "2"], far=far), 0, (ih - 300 * k) / 2, k)
    kit.cover(scene, "Symbol10copy18_1146", F, 220, 220, CORAL, "tap", inside, emb="hexagon")
    kit.dial_lock(scene, "Symbol62copy6_992", F, 4, 9, "hexagon", PLUM, 7, w=380, disp=("DispS", 56, 76))
    s = Station("zoom22", (300, 270, 200), (110, 70, 740, 400), wall_floor)
    s.body = rect(120, 400, 720, 22, STEEL_D, rx=4)
    s.place("cover", "Symbol10copy18_1146", 170, 140).place("lock", "Symbol62copy6_992", 450, 100)
    far, shown = S.lock_station(scene, "zoom22", "Symbol62copy6_992", F, 450, 380, 300, PLUM, "hexagon", 7, 4)
    s.far = s.body + group(kit.cover_door(220, 220, CORAL, emb="hexagon", badge=kit.FAR_BADGE), 170, 140) + far
    kit.display(scene, "S4Open22", F, on=kit.cover_open(220, 220, CORAL, lambda w, h: inside(w, h, True)))
    s.show("open22", "S4Open22", 170, 140).show(*shown)
    st.append(s)

    # zoom23..26: the gauges, one digit of the circle lock each
    for i, n in enumerate((3, 4, 5, 9)):
        s = Station(f"zoom{23+i}", (290 + i * 88, 96, 72), (284, 80, 280, 380), wall)
        s.body = rect(414, 380, 20, 100, STEEL_D, stroke=None) + group(gauge(n, i + 1), 314, 100)
        s.far = rect(414, 380, 20, 100, STEEL_D, stroke=None) + group(gauge(n, i + 1, far=True), 314, 100)
        st.append(s)

    st.append(S.lock(scene, "zoom27", "Symbol63copy6_999", (40, 290, 110), wall_floor, F, "dial", "circle",
                     SLATE, 8, digits=4))

    # zoom28: the switch `swit`, and the room's own copy of it
    switch("Symbol15copy2_1111")
    switch("Symbol15copy_1001", room_copy=True)
    v = views.zoom("zoom28", "main3")
    v.back("main3/zoom28.svg", wall + rect(300, 60, 248, 360, "#00000018", rx=20, stroke=None) + kit.room_back(640, 456))
    v.place("swit", "Symbol15copy2_1111", 324, 80)
    v.hot("main3", 640, 456, 96, 76)

    # inner views: the Book and the Wire
    v = views.inner("iner2")
    pages = rect(156, 104, 440, 400, PLUM, rx=16) + rect(168, 118, 202, 372, PAPER) + rect(382, 118, 202, 372, PAPER)
    for i, s_ in enumerate(["Boiler notes", "", "The hexagon", "box wants four", "numbers:"]):
        pages += text(269, 170 + i * 44, s_, 22 if i else 26)
    for i, s_ in enumerate(["the pipe sign", "gives the first", "two, the valve", "box the last", "two."]):
        pages += text(483, 170 + i * 44, s_, 22)
    pages += emblem("hexagon", 483, 430, 30)
    v.back("main3/iner2.svg", pages)

    c = scene.clip("Symbol64copy_1147", 4)
    coil = group(item_pic(7, 300), 50, 0)
    c.pic(f"{F}/wire_1.svg", 400, 300, coil, span=(1, 2))
    c.hit("hit", 40, 0, 320, 300, span=(1, 1), hand=False)
    c.pic(f"{F}/wire_cut.svg", 200, 200, item_pic(8, 200), x=180, y=60, span=(2, 3))
    c.pic(f"{F}/wire_3.svg", 400, 300, coil + text(200, 290, "snip!", 30, INK), span=(3, 3))
    c.pic(f"{F}/wire_4.svg", 400, 300, group(item_pic(7, 300), 0, 0) + rect(0, 0, 1, 1, "none", stroke=None),
          span=(4, 4), alpha=0.35)
    kit.pt_item(c, 20, 90, 40, 220, (4, 4))
    v = views.inner("iner3")
    v.back("main3/iner3.svg", text(376, 150, "far too long as it is", 26, INK))
    v.place("wire", "Symbol64copy_1147", 176, 176)

    # the exit door
    dw, dh = 150, 290
    warn = rect(40, 40, 70, 60, MUSTARD, rx=6) + path("M75 52 L62 86 L76 74 L70 96 L90 62 L76 72 Z", DARK)
    kit.exit_door(scene, "Symbol35_980", F, dw, dh, "#6f7f99", 30, 2, 29, extra=warn)

    for s in st:
        s.build(scene, views, "main3")
    bg = kit.room_wall(WALL, TRIM, FLOOR)
    bg += rect(0, 60, 848, 16, STEEL_D, stroke=None) + rect(560, 60, 16, 320, STEEL_D, stroke=None)
    bg += kit.lamp(250, 20, STEEL)
    # the room's pipework, part of the building: a pipe run along the foot of the wall, held by
    # brackets, that climbs to the pipe over the switch (nothing on the floor to try)
    pipes = rect(0, 352, 560, 14, STEEL_D, stroke=None) + rect(560, 352, 16, 30, STEEL_D, stroke=None)
    for x in (60, 200, 340, 480):
        pipes += rect(x, 348, 12, 22, SLATE_D, rx=2, stroke=None)
    bg += pipes
    room_view(scene, views, "main3", bg, st,
              extra_clips=[("door", "Symbol35_980", 668, 110),
                           ("switch", "Symbol15copy_1001", 540, 250, {"scaleX": 0.42, "scaleY": 0.42})])
