"""Level 20, room "main5": a living room with a television.

  main5   two photos (zoom39, zoom40), the circle lock (zoom41), the six panels A..F (zoom42),
          the vent `chaco` (zoom43), the sticker (zoom44), the star lock (zoom45), the drawer
          `draw2` (zoom46), the battery box (zoom47), the player `cd2` (zoom48, shown small by
          `Symbol2copy4_1077`), the TV `tv` (zoom49), the exit door and, above it, the lamp of
          the finished hunt (`Symbol23copy10_1063`).
  zoom50  the hunt on the TV screen.   iner5 the codes of A..F   iner6 the vacuum cleaner
  iner7   `remote`: batteries in, Remote ready.
"""

import math

from svg import *  # noqa: F401,F403
from items import item_pic
import kit
import station as S
from station import Station, room_view

WALL, TRIM, FLOOR = "#e4dcea", "#d6cce0", "#a07b5c"
F = "room20"
PANELS = [("A", "Symbol87copy_1040", "3"), ("B", "Symbol87copy_1043", "4"), ("C", "Symbol87copy3_1045", "2"),
          ("D", "Symbol87copy2_1047", "4"), ("E", "Symbol87copy4_1049", None), ("F", "Symbol87copy5_1050", None)]
CODES = {"A": "4 2 1 3", "B": "2 4 3 1", "C": "3 1 4 2", "D": "2 1 3 4", "E": "1 3 2 4", "F": "2 4 3 1"}
PLACES = {"A": "1st", "B": "2nd", "C": "3rd", "D": "4th"}


def panel_far(letter, digit):
    """A panel as the room sees it: shut with four blank keys; open (`S4Panel42X`) with its
    digit smudged, or with its prize until taken."""
    w, h = 220, 200
    b = rect(0, 0, w, h, SLATE, rx=14) + circle(30, 30, 20, CREAM, sw=2) + text(30, 39, letter, 24)
    for i in range(4):
        r, col = divmod(i, 2)
        b += rect(62 + col * 76, 40 + r * 76, 64, 64, STEEL_L, rx=12, sw=2)
    o = rect(0, 0, w, h, DARK, rx=14) + circle(30, 30, 20, CREAM, sw=2) + text(30, 39, letter, 24)
    if digit:
        o += rect(40, 60, 140, 110, PAPER, rx=10) + emblem("star", 66, 84, 14)
        o += rect(86, 124, 48, 30, "#d9d2c3", rx=12, stroke=None)
    return b, o


def panel(scene, letter, cls, digit):
    c = scene.clip(cls, 2)
    w, h = 220, 200
    b = rect(0, 0, w, h, SLATE, rx=14) + circle(30, 30, 20, CREAM, sw=2) + text(30, 39, letter, 24)
    c.pic(f"{F}/panel_{letter}_1.svg", w, h, b, span=(1, 1))
    for i in range(4):
        r, col = divmod(i, 2)
        kit.add_button(c, f"N{i+1}", str(i + 1), 62 + col * 76, 40 + r * 76, 64, 64, span=(1, 1))
    o = rect(0, 0, w, h, DARK, rx=14) + circle(30, 30, 20, CREAM, sw=2) + text(30, 39, letter, 24)
    if digit:
        o += rect(40, 60, 140, 110, PAPER, rx=10) + emblem("star", 66, 84, 14)
        o += text(130, 92, PLACES[letter], 20) + text(110, 152, digit, 48)
    c.pic(f"{F}/panel_{letter}_2.svg", w, h, o, span=(2, 2))
    if letter == "E":
        kit.pt_item(c, 15, 60, 40, 110, (2, 2))
    if letter == "F":
        kit.pt_item(c, 16, 60, 40, 110, (2, 2))


