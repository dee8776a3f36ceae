"""Level 11, room "main1": a radio workshop (teal wallpaper, a long workbench).

Views:
  main1   picture (zoom1), three-button cabinet (zoom2), window (zoom11), poster (zoom6),
          on the bench: toolbox (zoom3), circle safe (zoom5), triangle box (zoom7),
          square radio (zoom9); battery holder on the wall (zoom8); exit door (zoom10)
  zoom1   the picture swings open: the button sequence 2 1 2 3 3 2 1 2
  zoom2   the cabinet's three buttons (circle 1, triangle 2, square 3)
  zoom12  the cabinet, open: "circle 3 4 2 1", the Hanger, the drawer (zoom4)
  zoom4   `draw1` with a round keyhole       zoom3  the toolbox with Key 1
  zoom5/7/9  the four-dial locks: circle, triangle, square
  zoom6   the poster's flap: "triangle 1 4 3 2"
  zoom8   `bat`: two Batteries power its screen: "square 10 9 8 6"
  zoom10  `door1`            zoom11  the window (nothing hidden)
  iner1   the phone without its battery (`cell`)   iner2  the Hanger's clasp, the Hook
  iner7   the phone's message: "hook the door latch"
"""

from svg import *  # noqa
from things import *  # noqa
from common import *  # noqa
import kinds
from kinds import V

WALL, TRIM = "#cfe9e4", "#9fd0c7"
F = "room1"
SHAPES3 = ["circle", "triangle", "square"]


def picture(p, st):
    b = rect(0, 0, 300, 220, WOOD_D, p, rx=6) + rect(16, 16, 268, 188, "#bfe6f2", p)
    if st == "closed":
        b += path("M16 170 Q100 110 160 160 Q220 120 284 160 L284 204 L16 204 Z", GREEN, p)
        b += circle(220, 70, 24, MUSTARD, p)
        return b
    b = rect(0, 0, 300, 220, "#e9dcc4", p, rx=6)
    if st == "far":  # from the room: a card of buttons, too small to read
        b += group(far_card(Pen(p.k * 0.9), 300, 200, "hexagon"), 12, 10, 0.92)
    else:
        b += group(sequence_strip(Pen(p.k * 0.9), 300, 200, [2, 1, 2, 3, 3, 2, 1, 2], "Cabinet buttons",
                                  SHAPES3), 12, 10, 0.92)
    b += path("M300 0 L380 -20 L380 240 L300 220 Z", WOOD_D, p)
    return b


def cabinet_open(p, st):
    b = rect(0, 0, 520, 420, WOOD, p, rx=10)
    b += rect(20, 20, 480, 380, "#5b4030", p, rx=6)
    b += rect(20, 200, 480, 12, WOOD_D, p, stroke=None)
    # the drawer at the bottom
    b += rect(60, 260, 400, 120, WOOD_L, p, rx=6) + rect(220, 300, 80, 20, WOOD_D, p, rx=10)
    return b


def cabinet_room(p, st):
    """The wall cabinet as the room shows it: its buttons, or open with the clue card, the
    Hanger and the drawer."""
    b = button_panel(p, "open" if st == "open" else "closed", "hexagon", TEAL, 3, shapes=SHAPES3)
    if st == "open":
        b += group(note(Pen(p.k * 0.5), 300, 180, "circle", hidden("3421")), 30, 30, 0.5)
        b += rect(40, 184, 280, 50, WOOD_L, p, rx=6) + rect(150, 202, 60, 14, WOOD_D, p, rx=7)
    return b


def cabinet_drawer(p, st, x0=40, y0=184, w=280, h=50):
    """The cabinet's drawer pulled out (once the Key has opened it), over the shut one at
    x0, y0 (w by h): its dark inside, then its front lower down."""
    b = rect(x0 - 2, y0 - 2, w + 4, h + 4, "#5b4030", p, stroke=None)
    b += rect(x0, y0, w, h * 0.6, "#2e2019", p, rx=4)
    b += rect(x0 - 10, y0 + h * 0.55, w + 20, h * 0.5, WOOD_L, p, rx=6)
    return b + rect(x0 + w / 2 - 30, y0 + h * 0.72, 60, h * 0.14, WOOD_D, p, rx=5)


