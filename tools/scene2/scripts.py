#!/usr/bin/env python3
"""Writes the scripted playthroughs of scene 2 (tests/scripts/scene2/*.txt).

Level N can only be chosen once levels 1..N-1 are done, so the script for level N first plays
those quickly (no checks; levels 1 to 5 as scene 1's own scripts play them), then chooses level
N on the level page and checks it step by step up to the next level's room.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "tests", "scripts", "scene2"))

def _scene1_scripts():
    """Scene 1's level lines (read only), loaded under a name of its own."""
    import importlib.util
    found = importlib.util.spec_from_file_location("scene1_scripts", os.path.join(HERE, "..", "scene1", "scripts.py"))
    mod = importlib.util.module_from_spec(found)
    found.loader.exec_module(mod)
    return mod


scene1_scripts = _scene1_scripts()


def taps(path, n):
    return [f"tap {path}"] * n


def quick(lines):
    return [ln for ln in lines if not ln.startswith("?") and not ln.startswith("#")]


def checked(lines):
    return [ln[2:] if ln.startswith("? ") else ln for ln in lines]


LEVEL = dict(scene1_scripts.LEVEL)
RATING_BEFORE = {4, 8}  # the rating page comes before these levels; its back button enters them

LEVEL[6] = [
    "? expect hint The cabinet: its door opens.",
    "# The cabinet: its door opens and the scene returns to the room, where it stands open.",
    "reach cabdoor", "? expect view zoom1",
    "tap cabdoor/mc", "? expect flag open1 true", "? expect view main1", "? expect frame cabinet 5",
    "? expect hint The shelf inside the open cabinet.",
    "tap contents/pt1", "? expect item 1", "? expect flag clue_taken1 true", "? expect sound itemcollect",
    "? expect hint The Clue Paper in your bar: it is folded.",
    "# The Clue Paper, unfolded: star 3 1 1 2.",
    "tap pos1", "? expect view iner1",
    "? expect hint The Clue Paper in your bar: it is folded.",
    "tap paper/mc", "? expect flag open8 true", "? expect flag Clue1_saw true",
    "tap closeBtn1", "? expect view main1", "? expect item 1",
    "? expect hint The lock box with the star on the shelf.",
    "# The star box: the first dial twice, the last once.",
    "reach lock", "? expect view zoom2", *taps("lock/N1", 2), "tap lock/N4",
    "? expect flag puzzlesolved1 true", "? expect noitem 1", "? expect frame lock 3",
    "# The room shows the box open, the Scissor in it until it is taken.",
    "? tap backbtn", "? expect frame s2RoomBox6 2", "? expect frame s2RoomBox6/s2LieScissor6 1", "? tap zoom2",
    "tap lock/pt1", "? expect item 2", "? expect flag scissor_taken1 true", "? expect frame lock 4",
    "? expect hint The planet model: a cord holds it shut.",
    "# The Scissor cuts the planet's cord.",
    "reach planet", "drag pos1 planet/hit", "? expect flag scissor_hit1 true", "? expect sound fit",
    "? expect noitem 2", "? expect frame planet 3",
    "? expect hint The planet model: a cord holds it shut.",
    "tap planet/pt1", "? expect item 3", "? expect flag key_taken1 true",
    "? expect hint The door.",
    "? tap backbtn", "? expect frame s2RoomBox6/s2LieScissor6 2", "? expect frame s2RoomPlanet6/s2LieKey6 2",
    "# The door.",
    "reach door1", "drag pos1 door1/hit", "? expect flag key_hit1 true", "? expect frame door1 10",
    "? expect noitem 3",
    "? expect hint",
    "tap door1/mc",
]