def hunt_objects():
    """Ten small things hidden on the TV picture, each drawn in a 64x64 box."""
    return [
        ("star", poly(star_points(32, 32, 28), MUSTARD)),
        ("heart", path("M32 56 C4 36 8 12 22 10 C28 9 32 14 32 18 C32 14 36 9 42 10 C56 12 60 36 32 56 Z", CORAL)),
        ("moon", path("M40 6 A28 28 0 1 0 58 44 A22 22 0 1 1 40 6 Z", "#f6e27a")),
        ("key", group(item_pic(5, 64), 0, 0)),
        ("bell", path("M14 46 Q14 14 32 12 Q50 14 50 46 Z", MUSTARD_D) + circle(32, 52, 6, MUSTARD)),
        ("fish", ellipse(28, 32, 20, 12, TEAL) + poly([(46, 32), (60, 20), (60, 44)], TEAL)),
        ("leaf", path("M8 56 Q8 8 56 8 Q56 56 8 56 Z", GREEN) + line(8, 56, 44, 20, sw=2)),
        ("cup", rect(14, 20, 30, 34, CREAM, rx=4) + path("M44 26 Q58 30 44 44", "none", sw=4)),
        ("umbrella", path("M6 32 Q32 -4 58 32 Z", PLUM) + line(32, 32, 32, 56) + path("M32 56 Q32 62 26 60", "none")),
        ("note", circle(20, 48, 9, DARK) + rect(27, 10, 5, 40, DARK, stroke=None) + path("M32 10 Q48 16 44 30", "none", sw=4)),
    ]


# (the count sits bottom right: no object under it)
HUNT_SPOTS = [(40, 250), (120, 70), (410, 40), (290, 296), (200, 180), (440, 240), (30, 40), (260, 60),
              (130, 300), (360, 150)]


def tv_screen_bg():
    b = rect(0, 0, 520, 380, "#8ccbe6", rx=10)
    b += path("M0 260 Q130 210 260 250 T520 240 L520 380 L0 380 Z", "#79b676")
    b += rect(300, 130, 150, 130, "#e6b89a") + poly([(290, 132), (375, 70), (460, 132)], "#b8735a")
    for i in range(14):
        b += circle(30 + (i * 73) % 500, 330 + (i * 29) % 40, 10 + i % 4, ["#5e9a5a", "#8cc37f", "#e0c070"][i % 3], stroke=None)
    for i in range(6):
        b += ellipse(60 + i * 80, 30 + (i % 2) * 20, 30, 10, "#ffffff", stroke=None)
    return b