def drawer(p, st):
    b = rect(0, 0, 500, 300, WOOD, p, rx=10)
    if st == "closed":
        b += rect(30, 30, 440, 240, WOOD_L, p, rx=8)
        b += group(keyhole_plate(Pen(p.k * 0.6), 90, 150, "ring"), 223, 80, 0.6)
    else:
        b += rect(30, 30, 440, 240, "#4a3226", p, rx=8)
        b += rect(10, 200 if st == "open" else 150, 480, 90, WOOD_L, p, rx=8)
    return b


def toolbox(p, st):
    """An open-topped tool tray with a carrying handle across its middle (no lid, no clasp):
    a screwdriver and a hammer stand in it, so it reads as open, nothing to unlock."""
    b = rect(40, 10, 12, 60, "#e2b23a", p, rx=5) + rect(43, 0, 6, 14, METAL_L, p, rx=2)
    b += rect(234, 8, 12, 62, WOOD_L, p, rx=4) + rect(214, 0, 52, 18, METAL_D, p, rx=4)
    b += rect(0, 60, 300, 140, CORAL, p, rx=10) + rect(0, 60, 300, 22, "#d9735a", p, rx=8)
    b += rect(146, 20, 8, 44, METAL_D, p, rx=3) + rect(100, 14, 100, 14, METAL_D, p, rx=7)
    b += text(150, 150, "TOOLS", 26, fill="#b5503c")  # painted on, not a plate
    return b


def holder(p, st):
    """The battery holder with its screen."""
    b = rect(0, 0, 300, 320, METAL_D, p, rx=14)
    b += rect(20, 20, 260, 120, "#26324d", p, rx=8)  # screen
    if st == "clue":
        b += group(note(Pen(p.k * 0.55), 460, 200, "square", ["10", "9", "8", "6"]), 28, 26, 0.53)
    elif st == "far":  # lit, seen from the room
        b += group(note(Pen(p.k * 0.55), 460, 200, "square", hidden("1234")), 28, 26, 0.53)
    b += rect(40, 160, 220, 140, METAL, p, rx=10)
    if st == "closed":
        b += rect(40, 160, 220, 140, METAL_L, p, rx=10)
        b += text(150, 240, "OPEN", 26, fill=DARK)  # the cover opens before a Battery fits
        b += rect(120, 270, 60, 14, METAL_D, p, rx=6)
    else:
        b += rect(60, 180, 180, 44, "#3a4868", p, rx=6) + rect(60, 236, 180, 44, "#3a4868", p, rx=6)
        b += text(150, 209, "AA", 18, fill="#6f7fa3") + text(150, 265, "AA", 18, fill="#6f7fa3")
    if st == "far":
        b += group(bat_slot(p, "in"), 60, 180) + group(bat_slot(p, "in"), 60, 236)
    return b


def bat_slot(p, st):
    b = ""
    if st == "in":  # the round AA cell of the item picture, lying in its slot
        b += rect(6, 4, 148, 36, DARK, p, rx=18) + rect(6, 4, 48, 36, "#c8793a", p, rx=18)
        b += rect(36, 4, 18, 36, "#c8793a", p, stroke=None)
        b += rect(154, 13, 14, 18, METAL_L, p, rx=3, sw=2)
        b += text(104, 31, "AA", 24, fill=MUSTARD) + text(30, 31, "+", 22, fill=CREAM)
    else:
        b += text(90, 29, "AA", 18, fill="#6f7fa3")
    return b


