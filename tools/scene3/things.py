"""Furniture and the moving pieces of scene 3's rooms.

Each thing has a body (drawn into the room view and the close-up background) and pieces
(drawn into the room view in their resting state and, in the close-up, as the frames of the
clip that stands there). All in the thing's own coordinates, at close-up scale.
"""

from svg import *  # noqa: F401,F403
from items import all_items

ITEMS = all_items()


def item_pic(item_id, p, x, y, size):
    """An item picture placed in a box (size x size) at x, y."""
    k = size / 100.0
    return group(ITEMS[item_id][0](Pen(p.k * k)), x, y, k)


# ---------------------------------------------------------------- shared pieces

def digit_tile(p, w, h, s, emphasis=False, fill=CREAM):
    body = rect(0, 0, w, h, fill, p, rx=8)
    body += line(6, h / 2, w - 6, h / 2, p, stroke="#d8e2e6", sw=2)
    body += text(w / 2, h * (0.72 if len(s) < 2 else 0.66), s, h * 0.62 if len(s) < 2 else min(h * 0.42, w * 0.5))
    if emphasis:
        body += rect(2, 2, w - 4, h - 4, "none", p, rx=6, stroke=BRASS, sw=2)
    return body


def button_face(p, w, h, label, fill=MUSTARD, emb=None):
    """A push button's face (the button clips and the room pictures of them draw this)."""
    body = rect(2, 2, w - 4, h - 4, fill, p, rx=min(w, h) / 2 if emb is None else 12)
    body += rect(8, 8, w - 16, h - 16, "none", p, rx=min(w, h) / 2 - 6 if emb is None else 8, stroke=CREAM, sw=2)
    if emb:
        body += emblem(emb, w / 2, h / 2 - 4, min(w, h) * 0.22, p, fill=DARK)
        body += text(w - 14, h - 10, label, 14 * min(w, h) / 104)
    else:
        body += text(w / 2, h / 2 + min(w, h) * 0.18, label, min(w, h) * 0.5)
    return body


def note(p, w, h, emb, cells, title=None, tilt=0):
    """A paper note: a lock's emblem and its digits; '·' marks a digit told elsewhere."""
    n = len(cells)
    body = rect(0, 0, w, h, PAPER, p, rx=6)
    body += emblem(emb, 34, 34, 18, p)
    if title:
        body += text(w / 2 + 16, 42, title, 20)
    # a two-digit cell is drawn wider, so that "10" stands as large as "9"
    wide = [1.5 if len(c) > 1 else 1.0 for c in cells]
    cw = min(70, (w - 40) / sum(wide))
    x = (w - cw * sum(wide)) / 2
    for i, c in enumerate(cells):
        ww = cw * wide[i]
        cx = x + ww / 2
        x += ww
        body += rect(cx - ww / 2 + 5, h - 96, ww - 10, 70, "#fffdf6" if c != "·" else "#efe4cc", p,
                     rx=6, sw=2)
        body += text(cx, h - 40 if len(c) < 2 else h - 42, c if c != "·" else "?",
                     46 if len(c) < 2 else min(42, (ww - 10) * 0.45),
                     fill=INK if c != "·" else "#b8a88a")
        body += text(cx, h - 104, str(i + 1), 14, fill="#8a7a5a")
    if tilt:
        return f'<g transform="rotate({tilt} {w/2} {h/2})">{body}</g>'
    return body


def keyhole_plate(p, w, h, shape):
    """A lock plate whose outline repeats the bow of the key that fits it."""
    body = rect(0, 0, w, h, BRASS, p, rx=14)
    body += rect(10, 10, w - 20, h - 20, "none", p, rx=10, stroke=BRASS_D, sw=2)
    cx, cy = w / 2, h * 0.3
    if shape == "heart":
        body += path(
            f"M{cx} {cy+20} C{cx-26} {cy+4} {cx-22} {cy-20} {cx-8} {cy-18} C{cx-2} {cy-17} {cx} {cy-12} {cx} {cy-8} "
            f"C{cx} {cy-12} {cx+2} {cy-17} {cx+8} {cy-18} C{cx+22} {cy-20} {cx+26} {cy+4} {cx} {cy+20} Z", BRASS_D, p, sw=2)
    elif shape == "clover":  # four round leaves, as on the key's bow
        for dx, dy in ((-8, -8), (8, -8), (-8, 8), (8, 8)):
            body += circle(cx + dx, cy + dy, 10, BRASS_D, p, sw=2)
    else:
        body += emblem({"ring": "circle", "square": "square", "diamond": "diamond", "star": "star"}[shape],
                       cx, cy, 18, p, fill=BRASS_D)
    body += circle(cx, h * 0.58, 11, DARK, p)
    body += path(f"M{cx-6} {h*0.6} L{cx-10} {h*0.8} L{cx+10} {h*0.8} L{cx+6} {h*0.6} Z", DARK, p)
    return body


