"""Level 17, room "main2": a workshop.

  main2   note board (zoom12), the clue-5 cover (zoom13), the crate with the Clue Paper
          (zoom14), the machine chart (zoom15), the two-button lock (zoom16), the desk with the
          flip book and the star lock (zoom17), the battery machine `self` (zoom18), `door1`.
"""

from svg import *  # noqa: F401,F403
from items import item_pic
import kit
import station as S
from station import Station, room_view

WALL, TRIM, FLOOR = "#d9eadf", "#c6dccd", "#8f9bb0"
F = "room17"


def build(scene, views):
    wall = kit.backdrop(WALL, TRIM)
    wall_floor = kit.backdrop(WALL, TRIM, FLOOR, 420)
    st = []
    st.append(S.card("zoom12", (40, 100, 110), wall, "triangle", ["1", "1", "2", "?", "?", "?"],
                     title="button order", frame_color=TEAL_D))
    st.append(S.cover(scene, "zoom13", "Symbol37copy2_1145", (170, 100, 100), wall, F, CORAL, "triangle",
                      ["?", "?", "?", "2", "1", "2"]))

    # zoom14: the crate with the Clue Paper
    c = scene.clip("Symbol23copy16_925", 2)
    crate = rect(0, 80, 320, 170, WOOD, rx=8) + line(0, 165, 320, 165, sw=3)
    for x in (20, 300):
        crate += rect(x - 8, 80, 16, 170, WOOD_D, stroke=None)
    lid = rect(-6, 50, 332, 34, WOOD_L, rx=6) + rect(130, 58, 60, 16, WOOD_D, rx=8)
    c.pic(f"{F}/crate_1.svg", 340, 260, group(crate + lid, 10, 0), x=-10, span=(1, 1))
    opened = crate + rect(10, 84, 300, 30, "#5a3b22", stroke=None)
    opened += path("M-6 84 L20 -40 L340 -40 L326 84 Z", WOOD_L)
    c.pic(f"{F}/crate_2.svg", 360, 300, group(opened, 10, 40), x=-10, y=-40, span=(2, 2))
    c.hit("mc", 0, 40, 320, 210, span=(1, 1))
    kit.pt_item(c, 3, 110, 60, 100, (2, 2))
    s = Station("zoom14", (40, 300, 120), (224, 60, 400, 330), kit.backdrop(WALL, TRIM, FLOOR, 380))
    s.place("box", "Symbol23copy16_925", 264, 130)
    # the room: the crate shut, or open with the Clue Paper in it until taken
    s.far = group(crate + lid, 264, 130)
    kit.prize_display(scene, "S4Prize14", F, 3, 100)
    kit.display(scene, "S4Open14", F, on=(group(opened, 10, 40), 360, 300, -10, -40),
                kids=[("prize", "S4Prize14", 110, 60)])
    s.show("open14", "S4Open14", 264, 130)
    st.append(s)

    st.append(S.card("zoom15", (300, 100, 100), wall, "hexagon", ["4", "3", "11", "5", "1"],
                     title="machine: press in order", frame_color=PLUM))
    st.append(S.lock(scene, "zoom16", "Symbol35copy_926", (180, 290, 100), wall_floor, F, "button", "triangle",
                     SLATE, 4, labels=["1", "2"]))

    # zoom17: the desk with the flip book (five pages) and the star lock
    pages = scene.clip("Symbol43copy4_908", 5)
    texts = [["flip", "through", "the pages", "→"], ["the lock", "with the", "star..."],
             ["...opens", "with four", "numbers..."], ["...read", "from the", "left"], None]
    for i, t in enumerate(texts):
        b = rect(0, 0, 230, 270, PAPER, rx=6) + rect(0, 0, 18, 270, CORAL, rx=4)
        b += text(200, 254, f"{i+1}/5", 16, SLATE)
        if t:
            for j, s_ in enumerate(t):
                b += text(124, 70 + j * 40, s_, 26)
        else:
            b += emblem("star", 124, 60, 30)
            for j, d in enumerate("8462"):
                b += rect(36 + j * 46, 120, 40, 60, CREAM, rx=6, sw=2) + text(56 + j * 46, 164, d, 34)
        pages.pic(f"{F}/page_{i+1}.svg", 230, 270, b, span=(i + 1, i + 1))
    pages.hit("mc", 0, 0, 230, 270)
    S.kit.dial_lock(scene, "Symbol35copy5_969", F, 4, 9, "star", TEAL_D, 4, w=380, disp=("DispS", 56, 76))
    s = Station("zoom17", (370, 262, 240), (100, 70, 760, 400), wall_floor)
    s.body = rect(110, 400, 740, 24, WOOD, rx=4) + rect(130, 424, 20, 60, WOOD_D) + rect(810, 424, 20, 60, WOOD_D)
    s.place("pages", "Symbol43copy4_908", 150, 120).place("lock", "Symbol35copy5_969", 440, 100)
    # the room: a closed flip book, the star lock shut or open
    book = rect(0, 0, 230, 270, PAPER, rx=6) + rect(0, 0, 18, 270, CORAL, rx=4)
    for j in range(4):
        book += rect(60, 60 + j * 40, 130, 14, "#d9d2c3", rx=7, stroke=None)
    far, shown = S.lock_station(scene, "zoom17", "Symbol35copy5_969", F, 440, 380, 300, TEAL_D, "star", 4, 4)
    s.far = s.body + group(book, 150, 120) + far
    s.show(*shown)
    st.append(s)

    # zoom18: the battery machine `self`
    c = scene.clip("Symbol42copy2_943", 3)
    body = rect(0, 0, 420, 400, STEEL_D, rx=20) + rect(20, 20, 380, 360, STEEL, rx=14)
    holders = body
    for x in (60, 240):
        holders += rect(x, 110, 120, 200, DARK, rx=10) + rect(x + 40, 96, 40, 18, STEEL_D, rx=4)
        holders += text(x + 60, 220, "+", 40, SLATE)
    holders += text(210, 60, "POWER: 2 batteries", 22)
    c.pic(f"{F}/self_1.svg", 420, 400, holders, span=(1, 1))
    for i, x in enumerate((60, 240)):
        c.pic(f"{F}/self_batt.svg", 120, 200, kit.battery_up(120, 200), x=x, y=110,
              span=(1, 1), name=f"b{i+1}", alpha=0)
        c.hit(f"hit{i+1}", x, 110, 120, 200, span=(1, 1), hand=False)
    c.pic(f"{F}/self_2.svg", 420, 400, body + emblem("hexagon", 44, 44, 18) + text(230, 54, "press in order", 22),
          span=(2, 2))
    for i in range(12):
        r, col = divmod(i, 4)
        kit.add_button(c, f"N{i+1}", str(i + 1), 46 + col * 86, 90 + r * 96, 70, 70, span=(2, 2))
    c.pic(f"{F}/self_3.svg", 420, 400, body + rect(60, 80, 300, 240, DARK, rx=12), span=(3, 3))
    kit.pt_item(c, 5, 150, 140, 120, (3, 3))
    s = Station("zoom18", (440, 84, 130), (194, 20, 460, 460), wall)
    s.place("self", "Symbol42copy2_943", 214, 40)
    # the room: the machine with its holders, each Battery once placed, open once solved
    empty = body
    for x in (60, 240):
        empty += rect(x, 110, 120, 200, DARK, rx=10) + rect(x + 40, 96, 40, 18, STEEL_D, rx=4)
        empty += text(x + 60, 220, "+", 40, SLATE)
    s.far = group(empty, 214, 40)
    for i, x in enumerate((60, 240)):
        kit.display(scene, f"S4Batt18{'ab'[i]}", F, on=(kit.battery_up(120, 200), 120, 200, x, 110))
        s.show(f"batt18{'ab'[i]}", f"S4Batt18{'ab'[i]}", 214, 40)
    kit.prize_display(scene, "S4Prize18", F, 5, 120)
    kit.display(scene, "S4Shut18", F, on=(body + rect(60, 80, 300, 240, DARK, rx=12), 420, 400, 0, 0),
                kids=[("prize", "S4Prize18", 150, 140)])
    s.show("shut18", "S4Shut18", 214, 40)
    st.append(s)

    # the exit door `door1`, its lock on the leaf
    dw, dh = 150, 290
    plate = rect(96, 120, 36, 60, MUSTARD, rx=8) + circle(114, 138, 6, DARK) + rect(111, 140, 6, 20, DARK, rx=2)
    plate += circle(114, 200, 14, "none", sw=2) + text(114, 230, "17", 16, CREAM)
    c = kit.exit_door(scene, "Symbol34_913", F, dw, dh, SLATE, 5, 2, 4, extra=plate)
    c.hit("hit", 0, 0, dw, dh, span=(1, 1), hand=False)

    # iner1: the Clue Paper from the crate
    v = views.inner("iner1")
    p = rect(126, 112, 500, 380, PAPER, rx=10, sw=2) + text(376, 166, "workshop notes", 30)
    for i, s_ in enumerate(["The triangle lock:", "the board and the", "red cover each tell", "half of it.", "",
                            "The star lock: read", "the flip book to its", "last page."]):
        p += text(376, 212 + i * 34, s_, 24, weight="bold" if i in (0, 5) else "normal")
    p += emblem("triangle", 166, 156, 16) + emblem("star", 586, 156, 16)
    v.back("main2/iner1.svg", p)

    for s in st:
        s.build(scene, views, "main2")
    bg = kit.room_wall(WALL, TRIM, FLOOR) + kit.lamp(420, 30, CORAL) + kit.plant(300, 452, 0.8)
    bg += kit.rug(380, 448, 260, 64, MUSTARD, MUSTARD_D, 4)
    bg += kit.shelf(432, 203, 146)  # the battery machine stands on a wall shelf
    room_view(scene, views, "main2", bg, st, extra_clips=[("door1", "Symbol34_913", 668, 110)])