def poster(p, st):
    b = rect(0, 0, 200, 260, PAPER, p, rx=4)
    b += text(100, 50, "RADIO", 34, fill=TEAL_D) + text(100, 84, "NIGHT", 34, fill=CORAL)
    if st == "closed":
        b += rect(20, 110, 160, 130, CORAL, p, rx=6)
        b += text(100, 186, "LIFT", 26, fill=DARK)
    else:
        cells = ["1", "4", "3", "2"] if st == "open" else hidden("1432")
        b += group(note(Pen(p.k * 0.4), 400, 300, "triangle", cells), 26, 112, 0.4)
        # the flap swings aside on its left hinge, clear of the title and the note
        b += path("M20 110 L20 240 L-40 256 L-40 94 Z", CORAL, p)
    return b


def phone_view(p, st):
    """The Cell Phone as examined: its back, the battery bay, the screen."""
    b = rect(0, 0, 260, 440, DARK, p, rx=30)
    if st in ("empty",):
        b += rect(30, 60, 200, 300, "#3b4660", p, rx=10)
        b += rect(50, 90, 160, 240, "#141b2e", p, rx=6) + text(130, 130, "NO BATTERY", 18, fill=CORAL)
        # the bay's outline: the flat "Li" pack it takes, drawn dashed
        b += group(item_pic(5, Pen(p.k * 1.1), 0, 0, 100), 75, 150, 1.1)
        b += rect(86, 170, 88, 76, "#141b2e", p, stroke=None, extra='opacity="0.55"')
        b += rect(82, 166, 96, 84, "none", p, rx=6, stroke=CORAL, sw=3, extra='stroke-dasharray="8 6"')
        b += text(130, 290, "needs a Li pack", 16, fill=CREAM)
    elif st == "battery":
        b += rect(30, 60, 200, 300, "#3b4660", p, rx=10)
        b += group(item_pic(5, Pen(p.k * 1.8), 0, 0, 100), 40, 120, 1.8)
    elif st == "on":
        b += rect(30, 60, 200, 300, TEAL_L, p, rx=10)
        b += text(130, 170, "12:00", 40) + text(130, 220, "READY", 24, fill=DARK)
        b += rect(52, 272, 156, 48, DARK, p, rx=24) + text(130, 304, "tap to take", 20, fill=CREAM)
    b += circle(130, 400, 16, METAL, p, sw=2)
    return b


def message_view(p, st):
    b = rect(0, 0, 260, 440, DARK, p, rx=30) + rect(30, 60, 200, 300, MUSTARD, p, rx=10)
    b += text(130, 110, "Message", 24)
    b += group(item_pic(22, Pen(p.k * 1.1), 0, 0, 100), 75, 130, 1.1)
    b += text(130, 280, "Hook the", 24) + text(130, 310, "door latch!", 24)
    b += circle(130, 400, 16, METAL, p, sw=2)
    return b


def hanger_big(p, st):
    b = path("M210 60 L400 260 L20 260 Z", "none", p, sw=14) + path("M210 60 L400 260 L20 260 Z", "none", p,
                                                                     stroke=WOOD_L, sw=8)
    b += path("M210 60 L210 30 Q210 0 236 6 Q256 14 244 34", "none", p, sw=8)
    if st == "closed":
        b += rect(160, 220, 100, 70, BRASS, p, rx=10) + text(210, 268, "OPEN", 22)
    else:
        b += rect(160, 220, 100, 70, BRASS_D, p, rx=10) + rect(176, 232, 68, 46, "#3a2a12", p, rx=6)
    return b


