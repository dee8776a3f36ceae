#!/usr/bin/env python3
"""Writes the scripted playthroughs of scene 1 (tests/scripts/scene1/levelN.txt).

Level N can only be chosen once levels 1..N-1 are done, so the script for level N first plays
those quickly (no checks), then chooses level N on the level page and checks it step by step.
"""

import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "tests", "scripts", "scene1"))


def taps(path, n):
    return [f"tap {path}"] * n


def door_opens(drag, early=None, total=None):
    """A door dragged open: input locked while it turns; with counts, `early` "dooropen"s
    within 100 ms (the close-up's) and `total` once both doors stand open."""
    def heard(n):
        if n is None:
            return []
        return [f"? expect sound dooropen {n}" if n else "? expect nosound dooropen"]
    return [drag.replace("drag ", "drag! ", 1), "? expect lock on",
            *([] if early is None else ["? expect nosound dooropen"]),
            "wait 100", *heard(early), "wait 2500", *heard(total), "? expect lock off"]


# Each level: lines with checks; lines starting with "?" are checks, dropped in the quick runs.
LEVEL = {}

LEVEL[1] = [
    "? expect hint The desk: there is something in its drawer, and on top.",
    "# The room shows its chest, safe and cabinet shut.",
    "? expect frame s1RoomChest1 1", "? expect frame s1RoomSafe1 1", "? expect frame s1RoomCabinet1 1",
    "? expect frame s1RoomDesk1 1", "? expect frame s1RoomPainting1 1", "? expect frame s1RoomLens1 1",
    "# The desk: open the drawer, take the Handle and the Magnifier.",
    "reach drawer", "? expect view zoom1",
    "tap drawer/mc", "? expect flag open1 true", "? expect sound cap",
    "? expect hint The desk: there is something in its drawer, and on top.",
    "tap drawer/pt1", "? expect item 1", "? expect flag handle_taken1 true",
    "tap lens/pt1", "? expect item 3", "? expect flag lens_taken1 true",
    "? expect hint The chest on the floor: its lid has two empty sockets.",
    "# The chest takes the Handle and gives the Diary.",
    "reach box", "? expect view zoom2",
    "drag pos1 box/hit", "? expect flag handle_hit1 true", "? expect noitem 1", "? expect sound fit",
    "tap box/pt1", "? expect item 2",
    "? expect hint The small bottle on the shelf: its label is too small to read.",
    "# The Magnifier reads the bottle's label.",
    "reach bottle", "drag pos1 bottle/hit", "? expect flag lens_hit1 true", "? expect flag Clue1_saw true",
    "? expect frame bottle 2", "? expect noitem 3",
    "? expect hint The wall safe with the triangle.",
    "# The triangle safe: 3 6 5.",
    "reach safe", *taps("safe/N1", 2), *taps("safe/N2", 5), *taps("safe/N3", 4),
    "? expect flag puzzlesolved1 true", "? expect frame safe 3",
    "tap safe/pt1", "? expect item 4", "? expect flag clue_taken1 true",
    "? expect hint The painting on the wall.",
    "# The painting hides the first half of the square code.",
    "reach painting", "tap painting/mc", "? expect flag open7 true", "? expect flag Clue2_saw true",
    "? expect hint The Clue Paper in your bar.",
    "# The Diary and the Clue Paper open in their inner views.",
    "tap pos1", "? expect view iner1", "? expect flag Clue2_saw1 false", "tap closeBtn1", "? expect view zoom5",
    "? expect hint The Clue Paper in your bar.",
    "tap pos2", "? expect view iner2", "? expect flag Clue2_saw1 true", "tap closeBtn1", "? expect view zoom5",
    "? expect hint The cabinet with the square.",
    "? expect item 4",
    "# The square cabinet: 8 6 9 4. The Diary and the Clue Paper leave the bar.",
    "reach cabinet", *taps("cabinet/N1", 7), *taps("cabinet/N2", 5), *taps("cabinet/N3", 8),
    *taps("cabinet/N4", 3),
    "? expect flag puzzlesolved2 true", "? expect noitem 2", "? expect noitem 4",
    "tap cabinet/pt1", "? expect item 5",
    "? expect hint The lock of the door.",
    "# The door: the key turns, the scene returns to the room and the door opens.",
    "reach door1", "drag pos1 door1/hit", "? expect flag key_hit1 true", "? expect view main1",
    "# What was opened shows open from the room.",
    "? expect frame s1RoomChest1 2", "? expect frame s1RoomSafe1 2", "? expect frame s1RoomCabinet1 2",
    "? expect frame s1RoomDesk1 2", "? expect frame s1RoomPainting1 2", "? expect frame s1RoomLens1 2",
    "? expect frame s1RoomDesk1/s1RoomHandle1 2", "? expect frame s1RoomCabinet1/s1RoomKey1 2",
    "? expect flag open8 true", "? expect sound dooropen",
    "? expect hint",
    "tap door/mc",
]