LEVEL[7] = [
    "? expect hint The cupboard.",
    "# The cupboard holds the Button.",
    "reach cupboard", "tap cupboard/mc", "? expect flag open2 true",
    "tap cupboard/pt1", "? expect item 4", "? expect flag button_taken1 true", "? expect frame cupboard 3",
    "? expect hint The lamp: its base has an empty place.",
    "# The Button fits the lamp; its switch lights it.",
    "reach lamp", "drag pos1 lamp/hit", "? expect flag button_hit1 true", "? expect frame lamp 2",
    "? expect noitem 4",
    "? expect hint The lamp: its base has an empty place.",
    "tap lamp/mc", "? expect flag open3 true", "? expect flag Clue2_saw true", "? expect frame lamp 3",
    "? expect hint The poster.",
    "# The poster.",
    "tap backbtn", "# The room shows the cupboard open and empty, the lamp lit.",
    "? expect frame s2RoomCupboard7 2", "? expect frame s2RoomCupboard7/s2LieButton7 2",
    "? expect frame s2RoomLamp7/s2RoomLampLit7 2", "tap zoom6", "? expect view zoom6", "? expect flag Clue2_saw1 true",
    "? expect hint The box with the diamond on the dresser.",
    "# The diamond box: 6 3 8.",
    "reach lock", *taps("lock/N1", 5), *taps("lock/N2", 2), *taps("lock/N3", 7),
    "? expect flag puzzlesolved2 true", "? expect frame lock 3",
    "tap lock/pt1", "? expect item 5",
    "? expect hint The Clue Paper in your bar.",
    "tap pos1", "? expect view iner2", "? expect flag Clue3_saw true", "tap closeBtn1",
    "? expect hint The safe with the hexagon.",
    "# The hexagon safe: 6 3 2 2.",
    "reach safe", *taps("safe/N1", 5), *taps("safe/N2", 2), "tap safe/N3", "tap safe/N4",
    "? expect flag puzzlesolved3 true", "? expect noitem 5",
    "tap safe/pt1", "? expect item 6",
    "? expect hint The door.",
    "reach door2", "drag pos1 door2/hit", "? expect flag key_hit2 true", "? expect frame door2 10",
    "? expect hint",
    "tap door2/mc",
]

LEVEL[8] = [
    "? expect hint The lower door of the tall cabinet.",
    "# The cabinet's lower door; the open cabinet shows circle 3 7 8 2.",
    "reach lowerdoor", "tap lowerdoor/mc", "? expect flag open5 true", "? expect view main3",
    "? expect frame cabinet 5", "? expect flag Clue4_saw true",
    "? expect hint The safe with the circle on the floor.",
    "reach safe", *taps("safe/N1", 2), *taps("safe/N2", 6), *taps("safe/N3", 7), "tap safe/N4",
    "? expect flag puzzlesolved4 true", "tap safe/pt1", "? expect item 8",
    "? expect hint The desk: its drawer has a square keyhole.",
    "# The desk drawer gives the Mouse, the Mouse fetches Card 1 from the hole.",
    "reach draw1", "drag pos1 draw1/hit", "? expect flag key_hit3 true", "tap draw1/pt1", "? expect item 9",
    "? expect hint The mouse hole in the skirting.",
    "reach hole", "drag pos1 hole/hit", "? expect flag mouse_hit1 true", "? expect frame hole 4",
    "tap hole/pt1", "? expect item 10", "? expect flag card_taken1 true",
    "? expect hint The poster, and the box with the diamond on the wall.",
    "# The diamond box (its numbers are on the poster, no clue needed): 1 5 9 4.",
    "reach cardlock", *taps("cardlock/N2", 4), *taps("cardlock/N3", 8), *taps("cardlock/N4", 3),
    "? expect flag open4 true", "tap cardlock/pt1", "? expect item 7", "? expect frame cardlock 4",
    "? expect hint The shelf: the lid of the grey box.",
    "# The Walkman's box, the cassette, and the square lock: 2 3 4 1.",
    "reach cover", "tap cover/mc", "? expect flag open6 true", "tap cover/pt1", "? expect item 11",
    "? expect hint The Walkman in your bar.",
    "tap pos3", "? expect view iner3", "? expect flag Clue12_saw true", "tap closeBtn1",
    "? expect hint The lock with the square on the shelf.",
    "reach cardlock3", "tap cardlock3/N1", *taps("cardlock3/N2", 2), *taps("cardlock3/N3", 3),
    "? expect flag puzzlesolved12 true", "? expect noitem 11", "tap cardlock3/pt1", "? expect item 12",
    "? expect hint The card holder on the wall.",
    "# The card holder: cards 1 2 3 in their places, then the cover.",
    "reach holder", "tap holder/N1", "tap holder/N2", "tap holder/N2", "tap holder/N3",
    "? expect flag puzzlesolved5 true", "? expect frame holder 2",
    "? expect hint The card holder on the wall.",
    "tap holder/mc", "? expect flag open9 true", "? expect flag Clue13_saw true", "? expect frame holder 3",
    "? expect hint The keypad beside the door.",
    "? tap backbtn", "? expect frame s2RoomHolder8/s2RoomCover8 2", "? expect frame s2RoomDrawer8 2",
    "# The door keypad: 1 7 2 9 3 and E; back in the room the door opens.",
    "# Its room button leads back to the room.",
    "? reach keypad", "? tap main3", "? expect view main3",
    "reach keypad", *[f"tap keypad/N{d}" for d in (1, 7, 2, 9, 3)], "tap keypad/E",
    "? expect flag puzzlesolved13 true", "? expect noitem 7", "? expect noitem 10", "? expect noitem 12",
    "? expect view main3", "? expect flag open13 true", "? expect frame door 10",
    "? expect hint",
    "tap door/mc",
]