def door_panel(p, st):
    """`door1`: the door's latch panel: a phone dock, then a hook slot. The dock sends the
    phone a message (st "dock" empty, "phone" docked, "slot" the phone taken back, "hooked")."""
    b = rect(0, 0, 420, 380, METAL_D, p, rx=16) + rect(20, 20, 380, 340, METAL, p, rx=12)
    b += text(210, 60, "LATCH", 28, fill=DARK)
    # phone dock (left), its label under it
    b += rect(50, 80, 130, 230, "#26324d", p, rx=14)
    b += text(115, 342, "1 PHONE", 22, fill=DARK)
    if st == "phone":
        b += rect(60, 92, 110, 36, CORAL, p, rx=8) + text(115, 117, "MESSAGE", 16, fill=CREAM)
    elif st == "slot":
        for i, ln in enumerate(("Message", "sent!", "Read it", "on your", "phone")):
            b += text(115, 130 + i * 34, ln, 20, fill=MUSTARD if i > 1 else CREAM)
    # hook slot (right)
    b += rect(240, 80, 130, 230, "#26324d", p, rx=14)
    b += text(305, 342, "2 HOOK", 22, fill=DARK)
    if st == "hooked":
        b += group(item_pic(22, Pen(p.k * 1.2), 0, 0, 100), 245, 120, 1.2)
        b += text(305, 292, "OPEN", 20, fill=MUSTARD)
    else:
        b += path("M305 110 L305 200", "none", p, stroke=METAL_L, sw=6)
        if st == "dock":  # nothing goes in here before the phone
            b += text(305, 250, "phone", 20, fill=CREAM) + text(305, 276, "first", 20, fill=CREAM)
    return b


def exit_leaf_pic(p, st, dw, dh):
    plate = group(keyhole_plate(Pen(p.k * 0.35), 90, 150, "star"), dw - 50, dh * 0.45, 0.35)
    b = exit_leaf(p, dw, dh, TEAL_D, plate, knob_left=True)
    # the latch panel, small
    b += group(door_panel(Pen(p.k * 0.22), st), 28, 40, 0.22)
    return b