LEVEL[2] = [
    "? expect hint The bookshelf.",
    "# The bookshelf: the Lighter, and the cupboard with the first two dials.",
    "? expect frame s1RoomLighter2 1", "? expect frame s1RoomShelf2 1",
    "reach lighter", "tap lighter/pt1", "? expect item 7",
    "? expect hint The candle on the table.",
    "tap cupboard/mc", "? expect flag open2 true", "? expect flag Clue3_saw true",
    "# The candle: lit with the Lighter, then taken; the drawer below holds dials 3 and 4.",
    "reach candle", "drag pos1 candle/hit", "? expect flag lighter_hit1 true", "? expect nosound cap", "? expect noitem 7",
    "tap candle/pt1", "? expect item 8",
    "? expect hint The dark niche in the wall.",
    "tap tabledrawer/mc", "? expect flag open3 true", "? expect flag Clue3_saw1 true",
    "# The Candle in the niche lights the sequence.",
    "reach self", "drag pos1 self/hit", "? expect flag candle_hit1 true", "? expect flag Clue4_saw true",
    "? expect hint The chest with the shape buttons.",
    "# The chest: 2 4 2 3 2 4 2.",
    "reach chest", "tap chest/N2", "tap chest/N4", "tap chest/N2", "tap chest/N3", "tap chest/N2",
    "tap chest/N4", "tap chest/N2", "? expect flag puzzlesolved4 true",
    "tap chest/pt1", "? expect item 9",
    "? expect hint Three small places that open: on the bookshelf, in the table and beside the strongbox.",
    "# The wall box holds dials 5 and 6; the strongbox wants 4 2 3 1 2 3.",
    "reach wallbox", "tap wallbox/mc", "? expect flag open4 true", "? expect flag Clue3_saw2 true",
    "? expect hint The strongbox with the star.",
    *taps("strongbox/b1", 3), "tap strongbox/b2", *taps("strongbox/b3", 2), "tap strongbox/b5",
    *taps("strongbox/b6", 2), "? expect flag puzzlesolved3 true",
    "tap strongbox/pt1", "? expect item 6",
    "? expect hint The lock of the door: a rusted bolt and a chain.",
    "# The door: Oil Pump on the bolt, then the Cutter on the chain.",
    "reach door2", "drag pos1 door2/hit", "? expect flag can_hit1 true", "? expect frame door2 2",
    "? expect noitem 9",
    "? expect hint The lock of the door: a rusted bolt and a chain.",
    *door_opens("drag pos1 door2/hit1", 1, 2), "? expect flag cutter_hit2 true", "? expect view main2",
    "# The candle is gone from the table; the chest and the strongbox show open.",
    "? expect frame s1RoomCandle2 2", "? expect frame s1RoomNiche2 2", "? expect frame s1RoomChest2 2", "? expect frame s1RoomStrongbox2 2",
    "# The shelf's cupboard, the table's drawer and the wall box show open; the Lighter is gone.",
    "? expect frame s1RoomShelf2 2", "? expect frame s1RoomTable2 2", "? expect frame s1RoomWallbox2 2",
    "? expect frame s1RoomLighter2 2",
    "? expect flag open9 true", "? expect frame door 10",
    "? expect hint",
    "tap door/mc",
]

