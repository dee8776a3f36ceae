"""The shell's pictures: backgrounds, panels, buttons, tiles, switches and page art."""
import math

import glyphs as g
import gallery
from svg import *  # noqa: F401,F403  (palette and helpers)

W, H = 960, 540
PANEL_LIP = "#d8b688"

# The doorway of the start room, shared by the intro, the start and the end screens.
DOOR_X, DOOR_Y, DOOR_W, DOOR_H = 640, 120, 180, 332
FLOOR_Y = 464


def wall_and_floor(lamp=True):
    out = rect(0, 0, W, H, WALL)
    for x in range(0, W, 64):
        out += rect(x + 20, 0, 24, FLOOR_Y, WALL_LIGHT, extra=' opacity="0.35"')
    # picture rail and skirting board
    out += rect(0, 96, W, 8, WALL_DARK)
    out += rect(0, FLOOR_Y - 14, W, 14, WOOD_DK)
    out += rect(0, FLOOR_Y, W, H - FLOOR_Y, WOOD)
    for i, x in enumerate(range(-40, W, 150)):
        out += rect(0, FLOOR_Y + 24 + (i % 2) * 26, W, 2, WOOD_DK, extra=' opacity="0.5"')
        out += rect(x + (i % 3) * 30, FLOOR_Y, 3, H - FLOOR_Y, WOOD_DK, extra=' opacity="0.5"')
    if lamp:
        out += ('<defs><radialGradient id="lamp"><stop offset="0" stop-color="#ffe6a6" '
                'stop-opacity="0.35"/><stop offset="1" stop-color="#ffe6a6" stop-opacity="0"/>'
                '</radialGradient></defs>')
        out += circle(150, 40, 300, "url(#lamp)")
    return out


def bg_page():
    return doc(W, H, wall_and_floor(), "shell page background: papered wall, wooden floor")


def bg_game():
    body = rect(0, 0, W, H, PLUM)
    for x in range(0, W, 64):
        body += rect(x + 20, 0, 24, H, PLUM_MID, extra=' opacity="0.5"')
    return doc(W, H, body, "behind a scene clip")


def start_room():
    """The start room without the door leaf: wall, floor, door frame, rug, plant, frame."""
    out = wall_and_floor()
    # door trim and the dark doorway behind the leaf
    out += rect(DOOR_X - 18, DOOR_Y - 18, DOOR_W + 36, DOOR_H + 18, WOOD_DK, 4)
    out += rect(DOOR_X - 10, DOOR_Y - 10, DOOR_W + 20, DOOR_H + 10, WOOD_LIGHT, 3)
    out += rect(DOOR_X, DOOR_Y, DOOR_W, DOOR_H, "#1e1419")
    # rug
    out += ellipse(560, 505, 200, 26, RED_DK)
    out += ellipse(560, 502, 186, 21, RED)
    out += ellipse(560, 502, 150, 14, "none", f' stroke="{GOLD}" stroke-width="3" opacity="0.8"')
    # a framed picture of a key on the wall
    out += rect(878, 150, 64, 84, WOOD_DK, 3) + rect(884, 156, 52, 72, SAND, 2)
    out += group(g.key(WOOD, SAND), "translate(886,166) scale(0.75)")
    # plant in a pot
    out += path("M556 380 Q520 330 534 300 Q556 336 560 380 Z", fill=TEAL)
    out += path("M566 380 Q600 324 590 292 Q566 334 562 380 Z", fill=TEAL_DK)
    out += path("M560 380 Q556 320 566 286 Q574 330 566 380 Z", fill=TEAL)
    out += path("M536 378 H588 L580 440 H544 Z", fill=ORANGE_DK)
    out += rect(532, 372, 60, 12, ORANGE, 3)
    return out


