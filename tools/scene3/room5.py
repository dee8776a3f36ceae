"""Level 15, room "main5": an attic observatory (night-blue wall, a round window).

Views:
  main5   desk (zoom39), globe stand with a circle (zoom40), map chest with a star (zoom41),
          star chart (zoom42), telescope panel (zoom43), clock (zoom44), window (zoom47),
          armchair (zoom48), floor lamp (zoom49), moon painting (zoom50), exit door (zoom45)
  zoom39  Clue Paper 16 on the desk          iner5  it reads "circle 5 4 2"
  zoom40  three-dial lock (circle), Clue Paper 17 inside
  zoom41  four-dial lock (star), Clue Paper 19 inside
  zoom42  the star chart "star 3 1 2 4" (and the `main5` sign back)
  zoom43  the telescope panel: moon buttons 1-6, Key 18 inside
  zoom50  the moon painting: "Telescope 4 > 2 > 6"
  zoom44  `clock` (heart keyhole), then its two dials with step buttons, Key 20 inside
  iner6   Clue Paper 17, full of digits, and `paper`: Clue Paper 19's windows show "clock 7 8"
  zoom45  `door4` (star keyhole)
"""

from svg import *  # noqa
from things import *  # noqa
from common import *  # noqa
import kinds

WALL, TRIM = "#2f3b5c", "#46557d"
F = "room5"
DESK_TOP = 80  # room view: the space above the desk that its hotspot takes in (the paper lies there)


def desk(p, st):
    return rect(0, 0, 420, 26, WOOD_L, p, rx=6) + rect(20, 26, 380, 180, WOOD, p) + rect(140, 60, 140, 90, WOOD_D, p, rx=6)


def globe(p, st):
    return lockbox(p, st, "circle", "#3d7ea6", 3, "GLOBE")


def mapchest(p, st):
    return lockbox(p, st, "star", "#b58b4c", 4, "MAPS")


def wall_shelf(p, w=BOX_W):
    """The plank and brackets the globe box stands on (its top edge at y 0)."""
    return (rect(-10, 0, w + 20, 16, WOOD, p, rx=3) + poly([(30, 16), (70, 16), (30, 56)], WOOD_D, p)
            + poly([(w - 30, 16), (w - 70, 16), (w - 30, 56)], WOOD_D, p))


def chart(p, st):
    b = rect(0, 0, 560, 300, "#1f2a44", p, rx=10)
    for (x, y) in ((40, 40), (500, 60), (90, 260), (520, 250), (280, 30)):
        b += poly(star_points(x, y, 10, 5, 0.5), MUSTARD, p, sw=1)
    b += group(note(Pen(p.k * 0.8), 460, 260, "star", ["3", "1", "2", "4"]), 96, 46, 0.8)
    return b


def chart_small(p, st):
    b = rect(0, 0, 560, 300, "#1f2a44", p, rx=10)
    for (x, y) in ((40, 40), (500, 60), (90, 260), (520, 250), (280, 30)):
        b += poly(star_points(x, y, 14, 5, 0.5), MUSTARD, p, sw=1)
    # the chart's card, too far to read from the room
    b += group(far_card(Pen(p.k * 0.8), 460, 260, "star"), 96, 46, 0.8)
    return b


def telescope(p, st):
    return button_panel(p, st, "circle", "#46557d", 6, rows=2)


MOONS = ["new", "crescent", "half", "gibbous", "full", "eclipse"]


def moon(p, cx, cy, r, phase):
    b = circle(cx, cy, r, "#26324d", p, sw=2)
    if phase == "crescent":
        b += path(f"M{cx} {cy-r} A{r} {r} 0 0 1 {cx} {cy+r} A{r*0.5} {r} 0 0 0 {cx} {cy-r} Z", CREAM, p, sw=1.5)
    elif phase == "half":
        b += path(f"M{cx} {cy-r} A{r} {r} 0 0 1 {cx} {cy+r} Z", CREAM, p, sw=1.5)
    elif phase == "gibbous":
        b += path(f"M{cx} {cy-r} A{r} {r} 0 0 1 {cx} {cy+r} A{r*0.5} {r} 0 0 1 {cx} {cy-r} Z", CREAM, p, sw=1.5)
    elif phase == "full":
        b += circle(cx, cy, r, CREAM, p, sw=2)
    elif phase == "eclipse":
        b += circle(cx, cy, r, CORAL, p, sw=2)
    return b


