"""Level 16, room "main1": a music room.

  main1   three framed notes (zoom1..zoom3), the button cabinet (zoom4), two wall covers
          (zoom5), the wall clock (zoom6), a poster (zoom7), the dial safe (zoom8), the stereo
          (zoom9, its tray shown small by `Symbol2copy_1083`), the tile screen (zoom10, shown small
          by `Symbol1copy45_844`), the exit door with its keypad hotspot `zoom11`.
"""

import math
from collections import OrderedDict

from svg import *  # noqa: F401,F403
from items import item_pic
import kit
import station as S
from station import Station, room_view

WALL, TRIM, FLOOR = "#d7e4ea", "#c3d5de", "#b98a62"
F = "room16"
TILE_START = [1, 2, 3, 4, 9, 5, 6, 7, 8]
TILE_TARGET = [5, 8, 4, 2, 7, 6, 3, 1, 9]


def picture(size):
    """The picture the sliding tiles make: a sunny hill with a house and a tree."""
    s = size / 300.0
    b = rect(0, 0, 300, 300, "#9fd6f0", Pen(s), stroke=None)
    b += circle(62, 62, 36, MUSTARD, Pen(s))
    for i in range(8):
        a = i * math.pi / 4
        b += line(62 + 46 * math.cos(a), 62 + 46 * math.sin(a), 62 + 60 * math.cos(a), 62 + 60 * math.sin(a), Pen(s),
                  stroke=MUSTARD_D, sw=5)
    b += path("M0 200 Q90 130 170 190 Q240 150 300 180 L300 300 L0 300 Z", GREEN, Pen(s))
    b += rect(150, 110, 100, 90, CORAL, Pen(s)) + poly([(140, 112), (200, 60), (260, 112)], CORAL_D, Pen(s))
    b += rect(186, 150, 28, 50, WOOD_D, Pen(s)) + rect(160, 126, 22, 22, "#ffffff", Pen(s))
    b += rect(40, 170, 16, 70, WOOD_D, Pen(s)) + circle(48, 160, 34, "#3f8f52", Pen(s))
    b += path("M230 240 Q260 220 290 240", "none", Pen(s), stroke=CREAM, sw=4)
    return group(b, 0, 0, s)


def piece(cell, size):
    """The part of the picture that belongs at `cell` (1..9) of the solved board."""
    r, c = divmod(cell - 1, 3)
    return (f'<svg x="0" y="0" width="{size}" height="{size}" viewBox="{c*100} {r*100} 100 100">'
            f'{picture(300)}</svg>' + rect(1.5, 1.5, size - 3, size - 3, "none", rx=6))


LEGEND = [("10", "2"), ("20", "3"), ("30", "4"), ("40", "5"), ("50", "6"), ("60", "7"), ("70", "8"), ("80", "9"),
          ("90", "0"), ("100", "1")]