def door_leaf():
    body = rect(0, 0, DOOR_W, DOOR_H, WOOD, 2)
    body += rect(20, 20, DOOR_W - 40, 120, WOOD_DK, 6, ' opacity="0.55"')
    body += rect(20, 164, DOOR_W - 40, 148, WOOD_DK, 6, ' opacity="0.55"')
    body += rect(26, 26, DOOR_W - 52, 108, WOOD_LIGHT, 4, ' opacity="0.5"')
    body += rect(26, 170, DOOR_W - 52, 136, WOOD_LIGHT, 4, ' opacity="0.5"')
    body += circle(DOOR_W - 22, 168, 9, GOLD) + circle(DOOR_W - 22, 168, 4, GOLD_DK)
    body += rect(DOOR_W - 26, 182, 8, 14, GOLD_DK, 2)
    return doc(DOOR_W, DOOR_H, body, "the start room's door leaf, hinge on its left edge",
               stretch=True)


def door_light():
    """Warm light through the open doorway and spilling onto the floor (full-stage picture)."""
    body = ('<defs><linearGradient id="spill" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#ffe6a6" stop-opacity="0.75"/>'
            '<stop offset="1" stop-color="#ffe6a6" stop-opacity="0"/></linearGradient></defs>')
    body += rect(DOOR_X, DOOR_Y, DOOR_W, DOOR_H, LIGHT)
    body += rect(DOOR_X + 30, DOOR_Y + 40, DOOR_W - 60, DOOR_H - 40, "#fff3cf")
    body += poly([(DOOR_X, FLOOR_Y - 12), (DOOR_X + DOOR_W, FLOOR_Y - 12), (960, 540), (470, 540)],
                 "url(#spill)")
    return doc(W, H, body, "light through the open door")


def dark_overlay():
    return doc(W, H, rect(0, 0, W, H, "#140c11"), "the room before the lights come on")


def panel(w, h):
    return doc(w, h, raised(0, 0, w, h, CREAM, PANEL_LIP, 26, 8), "a cream card")


PILL_STYLES = {"orange": (ORANGE, ORANGE_DK), "teal": (TEAL, TEAL_DK), "gold": (GOLD, GOLD_DK),
               "red": (RED, RED_DK)}


def pill(style, w, h):
    fill, lip = PILL_STYLES[style]
    body = raised(0, 0, w, h, fill, lip, (h - 6) / 2, 6)
    body += rect(h / 3, 6, w - 2 * h / 3, 6, "#ffffff", 3, ' opacity="0.18"')
    return doc(w, h, body, f"{style} button")


def round_button(style, glyph, d=64):
    fill, lip = PILL_STYLES[style]
    body = circle(d / 2, d / 2 + 3, d / 2 - 1, lip) + circle(d / 2, d / 2, d / 2 - 3, fill)
    s = (d - 14) / 64
    body += group(glyph, f"translate(7,{7 - 1.5}) scale({s:.4f})")
    return doc(d, d, body, f"round {style} button")


def icon(glyph, size=48, comment=""):
    return doc(size, size, group(glyph, f"scale({size / 64:.4f})"), comment)


def level_tile(open_):
    w, h = 100, 84
    if open_:
        body = raised(0, 0, w, h, GOLD, GOLD_DK, 14, 6)
        body += rect(8, 6, w - 16, 8, "#ffffff", 4, ' opacity="0.25"')
        # a small door in the corner: this room can be entered
        body += group(g.door(ORANGE_DK, GOLD), "translate(70,4) scale(0.42)")
        return doc(w, h, body, "open level button")
    body = raised(0, 0, w, h, GREY_DK, "#32292f", 14, 6)
    body += rect(3, 3, w - 6, h - 12, "none", 12, f' stroke="{GREY}" stroke-width="2" '
                 'stroke-dasharray="6 5"')
    body += group(g.padlock(GREY_LIGHT, GREY_DK), "translate(26,8) scale(0.75)")
    return doc(w, h, body, "locked level button: padlock, dim")


def badge():
    return doc(150, 46, raised(0, 0, 150, 46, CREAM, PANEL_LIP, 20, 5), "level badge")