def painting(p, st):
    b = rect(0, 0, 420, 260, WOOD_D, p, rx=6) + rect(16, 16, 388, 228, "#26324d", p)
    b += text(210, 56, "Telescope", 26, fill=CREAM)
    for i, n in enumerate([4, 2, 6]):
        cx = 100 + i * 110
        if st == "far":
            # From across the room: three pale moons and a glint where the numbers are; the
            # phases and the order are read up close.
            b += circle(cx, 130, 34, "#3a4666", p, sw=2) + rect(cx - 14, 196, 28, 20, "#8a7a4a", p, rx=8)
        else:
            b += moon(p, cx, 130, 34, MOONS[n - 1]) + text(cx, 210, str(n), 36, fill=MUSTARD)
        if i < 2:
            b += text(cx + 55, 140, ">", 30, fill=CREAM)
    return b


def clock(p, st):
    b = circle(200, 200, 190, WOOD, p) + circle(200, 200, 160, CREAM, p)
    for i in range(12):
        import math
        a = math.pi * 2 * i / 12
        b += line(200 + 140 * math.sin(a), 200 - 140 * math.cos(a), 200 + 152 * math.sin(a),
                  200 - 152 * math.cos(a), p, sw=4)
    if st == "locked":  # no hands: the clock shows no time until its dials are set
        b += circle(200, 200, 10, DARK, p)
        b += group(keyhole_plate(Pen(p.k * 0.5), 90, 150, "heart"), 178, 230, 0.5)
    elif st == "dials":  # the two dials and their "+" buttons, all inside the clock face
        b += rect(88, 98, 224, 226, "#26324d", p, rx=12)
        b += text(131, 120, "hour", 17, fill=CREAM) + text(261, 120, "minute", 17, fill=CREAM)
    else:
        b += circle(200, 200, 150, "#4a3226", p)
    return b


PAPER_K = 4.6  # the examine view draws the item box's paper this much larger


def paper17(p, st):
    """Clue Paper 17 as examined: the same sheet as its item picture; with Clue Paper 19 laid on
    it, the card's windows pick out the hour and the minute."""
    import items
    b = items.clock_sheet(Pen(p.k * PAPER_K))
    if st == "both":
        b += items.holes_card(Pen(p.k * PAPER_K), over=True)
    return group(b, -items.SHEET[0] * PAPER_K, -items.SHEET[1] * PAPER_K, PAPER_K)


def armchair(p, st):
    return (rect(20, 80, 260, 140, CORAL, p, rx=30) + rect(0, 120, 60, 120, "#d9735a", p, rx=20)
            + rect(240, 120, 60, 120, "#d9735a", p, rx=20) + rect(60, 170, 180, 50, "#f6b39f", p, rx=12))


def floorlamp(p, st):
    return (line(100, 60, 100, 380, p, sw=8) + ellipse(100, 384, 60, 14, METAL_D, p)
            + path("M40 60 L160 60 L130 0 L70 0 Z", MUSTARD, p))


def roundwindow(p, st):
    return circle(120, 120, 120, WOOD_L, p) + circle(120, 120, 100, "#16203a", p) + circle(160, 80, 20, CREAM, p) + \
        line(20, 120, 220, 120, p, sw=6) + line(120, 20, 120, 220, p, sw=6)


def door_lock4(p, st):
    b = keyhole_plate(p, 180, 300, "star")
    if st != "plain":
        b += group(item_pic(20, Pen(p.k * 1.44), 0, 0, 100), 40, 120, 1.44)
    return b