LEVEL[3] = [
    "? expect hint The key board with hooks.",
    "# Key 10, the Cutter and the Screw Driver.",
    "reach key10", "tap key10/pt1", "? expect item 10",
    "? expect hint The toolbox on the floor.",
    "reach cutter", "tap cutter/pt1", "tap screwdriver/pt1", "? expect item 6", "? expect item 12",
    "? expect hint The fuse box: its cover has a clover keyhole.",
    "# Key 10 opens the fuse box; the lever goes down to OFF.",
    "reach self1", "drag pos1 self1/hit", "? expect flag key_hit2 true", "? expect frame self1 3",
    "? expect hint The power lever in the fuse box.",
    "tap self1/mc", "? expect flag open5 true", "? expect frame self1 4",
    "? expect hint The radio on the side table.",
    "# With the power off the Cutter opens the radio.",
    "reach radio", "drag pos1 radio/hit", "? expect flag cutter_hit1 true",
    "tap radio/pt1", "? expect item 11",
    "? expect hint The television.",
    "# The Wire into the television, then its button: no power, no picture.",
    "reach tv", "drag pos2 tv/hit", "? expect flag wire_hit1 true", "? expect frame tv 2",
    "? expect hint The power lever in the fuse box, once more.",
    "tap tv/mc", "? expect flag open6 true", "? expect frame tv 3", "? expect flag Clue5_saw false",
    "? expect hint The power lever in the fuse box, once more.",
    "# Power back on: the television shows the grid.",
    "reach self1", "tap self1/mc1", "? expect flag open5 false",
    "? expect hint The television's button.",
    "reach tv", "? expect frame tv 4", "? expect flag Clue5_saw true",
    "? expect hint The plate screwed to the wall.",
    "# The plate: unscrewed, then 3 5 7 8.",
    "reach plate", "drag pos1 plate/hit", "? expect flag tool_hit1 true", "? expect frame plate 2",
    "tap plate/N8", "tap plate/N3", "tap plate/N7", "tap plate/N5", "? expect flag puzzlesolved5 true",
    "tap plate/pt1", "? expect item 13",
    "? expect hint The lock of the door.",
    "reach door3", *door_opens("drag pos1 door3/hit", 1, 2), "? expect view main3",
    "? expect frame s1RoomKey3 2", "? expect frame s1RoomRadio3 2", "? expect frame s1RoomPlate3 2", "? expect flag open10 true",
    "? expect hint",
    "# The fuse box shows its lever up, the television its lit screen, the tray no tools.",
    "? expect frame s1RoomFusebox3/s1RoomLever3 1", "? expect frame s1RoomTv3/s1RoomTvOn3/s1RoomTvPower3 1",
    "? expect frame s1RoomCutter3 2", "? expect frame s1RoomDriver3 2",
    "tap door/mc",
]

LEVEL[4] = [
    "? expect hint The notebook on the desk.",
    "# The notebook: page 3 has the triangle code.",
    "reach pages", "tap pages/mc", "? expect flag Clue6_saw false", "tap pages/mc",
    "? expect flag Clue6_saw true",
    "? expect hint The box with the triangle on the shelf.",
    "# The triangle box: 6 5 3.",
    "reach box", *taps("box/N1", 5), *taps("box/N2", 4), *taps("box/N3", 2),
    "? expect flag puzzlesolved6 true", "tap box/pt1", "? expect item 14",
    "? expect hint The small cabinet with the heart keyhole.",
    "# The heart key opens the cabinet: first half of the keypad code.",
    "reach self3", "drag pos1 self3/hit", "? expect flag key_hit4 true", "? expect flag Clue7_saw true",
    "? expect frame self3 3",
    "? expect hint The blackboard.",
    "# The blackboard: the second half.",
    "reach zoom24", "tap zoom24", "? expect view zoom24", "? expect flag Clue7_saw1 true",
    "? expect hint The safe with the keypad.",
    "# The keypad: 5 4 2 3 E.",
    "reach keypad", "tap keypad/N5", "tap keypad/N4", "tap keypad/N2", "tap keypad/N3", "tap keypad/E",
    "? expect flag puzzlesolved7 true", "tap keypad/pt1", "? expect item 15",
    "? expect hint The lock of the door.",
    "reach door4", *door_opens("drag pos1 door4/hit", 0, 1), "? expect view main4",
    "? expect frame s1RoomBox4 2", "? expect frame s1RoomCabinet4 2", "? expect frame s1RoomSafe4 2", "? expect flag open11 true",
    "? expect hint",
    "? expect frame s1RoomBox4/s1RoomKey14 2", "? expect frame s1RoomSafe4/s1RoomKey15 2",
    "tap door/mc",
]