LEVEL[9] = [
    "? expect hint The shelf.",
    "# The Toy and the Magnet on the shelf.",
    "reach toy", "tap toy/pt1", "? expect item 13", "tap magnet/pt1", "? expect item 16",
    "? expect hint The larger toy box: it has an empty place.",
    "# The toy box: the Toy in its place, then the tiles moon star sun triangle.",
    "reach toys", "drag pos1 toys/hit", "? expect flag toy_hit1 true", "? expect frame toys 2",
    "? expect hint The picture tiles of the toy box, and the order on its lid.",
    "? tap backbtn", "? expect frame s2RoomToys9 2", "? expect frame s2RoomToys9/s2RoomToys9open 1", "? tap zoom19",
    "tap toys/N1", "tap toys/N2", "tap toys/N2", "tap toys/N3",
    "? expect flag open7 true", "? expect view zoom20",
    "? expect hint The compartment of the open toy box.",
    "tap comp/pt1", "? expect item 14", "tap comp/pt2", "? expect item 15",
    "? expect hint The light hanging from the ceiling.",
    "# The Bulb lights the light: circle circle circle triangle triangle circle triangle.",
    "reach light", "drag pos2 light/hit", "? expect flag bulb_hit1 true", "? expect flag Clue6_saw true",
    "? expect hint The lock with the two buttons.",
    "? expect frame light 5",
    "reach seqlock", *taps("seqlock/N1", 3), *taps("seqlock/N2", 2), "tap seqlock/N1", "tap seqlock/N2",
    "? expect flag puzzlesolved6 true", "tap seqlock/pt1", "? expect item 27",
    "? expect hint The Blade in your bar.",
    "# The Blade takes the Magnet in its inner view.",
    "tap pos2", "? expect view iner5", "drag pos1 blade/hit", "? expect flag magnet_hit1 true",
    "? expect hint The Blade in your bar.",
    "# The Blade with Magnet is the picture itself: tapped, it flies to the bar and leaves the view.",
    "? expect visible blade/pt1",
    "tap blade/pt1", "? expect item 25", "? expect novisible blade/pt1", "tap closeBtn1", "? expect noitem 15",
    "? expect hint The mechanism on the wall.",
    "reach self", "drag pos2 self/hit", "? expect flag blade_hit1 true", "? expect frame self 20",
    "tap self/pt1", "? expect item 17",
    "? expect hint The red box.",
    "reach box", "drag pos2 box/hit", "? expect flag key_hit4 true", "tap box/pt1", "? expect item 18",
    "? expect hint The panel on the door.",
    "# Both Wood Pieces into the door panel; back in the room the door opens.",
    "reach wood", "drag pos1 wood/hit", "? expect flag piece_hit2 true", "? expect visible wood/p2",
    "? expect hint The panel on the door.",
    "drag pos1 wood/hit", "? expect flag piece_hit1 true", "? expect view main4",
    "? expect flag open12 true", "? expect frame door 10",
    "? expect hint",
    "tap door/mc",
]