def build(scene, views):
    p1 = Pen(1)
    disp = "s3Disp"
    k = 1.3

    kinds.pickup_spot(scene, "Symbol21_746", 16, 120)
    dial_lock(scene, "Symbol171_721", F, "circle", "#3d7ea6", [5, 4, 2], disp, item=17, flag_label="GLOBE")
    dial_lock(scene, "Symbol189_729", F, "star", "#b58b4c", [3, 1, 2, 4], disp, item=19, flag_label="MAPS")

    c = scene.clip("Symbol194_773", 2)
    pw, ph = 76 * PAPER_K, 80 * PAPER_K
    kinds.frames_pics(c, F, paper17, 1.0, pw, ph, [((1, 1), "one"), ((2, 2), "both")])
    c.hit("hit", 0, 0, pw, ph, span=(1, 1), hand=False)

    for i in range(6):
        b = scene.clip(f"s3Moon{i+1}", 1)
        s = BTN * 1.3
        body = rect(2, 2, s - 4, s - 4, "#6d7fa8", p1, rx=14) + moon(p1, s / 2, s / 2 - 8, 28, MOONS[i])
        body += text(s - 16, s - 10, str(i + 1), 18, fill=CREAM)
        b.pic(f"locks/s3Moon{i+1}.svg", s, s, body)
    seq_lock(scene, "Symbol174_726", F, "circle", "#46557d", 6, "s3Moon", item=18, rows=2)

    c = scene.clip("Symbol196_738", 4)
    kinds.frames_pics(c, F, clock, 1.0, 400, 400, [((1, 1), "locked"), ((2, 2), "dials"), ((3, 4), "open")])
    c.hit("hit", 0, 0, 400, 400, span=(1, 1), hand=False)
    for i in range(2):
        c.clip(f"N{i+1}", disp, 90 + i * 130, 128, span=(2, 2), mouse=False)
    kinds.button(scene, "s3Plus", 72, 72, "+", fill=MUSTARD)
    for i in range(2):
        c.clip(f"B{i+1}", "s3Plus", 95 + i * 130, 246, span=(2, 2), mouseChildren=False, hand=True)
    kinds.pt1_item(c, 20, 140, 140, 120, (4, 4))

    c = scene.clip("Symbol204copy_762", 3)
    kinds.frames_pics(c, F, door_lock4, 1.3, 180, 300, [((1, 1), "plain"), ((2, 3), "key")])
    c.hit("hit", 0, 0, 234, 390, span=(1, 1), hand=False)

    dw, dh = 150, 290
    c = scene.clip("Symbol204_745", 5)
    exit_frame_pic(c, F, dw, dh)
    plate_small = group(keyhole_plate(Pen(0.35), 90, 150, "star"), dw - 50, dh * 0.45, 0.35)
    leaf = exit_leaf(p1, dw, dh, "#46557d", plate_small, knob_left=True)
    c.pic(f"{F}/exit_leaf.svg", dw, dh, leaf, span=(1, 4), keys=[{"frame": 1, "scaleX": 1}, {"frame": 4, "scaleX": 0.15}])
    c.hit("zoom45", 0, 0, dw, dh, span=(1, 1))
    c.hit("mc", 0, 0, dw, dh, span=(5, 5))

    v = views.view("main5")
    wall = room_wall(p1, W, H, WALL, TRIM)
    wall += group(wall_shelf(Pen(0.28)), 280, 200 + BOX_H * 0.28, 0.28)
    places = [("zoom47", roundwindow, None, 20, 30, 0.5, 240, 240),
              ("zoom42", chart_small, None, 170, 40, 0.3, 560, 300),
              ("zoom50", painting, "far", 350, 40, 0.3, 420, 260),
              ("zoom44", clock, "locked", 500, 30, 0.3, 400, 400),
              ("zoom43", telescope, "closed", 150, 160, 0.3, BOX_W, 340),
              ("zoom39", lambda p, s: group(desk(p, s), 0, DESK_TOP), None, 20, 300 - DESK_TOP * 0.4, 0.4, 420,
               206 + DESK_TOP),  # with the paper on it
              ("zoom40", globe, "closed", 280, 200, 0.28, BOX_W, BOX_H),
              ("zoom41", mapchest, "closed", 400, 320, 0.28, BOX_W, BOX_H),
              ("zoom48", armchair, None, 200, 360, 0.4, 300, 240),
              ("zoom49", floorlamp, None, 540, 150, 0.4, 200, 400)]
    box_item = lambda item: [(item, 130, 40, 100)]
    places = furnish_states(scene, v, F, places, {
        "zoom40": ("S3RoomGlobe15", "open", box_item(17)),
        "zoom41": ("S3RoomMaps15", "open", box_item(19)),
        "zoom43": ("S3RoomTelescope15", "open", box_item(18)),
        "zoom44": ("S3RoomClock15", "dials", ())})
    state_clip(scene, "S3RoomClockOpen15", F, clock, 0.3, 400, 400, None, "open", [(20, 140, 140, 120)])
    v.place("st_clockopen", "S3RoomClockOpen15", 500, 30)
    item_clip(scene, "S3RoomPaper15", 16, 30)
    v.place("st_paper", "S3RoomPaper15", 75, 272)
    v.bg(f"{F}/main5.svg", furnish(v, p1, places, wall))
    v.place("door", "Symbol204_745", 660, 130)

    v = views.zoom("zoom39", "main5")
    v.bg(f"{F}/zoom39.svg", closeup_wall(WALL, TRIM, 430) + group(desk(Pen(1.3), None), 150, 162, 1.3))
    v.place("paper16", "Symbol21_746", 340, 62)

    for z, name, cls in (("zoom40", "lock15", "Symbol171_721"), ("zoom41", "lock16", "Symbol189_729")):
        v = views.zoom(z, "main5")
        under = (closeup_wall(WALL, TRIM) + group(wall_shelf(Pen(1.3)), (W - BOX_W * 1.3) / 2 - 30, 60 + BOX_H * 1.3, 1.3)
                 if z == "zoom40" else closeup_wall(WALL, TRIM, 440))
        v.bg(f"{F}/{z}.svg", under)
        place_box(v, name, cls, y=60)

    v = views.zoom("zoom42", "main5")
    v.bg(f"{F}/zoom42.svg", closeup_wall(WALL, TRIM) + group(chart(Pen(1.2), None), 40, 80, 1.2)
         + room_sign(p1))
    v.hot("main5", *ROOM_SIGN)

    v = views.zoom("zoom43", "main5")
    v.bg(f"{F}/zoom43.svg", closeup_wall(WALL, TRIM))
    place_box(v, "lock17", "Symbol174_726", y=20)

    v = views.zoom("zoom44", "main5")
    v.bg(f"{F}/zoom44.svg", closeup_wall(WALL, TRIM))
    v.place("clock", "Symbol196_738", (W - 400) / 2 - 20, 40)

    v = views.zoom("zoom45", "main5")
    v.bg(f"{F}/zoom45.svg", rect(0, 0, W, H, "#46557d", p1, stroke=None) + rect(160, -10, W - 320, H + 20, "none", p1, sw=4))
    v.place("door4", "Symbol204copy_762", (W - 234) / 2 - 20, 50)

    for z, fn, kk, x, y in (("zoom47", roundwindow, 1.7, 210, 20), ("zoom48", armchair, 1.6, 170, 100),
                            ("zoom49", floorlamp, 1.1, 300, 20), ("zoom50", painting, 1.4, 110, 80)):
        v = views.zoom(z, "main5")
        v.bg(f"{F}/{z}.svg", closeup_wall(WALL, TRIM, 470) + group(fn(Pen(kk), None), x, y, kk))

    v = views.inner("iner5")
    v.bg(f"{F}/iner5.svg", group(note(Pen(1), 480, 320, "circle", ["5", "4", "2"], "Clue Paper"), 120, 110))

    v = views.inner("iner6")
    v.place("paper", "Symbol194_773", (W - 76 * PAPER_K) / 2 - 40, 66)