def build(scene, views):
    wall = kit.backdrop(WALL, TRIM)
    wall_floor = kit.backdrop(WALL, TRIM, FLOOR, 420)
    st = []
    st.append(S.card("zoom39", (40, 100, 90), wall, "circle", ["6", "9", "?", "?"], title="holiday", frame_color=WOOD_D,
                     tint="#fff3e0"))
    st.append(S.card("zoom40", (140, 100, 90), wall, "circle", ["?", "?", "2", "4"], title="birthday",
                     frame_color=PLUM, tint="#f3f0ff"))
    st.append(S.lock(scene, "zoom41", "Symbol85copy_1039", (40, 296, 100), wall_floor, F, "dial", "circle", TEAL, 14))

    for letter, cls, digit in PANELS:
        panel(scene, letter, cls, digit)
    # the board keeps clear of the shell's buttons and the back button: panels at 0.85
    PK = 0.85
    s = Station("zoom42", (250, 96, 150), (16, 60, 692, 412), wall)
    s.body = rect(30, 72, 656, 370, WOOD_L, rx=18)

    def at(i):
        r, col = divmod(i, 3)
        return 52 + col * 212, 86 + r * 180
    for i, (letter, cls, digit) in enumerate(PANELS):
        s.place(f"panel{letter}", cls, *at(i), scaleX=PK, scaleY=PK)
    s.far = s.body
    for i, (letter, cls, digit) in enumerate(PANELS):
        shut, opened = panel_far(letter, digit)
        s.far += group(shut, *at(i), PK)
        kids = []
        if not digit:
            kit.prize_display(scene, f"S4Prize42{letter}", F, 15 if letter == "E" else 16, 110 * PK)
            kids.append(("prize", f"S4Prize42{letter}", 60 * PK, 40 * PK))
        kit.display(scene, f"S4Panel42{letter}", F, on=(group(opened, 0, 0, PK), 220 * PK, 200 * PK, 0, 0), kids=kids)
        s.show(f"panel42{letter}", f"S4Panel42{letter}", *at(i))
    st.append(s)

    # zoom43: the vent `chaco`, dusty, the Key behind the dust
    c = scene.clip("Symbol93_1054", 25)
    grille = rect(0, 0, 420, 260, STEEL, rx=12)
    for i in range(7):
        grille += rect(30, 24 + i * 32, 360, 14, STEEL_D, rx=7)
    c.pic(f"{F}/vent.svg", 420, 260, grille)
    dust = ""
    for i in range(26):
        dust += circle(30 + (i * 53) % 360, 30 + (i * 37) % 200, 18 + (i % 4) * 6, "#9a8f86", stroke=None)
    dust += path("M20 20 L120 100 M120 20 L20 100 M70 10 L70 110", "none", stroke="#ffffffaa", sw=2)
    c.pic(f"{F}/dust.svg", 420, 260, dust + kit.label_pill(210, 142, "thick dust", 24), span=(1, 24),
          keys=[{"frame": 2, "alpha": 1}, {"frame": 24, "alpha": 0}])
    c.hit("hit", 0, 0, 420, 260, span=(1, 1), hand=False)
    c.pic(f"{F}/vent_cleaner.svg", 200, 200, item_pic(22, 200), x=300, y=120, span=(2, 24),
          keys=[{"frame": 2, "x": 300}, {"frame": 13, "x": 60}, {"frame": 24, "x": 300}])
    kit.pt_item(c, 17, 150, 70, 120, (25, 25))
    s = Station("zoom43", (320, 330, 110), (194, 70, 460, 380), kit.backdrop(WALL, TRIM, FLOOR, 400))
    s.place("chaco", "Symbol93_1054", 214, 110)
    # the room: the dusty vent, then clean with the Key until taken
    s.far = group(grille + dust, 214, 110)
    kit.prize_display(scene, "S4Prize43", F, 17, 120)
    kit.display(scene, "S4Vent43", F, on=(grille, 420, 260, 0, 0), kids=[("prize", "S4Prize43", 150, 70)])
    s.show("vent43", "S4Vent43", 214, 110)
    st.append(s)

    st.append(S.card("zoom44", (420, 100, 90), wall, "star",
                     ["A", "B", "C", "D"], title="digits behind the panels", frame_color=TEAL_D))
    st.append(S.lock(scene, "zoom45", "Symbol92copy_1071", (160, 296, 100), wall_floor, F, "dial", "star", CORAL_D, 19))

    # zoom46: the drawer `draw2`, the CD inside
    c = scene.clip("Symbol92_1052", 3)
    cab = rect(0, 0, 380, 220, WOOD_D, rx=10)
    front = rect(20, 30, 340, 150, WOOD, rx=8) + rect(160, 90, 60, 50, MUSTARD, rx=8) + rect(186, 104, 8, 22, DARK, rx=3)
    front += emblem("star", 190, 60, 12)
    c.pic(f"{F}/drawer_1.svg", 380, 220, cab + front, span=(1, 1))
    c.hit("hit", 20, 30, 340, 150, span=(1, 1), hand=False)
    c.pic(f"{F}/drawer_2.svg", 380, 240, cab + rect(20, 30, 340, 150, "#4a2f1c", rx=8) + rect(10, 110, 360, 110, WOOD, rx=8),
          span=(2, 2))
    full = cab + rect(20, 30, 340, 150, "#4a2f1c", rx=8) + rect(0, 150, 380, 120, WOOD, rx=8)
    c.pic(f"{F}/drawer_3.svg", 380, 280, full, span=(3, 3))
    kit.pt_item(c, 18, 130, 40, 120, (3, 3))
    s = Station("zoom46", (450, 330, 120), (214, 100, 420, 330), kit.backdrop(WALL, TRIM, FLOOR, 380))
    s.place("draw2", "Symbol92_1052", 234, 140)
    s.far = group(cab + front, 234, 140)
    kit.prize_display(scene, "S4Prize46", F, 18, 120)
    kit.display(scene, "S4Open46", F, on=(full, 380, 280, 0, 0), kids=[("prize", "S4Prize46", 130, 40)])
    s.show("open46", "S4Open46", 234, 140)
    st.append(s)

    # zoom47: the battery box, two Batteries inside
    c = scene.clip("Symbol1copy50_1067", 2)
    box = rect(0, 0, 300, 200, TEAL, rx=14) + rect(16, 16, 268, 168, "#ffffff30", rx=10)
    box += group(item_pic(4, 90), 105, 50)
    c.pic(f"{F}/bbox_1.svg", 300, 200, box + text(150, 178, "tap to open", 18, DARK), span=(1, 1))
    c.hit("mc", 0, 0, 300, 200, span=(1, 1))
    bbox_open = rect(0, 40, 300, 200, DARK, rx=14) + rect(-10, 0, 320, 44, TEAL, rx=10)
    c.pic(f"{F}/bbox_2.svg", 300, 240, bbox_open, y=-40, span=(2, 2))
    kit.pt_item(c, 4, 40, 30, 100, (2, 2), "pt1")
    kit.pt_item(c, 4, 160, 30, 100, (2, 2), "pt2")
    s = Station("zoom47", (540, 100, 90), (234, 80, 380, 320), wall)
    s.place("bbox", "Symbol1copy50_1067", 274, 160)
    # the room: the box shut, or open with each Battery until taken
    s.far = group(box, 274, 160)
    for n, x in (("a", 40), ("b", 160)):
        kit.prize_display(scene, f"S4Prize47{n}", F, 4, 100)
    kit.display(scene, "S4Open47", F, on=(bbox_open, 320, 240, 0, -40),
                kids=[("prize", "S4Prize47a", 40, 30), ("prize2", "S4Prize47b", 160, 30)])
    s.show("open47", "S4Open47", 274, 160)
    st.append(s)

    # zoom48: the player `cd2`; the room shows its state through `Symbol2copy4_1077`
    kit.cd_tray(scene, "Symbol2copy26_1112", F, 18)
    kit.cd_tray(scene, "Symbol2copy4_1077", F, 18, frames=3, interactive=False)
    s = Station("zoom48", (556, 236, 100), (164, 150, 520, 260), wall)
    s.body = rect(174, 170, 500, 200, SLATE_D, rx=18) + rect(174, 370, 500, 18, WOOD_D)
    s.place("cd2", "Symbol2copy26_1112", 304, 200)
    s.live = ("Symbol2copy26_1112", "tray2", "Symbol2copy4_1077")
    st.append(s)

    # zoom49: the TV `tv`, its hotspot `zoom50` on the screen once the hunt is offered
    c = scene.clip("Symbol97copy_1057", 4)
    frame = rect(0, 0, 460, 320, DARK, rx=16)
    c.pic(f"{F}/tv_off.svg", 460, 320, frame + rect(20, 20, 420, 250, "#101826", rx=8) +
          text(230, 160, "no signal", 24, SLATE_L), span=(1, 1))
    c.hit("hit", 0, 0, 460, 320, span=(1, 1), hand=False)
    on = frame + rect(20, 20, 420, 250, SCREEN, rx=8)
    c.pic(f"{F}/tv_on.svg", 460, 320, on + text(230, 120, "PRESS PLAY", 30, GLOW), span=(2, 2))
    c.pic(f"{F}/tv_play.svg", 80, 64, kit.button_pic("▶", 80, 64, TEAL_L), x=190, y=160, span=(2, 2), name="mc",
          mouse=True, hand=True)
    # the hunt's picture fitted to the screen's height, the screen dark beside it
    fitted = rect(20, 20, 420, 250, SCREEN, rx=8, stroke=None) + group(tv_screen_bg(), 230 - 260 * 250 / 380, 20, 250 / 380)
    game = frame + fitted + rect(90, 100, 280, 80, "#000000aa", rx=10, stroke=None)
    game += text(230, 134, "FIND 10 THINGS", 26, GLOW) + text(230, 164, "tap the screen", 18, CREAM)
    c.pic(f"{F}/tv_game.svg", 460, 320, game, span=(3, 3))
    c.hit("zoom50", 20, 20, 420, 250, span=(3, 3))
    c.pic(f"{F}/tv_done.svg", 460, 320, frame + rect(20, 20, 420, 250, SCREEN, rx=8) +
          text(230, 130, "ALL FOUND!", 32, GLOW) + text(230, 170, "the door is unlocked", 20, CREAM), span=(4, 4))
    s = Station("zoom49", (440, 200, 110), (174, 60, 500, 380), wall)
    s.body = rect(264, 390, 320, 30, WOOD_D, rx=6)
    s.place("tv", "Symbol97copy_1057", 194, 80)
    # the room: the TV off, on, playing the hunt, done (no words to read from afar)
    s.far = s.body + group(frame + rect(20, 20, 420, 250, "#101826", rx=8), 194, 80)
    for n, (cls, look) in enumerate((("S4Tv49", on + rect(180, 130, 100, 24, "#5f9e98", rx=12, stroke=None)),
                                     ("S4TvGame49", frame + fitted),
                                     ("S4TvDone49", on + path("M170 145 L215 190 L295 100", "none", stroke=GREEN, sw=26)))):
        kit.display(scene, cls, F, on=(look, 460, 320, 0, 0))
        s.show(f"tv49{n}", cls, 194, 80)
    st.append(s)

    # zoom50: the hunt
    c = scene.clip("Symbol23copy11_1115", 1)
    c.pic(f"{F}/hunt_bg.svg", 520, 380, tv_screen_bg())
    for i, (name, body) in enumerate(hunt_objects()):
        o = scene.clip(f"s4Thing{i+1}", 3)
        o.pic(f"{F}/thing_{name}.svg", 64, 64, body, span=(1, 3))
        o.pic(f"{F}/thing_glow.svg", 64, 64, circle(32, 32, 30, "none", stroke=MUSTARD, sw=5), span=(2, 2))
        o.pic(f"{F}/thing_found.svg", 64, 64, circle(32, 32, 30, "none", stroke=GREEN, sw=5) +
              path("M40 46 L48 56 L62 36", "none", stroke=GREEN, sw=6), span=(3, 3))
        x, y = HUNT_SPOTS[i]
        c.clip(f"N{i+1}", f"s4Thing{i+1}", x, y, mouseChildren=False, hand=True)
    # the count of things found, on a plate beside the screen (off the picture)
    c.pic(f"{F}/hunt_count.svg", 150, 96, rect(0, 0, 150, 96, DARK, rx=12) + text(75, 30, "found", 20, CREAM),
          x=556, y=10)
    c.text("txt", 561, 52, 140, 36, 30, color=GLOW)
    v = views.zoom("zoom50", "main5")
    v.back("main5/zoom50.svg", wall + rect(56, 50, 496, 382, DARK, rx=18) + kit.room_back(640, 456))
    v.place("hunt", "Symbol23copy11_1115", 70, 68, scaleX=0.9, scaleY=0.9)
    v.hot("main5", 640, 456, 96, 76)

    # inner views
    v = views.inner("iner5")
    p = rect(161, 104, 430, 400, "#fff1c9", rx=10, sw=2) + text(376, 146, "panel codes", 30)
    for i, (letter, code) in enumerate(CODES.items()):
        p += circle(246, 190 + i * 52, 20, CREAM, sw=2) + text(246, 199 + i * 52, letter, 24)
        p += text(416, 202 + i * 52, code, 34)
    v.back("main5/iner5.svg", p)

    c = scene.clip("Symbol22copy11_1154", 2)
    c.pic(f"{F}/asm_pipe.svg", 220, 220, item_pic(15, 220), x=20, y=20, span=(1, 1), name="s1")
    c.pic(f"{F}/asm_body.svg", 220, 220, item_pic(16, 220), x=300, y=40, span=(1, 1), name="s2")
    c.pic(f"{F}/asm_hint.svg", 520, 40, text(260, 30, "tap to fit them together", 24, INK), y=270, span=(1, 1))
    c.hit("mc", 0, 0, 560, 300, span=(1, 1))
    kit.pt_item(c, 22, 150, 0, 260, (2, 2))
    v = views.inner("iner6")
    v.place("asm", "Symbol22copy11_1154", 96, 150)
    kit.assembly_needs(scene, v, F, "6", ("the pipe needs the cleaner it fits", "the cleaner needs its pipe"))

    c = scene.clip("Symbol28copy4_1155", 5)
    shell = rect(0, 0, 240, 420, DARK, rx=30)
    lid = rect(30, 200, 180, 190, SLATE_D, rx=14) + text(120, 300, "tap", 24, CREAM) + text(120, 330, "to open", 18, CREAM)
    c.pic(f"{F}/remote_back.svg", 240, 420, shell + rect(30, 200, 180, 190, "#0d121d", rx=14), span=(2, 4))
    grille = "".join(rect(84, 104 + k * 14, 72, 6, SLATE_D, rx=3, stroke=None) for k in range(3))
    c.pic(f"{F}/remote_front.svg", 240, 420, shell + text(120, 60, "back", 20, SLATE_L) + grille, span=(1, 1))
    c.pic(f"{F}/remote_lid.svg", 240, 420, lid, span=(1, 2), keys=[{"frame": 1, "y": 0, "alpha": 1}, {"frame": 2, "y": 120, "alpha": 0.3}])
    c.hit("mc", 30, 200, 180, 190, span=(1, 1))
    for i, x in enumerate((50, 130)):
        c.pic(f"{F}/remote_slot.svg", 60, 170, rect(0, 0, 60, 170, "#2a3348", rx=6, sw=2) + text(30, 30, "+", 22, SLATE_L),
              x=x, y=210, span=(3, 3))
        c.pic(f"{F}/remote_batt.svg", 60, 170, kit.battery_up(60, 170), x=x, y=210, span=(3, 3),
              name=f"b{i+3}", alpha=0)
    c.hit("hit", 30, 200, 180, 190, span=(3, 3), hand=False)
    c.pic(f"{F}/remote_lid2.svg", 240, 420, lid, span=(4, 4), keys=[{"frame": 4, "y": 100, "alpha": 0.4}])
    c.pic(f"{F}/remote_ready.svg", 360, 60, text(180, 40, "batteries in: it works!", 26, INK), x=-20, y=360,
          span=(5, 5))
    kit.pt_item(c, 23, -40, 20, 320, (5, 5))
    v = views.inner("iner7")
    v.place("remote", "Symbol28copy4_1155", 262, 100, scaleX=0.95, scaleY=0.95)

    # the finished hunt: a lamp above the door that lights up
    c = scene.clip("Symbol23copy10_1063", 2)
    c.pic(f"{F}/lamp_off.svg", 90, 50, rect(0, 0, 90, 50, SLATE_D, rx=12) + text(45, 34, "OUT", 22, STEEL_L), span=(1, 1))
    c.pic(f"{F}/lamp_on.svg", 90, 50, rect(0, 0, 90, 50, GREEN, rx=12) + text(45, 34, "OUT", 22, DARK), span=(2, 2))

    # the exit door: handle `mc` once the hunt is done, doorway `mc1`
    dw, dh = 150, 290
    c = scene.clip("Symbol34copy5_1078", 6)
    c.pic(f"{F}/door_frame.svg", dw + 28, dh + 14, group(kit.door_frame(dw, dh), 14, 14), x=-14, y=-14)
    c.pic(f"{F}/door_leaf.svg", dw, dh, kit.door_leaf(dw, dh, PLUM), span=(1, 5),
          keys=[{"frame": 3, "scaleX": 1}, {"frame": 5, "scaleX": 0.1}])
    c.pic(f"{F}/handle_off.svg", 56, 56, rect(4, 4, 48, 48, STEEL_D, rx=10) + rect(10, 24, 36, 10, STEEL_L, rx=4),
          x=84, y=120, span=(1, 1))
    # unlocked: the door stands a crack open, light along its edge, its handle lit; a tap
    # anywhere on it pushes it open
    c.pic(f"{F}/door_ajar.svg", 24, dh, rect(0, 0, 24, dh, "#fff3b0", stroke=None) +
          rect(0, 0, 8, dh, "#ffe07a", stroke=None), x=dw - 22, y=0, span=(2, 2))
    c.pic(f"{F}/handle_on.svg", 56, 56, rect(4, 4, 48, 48, MUSTARD, rx=10) + rect(10, 24, 36, 10, CREAM, rx=4),
          x=84, y=120, span=(2, 2))
    c.hit("mc", 0, 0, dw, dh, span=(2, 2))
    c.hit("mc1", 0, 0, dw, dh, span=(6, 6))

    for s in st:
        s.build(scene, views, "main5")
    bg = kit.room_wall(WALL, TRIM, FLOOR) + kit.lamp(330, 24, PLUM) + kit.plant(690, 452, 0.8)
    bg += kit.rug(150, 448, 420, 74, "#c9b3e0", PLUM, 6) + kit.sofa(180, 428, 300, "#b49ad6", PLUM)
    room_view(scene, views, "main5", bg, st, extra_clips=[("door", "Symbol34copy5_1078", 668, 110),
                                                          ("lamp", "Symbol23copy10_1063", 698, 76)])
