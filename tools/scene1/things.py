"""Furniture and the moving pieces of scene 1's rooms.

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

def digit_tile(p, w, h, s, emphasis=False):
    body = rect(0, 0, w, h, CREAM, p, rx=8)
    body += line(6, h / 2, w - 6, h / 2, p, stroke="#e6d8bd", sw=2)
    body += text(w / 2, h * 0.72, s, h * 0.62)
    if emphasis:
        body += rect(2, 2, w - 4, h - 4, "none", p, rx=6, stroke=BRASS, sw=2)
    return body


def push_button(p, x, y, w, h, fill=None, rx=12):
    """A button that reads as one to press: a raised cap on a dark rim, lit along its top."""
    fill = fill or CREAM
    b = rect(x - 3, y - 3, w + 6, h + 9, "#3a3a3a", p, rx=rx + 2, stroke=None)
    b += rect(x, y + 5, w, h, "#b9a889", p, rx=rx, stroke=None)
    b += rect(x, y, w, h, fill, p, rx=rx)
    b += rect(x + rx * 0.6, y + 4, w - rx * 1.2, 4, "#ffffff", p, rx=2, stroke=None, extra='opacity="0.7"')
    return b


def note(p, w, h, emb, cells, title=None, tilt=0):
    """A paper note: a lock's emblem and its digits; '·' marks a digit told elsewhere."""
    n = len(cells)
    body = rect(0, 0, w, h, PAPER, p, rx=6)
    body += emblem(emb, 34, 34, 18, p)
    if title:
        body += text(w / 2 + 16, 42, title, 20)
    cw = min(70, (w - 40) / n)
    x0 = (w - cw * n) / 2
    for i, c in enumerate(cells):
        cx = x0 + cw * i + cw / 2
        body += rect(cx - cw / 2 + 5, h - 96, cw - 10, 70, "#fffdf6" if c != "·" else "#efe4cc", p,
                     rx=6, sw=2)
        body += text(cx, h - 40, c if c != "·" else "?", 46,
                     fill=INK if c != "·" else "#6b5a3a")  # lighter than a digit, still 4.5:1
        # the cell's place, at least 12 stage px high however small the note is drawn
        body += text(cx, h - 104, str(i + 1), max(14, 12 / p.k), fill="#6b5a3a")
    if tilt:
        return f'<g transform="rotate({tilt} {w/2} {h/2})">{body}</g>'
    return body


def far_note(p, w, h, emb, cells):
    """A note as seen from across the room: its emblem and its row of cells, each with the same
    soft mark of writing in it, too small to make out, whether it holds a digit or a "?" (the
    close-up is where it is read). `cells` as for `note`: only their number counts here."""
    n = len(cells)
    b = rect(0, 0, w, h, PAPER, p, rx=6) + emblem(emb, 34, 34, 18, p)
    cw = min(70, (w - 40) / n)
    x0 = (w - cw * n) / 2
    for i in range(n):
        x = x0 + cw * i
        b += rect(x + 5, h - 96, cw - 10, 70, "#fffdf6", p, rx=6, sw=2)
        b += far_mark(p, x + cw / 2, h - 60, INK)
    return b


def far_mark(p, mx, my, color, wide=1.0):
    """A mark of writing seen from too far to read: one soft smudge, the same wherever it is."""
    a = 12 * wide
    return path(f"M{mx-a} {my+14} Q{mx-a-2} {my-18} {mx+2} {my-20} Q{mx+a+4} {my-12} {mx+6} {my} "
                f"Q{mx-6} {my+10} {mx+a} {my+18}", "none", p, stroke=color, sw=max(7, 3 / p.k),
                extra='opacity="0.45"')


def keyhole_plate(p, w, h, shape):
    """A lock plate whose outline repeats the bow of the key that fits it."""
    body = rect(0, 0, w, h, BRASS, p, rx=14)
    body += rect(10, 10, w - 20, h - 20, "none", p, rx=10, stroke=BRASS_D, sw=2)
    cx, cy = w / 2, h * 0.3
    if shape == "heart":
        body += path(
            f"M{cx} {cy+20} C{cx-26} {cy+4} {cx-22} {cy-20} {cx-8} {cy-18} C{cx-2} {cy-17} {cx} {cy-12} {cx} {cy-8} "
            f"C{cx} {cy-12} {cx+2} {cy-17} {cx+8} {cy-18} C{cx+22} {cy-20} {cx+26} {cy+4} {cx} {cy+20} Z",
            BRASS_D, p, sw=2)
    elif shape == "clover":
        # four round leaves, as on the key's bow
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            body += circle(cx + dx * 8, cy + dy * 8, 10, BRASS_D, p, sw=2)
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
    b += rect(0, 0, w, h, "#fff3c4", p)
    b += path(f"M0 {h} L{w*0.35} {h*0.45} L{w*0.65} {h*0.45} L{w} {h} Z", "#f7d77a", p, stroke=None)
    b += text(w / 2, h * 0.3, "EXIT", 30, fill="#c58b13")
    return b


