#!/usr/bin/env python3
"""Writes fixture.json: a small scene of our own, furnished only with the engine's generic kinds.

Run from this folder after changing it: python3 make_fixture.py
"""
import json

ITEMS = 12  # slot clips: 12 item frames + the empty frame


def hit(name, x, y, w=80, h=80, span=None):
    c = {"name": name, "hit": True, "x": x, "y": y, "w": w, "h": h}
    if span:
        c["span"] = span
    return c


def clip(name, cls, x, y, span=None, **extra):
    c = {"name": name, "clip": cls, "x": x, "y": y}
    if span:
        c["span"] = span
    c.update(extra)
    return c


def text(name, x, y, w, h, **extra):
    c = {"name": name, "text": "", "x": x, "y": y, "w": w, "h": h, "size": 18, "color": "#ffffff"}
    c.update(extra)
    return c


clips = {}

# ---- the shared parts ---------------------------------------------------------------------
clips["FixSlot"] = {
    "frames": ITEMS + 1,
    "children": [hit("", -40, 12, 80, 80), text("badge", 6, 60, 32, 28, visible=False),
                 text("txt", 6, 60, 32, 28, align="center", bold=True)],
}
# A flight shows its halo on every frame and the item of its frame (one shown here).
clips["FixFlight"] = {"frames": ITEMS, "children": [
    {"picture": "halo.svg", "x": -48, "y": -48, "w": 96, "h": 96},
    {"picture": "token.svg", "x": -34, "y": -34, "w": 68, "h": 68, "span": [3, 3]},
    hit("", -34, -34, 68, 68)]}
clips["FixBar"] = {
    "frames": 1,
    "children": [clip("pos%d" % i, "FixSlot", 56, (i - 1) * 84 - 10) for i in range(1, 31)],
}
for n in ("FixUp", "FixDown"):
    clips[n] = {"frames": 2, "children": [hit("", 0, 0, 104, 52), text("txt", 60, 10, 40, 30)]}

# ---- furniture ----------------------------------------------------------------------------
clips["FixDigit"] = {"frames": 4, "children": [hit("", 0, 0, 60, 80)]}
clips["FixFlame"] = {"frames": 2, "children": [hit("", 0, 0, 40, 40)]}
clips["FixHint"] = {"frames": 3, "children": [hit("", 0, 0, 40, 20)]}
clips["FixTile"] = {"frames": 1, "children": [hit("", 0, 0, 90, 90)]}
for n in ("FixSpotLens", "FixSpotCoin1", "FixSpotCoin2", "FixSpotCoin3", "FixSpotGem",
          "FixSpotCup", "FixSpotBell", "FixSpotCupB"):
    clips[n] = {"frames": 1, "children": [hit("pt1", 0, 0, 60, 60)]}
clips["FixDrawer"] = {"frames": 2, "children": [hit("mc", 0, 0, 100, 60),
                                                hit("pt1", 20, 70, 60, 60, [2, 2])]}
clips["FixPage"] = {"frames": 4, "children": [hit("mc", 0, 0, 80, 80)]}
# A cover whose `mc` spans its closed and open frames, each with its own click.
clips["FixCover"] = {"frames": 3, "children": [hit("mc", 0, 0, 80, 80, [1, 2])]}
clips["FixBox"] = {"frames": 3, "children": [hit("hit", 0, 0, 120, 120, [1, 1]),
                                             clip("tx", "FixHint", 0, -40, [1, 1]),
                                             hit("pt1", 30, 30, 60, 60, [3, 3])]}
clips["FixBottle"] = {"frames": 2, "children": [hit("hit", 0, 0, 120, 120, [1, 1])]}
# A coin meter: it takes one coin and looks no different after.
clips["FixMeter"] = {"frames": 1, "children": [hit("hit", 0, 0, 80, 80)]}
clips["FixDial"] = {"frames": 3, "children": [
    clip("N1", "FixDigit", 0, 0, [1, 1], mouseChildren=False),
    clip("N2", "FixDigit", 80, 0, [1, 1], mouseChildren=False),
    hit("pt1", 20, 0, 60, 60, [3, 3])]}