def legend_card(w, h):
    """How a counter's value gives its key on the keypad, in two rows of five."""
    b = rect(0, 0, w, h, CREAM, rx=8, sw=2) + text(w / 2, 20, "counter  →  key", 16)
    cw = (w - 12) / 5
    for i, (a, k) in enumerate(LEGEND):
        x = 6 + (i % 5) * cw
        y = 50 + (i // 5) * 40
        if i % 5:
            b += line(x, 32, x, h - 8, stroke="#00000030", sw=1.5)
        b += text(x + cw * 0.5, y, a, 16, anchor="end") + text(x + cw * 0.64, y, "→", 14, SLATE)
        b += text(x + cw * 0.86, y, k, 19, RUST)
    return b


def legend_far(w, h):
    """The legend card from across the room: its rows of writing only smudges."""
    b = rect(0, 0, w, h, CREAM, rx=8, sw=2) + rect(w / 2 - 70, 10, 140, 12, "#d6cfc0", rx=6, stroke=None)
    cw = (w - 12) / 5
    for i in range(10):
        x = 6 + (i % 5) * cw
        y = 38 + (i // 5) * 34
        b += rect(x + cw * 0.15, y, cw * 0.7, 14, "#d6cfc0", rx=7, stroke=None)
    return b


def clock_face(r=150, numbers=True):
    b = circle(r, r, r - 4, CREAM, sw=6) + circle(r, r, r - 22, "none", stroke=STEEL_L, sw=3)
    for k in range(1, 13):
        a = math.radians(k * 30 - 90)
        b += text(r + (r - 46) * math.cos(a), r + (r - 46) * math.sin(a) + 11, k, 30)
    return b


# the clock's hands, as its close-up and the covers' clue cards draw them: (length, width, colour)
SHORT, LONG = (72, 18, DARK), (132, 8, CORAL_D)


def hand(r, k, length, width, color):
    a = k * 30
    h = rect(r - width / 2, r - length, width, length + 16, color, rx=width / 2)
    return f'<g transform="rotate({a} {r} {r})">{h}</g>' + circle(r, r, 10, MUSTARD)


def build(scene, views):
    wall = kit.backdrop(WALL, TRIM)
    wall_floor = kit.backdrop(WALL, TRIM, FLOOR, 420)
    st = []

    # zoom1..3: the button code, three presses each
    for i, cells in enumerate((["3", "1", "3"], ["2", "3", "1"], ["2", "2", "1"])):
        s = Station(f"zoom{i+1}", (40 + i * 100, 110, 84, 64), (200, 86, 448, 328), wall)
        card = kit.note_card(420, 300, "circle", cells, title=f"presses {3*i+1}-{3*i+3}", first=3 * i + 1)
        s.body = group(kit.framed(card, 420, 300, [WOOD_D, TEAL_D, PLUM][i]), 214, 100)
        far = kit.note_card(420, 300, "circle", cells, title="presses", far=True)
        s.far = group(kit.framed(far, 420, 300, [WOOD_D, TEAL_D, PLUM][i]), 214, 100)
        st.append(s)

    # zoom4: the three-button cabinet (circle), Clock Hand inside
    c = kit.button_lock(scene, "Symbol6copy19_834", F, ["1", "2", "3"], "circle", TEAL, 1, w=320, h=300)
    s = Station("zoom4", (40, 250, 130, 130), (234, 90, 380, 380), wall_floor)
    s.body = rect(244, 400, 360, 22, WOOD) + rect(260, 422, 16, 40, WOOD_D) + rect(572, 422, 16, 40, WOOD_D)
    s.place("lock1", "Symbol6copy19_834", 264, 100)
    far, shown = S.lock_station(scene, "zoom4", "Symbol6copy19_834", F, 264, 320, 300, TEAL, "circle", 1, 3, True)
    s.far = s.body + far
    s.show(*shown)
    st.append(s)

    # zoom5: the two covers of the clock's clue; the room shows them shut or open
    covers_far = []
    for n, (cls, which, k, (length, width, color)) in enumerate((("Symbol13copy17_904", "short hand", 8, SHORT),
                                                                  ("Symbol14copy9_907", "long hand", 10, LONG))):
        c = scene.clip(cls, 3)
        w, h = 170, 210
        shut = rect(0, 0, w, h, SLATE, rx=12) + rect(12, 12, w - 24, h - 24, "#ffffff30", rx=8)
        shut += circle(w / 2, 80, 40, CREAM, sw=2) + text(w / 2, 96, str(n + 1), 44)
        shut += circle(w - 24, h / 2, 9, MUSTARD, sw=2)
        door = shut + text(w / 2, h - 26, "tap", 18, CREAM)
        c.pic(f"{F}/{cls}_1.svg", w, h, door, span=(1, 1))
        # open: the door swung aside, a card inside face down; read, the same card turned over
        inside = rect(0, 0, w, h, DARK, rx=12) + path(f"M0 8 L-26 0 L-26 {h} L0 {h - 8} Z", SLATE)
        back = rect(20, 30, w - 40, 130, PAPER, rx=6) + rect(30, 40, w - 60, 110, "none", stroke="#c9bfa8", rx=4)
        back += emblem("circle", w / 2, 95, 16, fill="#c9bfa8")
        c.pic(f"{F}/{cls}_2.svg", w + 26, h, group(inside + back + text(w / 2, 190, "tap to read", 18, CREAM), 26),
              x=-26, span=(2, 2))
        covers_far.append((shut, inside + back))
        clue = inside + group(clock_face(150) + hand(150, k, length, width, color), 10, 16, 0.5)
        clue += rect(14, 170, w - 28, 32, PAPER, rx=6, sw=2) + text(w / 2, 194, f"{which} {k}", 18)
        c.pic(f"{F}/{cls}_3.svg", w + 26, h, group(clue, 26), x=-26, span=(3, 3))
        c.hit("mc", 0, 0, w, h, span=(1, 2))
    s = Station("zoom5", (350, 100, 150, 90), (176, 96, 496, 298), wall)
    s.body = rect(190, 110, 468, 270, WOOD_L, rx=16)
    s.place("cover1", "Symbol13copy17_904", 230, 140).place("cover2", "Symbol14copy9_907", 448, 140)
    s.far = s.body
    for n, (x, (shut, opened)) in enumerate(zip((230, 448), covers_far)):
        s.far += group(shut, x, 140)
        kit.display(scene, f"S4Open5{'ab'[n]}", F, on=(group(opened, 26), 196, 210, -26, 0))
        s.show(f"open5{'ab'[n]}", f"S4Open5{'ab'[n]}", x, 140)
    st.append(s)

    # zoom6: the wall clock `clock`
    c = scene.clip("Symbol6copy20_819", 3)
    c.pic(f"{F}/clock_1.svg", 300, 300, clock_face() + circle(150, 150, 16, STEEL_D) +
          text(150, 200, "hand missing", 16, SLATE), span=(1, 1))
    c.hit("hit", 0, 0, 300, 300, span=(1, 1), hand=False)
    c.pic(f"{F}/clock_2.svg", 300, 300, clock_face(), span=(2, 2))
    for nm, (length, width, color) in (("s4HandShort", SHORT), ("s4HandLong", LONG)):
        hc = scene.clip(nm, 12)
        for k in range(1, 13):
            hc.pic(f"locks/{nm}_{k}.svg", 300, 300, hand(150, k, length, width, color), span=(k, k))
    # the long hand under the short one: both start on 1, and the long one shows past the short
    c.clip("N2", "s4HandLong", 0, 0, span=(2, 2), mouseChildren=False)
    c.clip("N1", "s4HandShort", 0, 0, span=(2, 2), mouseChildren=False)
    for i, (nm, (length, width, color), lab) in enumerate((("B1", SHORT, "short"), ("B2", LONG, "long"))):
        # the button: its hand drawn across the top, its word under it
        k = 0.5
        icon = kit.button_pic("", 120, 96) + rect(60 - length * k / 2, 30 - width * k / 2 - 1, length * k,
                                                   width * k + 2, color, rx=3, sw=2)
        icon += text(60, 76, lab, 22)
        c.pic(f"{F}/clock_btn_{i+1}.svg", 120, 96, icon, x=-150 if i == 0 else 330, y=190, span=(2, 2),
              name=nm, mouse=True, hand=True)

    def set_right(far=False):
        """Frame 3: the clock, its hands on 8 and 10, and beside it the compartment it opened,
        with the first half of the square code in letters as large as the notes' (only
        smudges from across the room)."""
        b = rect(316, 24, 280, 290, DARK, rx=14) + path("M316 24 L296 10 L296 328 L316 314 Z", WOOD_D)
        b += group(kit.note_card(252, 250, "square", ["8", "4", "?", "?"], title="first half", far=far), 330, 44)
        return b + clock_face() + hand(150, 8, *SHORT) + hand(150, 10, *LONG)
    c.pic(f"{F}/clock_3.svg", 600, 340, set_right(), span=(3, 3))
    s = Station("zoom6", (504, 70, 124, 90), (140, 10, 580, 420), wall)
    s.place("clock", "Symbol6copy20_819", 200, 60)
    # the room: the bare clock, its hands once fitted, its compartment once set right
    s.far = group(clock_face() + circle(150, 150, 16, STEEL_D), 200, 60)
    # the hands stand where the close-up starts them (on 1) until the clock is set right
    hands = clock_face() + hand(150, 1, *LONG) + hand(150, 1, *SHORT)
    kit.display(scene, "S4Clock6", F, on=(hands, 300, 300, 0, 0))
    kit.display(scene, "S4ClockOpen6", F, on=(set_right(far=True), 600, 340, 0, 0))
    s.show("clock6", "S4Clock6", 200, 60).show("clockopen6", "S4ClockOpen6", 200, 60)
    st.append(s)

    # zoom7: the poster with the second half of the square code
    s = Station("zoom7", (360, 206, 100, 74), (200, 86, 448, 328), wall)
    s.body = group(kit.framed(kit.note_card(420, 300, "square", ["?", "?", "10", "6"], title="the clock knows the rest"),
                              420, 300, CORAL_D), 214, 100)
    s.far = group(kit.framed(kit.note_card(420, 300, "square", ["?", "?", "10", "6"], title="x", far=True),
                             420, 300, CORAL_D), 214, 100)
    st.append(s)

    # zoom8: the four-dial safe (square), CD inside
    kit.dial_lock(scene, "Symbol6copy_841", F, 4, 10, "square", SLATE, 2, w=440)
    s = Station("zoom8", (200, 264, 120, 110), (184, 70, 480, 440), wall_floor)
    s.body = rect(194, 400, 460, 24, STEEL_D, rx=4)
    s.place("safe", "Symbol6copy_841", 204, 100)
    far, shown = S.lock_station(scene, "zoom8", "Symbol6copy_841", F, 204, 440, 300, SLATE, "square", 2, 4)
    s.far = s.body + far
    s.show(*shown)
    st.append(s)

    # zoom9: the stereo and `cd1`
    kit.cd_tray(scene, "Symbol2copy3_902", F, 2)
    kit.cd_tray(scene, "Symbol2copy_1083", F, 2)
    s = Station("zoom9", (470, 322, 160, 80), (164, 150, 520, 260), wall_floor)
    stereo = rect(174, 170, 500, 220, SLATE_D, rx=18) + circle(250, 300, 56, DARK) + circle(250, 300, 22, STEEL_D)
    stereo += circle(598, 300, 56, DARK) + circle(598, 300, 22, STEEL_D) + rect(174, 390, 500, 18, WOOD_D)
    s.body = stereo
    s.place("cd1", "Symbol2copy3_902", 304, 200)
    s.live = ("Symbol2copy3_902", "tray2", "Symbol2copy_1083")
    st.append(s)

    # zoom10: the screen of the sliding-tile puzzle (540 x 340: the board, the picture to make beside it)
    SW, SH, DX = 540, 340, 60

    def tiles(cls, counter, far=False):
        """The screen; `far`: the room's copy, its words and numbers too far off to read."""
        sfx = "_far" if far else ""
        t = scene.clip(cls, 10)
        off = rect(0, 0, SW, SH, SCREEN, rx=10)
        if not far:
            off += text(SW / 2, 160, "NO DISC", 34, SLATE_L) + text(SW / 2, 200, "put a CD in the stereo", 18, SLATE_L)
        t.pic(f"{F}/screen_off{sfx}.svg", SW, SH, off, span=(1, 1))
        on = rect(0, 0, SW, SH, SCREEN, rx=10) + group(picture(300), 346, 52, 180 / 300) + rect(346, 52, 180, 180, "none",
                                                                                                sw=2)
        if not far:
            on += text(436, 38, "make this:", 18, GLOW)
            on += text(436, 266, "tap a tile", 18, GLOW) + text(436, 290, "next to the gap", 18, GLOW)
        t.pic(f"{F}/screen_on{sfx}.svg", SW, SH, on, span=(2, 9))
        for k in range(1, 10):
            r, col = divmod(k - 1, 3)
            t.clip(f"N{k}", "s4Tile", 12 + col * 106, 12 + r * 106, span=(2, 2), mouseChildren=False, hand=True)
        t.pic(f"{F}/tiles_done.svg", 316, 316, group(picture(300), 0, 0, 316 / 300), x=12, y=12, span=(3, 9),
              keys=[{"frame": 3, "alpha": 0.2}, {"frame": 9, "alpha": 1}])
        solved = rect(0, 0, SW, SH, SCREEN, rx=10) + group(picture(300), 12 + DX, 12, 0.3)
        if far:
            solved += group(legend_far(392, 102), 14 + DX, 226)
        else:
            solved += group(legend_card(392, 102), 14 + DX, 226)
        t.pic(f"{F}/screen_code{sfx}.svg", SW, SH, solved, span=(10, 10))
        if not far:
            t.clip("msg", "s4CodeMsg", 110 + DX, 20, span=(10, 10), mouseChildren=False)
        for k in range(4):
            t.clip(f"S{k+1}", counter, 46 + DX + k * 84, 110, span=(10, 10), mouseChildren=False)
        return t
    tile = scene.clip("s4Tile", 9)
    inv = {v: i + 1 for i, v in enumerate(TILE_TARGET)}
    for k in range(1, 9):
        tile.pic(f"{F}/tile_{k}.svg", 100, 100, piece(inv[k], 100), span=(k, k))
    tile.pic(f"{F}/tile_gap.svg", 100, 100, rect(1.5, 1.5, 97, 97, "#101826", rx=6, stroke=SLATE), span=(9, 9))
    kit.num_display(scene, "s4Counter", 100, 76, 86, face=DARK, ink=GLOW, size=28)
    # the room's copy of the screen: each counter a glowing blur of digits, too far off to read
    far = scene.clip("s4CounterFar", 100)
    blur = '<g opacity="0.25">' + "".join(text(38 + dx, 58 + dy, "88", 30, GLOW)
                                          for dx, dy in ((-3, 0), (3, 0), (0, -3), (0, 3), (0, 0))) + "</g>"
    far.pic(f"{F}/counter_far.svg", 76, 86, rect(1.5, 1.5, 73, 83, DARK, rx=8) + blur)
    # the screen's heading: the counters still rolling (do not read them yet), then the code
    msg = scene.clip("s4CodeMsg", 2)
    rolling = rect(0, 0, 290, 56, "#3a2f12", rx=12) + text(145, 38, "ROLLING… wait", 24, MUSTARD)
    msg.pic(f"{F}/code_rolling.svg", 290, 56, rolling, span=(1, 1))
    msg.pic(f"{F}/code_ready.svg", 290, 56, text(145, 38, "YOUR CODE", 26, GLOW), span=(2, 2))
    tiles("Symbol1copy49_1084", "s4Counter")
    tiles("Symbol1copy45_844", "s4CounterFar", far=True)
    s = Station("zoom10", (462, 180, 150, 114), (104, 40, 600, 420), wall)
    s.body = rect(114, 60, 580, 380, DARK, rx=18) + rect(364, 440, 80, 12, STEEL_D)
    s.place("tiles", "Symbol1copy49_1084", 134, 80)
    s.live = ("Symbol1copy49_1084", "tiles2", "Symbol1copy45_844")
    st.append(s)

    # zoom11: the keypad of the door
    k = scene.clip("Symbol113copy2_1085", 1)
    k.pic(f"{F}/keypad.svg", 300, 420, rect(0, 0, 300, 420, SLATE_D, rx=18) + rect(20, 20, 260, 70, DARK, rx=8))
    k.text("txt", 20, 34, 260, 50, 36, color=GLOW)
    keys = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "C", "0", "E"]
    for i, lab in enumerate(keys):
        r, col = divmod(i, 3)
        name = lab if lab in "CE" else "N" + lab
        kit.add_button(k, name, lab, 28 + col * 86, 110 + r * 76, 72, 64, span=None,
                       face=CORAL if lab == "C" else (TEAL_L if lab == "E" else STEEL_L))
    v = views.zoom("zoom11", "main1")
    legend = rect(600, 120, 200, 250, CREAM, rx=10) + text(700, 150, "counter → key", 18)
    for i, (a, b) in enumerate(LEGEND):
        x = 640 + (i // 5) * 90
        y = 186 + (i % 5) * 38
        legend += text(x + 16, y, a, 18, anchor="end") + text(x + 34, y, "→", 18, SLATE) + text(x + 56, y, b, 20, RUST)
    v.back(f"main1/zoom11.svg", kit.backdrop("#8a6a55", "#7a5c48") + rect(200, 6, 400, 444, "#6f4f3a", rx=10)
           + legend)
    v.place("keypad", "Symbol113copy2_1085", 250, 16)

    # the exit door of main1, its keypad the hotspot `zoom11`
    dw, dh = 150, 290
    pad = rect(86, 96, 48, 70, SLATE_D, rx=6) + rect(92, 102, 36, 14, DARK, rx=2)
    for i in range(9):
        pad += rect(94 + (i % 3) * 11, 122 + (i // 3) * 13, 8, 9, STEEL_L, sw=1)
    c = kit.exit_door(scene, "Symbol17copy15_900", F, dw, dh, "#8a6a55", 5, 2, 4, extra=pad)
    c.hit("zoom11", 70, 86, 76, 90, span=(1, 1))

    for s in st:
        s.build(scene, views, "main1")
    bg = kit.room_wall(WALL, TRIM, FLOOR) + kit.lamp(300, 30) + kit.plant(16, 452, 0.9)
    bg += rect(350, 400, 300, 14, "#00000018", stroke=None, rx=7)
    bg += kit.speaker(404, 318, 56, 84)
    bg += kit.rug(220, 448, 380, 70, TEAL_L, TEAL_D)
    room_view(scene, views, "main1", bg, st, extra_clips=[("door", "Symbol17copy15_900", 668, 110)])