LEVEL[5] = [
    "? expect hint The coffee table and the fireplace.",
    "# The Ash Tray and the Brush, drawn where they lie from the room too.",
    "? expect frame s1RoomTray5 1", "? expect frame s1RoomBrush5 1",
    "reach ashtray", "tap ashtray/pt1", "? expect item 17",
    "? expect hint The coffee table and the fireplace.",
    "reach brush", "tap brush/pt1", "? expect item 16",
    "? expect hint The Ash Tray in your bar.",
    "# The Ash Tray opens full size; the Brush uncovers the engraving.",
    "tap pos1", "? expect view iner3", "? expect frame pos1 19",
    "drag pos2 tray/hit", "? expect flag brush_hit1 true", "? expect flag Clue8_saw true",
    "? expect noitem 16",
    "? expect hint The box with the triangle on the mantelpiece.",
    "tap closeBtn1", "? expect view zoom28", "? expect frame pos1 17",
    "# The triangle box: 3 6 5; the Ash Tray leaves the bar and the note shows the sequence.",
    "reach box", *taps("box/N1", 2), *taps("box/N2", 5), *taps("box/N3", 4),
    "? expect flag puzzlesolved8 true", "? expect noitem 17", "? expect flag Clue9_saw true",
    "? expect hint The wall panel with the circle beside the door.",
    "# The wall panel: 3 6 1 5.",
    "reach zoom32", "tap zoom32", "? expect view zoom32", "tap panel/N3", "tap panel/N6", "tap panel/N1", "tap panel/N5",
    "? expect flag puzzlesolved9 true", "tap key18/pt1", "? expect item 18",
    "? expect hint The lock of the door.",
    "reach door5", *door_opens("drag pos1 door5/hit"), "? expect view main5", "? expect frame s1RoomBox5 2", "? expect flag open12 true",
    "? expect hint",
    "? expect frame s1RoomTray5 2", "? expect frame s1RoomBrush5 2",
    "tap door/mc",
]

AFTER = {
    1: ["? expect screen game1", "? expect view main2", "? expect store level levVar 2",
        "? expect flag key_hit1 false"],
    2: ["? expect screen game1", "? expect view main3", "? expect store level levVar 3"],
    3: ["# The rating page comes before level 4.", "? expect screen ratepage", "tap bck_btn1",
        "? expect screen game1", "? expect view main4", "? expect store level levVar 4"],
    4: ["? expect screen game1", "? expect view main5", "? expect store level levVar 5"],
    5: ["# Level 6 is the first room of scene 2.", "? expect screen game2", "? expect store level levVar 6",
        "? expect store level levSec 6"],
}


def quick(lines):
    return [ln for ln in lines if not ln.startswith("?") and not ln.startswith("#")]


def checked(lines):
    return [ln[2:] if ln.startswith("? ") else ln for ln in lines]


def level_script(n):
    out = [f"# Level {n}, chosen on the level page, played to the next level's room."]
    if n > 1:
        out.append(f"# Levels 1 to {n - 1} first, quickly, so that level {n} is open.")
        out += ["tap playbtn", "tap N1"]
        for m in range(1, n):
            out += quick(LEVEL[m])
            if m == 3:
                out += ["tap bck_btn1"]
        out += ["tap setbtn", "tap selectbtn"]
    else:
        out += ["tap playbtn"]
    out += [f"expect frame N{n} 2", f"tap N{n}", "expect screen game1", f"expect view main{n}",
            "expect flag open1 false"]
    out += checked(LEVEL[n]) + checked(AFTER[n])
    return "\n".join(out) + "\n"


# Level 1: what does not open (yet) says so when tapped, and changes nothing.
SAYS_1 = [
    '# What does not open (yet) says so when tapped, and changes nothing.',
    'reach s1SayDesk1',
    'tap! s1SayDesk1/hit',
    'wait 300',
    'expect visible s1SayDesk1/tx/bubble',
    'expect view zoom1',
    'wait 2000',
    'expect novisible s1SayDesk1/tx/bubble',
    'reach box',
    'tap! box/hit',
    'wait 300',
    'expect visible box/tx/bubble',
    'expect frame box 1',
    'wait 2000',
    'expect novisible box/tx/bubble',
    'reach door1',
    'tap! door1/hit',
    'wait 300',
    'expect visible door1/tx/bubble',
    'expect frame door1 1',
    'expect view zoom7',
    'wait 2000',
    'expect novisible door1/tx/bubble',
]