clips["FixStepDial"] = {"frames": 3, "children": [
    clip("N1", "FixDigit", 0, 0, [1, 1]), clip("N2", "FixDigit", 80, 0, [1, 1]),
    hit("b1", 0, 100, 60, 60, [1, 1]), hit("b2", 80, 100, 60, 60, [1, 1])]}
clips["FixDoor"] = {"frames": 7, "children": [hit("hit", 0, 0, 160, 200, [1, 1])]}
clips["FixExit"] = {"frames": 15, "children": [hit("zoom4", 0, 0, 120, 200, [1, 1]),
                                               hit("mc", 0, 0, 120, 200, [15, 15])]}
clips["FixSeq"] = {"frames": 2, "children": [hit("N%d" % i, (i - 1) * 70, 0, 60, 60, [1, 1])
                                             for i in range(1, 5)] +
                   [hit("pt1", 0, 0, 60, 60, [2, 2])]}
keys = [hit("N%d" % d, (d % 5) * 70, 60 + (d // 5) * 70, 60, 60, [1, 1]) for d in range(10)]
keys += [hit("C", 0, 200, 60, 60, [1, 1]), hit("E", 70, 200, 60, 60, [1, 1]),
         text("txt", 0, 0, 340, 50, span=[1, 1]), hit("pt1", 0, 0, 60, 60, [2, 2])]
clips["FixKeypad"] = {"frames": 2, "children": keys}
clips["FixPlate"] = {"frames": 3, "children": [hit("hit", 0, 0, 300, 200, [1, 1])] +
                     [hit("N%d" % i, ((i - 1) % 3) * 70, ((i - 1) // 3) * 70, 60, 60, [2, 2])
                      for i in range(1, 10)] + [hit("pt1", 0, 0, 60, 60, [3, 3])]}
# Tile Nk stands at the place of its start number (start places 3, 1, 2).
clips["FixSwap"] = {"frames": 2, "children": [
    clip("N1", "FixTile", 200, 0, [1, 1]), clip("N2", "FixTile", 0, 0, [1, 1]),
    clip("N3", "FixTile", 100, 0, [1, 1])]}
clips["FixSwitch"] = {"frames": 4, "children": [hit("hit", 0, 0, 120, 120, [1, 1]),
                                                hit("mc", 0, 0, 120, 120, [3, 3]),
                                                hit("mc1", 0, 0, 120, 120, [4, 4])]}
clips["FixHolder"] = {"frames": 2, "children": [
    hit("hit", 0, 0, 200, 120, [1, 1]), text("c1", 10, 10, 60, 60, span=[1, 1], alpha=0.3),
    text("c2", 110, 10, 60, 60, span=[1, 1], alpha=0.3)]}
clips["FixCandles"] = {"frames": 2, "children": [
    hit("hit1", 0, 0, 100, 120, [1, 1]), hit("hit2", 150, 0, 100, 120, [1, 1]),
    clip("k1", "FixFlame", 30, -50, [1, 1]), clip("k2", "FixFlame", 180, -50, [1, 1])]}

# ---- the scene clip -----------------------------------------------------------------------
views = ["main1", "zoom1", "zoom2", "zoom3", "zoom4", "iner1", "zoom5", "zoom6", "zoom7",
         "zoom8", "zoom9", "zoom10", "zoom11", "main2", "iner2"]
labels = {v: i + 2 for i, v in enumerate(views)}
F = labels
kids = []


def on(view, *children):
    f = F[view]
    for c in children:
        c["span"] = [f, f]
        kids.append(c)


hotspots = ["zoom1", "zoom2", "zoom3", "zoom5", "zoom6", "zoom7", "zoom8", "zoom9", "zoom10",
            "zoom11", "main2"]
on("main1", *[hit(h, 150 + (i % 4) * 150, 100 + (i // 4) * 150, 100, 100)
              for i, h in enumerate(hotspots)],
   clip("exitdoor", "FixExit", 780, 300))
on("zoom1", clip("drawer", "FixDrawer", 200, 150), clip("lensspot", "FixSpotLens", 400, 150),
   clip("coin1", "FixSpotCoin1", 500, 150), clip("coin2", "FixSpotCoin2", 600, 150),
   clip("coin3", "FixSpotCoin3", 700, 150), clip("page", "FixPage", 700, 300),
   clip("bellspot", "FixSpotBell", 200, 300), clip("cupspot2", "FixSpotCupB", 300, 300),
   clip("cover", "FixCover", 400, 300), clip("meter", "FixMeter", 520, 300),
   hit("backbtn", 488, 456, 96, 76))
on("zoom2", clip("box", "FixBox", 200, 150), clip("bottle", "FixBottle", 500, 150),
   hit("backbtn", 488, 456, 96, 76))
on("zoom3", clip("dial", "FixDial", 200, 150), clip("stepdial", "FixStepDial", 500, 150),
   hit("backbtn", 488, 456, 96, 76))
on("zoom4", clip("door1", "FixDoor", 400, 100), hit("backbtn", 488, 456, 96, 76))
on("iner1", hit("closeBtn1", 868, 80, 80, 80))
on("zoom5", clip("seq", "FixSeq", 200, 150), hit("backbtn", 488, 456, 96, 76))
on("zoom6", clip("keypad", "FixKeypad", 200, 100), hit("backbtn", 488, 456, 96, 76))
on("zoom7", clip("plate", "FixPlate", 200, 100), clip("gemspot", "FixSpotGem", 700, 100),
   hit("backbtn", 488, 456, 96, 76))
on("zoom8", clip("swap", "FixSwap", 200, 150), hit("backbtn", 488, 456, 96, 76))
on("zoom9", clip("self1", "FixSwitch", 200, 150), clip("cupspot", "FixSpotCup", 700, 150),
   hit("backbtn", 488, 456, 96, 76))
on("zoom10", clip("bat", "FixHolder", 200, 150), hit("backbtn", 488, 456, 96, 76))
on("zoom11", clip("candle", "FixCandles", 200, 200), hit("backbtn", 488, 456, 96, 76))
# The bottle of zoom2 seen across the room: the Lens reads it only close up.
on("main2", hit("main1", 300, 200, 100, 100), clip("bottle", "FixBottle", 600, 150))
on("iner2", hit("closeBtn1", 868, 80, 80, 80))

kids += [
    clip("inventory_mc", "FixBar", 0, 64),
    clip("upbtn", "FixUp", 4, 4),
    clip("downbtn", "FixDown", 4, 484),
    text("name_bg", 116, 0, 228, 44, visible=False, mouse=False),
    text("name_txt", 128, 0, 208, 44, visible=False, mouse=False),
]
clips["FixScene"] = {"frames": len(views) + 1, "labels": labels, "children": kids}

with open("fixture.json", "w") as f:
    f.write("// Written by make_fixture.py: a small scene furnished with the engine's kinds.\n")
    json.dump({"clips": clips}, f, indent=1)
    f.write("\n")

# ---- a minimal shell for runner playthroughs -----------------------------------------------
# "game" holds the scene clip; `setbtn` leaves for "options", whose `bck_btn4` resumes the
# level; the exit door's level-up shows "levelup".
root = {
    "FixtureRoot": {
        "frames": 3,
        "labels": {"game": 1, "options": 2, "levelup": 3},
        "children": [
            clip("gameMc", "FixScene", 0, 0, [1, 1]),
            hit("setbtn", 820, 4, 64, 64, [1, 1]),
            hit("bck_btn4", 400, 230, 160, 80, [2, 2]),
            text("done_txt", 300, 240, 360, 60, span=[3, 3]),
        ],
    }
}
with open("root.json", "w") as f:
    f.write("// Written by make_fixture.py: the fixture shell around the fixture scene.\n")
    json.dump({"clips": root}, f, indent=1)
    f.write("\n")