def switch(on):
    w, h = 190, 66
    if on:
        body = raised(0, 0, w, h, TEAL, TEAL_DK, 30, 6)
        body += circle(w - 32, 30, 20, CREAM)
    else:
        body = raised(0, 0, w, h, GREY, GREY_DK, 30, 6)
        body += circle(w - 32, 30, 20, GREY_LIGHT)
    return doc(w, h, body, "switch " + ("on" if on else "off"))


def shield():
    body = rect(0, 0, 1000, 600, PLUM)
    for x in range(0, 1000, 64):
        body += rect(x + 20, 0, 24, 600, PLUM_MID, extra=' opacity="0.5"')
    body += group(g.padlock(GOLD, PLUM), "translate(452,200) scale(1.5)")
    for i in range(3):
        body += circle(470 + i * 30, 360, 8, GOLD, f' opacity="{0.4 + 0.3 * i:.1f}"')
    return doc(1000, 600, body, "ad shield: covers the screen while an advert loads")


def note_card():
    return doc(560, 220, raised(0, 0, 560, 220, CREAM, PANEL_LIP, 24, 8) +
               group(g.padlock(ORANGE, CREAM), "translate(24,24) scale(1.1)"),
               "a scene that is still being built")


def gallery_icon(k):
    colour = gallery.TILE_COLOURS[(k - 1) % len(gallery.TILE_COLOURS)]
    body = rect(0, 0, 112, 112, colour, 24)
    body += rect(0, 0, 112, 56, "#ffffff", 24, ' opacity="0.08"')
    body += group(gallery.ICONS[k - 1](), "translate(6,6)")
    return doc(112, 112, body, f"gallery app {k}")


def gallery_card():
    return doc(150, 196, raised(0, 0, 150, 196, CREAM, PANEL_LIP, 18, 7), "gallery tile")


def stars():
    """The rating page's five stars, drawn empty: no rating is given before the player gives one
    in the store (an already filled row would read as a rating made for them)."""
    body = "".join(star(40 + i * 76, 40, 34, 15, "none", f' stroke="{GOLD_DK}" stroke-width="4" '
                        'stroke-linejoin="round"') for i in range(5))
    return doc(384, 84, body, "five empty stars")


def stars_won():
    """Five filled stars: the card that marks a scene escaped."""
    body = "".join(star(40 + i * 76, 40, 34, 15, GOLD, f' stroke="{GOLD_DK}" stroke-width="4" '
                        'stroke-linejoin="round"') for i in range(5))
    return doc(384, 84, body, "five stars")


def confetti():
    import random
    rnd = random.Random(20)
    body = ""
    colours = [GOLD, ORANGE, TEAL, RED, CREAM]
    for _ in range(46):
        x, y = rnd.uniform(420, W), rnd.uniform(0, 300)
        a = rnd.uniform(0, 180)
        c = rnd.choice(colours)
        body += rect(round(x, 1), round(y, 1), 12, 6, c, 2, f' transform="rotate({a:.0f} {x:.1f} {y:.1f})"')
    return doc(W, 300, body, "confetti")


# --- the instructions page: five small scenes, 260x150 each -----------------------------

def _frame(body):
    return rect(0, 0, 260, 150, "#f7e2c2", 16) + body


def _bar(x, y, slots=3, glow=None, items=None):
    """A piece of the inventory bar: slots in a dark strip; glow = index of a selected slot."""
    items = items or {}
    out = rect(x, y, slots * 50 + 8, 58, PLUM_MID, 10)
    for i in range(slots):
        sx = x + 4 + i * 50
        if glow == i:
            out += rect(sx - 3, y + 1, 52, 56, GOLD, 10, ' opacity="0.9"')
        out += rect(sx, y + 4, 46, 50, CREAM, 8)
        if i in items:
            out += group(items[i], f"translate({sx + 3},{y + 7}) scale(0.62)")
    return out