def door_leaf(p, w, h, color, plate="ring", extra=""):
    b = rect(0, 0, w, h, color, p)
    b += rect(18, 18, w - 36, h * 0.4, "none", p, sw=2.5)
    b += rect(18, h * 0.5, w - 36, h * 0.45, "none", p, sw=2.5)
    if plate:
        b += group(keyhole_plate(Pen(p.k * 0.35), 90, 150, plate), w - 52, h * 0.47, 0.35)
    b += circle(w - 40, h * 0.44, 10, BRASS, p)
    return b + extra


def open_leaf(p, w, h, color):
    """The door leaf swung open into the way out: seen edge-on against its hinge side."""
    b = path(f"M0 0 L{w*0.14} {h*0.05} L{w*0.14} {h*0.97} L0 {h} Z", color, p)
    b += line(w * 0.07, h * 0.1, w * 0.07, h * 0.9, p, stroke="#000000", sw=1.5)
    b += circle(w * 0.11, h * 0.47, 4, BRASS, p, sw=1.5)
    return b


def chain_links(p, x0, y0, x1, y1, sag, n, link=16):
    """A chain hung between two points: interlocking links, flat and edge-on by turns."""
    import math
    b = ""
    for i in range(n + 1):
        t = i / n
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)
        # the slope of the curve, so each link lies along it
        dy = (y1 - y0) + sag * 4 * (1 - 2 * t)
        ang = math.degrees(math.atan2(dy, x1 - x0))
        if i % 2 == 0:
            body = (ellipse(0, 0, link, link * 0.62, "none", p, stroke=DARK, sw=7)
                    + ellipse(0, 0, link, link * 0.62, "none", p, stroke=METAL_L, sw=3.5))
        else:
            body = (rect(-link, -3.5, link * 2, 7, DARK, p, rx=3.5, stroke=None)
                    + rect(-link + 2, -1.5, link * 2 - 4, 3, METAL, p, rx=1.5, stroke=None))
        b += f'<g transform="translate({x:.1f},{y:.1f}) rotate({ang:.1f})">{body}</g>'
    return b


def padlock(p, x, y, s=1.0):
    """A padlock hanging with its shackle at (x, y)."""
    b = path(f"M{x-12*s} {y+14*s} L{x-12*s} {y+2*s} Q{x} {y-16*s} {x+12*s} {y+2*s} L{x+12*s} {y+14*s}",
             "none", p, stroke=DARK, sw=7 * s)
    b += path(f"M{x-12*s} {y+14*s} L{x-12*s} {y+2*s} Q{x} {y-16*s} {x+12*s} {y+2*s} L{x+12*s} {y+14*s}",
              "none", p, stroke=METAL_L, sw=3 * s)
    b += rect(x - 22 * s, y + 12 * s, 44 * s, 38 * s, BRASS, p, rx=6 * s)
    b += circle(x, y + 27 * s, 4.5 * s, DARK, p, stroke=None)
    b += rect(x - 2 * s, y + 28 * s, 4 * s, 12 * s, DARK, p, stroke=None)
    return b


def rust_patch(p, cx, cy, r, seed=0):
    """Rust as rust: a ragged, flaking orange-brown crust with streaks running down from it."""
    import math
    pts = []
    for i in range(16):
        a = i * math.pi / 8
        rr = r * (0.55 + 0.45 * ((i * 5 + seed * 7) % 7) / 6)
        pts.append((cx + rr * math.cos(a), cy + rr * 0.6 * math.sin(a)))
    b = ""
    # streaks first, so the crust sits on top of where they start
    for j, dx in enumerate((-0.45, 0.05, 0.4)):
        ln = r * (0.8 + 0.5 * ((seed + j) % 3) / 2)
        b += path(f"M{cx+dx*r-2.5} {cy} L{cx+dx*r+2.5} {cy} L{cx+dx*r+1} {cy+ln} L{cx+dx*r-1} {cy+ln} Z",
                  "#8f4a25", p, stroke=None, extra='opacity="0.75"')
    b += poly(pts, "#9c4f28", p, stroke=None)
    b += poly([(cx + (x - cx) * 0.7 + 2, cy + (y - cy) * 0.55) for x, y in pts], "#c46a2e", p, stroke=None)
    for dx, dy in ((-0.35, -0.15), (0.25, 0.1), (0.05, -0.25)):
        fx, fy = cx + dx * r, cy + dy * r
        b += poly([(fx - 4, fy), (fx, fy - 3), (fx + 5, fy - 1), (fx + 2, fy + 3)], "#e08a45", p, stroke=None)
    return b


def ceiling_lamp(p, cx, length, shade=BRASS):
    """A lamp hanging from the ceiling (decoration of the room views)."""
    b = line(cx, 0, cx, length, p, sw=3)
    b += path(f"M{cx-34} {length+34} L{cx+34} {length+34} L{cx+16} {length} L{cx-16} {length} Z", shade, p)
    b += ellipse(cx, length + 36, 12, 5, "#fff3c4", p, sw=2)
    return b


def rug(p, x, y, w, h, color, border):
    return (ellipse(x + w / 2, y + h / 2, w / 2, h / 2, border, p)
            + ellipse(x + w / 2, y + h / 2, w / 2 - 14, h / 2 - 8, color, p, sw=2))