LEVEL[10] = [
    "? expect hint The shelf: a Match Box.",
    "# The Match Box, opened in its inner view, gives the Fire Stick.",
    "reach matchbox", "tap matchbox/pt1", "? expect item 22",
    "? expect hint The shelf: a Match Box.",
    "tap pos1", "? expect view iner7", "tap mbox/mc", "? expect flag open10 true", "? expect frame mbox 20",
    "tap mbox/pt1", "? expect item 26", "tap closeBtn1", "? expect noitem 22",
    "? expect hint The three candles.",
    "# The three candles, the Fire Stick selected anew for each.",
    "reach candle", "drag pos1 candle/hit1", "? expect flag fire_hit1 true", "? expect frame candle/c1 2",
    "? expect hint The three candles.",
    "? expect item 26",
    "? tap backbtn", "? expect frame s2RoomCandle10_1 2", "? expect frame s2RoomCandle10_2 1", "? tap zoom34",
    "drag pos1 candle/hit2", "drag pos1 candle/hit3", "? expect flag fire_hit true",
    "? expect flag Clue11_saw true", "? expect frame candle 2", "? expect noitem 26",
    "? expect hint The box with the sun on the shelf.",
    "# The sun box: 4 7 8.",
    "reach sunbox", *taps("sunbox/N1", 3), *taps("sunbox/N2", 6), *taps("sunbox/N3", 7),
    "? expect flag puzzlesolved11 true", "tap sunbox/pt1", "? expect item 23", "? expect frame sunbox 4",
    "? expect hint The picture of the knight, and the chess table.",
    "# The picture, then the chess table's drawer: 4 6 2.",
    "tap backbtn", "tap zoom26", "? expect flag Clue8_saw true",
    "reach chesslock", *taps("chesslock/N1", 3), *taps("chesslock/N2", 5), "tap chesslock/N3",
    "? expect flag puzzlesolved8 true", "tap chesslock/pt1", "? expect item 19",
    "? expect hint The Chess Board in your bar, and the clock.",
    "# The Chess Board and the clock together: 4 4 3 3.",
    "tap pos2", "? expect view iner6", "? expect flag Clue9_saw1 true", "tap closeBtn1",
    "# (reach has passed the clock on its way to the candles, so its half is seen.)",
    "? expect hint The safe with the hexagon.",
    "tap backbtn", "tap zoom29", "? expect flag Clue9_saw true",
    "? expect hint The safe with the hexagon.",
    "reach safe", *taps("safe/N1", 3), *taps("safe/N2", 3), *taps("safe/N3", 2), *taps("safe/N4", 2),
    "? expect flag puzzlesolved9 true", "? expect noitem 19", "tap safe/pt1", "? expect item 20",
    "? expect hint The calendar, and the cupboard.",
    "# The calendar, then the keypad in the cupboard: 3 7 5 3.",
    "tap backbtn", "tap zoom31", "? expect flag Clue10_saw true", "tap backbtn",
    "tap cupboard/mc", "? expect flag open11 true", "tap cupboard/zoom32", "? expect view zoom32",
    *[f"tap keypad/N{d}" for d in (3, 7, 5, 3)], "tap keypad/E", "? expect flag puzzlesolved10 true",
    "tap keypad/pt1", "? expect item 21", "? tap main5", "? expect view main5",
    "? expect hint The plate.",
    "? expect frame s2RoomSun10/s2LieSun10 2",
    "# The three Symbols on the plate; the Key behind it.",
    "reach plate", "drag pos1 plate/hit", "? expect flag symbol_hit2 true",
    "drag pos1 plate/hit", "? expect flag symbol_hit1 true",
    "drag pos1 plate/hit", "? expect flag symbol_hit3 true", "? expect flag symbol_hit true",
    "? expect frame plate 3", "? tap backbtn", "? expect frame s2RoomPlate10/s2LieKey10 1", "? tap zoom36",
    "tap plate/pt1", "? expect item 24",
    "? expect hint The door.",
    "reach door3", "drag pos1 door3/hit", "? expect flag key_hit5 true", "? expect frame door3 10",
    "? expect hint",
    "tap door3/mc",
]

def prefix(n):
    """Levels 1..n-1 played quickly, then the level page."""
    out = ["tap playbtn", "tap N1"]
    for m in range(1, n):
        out += quick(LEVEL[m])
        if m + 1 in RATING_BEFORE:
            out += ["tap bck_btn1"]
    out += ["tap setbtn", "tap selectbtn"]
    return out