# ---------------------------------------------------------------- walls and floors

def wall(p, w, h, color, trim, floor_y=None, wainscot=True):
    b = rect(0, 0, w, h, color, p, stroke=None)
    for i in range(0, int(w), 60):
        b += line(i + 30, 0, i + 30, floor_y or h, p, stroke=trim, sw=1.2)
    if floor_y is not None:
        if wainscot:
            b += rect(0, floor_y - 70, w, 70, trim, p, stroke=None)
            b += line(0, floor_y - 70, w, floor_y - 70, p, sw=3)
        b += rect(0, floor_y, w, h - floor_y, FLOOR, p, stroke=None)
        for j in range(int(floor_y) + 24, int(h), 26):
            b += line(0, j, w, j, p, stroke=FLOOR_D, sw=2)
        b += line(0, floor_y, w, floor_y, p, sw=3)
    return b


# ---------------------------------------------------------------- doors

def door_frame(p, w, h, color):
    """Door frame and the bright way out behind the door leaf (the leaf is its own piece)."""
    b = rect(-16, -16, w + 32, h + 16, WOOD_D, p)
    b += rect(0, 0, w, h, "#fff6d6", p)
    b += path(f"M0 {h} L{w*0.35} {h*0.45} L{w*0.65} {h*0.45} L{w} {h} Z", "#f9e3a0", p, stroke=None)
    b += text(w / 2, h * 0.3, "EXIT", 30, fill=BRASS_D)
    return b


def door_leaf(p, w, h, color, plate="ring", extra=""):
    b = rect(0, 0, w, h, color, p)
    b += rect(18, 18, w - 36, h * 0.4, "none", p, sw=2.5)
    b += rect(18, h * 0.5, w - 36, h * 0.45, "none", p, sw=2.5)
    b += group(keyhole_plate(Pen(p.k * 0.35), 90, 150, plate), w - 52, h * 0.47, 0.35)
    b += circle(w - 40, h * 0.44, 10, BRASS, p)
    return b + extra


def chain_overlay(p, w, h):
    b = ""
    for i in range(7):
        x = 10 + i * (w - 20) / 6
        b += ellipse(x, h * 0.55 + (i % 2) * 4, 16, 9, "none", p, stroke=DARK, sw=9)
        b += ellipse(x, h * 0.55 + (i % 2) * 4, 16, 9, "none", p, stroke=METAL_L, sw=4)
    b += rect(w - 70, h * 0.55, 44, 40, METAL, p, rx=6)
    b += path(f"M{w-62} {h*0.55} Q{w-48} {h*0.55-30} {w-34} {h*0.55}", "none", p, stroke=DARK, sw=6)
    return b


def rust_overlay(p, w, h):
    b = rect(w - 64, h * 0.42, 56, 20, "#8a4b2a", p, rx=4)
    for dx, dy, r in ((-50, -8, 8), (-30, 12, 10), (-14, -4, 7), (-40, 30, 6)):
        b += circle(w + dx, h * 0.45 + dy, r, "#b5602f", p, stroke=None)
    return b


def ceiling_lamp(p, cx, length, shade=BRASS):
    """A lamp hanging from the ceiling (decoration of the room views)."""
    b = line(cx, 0, cx, length, p, sw=3)
    b += path(f"M{cx-34} {length+34} L{cx+34} {length+34} L{cx+16} {length} L{cx-16} {length} Z", shade, p)
    b += ellipse(cx, length + 36, 12, 5, "#fff6d6", p, sw=2)
    return b


def rug(p, x, y, w, h, color, border):
    return (ellipse(x + w / 2, y + h / 2, w / 2, h / 2, border, p)
            + ellipse(x + w / 2, y + h / 2, w / 2 - 14, h / 2 - 8, color, p, sw=2))