def build(scene, views):
    p1 = Pen(1)
    k = 1.3
    disp = "s3Disp"
    kinds.digit_display(scene, disp, DISP_W * k, DISP_H * k, 10)
    buttons(scene, "s3Btn3_", 3, SHAPES3)
    buttons(scene, "s3Num", 6)

    # clip classes ----------------------------------------------------------------------
    c = scene.clip("xvxvxv_750", 2)
    kinds.frames_pics(c, F, picture, 1.5, 300, 220, [((1, 1), "closed"), ((2, 2), "open")])
    c.hit("mc", 0, 0, 450, 330, span=(1, 1))
    c.hit("mc", 450, -30, 120, 360, span=(2, 2))

    c = scene.clip("Symbol47_598", 2)
    kinds.frames_pics(c, F, poster, 1.6, 200, 260, [((1, 1), "closed"), ((2, 2), "open")])
    c.hit("mc", 32, 176, 256, 208, span=(1, 1))
    c.hit("mc", -64, 150, 96, 260, span=(2, 2))

    c = scene.clip("Symbol37copy_751", 1)
    kinds.frames_pics(c, F, lambda p, s: button_panel(p, s, "hexagon", TEAL, 3), k, BOX_W, BOX_H,
                      [((1, 1), "closed")])
    for i, (x, y) in enumerate(button_slots(3)):
        c.clip(f"N{i+1}", f"s3Btn3_{i+1}", x * k, y * k, mouseChildren=False, hand=True)

    c = scene.clip("Symbol32copy7_574", 3)
    kinds.frames_pics(c, F, cabinet_open, 1.0, 520, 420, [((1, 3), "open")])
    c.pic(f"{F}/clue2.svg", 300, 180, note(Pen(1), 300, 180, "circle", ["3", "4", "2", "1"]), x=40, y=30,
          span=(3, 3))
    kinds.pt1_item(c, 2, 370, 60, 120, (3, 3))
    # the drawer below the shelf, pulled out once the Key has opened it (Cell Phone inside)
    state_clip(scene, "S3RoomDrawer12", F, lambda p, s: cabinet_drawer(p, s, 60, 260, 400, 120), 1.0, 520,
               420, None, "open", [(3, 230, 258, 64)], pad=False)
    c.clip("drawer", "S3RoomDrawer12", 0, 0)
    c.hit("zoom4", 60, 260, 400, 120)

    kinds.pickup_spot(scene, "Symbol1copy36_605", 1, 120)

    c = scene.clip("Symbol44_575", 3)
    kinds.frames_pics(c, F, drawer, 1.0, 500, 300, [((1, 1), "closed"), ((2, 2), "half"), ((3, 3), "open")])
    c.hit("hit", 0, 0, 500, 300, span=(1, 1), hand=False)
    kinds.pt1_item(c, 3, 190, 50, 120, (3, 3))

    dial_lock(scene, "Symbol20copy7_566", F, "circle", "#5d8fb0", [3, 4, 2, 1], disp, item=4)
    dial_lock(scene, "Symbol49_584", F, "triangle", "#c77d6a", [1, 4, 3, 2], disp, item=4)
    dial_lock(scene, "Symbol53_591", F, "square", "#8a7aa6", [10, 9, 8, 6], disp, item=5)

    s = scene.clip("s3BatSlot", 2)
    kinds.frames_pics(s, F, bat_slot, 1.0, 180, 44, [((1, 1), "empty"), ((2, 2), "in")])
    c = scene.clip("Symbol52_601", 3)
    kh = 1.2
    kinds.frames_pics(c, F, holder, kh, 300, 320, [((1, 1), "closed"), ((2, 2), "open"), ((3, 3), "clue")])
    c.hit("mc", 40 * kh, 160 * kh, 220 * kh, 140 * kh, span=(1, 1))
    c.clip("b1", "s3BatSlot", 60 * kh, 180 * kh, span=(2, 3), scaleX=kh, scaleY=kh, mouse=False)
    c.clip("b2", "s3BatSlot", 60 * kh, 236 * kh, span=(2, 3), scaleX=kh, scaleY=kh, mouse=False)
    # over the slots drawn for the Batteries, so that a Battery dropped on a slot counts
    c.hit("hit", 0, 0, 300 * kh, 320 * kh, span=(2, 2), hand=False)

    c = scene.clip("Symbol58_764", 10)
    kinds.frames_pics(c, F, phone_view, 1.0, 260, 440, [((1, 1), "empty"), ((2, 9), "battery"),
                                                      ((10, 10), "on")])
    c.raw({"picture": f"scene3/{F}/boot_glow.svg", "x": 30, "y": 60, "w": 200, "h": 300, "mouse": False,
           "span": [2, 9], "alpha": 0, "keys": [{"frame": 2, "alpha": 0}, {"frame": 9, "alpha": 0.9}]})
    scene.w.put(f"{F}/boot_glow.svg", 200, 300, rect(0, 0, 200, 300, TEAL_L, p1, rx=10, stroke=None))
    c.hit("hit", 0, 0, 260, 440, span=(1, 1), hand=False)
    c.pic(f"items/spot_21_260.svg", 260, 440, rect(0, 0, 260, 440, "#ffffff", p1, stroke=None,
                                                   extra='opacity="0.01"'),
          name="pt1", span=(10, 10), mouse=True, hand=True)

    c = scene.clip("Symbol63_769", 2)
    kinds.frames_pics(c, F, hanger_big, 1.0, 420, 300, [((1, 1), "closed"), ((2, 2), "open")])
    c.hit("mc", 150, 210, 120, 90, span=(1, 1))
    kinds.pt1_item(c, 22, 150, 80, 120, (2, 2))

    c = scene.clip("Symbol55copy_758", 5)
    kinds.frames_pics(c, F, door_panel, 1.0, 420, 380, [((1, 1), "dock"), ((2, 2), "phone"), ((3, 4), "slot"),
                                                       ((5, 5), "hooked")])
    c.hit("hit", 0, 0, 420, 380, span=(1, 3), hand=False)
    kinds.pt1_item(c, 24, 55, 140, 120, (2, 2))
    kinds.pt1_item(c, 6, 60, 150, 110, (5, 5), name="pt2")

    dw, dh = 150, 290
    c = scene.clip("Symbol55copy_562", 9)
    exit_frame_pic(c, F, dw, dh)
    for span, st in (((1, 1), "dock"), ((2, 2), "phone"), ((3, 4), "slot"), ((5, 8), "hooked")):
        c.pic(f"{F}/exit_leaf_{span[0]}.svg", dw, dh, exit_leaf_pic(p1, st, dw, dh), span=span,
              keys=[{"frame": 7, "scaleX": 1}, {"frame": 8, "scaleX": 0.3}] if span[0] == 5 else None)
    c.pic(f"{F}/exit_phone.svg", 40, 60, item_pic(24, p1, 0, 0, 40) if False else group(item_pic(24, Pen(0.4), 0, 0, 100), 0, 0, 0.4),
          name="pt1", x=36, y=58, span=(2, 2))
    c.pic(f"{F}/exit_key.svg", 40, 40, group(item_pic(6, Pen(0.4), 0, 0, 100), 0, 0, 0.4), name="pt1", x=90,
          y=70, span=(5, 5))
    c.hit("zoom10", 18, 30, dw - 36, dh * 0.36, span=(1, 5))
    c.hit("hit", 0, 0, dw, dh, span=(6, 6), hand=False)
    c.hit("mc", 0, 0, dw, dh, span=(9, 9))

    # views -----------------------------------------------------------------------------
    v = views.view("main1")
    bg = room_wall(p1, W, H, WALL, TRIM) + lamp(p1, 300, 30)
    bg += rect(10, 340, 610, 24, WOOD_D, p1, rx=4) + rect(30, 364, 20, 56, WOOD_D, p1) + rect(580, 364, 20, 56, WOOD_D, p1)
    places = [("zoom1", picture, "closed", 40, 90, 0.45, 300, 220),
              ("zoom2", cabinet_room, "closed", 200, 70, 0.42, BOX_W, BOX_H),
              ("zoom11", lambda p, s: window(p), None, 380, 60, 0.6, 220, 200),
              ("zoom6", poster, "closed", 540, 90, 0.5, 200, 260),
              ("zoom3", toolbox, "closed", 20, 274, 0.33, 300, 200),
              ("zoom5", lambda p, s: lockbox(p, s, "circle", "#5d8fb0", 4), "closed", 140, 256, 0.3, BOX_W, BOX_H),
              ("zoom7", lambda p, s: lockbox(p, s, "triangle", "#c77d6a", 4), "closed", 262, 256, 0.3, BOX_W, BOX_H),
              ("zoom9", lambda p, s: lockbox(p, s, "square", "#8a7aa6", 4), "closed", 384, 256, 0.3, BOX_W, BOX_H),
              ("zoom8", holder, "closed", 520, 236, 0.32, 300, 320)]
    lock_item = lambda item: [(item, 130, 40, 100)]
    places = furnish_states(scene, v, F, places, {
        "zoom1": ("S3RoomPicture11", "far", ()),
        "zoom2": ("S3RoomCabinet11", "open", [(2, 220, 40, 100)]),
        "zoom6": ("S3RoomPoster11", "far", ()),
        "zoom5": ("S3RoomLock2", "open", lock_item(4)),
        "zoom7": ("S3RoomLock3", "open", lock_item(4)),
        "zoom9": ("S3RoomLock4", "open", lock_item(5)),
        "zoom8": ("S3RoomHolder11", "open", ())})
    # over the cabinet and the holder: what the Key, the Batteries and the toolbox change
    state_clip(scene, "S3RoomCabDrawer11", F, cabinet_drawer, 0.42, BOX_W, BOX_H, None, "open",
               [(3, 160, 176, 36)])
    v.place("st_drawer", "S3RoomCabDrawer11", 200, 70)
    state_clip(scene, "S3RoomBattery11", F, bat_slot, 0.32, 180, 44, None, "in")
    v.place("st_battery1", "S3RoomBattery11", 520 + 60 * 0.32, 236 + 180 * 0.32)
    state_clip(scene, "S3RoomHolderLit11", F, holder, 0.32, 300, 320, None, "far")
    v.place("st_holderlit", "S3RoomHolderLit11", 520, 236)
    item_clip(scene, "S3RoomKey11", 1, 44)
    v.place("st_key", "S3RoomKey11", 48, 279)  # in the tray, below its handle, as in the close-up
    v.bg(f"{F}/main1.svg", furnish(v, p1, places, bg))
    v.place("door", "Symbol55copy_562", 660, 130)

    v = views.zoom("zoom1", "main1")
    v.bg(f"{F}/zoom1.svg", closeup_wall(WALL, TRIM))
    v.place("cover1", "xvxvxv_750", 90, 100)

    v = views.zoom("zoom2", "main1")
    v.bg(f"{F}/zoom2.svg", closeup_wall(WALL, TRIM))
    place_box(v, "lock1", "Symbol37copy_751")

    v = views.zoom("zoom3", "main1")
    v.bg(f"{F}/zoom3.svg", closeup_wall(WALL, TRIM, 380) + group(toolbox(Pen(1.8), "open"), 150, 90, 1.8))
    v.place("key1", "Symbol1copy36_605", 360, 180)

    v = views.zoom("zoom4", "main1")
    v.bg(f"{F}/zoom4.svg", rect(0, 0, W, H, "#5b4030", p1, stroke=None))
    v.place("draw1", "Symbol44_575", (W - 500) / 2 - 20, 100)

    for z, name, cls in (("zoom5", "lock2", "Symbol20copy7_566"), ("zoom7", "lock3", "Symbol49_584"),
                         ("zoom9", "lock4", "Symbol53_591")):
        v = views.zoom(z, "main1")
        v.bg(f"{F}/{z}.svg", closeup_wall(WALL, TRIM, 440) + rect(0, 420, W, 30, WOOD_D, p1, stroke=None))
        place_box(v, name, cls, y=60)

    v = views.zoom("zoom6", "main1")
    v.bg(f"{F}/zoom6.svg", closeup_wall(WALL, TRIM))
    v.place("cover3", "Symbol47_598", (W - 320) / 2 - 20, 40)

    v = views.zoom("zoom8", "main1")
    v.bg(f"{F}/zoom8.svg", closeup_wall(WALL, TRIM))
    v.place("bat", "Symbol52_601", (W - 360) / 2 - 20, 40)

    v = views.zoom("zoom10", "main1")
    v.bg(f"{F}/zoom10.svg", rect(0, 0, W, H, TEAL_D, p1, stroke=None) + rect(150, -10, W - 300, H + 20, "none", p1, sw=4))
    v.place("door1", "Symbol55copy_758", (W - 420) / 2 - 20, 50)

    v = views.zoom("zoom11", "main1")
    v.bg(f"{F}/zoom11.svg", closeup_wall(WALL, TRIM) + group(window(Pen(2.0)), 194, 30, 2.0))

    v = views.zoom("zoom12", "main1")
    v.bg(f"{F}/zoom12.svg", closeup_wall(WALL, TRIM))
    v.place("clue2", "Symbol32copy7_574", (W - 520) / 2 - 20, 40)

    v = views.inner("iner1")
    v.place("cell", "Symbol58_764", (W - 260) / 2 - 40, 60)

    v = views.inner("iner2")
    v.place("hanger", "Symbol63_769", (W - 420) / 2 - 40, 120)

    v = views.inner("iner7")
    v.bg(f"{F}/iner7.svg", group(message_view(p1, None), (W - 260) / 2 - 40, 60))