def level_script(n):
    out = [f"# Level {n}, chosen on the level page, played to the next level's room.",
           f"# Levels 1 to {n - 1} first, quickly, so that level {n} is open."]
    out += prefix(n)
    out += [f"expect frame N{n} 2", f"tap N{n}", "expect screen game2", f"expect view main{n - 5}",
            "expect noitem 1"]
    out += checked(LEVEL[n])
    out += [f"expect store level levVar {n + 1}"]
    if n == 7:
        out += ["# The rating page comes before level 8; its back button enters the level.",
                "tap bck_btn1", "expect screen game2", "expect view main3"]
    elif n == 10:
        out += ["# Level 11 is the first room of scene 3.", "expect screen game3"]
    else:
        out += ["expect screen game2", f"expect view main{n - 4}"]
    if n == 9:
        out += ["# Level 9 chosen again in the same run: nothing of the last visit is left.",
                "tap setbtn", "tap selectbtn", "tap N9", "expect view main4", "expect flag piece_hit1 false",
                "expect flag piece_hit2 false", "expect flag open12 false", "expect noitem 18",
                "expect frame door 1", "expect visible toy/pt1"]
    return "\n".join(out) + "\n"


EDGE = {}

def upto(lines, marker):
    """The lines of a level up to (not including) the first line that starts with marker."""
    for i, ln in enumerate(lines):
        if ln.startswith(marker):
            return lines[:i]
    raise ValueError(marker)


def options_and_back():
    return ["tap setbtn", "tap bck_btn4"]


EDGE["edge_level6"] = [
    "# Level 6: the dials before the clue, a resume from a close-up, the cabinet that stays open,",
    "# and the wrong item on the door.",
    *prefix(6), "tap N6", "expect view main1",
    "reach lock", *taps("lock/N1", 2), "tap lock/N4",
    "expect flag puzzlesolved1 false", "expect frame lock 1",
    "# A dial past its target stays there; leaving the view sets every dial back to 1.",
    "tap lock/N2", "expect frame lock/N2 2", *options_and_back(), "expect view main1",
    "reach lock", "expect frame lock/N2 1", "expect frame lock/N1 1",
    "reach cabdoor", "tap cabdoor/mc", "expect view main1", "expect flag open1 true",
    "tap cabinet/zoom1", "expect view main1", "expect frame cabinet 5",
    "tap contents/pt1", "tap pos1", "tap paper/mc", "tap closeBtn1",
    "reach lock", *taps("lock/N1", 2), "tap lock/N4", "expect flag puzzlesolved1 true", "tap lock/pt1",
    "# The Scissor does nothing on the door; the resumed lock shows itself open and empty.",
    "reach door1", "drag pos1 door1/hit", "expect flag key_hit1 false", "expect item 2", "expect frame door1 1",
    *options_and_back(), "reach lock", "expect frame lock 4", "expect novisible lock/pt1",
]

EDGE["edge_level7"] = [
    "# Level 7: the lamp's switch only once the Button is in, a lock before both its clues, and",
    "# the Button anywhere but on the lamp.",
    *prefix(7), "tap N7", "expect view main2",
    "reach cupboard", "tap cupboard/mc", "tap cupboard/pt1",
    "reach lamp", "expect frame lamp 1", "tap lamp/hit", "expect flag open3 false",
    "tap backbtn", "drag pos1 door2/hit", "expect flag button_hit1 false", "expect item 4",
    "# Both halves of the clue are needed: the poster alone leaves the box shut.",
    "tap zoom6", "expect flag Clue2_saw1 true",
    "reach lock", *taps("lock/N1", 5), *taps("lock/N2", 2), *taps("lock/N3", 7), "expect flag puzzlesolved2 false",
    "# The Button is still selected after the drop that did nothing: a tap puts it back first.",
    "reach lamp", "tap pos1", "drag pos1 lamp/hit", "tap lamp/mc", "expect flag Clue2_saw true",
    "# Switched off again, the lamp goes dark but the clue stays seen.",
    "tap lamp/mc", "expect flag open3 false", "expect frame lamp 2", "expect flag Clue2_saw true",
    "reach lock", *taps("lock/N1", 5), *taps("lock/N2", 2), *taps("lock/N3", 7), "expect flag puzzlesolved2 true",
]