# Level 2: what does not open (yet) says so when tapped, and changes nothing.
SAYS_2 = [
    '# The dark niche says it is too dark, and stays dark.',
    'reach self',
    'tap! self/hit',
    'wait 300',
    'expect visible self/tx/bubble',
    'expect frame self 1',
    'expect flag Clue4_saw false',
    'wait 2000',
    'expect novisible self/tx/bubble',
]

# Level 3: what does not open (yet) says so when tapped, and changes nothing.
SAYS_3 = [
    '# The scarf on the key board is only a scarf; the television without its cable says so.',
    'reach s1SayCloth3',
    'tap! s1SayCloth3/hit',
    'wait 300',
    'expect visible s1SayCloth3/tx/bubble',
    'expect noitem 10',
    'wait 2000',
    'expect novisible s1SayCloth3/tx/bubble',
    'reach tv',
    'tap! tv/hit',
    'wait 300',
    'expect visible tv/tx/bubble',
    'expect frame tv 1',
    'expect flag open6 false',
    'wait 2000',
    'expect novisible tv/tx/bubble',
]

# Level 5: what does not open (yet) says so when tapped, and changes nothing.
SAYS_5 = [
    '# The fire and the vase only answer.',
    'reach s1SayFire5',
    'tap! s1SayFire5/hit',
    'wait 300',
    'expect visible s1SayFire5/tx/bubble',
    'wait 2000',
    'expect novisible s1SayFire5/tx/bubble',
    'reach s1SayVase5',
    'tap! s1SayVase5/hit',
    'wait 300',
    'expect visible s1SayVase5/tx/bubble',
    'expect view zoom30',
    'wait 2000',
    'expect novisible s1SayVase5/tx/bubble',
]


EDGE = {}

EDGE["edge_level1"] = [
    "# Level 1: resumes in close-ups, the lock tried before its clue, the four-dial lock without",
    "# the Diary, and the exit door left while it opens.",
    "tap playbtn", "tap N1", *SAYS_1,
    "reach lens", "tap lens/pt1",
    "# The right setting before the bottle has been read does not open the safe.",
    "reach safe", *taps("safe/N1", 2), *taps("safe/N2", 5), *taps("safe/N3", 4),
    "expect flag puzzlesolved1 false", "expect frame safe 1",
    "reach bottle", "drag pos1 bottle/hit", "expect frame bottle 2",
    "# Left in zoom4 with the clue shown, the level comes back there, clue and all.",
    "tap setbtn", "expect screen optionpage", "tap bck_btn4",
    "expect screen game1", "expect view zoom4", "expect frame bottle 2", "expect flag Clue1_saw true",
    "reach safe", *taps("safe/N1", 2), *taps("safe/N2", 5), *taps("safe/N3", 4),
    "expect flag puzzlesolved1 true", "tap safe/pt1", "expect item 4",
    "# Left in zoom5, the level comes back to zoom5, and its back button leads to main1.",
    "reach painting", "tap painting/mc", "expect flag Clue2_saw true",
    "tap setbtn", "tap bck_btn4", "expect view zoom5", "expect frame painting 2",
    "# Left with an inner view open: back in the view it was opened from, the item in its slot.",
    "tap pos1", "expect view iner2", "expect frame pos1 19",
    "tap setbtn", "tap bck_btn4", "expect view zoom5", "expect frame pos1 4", "expect flag Clue2_saw1 true",
    "tap backbtn", "expect view main1",
    "# The Diary was never taken: the cabinet opens and only the Clue Paper leaves the bar.",
    "reach cabinet", *taps("cabinet/N1", 7), *taps("cabinet/N2", 5), *taps("cabinet/N3", 8),
    *taps("cabinet/N4", 3),
    "expect flag puzzlesolved2 true", "expect noitem 4", "expect flag dairy_taken1 false",
    "tap cabinet/pt1", "expect item 5",
    "# The door opening is cut short by the options page: it opens again on return.",
    "reach door1", "drag! pos1 door1/hit", "wait 400", "expect view main1", "expect flag open8 false",
    "tap! setbtn", "expect screen optionpage",
    "tap! bck_btn4", "wait 50", "expect screen game1", "expect view main1", "expect lock on", "wait 2000",
    "expect sound dooropen", "expect lock off", "expect flag open8 true",
    "expect frame door 15",
    "# The close-up of the door, shown after the key, sends the player back to the room.",
    "tap zoom7" if False else "expect novisible zoom7",
]