def inst_look():
    body = rect(24, 40, 96, 96, WOOD, 6) + rect(32, 50, 80, 34, WOOD_DK, 4) + rect(32, 92, 80, 34, WOOD_DK, 4)
    body += rect(62, 62, 20, 8, GOLD, 3) + rect(62, 104, 20, 8, GOLD, 3)
    body += group(g.ripple(ORANGE), "translate(40,70)")
    body += group(g.hand(CREAM, INK), "translate(52,90) scale(0.85)")
    body += path("M130 88 H160", stroke=INK, width=5) + poly([(160, 78), (176, 88), (160, 98)], INK)
    body += circle(214, 86, 44, WOOD) + rect(184, 70, 60, 32, WOOD_DK, 4) + rect(202, 80, 24, 10, GOLD, 3)
    body += circle(214, 86, 44, "none", f' stroke="{INK}" stroke-width="5"')
    return doc(260, 150, _frame(body), "tap a spot to look closer")


def inst_collect():
    body = group(g.key(GOLD_DK, "#f7e2c2"), "translate(26,34) scale(1.1)")
    body += group(g.hand(CREAM, INK), "translate(38,54) scale(0.8)")
    body += path("M100 52 Q160 10 196 72", stroke=INK, width=4, extra=' stroke-dasharray="8 7"')
    body += poly([(188, 68), (200, 84), (204, 64)], INK)
    body += _bar(96, 86, 3, None, {1: g.key(GOLD_DK, CREAM)})
    return doc(260, 150, _frame(body), "tap an item to collect it into the bar")


def inst_use():
    body = _bar(10, 84, 2, 0, {0: g.key(GOLD_DK, CREAM)})
    body += path("M46 80 Q80 14 170 40", stroke=INK, width=4, extra=' stroke-dasharray="8 7"')
    body += poly([(164, 28), (182, 42), (162, 52)], INK)
    body += rect(176, 20, 72, 116, WOOD, 6) + rect(186, 32, 52, 92, WOOD_DK, 4, ' opacity="0.5"')
    body += circle(212, 78, 12, GOLD) + rect(208, 78, 8, 18, INK, 2) + circle(212, 78, 5, INK)
    body += group(g.hand(CREAM, INK), "translate(18,104) scale(0.7)")
    return doc(260, 150, _frame(body), "press an item, release it on the place it fits")


def inst_examine():
    body = _bar(10, 84, 2, 0, {0: _box_glyph()})
    body += group(g.hand(CREAM, INK), "translate(18,104) scale(0.7)")
    body += path("M60 76 L120 40", stroke=INK, width=4, extra=' stroke-dasharray="8 7"')
    body += poly([(112, 30), (130, 36), (120, 52)], INK)
    body += rect(130, 12, 118, 126, PLUM_MID, 12) + group(_box_glyph(), "translate(150,30) scale(1.3)")
    body += group(g.magnifier(CREAM, PLUM_MID), "translate(204,94) scale(0.6)")
    return doc(260, 150, _frame(body), "select an item to look at it closely")


def _box_glyph():
    return (rect(10, 22, 44, 32, ORANGE, 4) + rect(6, 16, 52, 10, ORANGE_DK, 3) +
            rect(28, 16, 8, 38, GOLD, 1) + circle(32, 38, 4, INK))


def inst_back():
    # the close-up with the game's own back button below it: teal, a downward chevron
    body = rect(16, 14, 150, 122, WOOD_LIGHT, 10) + rect(32, 26, 118, 62, WOOD_DK, 6, ' opacity="0.5"')
    bx, by = 67, 96
    body += rect(bx, by + 4, 48, 36, TEAL_DK, 12) + rect(bx, by, 48, 36, TEAL, 12)
    body += path(f"M{bx + 15} {by + 12} L{bx + 24} {by + 21} L{bx + 33} {by + 12}", stroke=CREAM, width=5)
    body += group(g.hand(CREAM, INK), "translate(96,112) scale(0.55)")
    body += path("M172 76 H198", stroke=INK, width=5) + poly([(196, 66), (212, 76), (196, 86)], INK)
    body += rect(214, 38, 38, 74, WALL, 4) + rect(214, 94, 38, 18, WOOD, 2) + rect(224, 56, 18, 38, WOOD_DK, 2)
    return doc(260, 150, _frame(body), "the back button below a close-up takes you back to the room")