EDGE["edge_level8"] = [
    "# Level 8: a resume from a close-up, the card lock without a clue, the card holder with cards",
    "# missing, the keypad before its clue and past its length, the door cut short.",
    *prefix(8), "tap N8", "expect view main3",
    *quick(upto(LEVEL[8], "reach draw1")),
    "reach draw1", *options_and_back(), "expect view main3", "expect item 8", "expect flag puzzlesolved4 true",
    "# The card lock opens on its numbers alone; a tap on N1 puts it out of reach until shown again.",
    "reach cardlock", "tap cardlock/N1", *taps("cardlock/N2", 4), *taps("cardlock/N3", 8), *taps("cardlock/N4", 3),
    "expect flag open4 false", "tap backbtn",
    "reach cardlock", *taps("cardlock/N2", 4), *taps("cardlock/N3", 8), *taps("cardlock/N4", 3),
    "expect flag open4 true", "tap cardlock/pt1", "expect item 7",
    "# With one card held the holder takes no taps.",
    "reach holder", "tap holder/N2", "expect novisible holder/N1", "expect flag puzzlesolved5 false", "expect frame holder 1",
    "# The keypad before the cover has been opened: the code and E do nothing.",
    "reach keypad", *[f"tap keypad/N{d}" for d in (1, 7, 2, 9, 3)], "tap keypad/E",
    "expect flag puzzlesolved13 false", "expect view zoom18",
    "reach draw1", "drag pos1 draw1/hit", "tap draw1/pt1", "reach hole", "drag pos2 hole/hit", "tap hole/pt1",
    *quick(upto(LEVEL[8][LEVEL[8].index("reach cover"):], "reach keypad")),
    "# A sixth digit empties the display: the code typed after it still opens the door.",
    "reach keypad", *[f"tap keypad/N{d}" for d in (1, 7, 2, 9, 3)], "tap keypad/N1",
    *[f"tap keypad/N{d}" for d in (1, 7, 2, 9, 3)], "tap! keypad/E", "wait 400",
    "expect flag puzzlesolved13 true", "expect view main3",
    "# The opening cut short by the options page plays again on return.",
    "wait 60", "expect flag open13 false", "tap! setbtn", "tap bck_btn4", "expect view main3", "expect flag open13 true", "expect frame door 10",
    "tap door/zoom18", "expect view main3", "expect frame door 10",
]

EDGE["edge_level9"] = [
    "# Level 9: the tiles, the sequence lock's resets, one Wood Piece placed, and the Blade left",
    "# in its inner view for the options page.",
    *prefix(9), "tap N9", "expect view main4",
    "tap toy/pt1", "tap magnet/pt1", "reach toys", "drag pos1 toys/hit",
    "# Tiles 1 and 3 are no neighbours: nothing changes, and nothing stays selected.",
    "tap toys/N1", "tap toys/N3", "expect frame toys/N1 1", "expect frame toys/N3 3",
    "tap toys/N2", "tap toys/N3", "expect frame toys/N2 3", "expect frame toys/N3 2",
    "tap backbtn", "reach toys", "expect frame toys/N2 2",
    "tap toys/N1", "tap toys/N2", "tap toys/N2", "tap toys/N3", "expect view zoom20",
    "tap comp/pt1", "tap comp/pt2", "tap backbtn", "tap zoom19", "expect view zoom20",
    "# The whole sequence before the light is lit does nothing.",
    "reach seqlock", *taps("seqlock/N1", 3), *taps("seqlock/N2", 2), "tap seqlock/N1", "tap seqlock/N2",
    "expect flag puzzlesolved6 false",
    "reach light", "drag pos2 light/hit", "expect flag Clue6_saw true",
    "# 1 1 1 1 2 2 1 2: the fourth press resets the count and is not counted again.",
    "reach seqlock", *taps("seqlock/N1", 4), *taps("seqlock/N2", 2), "tap seqlock/N1", "tap seqlock/N2",
    "expect flag puzzlesolved6 false",
    *taps("seqlock/N1", 3), *taps("seqlock/N2", 2), "tap seqlock/N1", "tap seqlock/N2",
    "expect flag puzzlesolved6 true", "tap seqlock/pt1",
    "# Anything but the Magnet on the blade does nothing; the Blade with Magnet taken and the",
    "# level left before the view is closed: the Blade is gone on return.",
    "tap pos2", "expect view iner5", "drag pos3 blade/hit", "expect flag magnet_hit1 false", "expect item 27",
    "drag pos1 blade/hit", "tap blade/pt1", "expect item 25",
    *options_and_back(), "expect view main4", "expect noitem 15", "expect item 25",
    "reach self", "drag pos2 self/hit", "tap self/pt1", "reach box", "drag pos2 box/hit", "tap box/pt1",
    "# One piece placed: the panel and the door show that one only.",
    "reach wood", "drag pos1 wood/hit", "expect flag piece_hit2 true", "expect visible wood/p2",
    "expect novisible wood/p1", "tap backbtn", "expect visible door/p2", "expect novisible door/p1",
    "expect frame door 1",
]