EDGE["edge_level2"] = [
    "# Level 2: the sequence before its clue, door2's hint, the Cutter before the Oil Pump and",
    "# the six-dial lock pushed past its target.",
    "tap playbtn", "tap N1", *quick(LEVEL[1]), "tap setbtn", "tap selectbtn", "tap N2",
    "expect view main2", *SAYS_2,
    "# The whole sequence before the clue: nothing opens.",
    "reach chest", "tap chest/N2", "tap chest/N4", "tap chest/N2", "tap chest/N3", "tap chest/N2",
    "tap chest/N4", "tap chest/N2", "expect flag puzzlesolved4 false", "expect frame chest 1",
    "# Anything released on the door that fires no rule plays its hint.",
    "reach lighter", "tap lighter/pt1", "tap cupboard/mc",
    "reach door2", "drag! pos1 door2/hit", "expect frame door2 1", "expect visible door2/tx/bubble",
    "expect flag lighter_hit1 false", "expect item 7", "wait 2000", "expect novisible door2/tx/bubble",
    "# The Lighter stays selected; a press on an empty slot lets it go.", "tap pos2",
    "reach candle", "drag pos1 candle/hit", "tap candle/pt1", "tap tabledrawer/mc",
    "reach self", "drag pos1 self/hit", "expect flag Clue4_saw true",
    "# After the clue the sequence has to be entered again.",
    "reach chest", "tap chest/N2", "tap chest/N4", "tap chest/N2", "tap chest/N3", "tap chest/N2",
    "tap chest/N4", "tap chest/N2", "expect flag puzzlesolved4 true", "tap chest/pt1", "expect item 9",
    "# One press of b4 puts the fourth dial past its target: the right setting of the others",
    "# does not open it; only leaving the view sets the dials back.",
    "reach wallbox", "tap wallbox/mc",
    *taps("strongbox/b1", 3), "tap strongbox/b2", *taps("strongbox/b3", 2), "tap strongbox/b4",
    "tap strongbox/b5", *taps("strongbox/b6", 2),
    "expect flag puzzlesolved3 false", "expect frame strongbox/N4 2",
    "tap backbtn", "reach strongbox", "expect frame strongbox/N4 1",
    *taps("strongbox/b1", 3), "tap strongbox/b2", *taps("strongbox/b3", 2), "tap strongbox/b5",
    *taps("strongbox/b6", 2), "expect flag puzzlesolved3 true", "tap strongbox/pt1", "expect item 6",
    "# The Cutter before the Oil Pump: nothing happens, and the hint plays.",
    "reach door2", "drag! pos2 door2/hit", "expect flag cutter_hit2 false", "expect visible door2/tx/bubble",
    "wait 2000", "expect item 6",
    "drag pos1 door2/hit", "expect frame door2 2", "drag pos1 door2/hit1", "expect view main2",
    "expect flag open9 true",
]

EDGE["edge_level3"] = [
    "# Level 3: the Cutter with the power on, the television turned on with the power off, the",
    "# set lock before its clue, and a resume in zoom15.",
    "tap playbtn", "tap N1", *quick(LEVEL[1]), *quick(LEVEL[2]), "tap setbtn", "tap selectbtn", "tap N3",
    "expect view main3", *SAYS_3,
    "reach key10", "tap key10/pt1", "reach cutter", "tap cutter/pt1", "tap screwdriver/pt1",
    "reach self1", "drag pos1 self1/hit", "expect frame self1 3",
    "# Power on: the Cutter does nothing to the radio, and touching it shows the warning.",
    "reach radio", "drag! pos1 radio/hit", "expect flag cutter_hit1 false", "expect visible radio/txt1/bubble",
    "wait 2000", "expect novisible radio/txt1/bubble", "expect frame radio 1", "expect item 6",
    "# The plate's lock before the clue: the right four presses do not open it.",
    "reach plate", "drag pos2 plate/hit", "expect frame plate 2",
    "tap plate/N3", "tap plate/N5", "tap plate/N7", "tap plate/N8", "expect flag puzzlesolved5 false",
    "# Resumed in zoom15 the lever shows its stored position.",
    "reach self1", "tap self1/mc", "expect flag open5 true",
    "tap setbtn", "tap bck_btn4", "expect view zoom15", "expect frame self1 4",
    "reach radio", "drag pos1 radio/hit", "expect flag cutter_hit1 true", "tap radio/pt1",
    "reach tv", "drag pos1 tv/hit", "tap tv/mc", "expect frame tv 3", "expect flag Clue5_saw false",
    "reach self1", "tap self1/mc1", "reach tv", "expect frame tv 4", "expect flag Clue5_saw true",
    "# After the clue the set has to be entered again; a repeated value empties the list.",
    "reach plate", "tap plate/N3", "tap plate/N5", "tap plate/N3", "expect flag puzzlesolved5 false",
    "tap plate/N3", "tap plate/N5", "tap plate/N7", "tap plate/N8", "expect flag puzzlesolved5 true",
]

