#!/usr/bin/env python3
"""Generates the shell's pictures (assets/shell/**.svg), its clip library (assets/shell/shell.json)
and the offline walkthrough pages (assets/walkthrough/, from assets/hints/ by walkthrough.py).

Run from anywhere: python3 tools/shell_art/build.py
The output is committed; run this again after changing a drawing or a layout.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import pictures  # noqa: E402
import walkthrough  # noqa: E402
from svg import CREAM, GOLD, GREY_LIGHT, INK, ORANGE_DK, SAND, TEAL_DK  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "shell"))
P = "shell/"

SCREENS = ["intro", "start", "levelpage", "optionpage", "instpage", "helppage", "menupage",
           "ratepage", "levelup", "endpage", "game1", "game2", "game3", "game4"]
F = {label: i + 1 for i, label in enumerate(SCREENS)}
SCENE_CLASS = {1: "gameMc_34", 2: "gameMc1_285", 3: "gameMc2_526", 4: "gameMc3_774"}
SCENE_INSTANCE = {1: "gameMc", 2: "gameMc1", 3: "gameMc2", 4: "gameMc3"}


def pic(name, file, x, y, w, h, **kw):
    d = {"name": name, "picture": P + file, "x": x, "y": y, "w": w, "h": h}
    d.update(kw)
    return d


def txt(name, text, x, y, w, h, size, color=INK, align="center", bold=True, **kw):
    d = {"name": name, "text": text, "x": x, "y": y, "w": w, "h": h, "size": size,
         "color": color, "align": align, "bold": bold}
    d.update(kw)
    return d


def clip(name, cls, x, y, **kw):
    d = {"name": name, "clip": cls, "x": x, "y": y}
    d.update(kw)
    return d


def button(name, cls, x, y, **kw):
    """A control: the clip is the pointer target, not the picture or the label in it."""
    return clip(name, cls, x, y, hand=True, mouseChildren=False, **kw)


def label_y(h, size):
    """Top of a one-line text box whose capitals sit in the middle of a box h high."""
    return round(h / 2 - 2 - 0.565 * size - 3, 1)


CLIPS = {}


def pill_class(cls, label, style, w, h, icon=None, size=28):
    """A pill button; a list of labels gives it one frame per label."""
    labels = label if isinstance(label, list) else [label]
    face_h = h - 6
    children = [pic("face", f"pill_{style}_{w}x{h}.svg", 0, 0, w, h)]
    tx, tw = 10, w - 20
    if icon:
        if style == "gold":
            icon = icon.replace(".svg", "_ink.svg")
        children.append(pic("icon", icon, 22, round(face_h / 2 - 20), 40, 40))
        tx, tw = 66, w - 80
    colour = INK if style == "gold" else CREAM
    # DejaVu Sans Bold runs up to about 0.7 em a character: shrink a long label to one line.
    size = min([size] + [int((tw - 4) / (0.7 * len(t))) for t in labels])
    for i, t in enumerate(labels):
        span = {"span": [i + 1, i + 1]} if len(labels) > 1 else {}
        children.append(txt("label", t, tx, label_y(h, size), tw, size * 1.3, size, colour,
                            **span))
    CLIPS[cls] = {"frames": len(labels), "children": children}


def round_class(cls, glyph):
    CLIPS[cls] = {"frames": 1, "children": [pic("face", f"round_{glyph}.svg", 0, 0, 64, 64)]}


def define_widgets():
    pill_class("BtnPlay", "Play", "orange", 280, 88, "icon_play.svg", 36)
    pill_class("BtnOptions", "Options", "teal", 240, 70, None, 28)
    pill_class("BtnChooseRoom", "Choose a room", "gold", 320, 70, "icon_list.svg", 26)
    pill_class("BtnHowToPlay", "How to play", "teal", 320, 70, "icon_book.svg", 26)
    pill_class("BtnRate", "Rate this game", "orange", 320, 70, "icon_star.svg", 26)
    pill_class("BtnWatch", "Watch walkthrough", "orange", 340, 70, "icon_play.svg", 26)
    # The hint button: frame 1 asks where to look, frame 2 what to do there.
    pill_class("BtnHintStep", ["Hint", "What to do?"], "teal", 260, 70, "icon_book.svg", 26)
    pill_class("BtnNextRoom", "Next room", "teal", 260, 70, "icon_next.svg", 28)
    pill_class("BtnPlayAgain", "Play again", "teal", 260, 70, "icon_again.svg", 28)
    pill_class("BtnMoreGames", "More games", "gold", 260, 70, "icon_grid.svg", 26)
    pill_class("BtnRateEnd", "Rate us", "orange", 260, 70, "icon_star.svg", 28)
    pill_class("BtnShowSpots", "Show what I can tap", "teal", 360, 54, "icon_book.svg", 22)
    for cls, glyph in (("BtnBack", "back"), ("BtnClose", "close"), ("BtnFwd", "fwd"),
                       ("BtnBwd", "bwd"), ("BtnGear", "gear"), ("BtnHint", "hint"),
                       ("BtnMenu", "menu")):
        round_class(cls, glyph)

    # Level buttons: frame 1 locked (dim, padlock), frame 2 open (bright, big number).
    CLIPS["LevelButton"] = {"frames": 2, "labels": {"locked": 1, "open": 2}, "children": [
        pic("locked", "level_locked.svg", 0, 0, 100, 84, span=[1, 1]),
        txt("numLocked", "", 6, 52, 30, 22, 17, GREY_LIGHT, "left", span=[1, 1]),
        pic("open", "level_open.svg", 0, 0, 100, 84, span=[2, 2]),
        txt("num", "", 4, label_y(84, 40) + 2, 92, 52, 40, INK, span=[2, 2]),
        # a tick on a room already finished; the level page shows it below levVar. It hangs
        # over the top-left corner, clear of a two-digit number.
        pic("done", "level_done.svg", -9, -9, 28, 28, span=[2, 2], visible=False),
    ]}

    # The level badge: one frame per level.
    badge = [pic("face", "badge.svg", 0, 0, 150, 46)]
    for level in range(1, 21):
        badge.append(txt("caption", f"Level {level}", 4, label_y(46, 24), 142, 32, 24, INK,
                         span=[level, level]))
    CLIPS["LevelBadge"] = {"frames": 20, "children": badge}

    # The two switches of the options page: frame 1 on, frame 2 off.
    for cls, what in (("MusicSwitch", "music"), ("SoundSwitch", "sound")):
        CLIPS[cls] = {"frames": 2, "labels": {"on": 1, "off": 2}, "children": [
            pic("faceOn", "switch_on.svg", 0, 0, 190, 66, span=[1, 1]),
            pic("iconOn", f"icon_{what}.svg", 18, 10, 40, 40, span=[1, 1]),
            txt("state", "ON", 62, label_y(66, 28), 74, 38, 28, CREAM, "left", span=[1, 1]),
            pic("faceOff", "switch_off.svg", 0, 0, 190, 66, span=[2, 2]),
            pic("iconOff", f"icon_{what}_off.svg", 18, 10, 40, 40, span=[2, 2]),
            txt("state", "OFF", 62, label_y(66, 28), 74, 38, 28, CREAM, "left", span=[2, 2]),
        ]}

    # Gallery tiles: frame k is app k's icon; the caption comes from the build settings.
    tile = [pic("card", "gallery_card.svg", 0, 0, 150, 196)]
    for k in range(1, 36):
        tile.append(pic("icon", f"gallery/app_{k:02d}.svg", 19, 12, 112, 112, span=[k, k]))
    tile.append(txt("title", "", 6, 130, 138, 56, 18, INK))
    CLIPS["GalleryTile"] = {"frames": 35, "children": tile}

    # The gallery: 7 pages of 5 tiles.
    spot = []
    for page in range(1, 8):
        for i in range(5):
            k = (page - 1) * 5 + i + 1
            spot.append(button(f"p{k}", "GalleryTile", i * 162, 0, span=[page, page]))
        spot.append(txt("pageNo", f"Page {page} of 7", 250, 214, 300, 30, 22, CREAM,
                        span=[page, page]))
    CLIPS["GallerySpot"] = {"frames": 7, "children": spot}

    # The ad shield: empty on frame 1, the shield picture on frame 2. Its origin is the
    # middle of the screen: y = 280 covers everything, y = 850 is out of sight.
    CLIPS["AdShield"] = {"frames": 2, "children": [
        pic("shield", "shield.svg", -500, -300, 1000, 600, span=[2, 2]),
        txt("wait", "One moment...", -250, 100, 500, 40, 30, CREAM, span=[2, 2]),
    ]}

    # Continue: back into the room left unfinished at the last quit. The room's number is
    # written into "room" by the shell.
    CLIPS["BtnContinue"] = {"frames": 1, "children": [
        pic("face", "pill_gold_260x88.svg", 0, 0, 260, 88),
        pic("icon", "icon_next_ink.svg", 20, 21, 40, 40),
        txt("label", "Continue", 64, 10, 180, 40, 30, INK),
        txt("room", "", 64, 48, 180, 26, 20, INK, bold=False),
    ]}

    # The notice while progress cannot be written; the shell sets its text.
    CLIPS["SaveNote"] = {"frames": 1, "children": [
        pic("face", "pill_red_560x50.svg", 0, 0, 560, 50),
        pic("icon", "icon_disk.svg", 16, 7, 32, 32),
        txt("txt", "Progress can't be saved: the disk is full", 54, label_y(50, 21), 494, 28,
            21, CREAM),
    ]}

    CLIPS["SceneNote"] = {"frames": 1, "children": [
        pic("card", "note_card.svg", 0, 0, 560, 220),
        txt("title", "This scene is being built", 120, 30, 420, 40, 30, INK, "left"),
        txt("body", "Its rooms are not ready yet. Use the buttons at the top right to "
            "open the options, the help page or the menu.", 120, 82, 410, 110, 22, INK,
            "left", bold=False),
    ]}


def define_intro():
    """105 frames at 30 fps: a dark room, the door swings open, light spills in, the title
    assembles. Its last frame matches the start screen, which follows it."""
    CLIPS["IntroAnim"] = {"frames": 105, "children": [
        pic("room", "start_room.svg", 0, 0, 960, 540),
        pic("light", "door_light.svg", 0, 0, 960, 540,
            keys=[{"frame": 1, "alpha": 0}, {"frame": 24, "alpha": 0}, {"frame": 52, "alpha": 1}]),
        pic("leaf", "door_leaf.svg", pictures.DOOR_X, pictures.DOOR_Y, pictures.DOOR_W,
            pictures.DOOR_H,
            keys=[{"frame": 1, "scaleX": 1}, {"frame": 20, "scaleX": 1},
                  {"frame": 34, "scaleX": 0.62}, {"frame": 50, "scaleX": 0.3}]),
        pic("dark", "dark.svg", 0, 0, 960, 540,
            keys=[{"frame": 1, "alpha": 0.85}, {"frame": 22, "alpha": 0.8},
                  {"frame": 56, "alpha": 0}]),
        txt("title1", "Twenty", 60, 50, 520, 100, 84, CREAM, "left",
            keys=[{"frame": 1, "x": -560, "alpha": 0}, {"frame": 54, "x": -560, "alpha": 0},
                  {"frame": 72, "x": 60, "alpha": 1}]),
        txt("title2", "Rooms", 60, 140, 520, 100, 84, GOLD, "left",
            keys=[{"frame": 1, "y": 220, "alpha": 0}, {"frame": 62, "y": 220, "alpha": 0},
                  {"frame": 80, "y": 140, "alpha": 1}]),
        txt("tagline", "Twenty rooms. One way out of each.", 64, 250, 520, 36, 26, SAND, "left",
            bold=False, keys=[{"frame": 1, "alpha": 0}, {"frame": 84, "alpha": 0},
                              {"frame": 100, "alpha": 1}]),
    ]}


def title(name, text, span, y=20, size=40, color=CREAM):
    return txt(name, text, 120, y, 720, size * 1.35, size, color, span=span)


def define_main():
    ch = []

    def on(label):
        return [F[label], F[label]]

    # --- start ---------------------------------------------------------------------
    s = on("start")
    ch += [pic("bg", "start_room.svg", 0, 0, 960, 540, span=s),
           pic("doorLight", "door_light.svg", 0, 0, 960, 540, span=s),
           pic("doorLeaf", "door_leaf.svg", pictures.DOOR_X, pictures.DOOR_Y, pictures.DOOR_W,
               pictures.DOOR_H, scaleX=0.3, span=s),
           txt("title1", "Twenty", 60, 50, 520, 100, 84, CREAM, "left", span=s),
           txt("title2", "Rooms", 60, 140, 520, 100, 84, GOLD, "left", span=s),
           txt("tagline", "Twenty rooms. One way out of each.", 64, 250, 520, 36, 26, SAND,
               "left", bold=False, span=s),
           button("playbtn", "BtnPlay", 64, 304, span=s),
           button("continuebtn", "BtnContinue", 360, 304, visible=False, span=s),
           button("optionbtn", "BtnOptions", 64, 412, span=s)]

    # --- level page ----------------------------------------------------------------
    s = on("levelpage")
    ch += [pic("bg", "bg_page.svg", 0, 0, 960, 540, span=s),
           title("title", "Choose a room", s, 14),
           txt("hint", "Finish a room to open the next one.", 120, 72, 720, 30, 22, SAND,
               bold=False, span=s)]
    for row in range(4):
        y = 116 + row * 100
        ch.append(txt(f"sceneName{row + 1}", f"Scene {row + 1}", 84, y + 26, 140, 34, 24, CREAM,
                      "right", span=s))
        for col in range(5):
            level = row * 5 + col + 1
            ch.append(button(f"N{level}", "LevelButton", 240 + col * 120, y, span=s))
    ch.append(button("bck_btn3", "BtnBack", 16, 16, span=s))

    # --- options -------------------------------------------------------------------
    s = on("optionpage")
    ch += [pic("bg", "bg_page.svg", 0, 0, 960, 540, span=s),
           title("title", "Options", s, 14),
           pic("card", "panel_760x400.svg", 100, 100, 760, 400, span=s),
           txt("musicLabel", "Music", 140, 160, 200, 40, 30, INK, "left", span=s),
           button("mscbtn", "MusicSwitch", 140, 204, span=s),
           txt("soundLabel", "Sound effects", 140, 310, 260, 40, 30, INK, "left", span=s),
           button("sndbtn", "SoundSwitch", 140, 354, span=s),
           button("selectbtn", "BtnChooseRoom", 500, 148, span=s),
           button("instbtn", "BtnHowToPlay", 500, 254, span=s),
           button("ratbtn", "BtnRate", 500, 360, span=s),
           button("bck_btn4", "BtnBack", 16, 16, span=s)]

    # --- instructions --------------------------------------------------------------
    s = on("instpage")
    ch += [pic("bg", "bg_page.svg", 0, 0, 960, 540, span=s),
           title("title", "How to play", s, 8, 36)]
    steps = [
        ("inst_look.svg", "Tap a spot in the room to look closer."),
        ("inst_collect.svg", "Tap an item to collect it into your bar."),
        ("inst_use.svg", "Press an item in the bar, then let go of it on the spot where it fits."),
        ("inst_examine.svg", "Select an item in the bar to examine it up close."),
        ("inst_back.svg", "The button below a close-up takes you back to the room."),
    ]
    places = [(40, 80), (350, 80), (660, 80), (195, 308), (505, 308)]
    for i, ((file, caption), (x, y)) in enumerate(zip(steps, places)):
        ch += [pic(f"step{i + 1}", file, x, y, 260, 150, span=s),
               txt(f"stepNo{i + 1}", str(i + 1), x + 8, y + 4, 36, 36, 26, ORANGE_DK, "left",
                   span=s),
               txt(f"stepText{i + 1}", caption, x - 10, y + 152, 280, 76, 20, CREAM, bold=False,
                   span=s)]
    ch.append(button("bck_btn2", "BtnBack", 16, 16, span=s))

    # --- help ----------------------------------------------------------------------
    s = on("helppage")
    ch += [pic("bg", "bg_page.svg", 0, 0, 960, 540, span=s),
           title("title", "Stuck?", s, 14),
           pic("card", "panel_640x380.svg", 160, 76, 640, 380, span=s),
           clip("levelbadge", "LevelBadge", 405, 92, span=s),
           # The hint: the code writes the heading and the text of the tier shown, and sets
           # the text smaller when a long one would not fit the box.
           txt("hintHead", "Need a nudge?", 200, 144, 560, 30, 22, TEAL_DK, span=s),
           txt("hintText", "A hint tells you where to look next; ask again and it tells "
               "you what to do there. The walkthrough shows every step of this room.",
               200, 176, 560, 140, 21, INK, bold=False, span=s),
           button("hintbtn", "BtnHintStep", 180, 320, span=s),
           button("video_button", "BtnWatch", 452, 320, span=s),
           txt("helpTip", "Back in the room, tap everything and look at the items you hold.",
               200, 398, 560, 54, 20, INK, bold=False, span=s),
           button("bck_btn", "BtnBack", 16, 16, span=s)]
    # Below the card: back into the room with every spot that takes a tap outlined.
    ch.append(button("spotsbtn", "BtnShowSpots", 300, 472, span=s))

    # --- menu (more games) ---------------------------------------------------------
    s = on("menupage")
    ch += [pic("bg", "bg_page.svg", 0, 0, 960, 540, span=s),
           title("title", "More games", s, 14),
           txt("menuHint", "Tap a game to see it in the store.", 120, 72, 720, 30, 22, SAND,
               bold=False, span=s),
           clip("spot", "GallerySpot", 84, 150, span=s),
           button("bwd", "BtnBwd", 10, 216, span=s),
           button("fwd", "BtnFwd", 886, 216, span=s),
           button("closebtn", "BtnClose", 880, 16, span=s)]

    # --- rating prompt -------------------------------------------------------------
    s = on("ratepage")
    ch += [pic("bg", "bg_page.svg", 0, 0, 960, 540, span=s),
           pic("card", "panel_640x380.svg", 160, 70, 640, 380, span=s),
           txt("title", "Enjoying Twenty Rooms?", 180, 92, 600, 54, 38, INK, span=s),
           pic("stars", "stars.svg", 288, 150, 384, 84, span=s),
           txt("rateText", "A rating helps other players find the game.", 200, 244, 560, 40,
               24, INK, bold=False, span=s),
           txt("nextText", "Next up:", 300, 298, 170, 36, 24, INK, "right", span=s),
           clip("levelbadge", "LevelBadge", 480, 290, span=s),
           button("ratbtn", "BtnRate", 176, 352, span=s),
           button("bck_btn1", "BtnNextRoom", 524, 352, span=s)]

    # --- level-up: passed through at once ------------------------------------------
    ch.append(pic("bg", "bg_page.svg", 0, 0, 960, 540, span=on("levelup")))

    # --- end page ------------------------------------------------------------------
    s = on("endpage")
    ch += [pic("bg", "start_room.svg", 0, 0, 960, 540, span=s),
           pic("doorLight", "door_light.svg", 0, 0, 960, 540, span=s),
           pic("doorLeaf", "door_leaf.svg", pictures.DOOR_X, pictures.DOOR_Y, pictures.DOOR_W,
               pictures.DOOR_H, scaleX=0.22, span=s),
           pic("confetti", "confetti.svg", 0, 0, 960, 300, span=s),
           txt("title", "You escaped all\ntwenty rooms!", 50, 60, 560, 130, 50, CREAM, "left",
               span=s),
           txt("thanks", "Thank you for playing.", 54, 196, 520, 36, 26, SAND, "left",
               bold=False, span=s),
           button("plagain", "BtnPlayAgain", 54, 250, span=s),
           button("more", "BtnMoreGames", 54, 340, span=s),
           button("rate", "BtnRateEnd", 54, 430, span=s)]

    # --- the four scene frames -----------------------------------------------------
    for scene in range(1, 5):
        s = on(f"game{scene}")
        ch += [pic("bg", "bg_game.svg", 0, 0, 960, 540, span=s),
               clip(SCENE_INSTANCE[scene], SCENE_CLASS[scene], 0, 0, span=s),
               clip("scenenote", "SceneNote", 256, 160, visible=False, span=s),
               # The top-right corner (x 760..960, y 0..70) is kept free by every scene.
               button("setbtn", "BtnGear", 768, 4, span=s),
               button("walkbtn", "BtnHint", 832, 4, span=s),
               button("menubtn", "BtnMenu", 896, 4, span=s)]

    # --- the intro, and the ad shield above everything on every frame --------------
    ch.insert(0, clip("intro", "IntroAnim", 0, 0, span=on("intro")))
    ch.append(clip("savenote", "SaveNote", 200, 8, visible=False, mouseChildren=False))
    ch.append(clip("adblock", "AdShield", 480, 850, mouseChildren=False))
    CLIPS["Main"] = {"frames": len(SCREENS), "labels": F, "children": ch}


# Pictures that no clip places but the shell's code does (shell/moments.cpp: the escape card).
PLACED_BY_CODE = {"stars_won.svg"}


def main():
    pics = pictures.all_pictures()
    define_widgets()
    define_intro()
    define_main()
    used = {c["picture"][len(P):] for d in CLIPS.values() for c in d["children"] if "picture" in c}
    used |= PLACED_BY_CODE
    missing = used - set(pics)
    if missing:
        sys.exit(f"pictures used but not drawn: {sorted(missing)}")
    # Only what the library uses is written; stale drawings of earlier layouts go.
    for dirpath, _, files in os.walk(ROOT):
        for name in files:
            rel = os.path.relpath(os.path.join(dirpath, name), ROOT)
            if name.endswith(".svg") and rel not in used:
                os.remove(os.path.join(dirpath, name))
    for rel in sorted(used):
        path = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(pics[rel])
    header = ("// The app shell: Main with its screens, and the clips they are built from.\n"
              "// Generated by tools/shell_art/build.py; edit that, not this.\n")
    with open(os.path.join(ROOT, "shell.json"), "w") as f:
        f.write(header + json.dumps({"clips": CLIPS}, indent=1) + "\n")
    print(f"{len(used)} pictures, {len(CLIPS)} clips -> {ROOT}")
    # The offline walkthrough pages, from the levels' hint steps.
    walkthrough.main()


if __name__ == "__main__":
    main()