EDGE["edge_level10"] = [
    "# Level 10: the Fire Stick twice on one candle, two candles lit over a resume, the keypad and",
    "# its second view, a Symbol outside the plate's view, the four-dial lock without the board.",
    *prefix(10), "tap N10", "expect view main5",
    "reach matchbox", "tap matchbox/pt1", "tap pos1", "tap mbox/mc", "tap mbox/pt1", "tap closeBtn1",
    "# (Plain taps from here to the keypad: the way must not pass the calendar.)",
    "tap zoom34", "drag pos1 candle/hit1", "drag pos1 candle/hit1", "expect flag fire_hit2 false",
    "expect item 26", "tap pos1", "drag pos1 candle/hit2", "expect flag fire_hit2 true",
    *options_and_back(), "tap zoom34", "expect frame candle/c1 2", "expect frame candle/c2 2",
    "expect frame candle/c3 1", "expect flag fire_hit false",
    "drag pos1 candle/hit3", "expect flag Clue11_saw true", "expect noitem 26",
    "# The keypad before the calendar: nothing; a fifth digit empties the display.",
    "tap backbtn", "tap cupboard/mc", "tap cupboard/zoom32", "expect flag Clue10_saw false",
    *[f"tap keypad/N{d}" for d in (3, 7, 5, 3)], "tap keypad/E", "expect flag puzzlesolved10 false",
    "tap backbtn", "tap zoom31", "tap backbtn", "tap cupboard/zoom32",
    "tap keypad/N3", *[f"tap keypad/N{d}" for d in (3, 7, 5, 3)], "tap keypad/E", "expect flag puzzlesolved10 false",
    *[f"tap keypad/N{d}" for d in (3, 7, 5, 3)], "tap keypad/E", "expect flag puzzlesolved10 true",
    "# The second view shows the keypad open; the Symbol taken there is gone from the first.",
    "tap backbtn", "tap cupboard/zoom39", "expect frame keypad2 2", "tap keypad2/pt1", "expect item 21",
    "tap backbtn", "tap cupboard/zoom32", "expect frame keypad 2", "expect novisible keypad/pt1",
    "# A Symbol dropped on the plate anywhere else does nothing.",
    "tap backbtn", "drag pos1 door3/hit", "expect flag symbol_hit3 false", "expect item 21",
    "# The four-dial lock stays shut until both the clock and the Chess Board have been seen.",
    "tap zoom26", "reach chesslock", *taps("chesslock/N1", 3), *taps("chesslock/N2", 5), "tap chesslock/N3",
    "tap chesslock/pt1", "tap backbtn", "tap zoom29",
    "reach safe", *taps("safe/N1", 3), *taps("safe/N2", 3), *taps("safe/N3", 2), *taps("safe/N4", 2),
    "expect flag puzzlesolved9 false", "expect item 19",
    "tap pos2", "expect view iner6", "tap closeBtn1",
    "reach safe", *taps("safe/N1", 3), *taps("safe/N2", 3), *taps("safe/N3", 2), *taps("safe/N4", 2),
    "expect flag puzzlesolved9 true", "expect noitem 19",
]


def main():
    os.makedirs(OUT, exist_ok=True)
    for n in range(6, 11):
        with open(os.path.join(OUT, f"level{n}.txt"), "w") as f:
            f.write(level_script(n))
    for name, lines in EDGE.items():
        with open(os.path.join(OUT, f"{name}.txt"), "w") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