EDGE["edge_level4"] = [
    "# Level 4: pages past the third, the keypad before the blackboard, a resume in zoom24.",
    "tap playbtn", "tap N1", *quick(LEVEL[1]), *quick(LEVEL[2]), *quick(LEVEL[3]), "tap bck_btn1",
    "tap setbtn", "tap selectbtn", "tap N4", "expect view main4",
    "reach pages", "tap pages/mc", "tap pages/mc", "expect flag Clue6_saw true", "expect frame pages 3",
    "tap pages/mc", "expect frame pages 1", "expect flag Clue6_saw true",
    "reach box", *taps("box/N1", 5), *taps("box/N2", 4), *taps("box/N3", 2), "tap box/pt1",
    "reach self3", "drag pos1 self3/hit", "expect flag Clue7_saw true",
    "# The right code before the blackboard has been seen: nothing opens. (Plain taps here: the",
    "# way to the keypad must not pass the blackboard.)",
    "tap backbtn", "tap zoom25", "expect flag Clue7_saw1 false", "tap keypad/N5", "tap keypad/N4", "tap keypad/N2", "tap keypad/N3", "tap keypad/E",
    "expect flag puzzlesolved7 false",
    "reach zoom24", "tap zoom24", "expect flag Clue7_saw1 true",
    "tap setbtn", "tap bck_btn4", "expect view zoom24", "expect flag Clue7_saw1 true",
    "# A fifth digit empties the display; then the code and E open the safe.",
    "reach keypad", "tap keypad/N1", "tap keypad/N5", "tap keypad/N4", "tap keypad/N2", "tap keypad/N3",
    "tap keypad/E", "expect flag puzzlesolved7 false",
    "tap keypad/C", "tap keypad/N5", "tap keypad/N4", "tap keypad/N2", "tap keypad/N3", "tap keypad/E",
    "expect flag puzzlesolved7 true", "tap keypad/pt1", "expect item 15",
]

EDGE["edge_level5"] = [
    "# Level 5: the sequence before its clue, and the Key shared by the two panels.",
    "tap playbtn", "tap N1", *quick(LEVEL[1]), *quick(LEVEL[2]), *quick(LEVEL[3]), "tap bck_btn1",
    *quick(LEVEL[4]), "tap setbtn", "tap selectbtn", "tap N5", "expect view main5", *SAYS_5,
    "reach zoom32", "tap zoom32", "tap panel/N3", "tap panel/N6", "tap panel/N1", "tap panel/N5",
    "expect flag puzzlesolved9 false", "expect frame panel 1",
    "reach ashtray", "tap ashtray/pt1", "reach brush", "tap brush/pt1",
    "# The Brush outside the inner view does nothing.",
    "reach door5", "drag pos2 door5/hit", "expect flag brush_hit1 false", "expect item 16",
    "tap pos1", "drag pos2 tray/hit", "tap closeBtn1",
    "reach box", *taps("box/N1", 2), *taps("box/N2", 5), *taps("box/N3", 4), "expect noitem 17",
    "expect item 16" if False else "expect flag Clue9_saw true",
    "reach zoom32", "tap zoom32", "tap panel/N3", "tap panel/N6", "tap panel/N1", "tap panel/N5",
    "expect flag puzzlesolved9 true", "expect visible key18/pt1",
    "# The small panel on the wall shows the open lock too; its key is the same key.",
    "tap backbtn", "expect frame panel 2", "tap panel/pt1", "expect item 18",
    "tap zoom31" if False else "reach door5", "tap backbtn",
    "expect novisible panel/pt1",
]


def main():
    os.makedirs(OUT, exist_ok=True)
    for n in range(1, 6):
        with open(os.path.join(OUT, f"level{n}.txt"), "w") as f:
            f.write(level_script(n))
    for name, lines in EDGE.items():
        with open(os.path.join(OUT, f"{name}.txt"), "w") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