def level_done():
    """The tick on a finished room's open button."""
    body = circle(15, 16, 14, "#1c605a") + circle(15, 14, 14, TEAL)
    body += group(g.tick(CREAM), "translate(1,0) scale(0.44)")
    return doc(30, 30, body, "finished room")


def all_pictures():
    """File name (under assets/shell/) -> SVG text."""
    room_body = start_room()
    pics = {
        "bg_page.svg": bg_page(),
        "bg_game.svg": bg_game(),
        "start_room.svg": doc(W, H, room_body, "the start room"),
        "door_leaf.svg": door_leaf(),
        "door_light.svg": door_light(),
        "dark.svg": dark_overlay(),
        "panel_760x400.svg": panel(760, 400),
        "panel_640x380.svg": panel(640, 380),
        "panel_900x430.svg": panel(900, 430),
        "level_open.svg": level_tile(True),
        "level_locked.svg": level_tile(False),
        "level_done.svg": level_done(),
        "badge.svg": badge(),
        "switch_on.svg": switch(True),
        "switch_off.svg": switch(False),
        "icon_music.svg": icon(g.note(CREAM), 40, "music on"),
        "icon_music_off.svg": icon(g.note(CREAM) + g.slash(CREAM, GREY), 40, "music off"),
        "icon_sound.svg": icon(g.speaker(CREAM), 40, "sound on"),
        "icon_sound_off.svg": icon(g.speaker(CREAM) + g.slash(CREAM, GREY), 40, "sound off"),
        "icon_play.svg": icon(g.play(CREAM), 40, "play"),
        "icon_list_ink.svg": icon(g.grid(INK), 40, "levels"),
        "icon_grid_ink.svg": icon(g.gamepad(INK, GOLD), 40, "more games"),
        "icon_star.svg": icon(g.star_glyph(CREAM), 40, "star"),
        "icon_grid.svg": icon(g.gamepad(CREAM, GOLD), 40, "more games"),
        "icon_list.svg": icon(g.grid(CREAM), 40, "levels"),
        "icon_book.svg": icon(g.bulb(CREAM, ORANGE), 40, "how to play"),
        "icon_next.svg": icon(g.fwd_chevron(CREAM), 40, "next"),
        "icon_next_ink.svg": icon(g.fwd_chevron(INK), 40, "next, on a gold button"),
        "icon_disk.svg": icon(g.disk(CREAM, RED), 32, "the save: it cannot be written"),
        "icon_again.svg": icon(g.replay(CREAM), 40, "again"),
        "shield.svg": shield(),
        "note_card.svg": note_card(),
        "gallery_card.svg": gallery_card(),
        "stars.svg": stars(),
        "stars_won.svg": stars_won(),
        "confetti.svg": confetti(),
        "inst_look.svg": inst_look(),
        "inst_collect.svg": inst_collect(),
        "inst_use.svg": inst_use(),
        "inst_examine.svg": inst_examine(),
        "inst_back.svg": inst_back(),
    }
    for style in ("orange", "teal", "gold", "red"):
        for w, h in ((280, 88), (260, 88), (320, 70), (340, 70), (260, 70), (240, 70),
                     (560, 50), (360, 54)):
            pics[f"pill_{style}_{w}x{h}.svg"] = pill(style, w, h)
    rounds = {
        "back": ("orange", g.back(CREAM)),
        "close": ("red", g.close(CREAM)),
        "fwd": ("teal", g.fwd_chevron(CREAM)),
        "bwd": ("teal", g.bwd_chevron(CREAM)),
        "gear": ("teal", g.gear(CREAM, TEAL)),
        "hint": ("gold", g.bulb(INK, GOLD)),
        "menu": ("orange", g.gamepad(CREAM, ORANGE)),
    }
    for name, (style, glyph) in rounds.items():
        pics[f"round_{name}.svg"] = round_button(style, glyph)
    for k in range(1, 36):
        pics[f"gallery/app_{k:02d}.svg"] = gallery_icon(k)
    return pics
