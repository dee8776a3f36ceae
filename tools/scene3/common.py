"""Furniture shared by scene 3's five rooms: walls, lock boxes, button panels, notes, doors.

Every piece draws in its own box at scale 1 (pen p carries the scale for the outline width);
the room view draws it small, the close-up large, so both show the very same object.
"""

from svg import *  # noqa
from things import item_pic, note, keyhole_plate, door_frame, digit_tile, button_face
import kinds
from kinds import V

W, H = V["w"], V["h"]

DISP_W, DISP_H = 64, 86   # a dial display at close-up size
BTN = 80                  # a push button at close-up size


def room_wall(p, w, h, color, trim, floor_y=420):
    """A papered wall with a skirting board and a tiled floor (scene 3's room style)."""
    b = rect(0, 0, w, h, color, p, stroke=None)
    for i in range(0, int(w) + 80, 80):
        b += circle(i + 40, 40, 5, trim, p, stroke=None)
        b += circle(i, 120, 5, trim, p, stroke=None)
        b += circle(i + 40, 200, 5, trim, p, stroke=None)
        b += circle(i, 280, 5, trim, p, stroke=None)
        b += circle(i + 40, 360, 5, trim, p, stroke=None)
    if floor_y is not None and floor_y < h:
        b += rect(0, floor_y - 16, w, 16, trim, p, stroke=None)
        b += line(0, floor_y - 16, w, floor_y - 16, p, sw=3)
        b += rect(0, floor_y, w, h - floor_y, FLOOR, p, stroke=None)
        for j in range(0, int(w) + 60, 60):
            b += line(j, floor_y, j - 40, h, p, stroke=FLOOR_D, sw=2)
        b += line(0, floor_y + 50, w, floor_y + 50, p, stroke=FLOOR_D, sw=2)
        b += line(0, floor_y, w, floor_y, p, sw=3)
    return b


def closeup_wall(color, trim, floor_y=None):
    return room_wall(Pen(1), W, H, color, trim, floor_y)


# ------------------------------------------------------------------ lock boxes

BOX_W, BOX_H = 360, 280


def disp_slots(n, w=BOX_W, y=150):
    """Local x, y of n displays centred in a box of width w (display size at scale 1)."""
    gap = 14
    total = n * DISP_W + (n - 1) * gap
    x0 = (w - total) / 2
    return [(x0 + i * (DISP_W + gap), y) for i in range(n)]


def lockbox(p, st, emb, color, n=4, label=None, w=BOX_W, h=BOX_H, inside=None, emb_at=(58, 62)):
    """A metal box with a shape on its door and a row of n dials; open it shows its inside."""
    b = rect(0, 0, w, h, color, p, rx=14)
    b += rect(0, h - 18, w, 18, DARK, p, rx=6)
    if st == "open":
        b += rect(18, 18, w - 36, h - 54, "#26324d", p, rx=8)
        b += rect(18, h * 0.62, w - 36, 8, "#3a4868", p, stroke=None)
        b += path(f"M18 18 L-46 -4 L-46 {h-14} L18 {h-36} Z", METAL_L, p)
        b += emblem(emb, -14, 40, 16, p, fill=DARK)
        if inside:
            b += inside
    else:
        b += rect(18, 18, w - 36, h - 54, METAL_L, p, rx=10)
        b += circle(emb_at[0], emb_at[1], 28, CREAM, p, sw=2)
        b += emblem(emb, emb_at[0], emb_at[1], 18, p, fill=DARK)
        if label:
            b += text(w / 2 + 40, 74, label, 30)
        if n:
            xs = disp_slots(n, w)
            x0 = xs[0][0] - 10
            x1 = xs[-1][0] + DISP_W + 10
            b += rect(x0, 140, x1 - x0, DISP_H + 20, DARK, p, rx=10)
            # the dials' tiles as the close-up shows them before a turn
            for (x, y) in xs:
                b += group(digit_tile(Pen(p.k), DISP_W, DISP_H, "1"), x, y - 4)
    return b


def panel_h(rows):
    return BOX_H if rows == 1 else 340


def button_slots(n, w=BOX_W, rows=1):
    per = (n + rows - 1) // rows
    out = []
    for r in range(rows):
        k = min(per, n - r * per)
        x0 = (w - (k * (BTN + 14) - 14)) / 2
        y = (120 if rows == 1 else 96) + r * (BTN + 14)
        out += [(x0 + i * (BTN + 14), y) for i in range(k)]
    return out


def button_panel(p, st, emb, color, n, w=BOX_W, rows=1, shapes=None, labels=None, fill=MUSTARD):
    """A box with n push buttons; open it shows its inside. With shapes or labels the buttons
    themselves are drawn (a room view's picture of the close-up's buttons)."""
    h = panel_h(rows)
    b = lockbox(p, st, emb, color, n=0, w=w, h=h, emb_at=(w / 2, 52))
    if st != "open":
        for i, (x, y) in enumerate(button_slots(n, w, rows)):
            b += rect(x - 8, y - 8, BTN + 16, BTN + 16, DARK, p, rx=12)
            if shapes or labels:
                b += group(button_face(Pen(p.k), BTN, BTN, (labels or [str(j + 1) for j in range(n)])[i],
                                       fill, shapes[i] if shapes else None), x, y)
    return b



def dial_lock(scene, cls, folder, emb, color, targets, disp_cls, k=1.3, item=None, flag_label=None):
    """A dial lock clip: frame 1 the closed box with displays N1..Nk, 2-3 open, pt1 on 3."""
    n = len(targets)
    c = scene.clip(cls, 3)
    kinds.frames_pics(c, folder, lambda p, s: lockbox(p, s, emb, color, n, flag_label), k, BOX_W, BOX_H,
                      [((1, 1), "closed"), ((2, 3), "open")])
    for i, (x, y) in enumerate(disp_slots(n)):
        c.clip(f"N{i+1}", disp_cls, x * k, y * k - 4, span=(1, 1), mouseChildren=False, hand=True)
    if item:
        kinds.pt1_item(c, item, BOX_W * k / 2 - 60, 40 * k, 120, (3, 3))
    return c


def seq_lock(scene, cls, folder, emb, color, n, btn_prefix, k=1.3, item=None, frames=3, rows=1):
    """A push-button lock clip: frame 1 the closed box with buttons N1..Nk, later frames open."""
    c = scene.clip(cls, frames)
    states = [((1, 1), "closed")] + ([((2, frames), "open")] if frames > 1 else [])
    kinds.frames_pics(c, folder, lambda p, s: button_panel(p, s, emb, color, n, rows=rows), k, BOX_W,
                      panel_h(rows), states)
    for i, (x, y) in enumerate(button_slots(n, rows=rows)):
        c.clip(f"N{i+1}", f"{btn_prefix}{i+1}", x * k, y * k, span=(1, 1), mouseChildren=False, hand=True)
    if item:
        kinds.pt1_item(c, item, BOX_W * k / 2 - 60, 40 * k, 120, (frames, frames))
    return c


def buttons(scene, prefix, n, shapes=None, fill=MUSTARD, size=None):
    s = size or BTN * 1.3
    for i in range(n):
        kinds.button(scene, f"{prefix}{i+1}", s, s, str(i + 1), fill=fill,
                     emb=shapes[i] if shapes else None)


def place_box(v, name, cls, k=1.3, w=BOX_W, h=BOX_H, y=50):
    v.place(name, cls, (W - w * k) / 2 - 30, y)


# ------------------------------------------------------------------ clue pictures

def code_note(p, w, h, emb, cells, title=None):
    return note(p, w, h, emb, cells, title)


def sequence_strip(p, w, h, seq, title, shapes=None):
    """A card showing a button sequence as numbered tiles (shapes too where the buttons have them)."""
    b = rect(0, 0, w, h, PAPER, p, rx=8)
    b += text(w / 2, 40, title, 24)
    n = len(seq)
    cw = min(64, (w - 30) / n)
    x0 = (w - cw * n) / 2
    for i, v in enumerate(seq):
        cx = x0 + cw * i + cw / 2
        b += rect(cx - cw / 2 + 4, 64, cw - 8, cw - 8 + 20, MUSTARD, p, rx=8, sw=2)
        if shapes:
            b += emblem(shapes[v - 1], cx, 64 + (cw - 8) / 2 - 2, (cw - 8) * 0.25, p, fill=DARK)
            b += text(cx, 64 + cw + 6, str(v), 18)
        else:
            b += text(cx, 64 + (cw + 12) * 0.72, str(v), cw * 0.55)
    return b


def runs_card(p, w, h, runs, title, emb=None):
    """A card of button run counts: a button number and a row of dots for each."""
    b = rect(0, 0, w, h, PAPER, p, rx=8)
    if emb:
        b += emblem(emb, 36, 36, 18, p)
    b += text(w / 2 + (16 if emb else 0), 42, title, 24)
    rowh = (h - 70) / max(1, len(runs))
    for i, (btn, count) in enumerate(runs):
        y = 70 + i * rowh + rowh / 2
        b += circle(50, y, 22, MUSTARD, p, sw=2) + text(50, y + 9, str(btn), 26)
        for d in range(count):
            b += circle(100 + d * 30, y, 10, DARK, p, stroke=None)
        b += text(w - 40, y + 10, f"x{count}", 28)
    return b


def lamp(p, cx, length, shade=CORAL):
    b = line(cx, 0, cx, length, p, sw=3)
    b += path(f"M{cx-30} {length+30} Q{cx} {length-12} {cx+30} {length+30} Z", shade, p)
    b += ellipse(cx, length + 32, 10, 4, "#fff3c4", p, sw=2)
    return b


def window(p, w=220, h=200, sky="#bfe6f2"):
    b = rect(0, 0, w, h, WOOD_L, p, rx=6) + rect(14, 14, w - 28, h - 28, sky, p)
    b += line(w / 2, 14, w / 2, h - 14, p, sw=6) + line(14, h / 2, w - 14, h / 2, p, sw=6)
    b += circle(w * 0.72, h * 0.3, 18, "#fff3c4", p, stroke=None)
    return b


def exit_frame_pic(c, folder, dw, dh):
    c.pic(f"{folder}/exit_frame.svg", dw + 32, dh + 16, group(door_frame(Pen(1), dw, dh, WOOD), 16, 16),
          x=-16, y=-16)


def exit_leaf(p, dw, dh, color, plate, knob_left=False):
    b = rect(0, 0, dw, dh, color, p)
    b += rect(16, 16, dw - 32, dh * 0.4, "none", p, sw=2.5)
    b += rect(16, dh * 0.5, dw - 32, dh * 0.45, "none", p, sw=2.5)
    if plate:
        b += plate
    # knob_left: the knob beside a lock plate, never over it
    b += circle(dw - 62 if knob_left else dw - 26, dh * 0.52, 8, BRASS, p)
    return b


def keyhole(p, w, h, shape, color=BRASS):
    return keyhole_plate(p, w, h, shape)


def furnish(v, p, places, wall_body):
    """A room view: its wall and every piece drawn small, each with its hotspot."""
    bg = wall_body
    for name, fn, st, x, y, kk, w, h in places:
        bg += group(fn(Pen(kk), st), x, y, kk)
    for name, fn, st, x, y, kk, w, h in places:
        if name:
            v.hot(name, x, y, max(w * kk, 48), max(h * kk, 48))
    return bg


def card(p, w, h, title, lines, emb=None, fill=PAPER):
    """A card or sign with a title and lines of large text."""
    b = rect(0, 0, w, h, fill, p, rx=10)
    if emb:
        b += emblem(emb, 40, 40, 20, p)
    b += text(w / 2 + (20 if emb else 0), 48, title, 28)
    for i, s in enumerate(lines):
        b += text(w / 2, 110 + i * 60, s, 44)
    return b


def tile_face(p, w, h, label, fill, dots=0):
    b = rect(0, 0, w, h, fill, p, rx=10)
    b += text(w / 2, h * 0.45, label, h * 0.36)
    for d in range(dots):
        b += circle(w / 2 + (d - (dots - 1) / 2) * 22, h * 0.75, 8, DARK, p, stroke=None)
    return b


ROOM_SIGN = (16, 452, 80, 80)  # x, y, w, h in the view: the bottom-left corner, far from the back button


def room_sign(p):
    """The `main3` / `main5` button: a cream tile with a house, the way home to the room. It
    differs from the back button (teal, a chevron, bottom middle) in colour, shape and place."""
    x, y, w, h = ROOM_SIGN
    b = rect(x + 2, y + 6, w - 4, h - 6, "#b89b6a", p, rx=16, stroke=None)
    b += rect(x + 2, y + 2, w - 4, h - 8, CREAM, p, rx=16, sw=2.5)
    cx, top = x + w / 2, y + 14
    b += poly([(cx, top), (cx + 26, top + 22), (cx - 26, top + 22)], CORAL, p, sw=2.5)
    b += rect(cx - 19, top + 22, 38, 26, CORAL, p, sw=2.5)
    return b + rect(cx - 6, top + 32, 12, 16, DARK, p, rx=2, stroke=None)


# ------------------------------------------------------------------ what a view shows of the state
#
# A piece whose state changes is not painted into its view's background but placed as a small
# display clip (bound to the engine's FlagFrame kind by its class name, "S3Room..."): frame 1
# shows it as the level starts, frame 2 as it is once its flag is true. The scene clip puts
# these clips under the view's hotspots (scene.py), so a tap still opens the close-up.


def hidden(cells):
    """The cells of a note as they look from afar: a '?' in each."""
    return ["·"] * len(cells)


def far_card(p, w, h, emb=None, fill=PAPER, rows=1):
    """A clue card too far away to read: its emblem and a row of '?' per line."""
    b = rect(0, 0, w, h, fill, p, rx=8)
    if emb:
        b += emblem(emb, 30, 30, 16, p)
    for r in range(rows):
        y = h * (r + 1) / (rows + 1) + (12 if emb and rows == 1 else 4)
        b += text(w / 2, y + 14, "? ? ?", min(40, h / (rows + 1) * 0.9), fill="#8a7a5a")
    return b


def state_clip(scene, cls, folder, draw, k, w, h, first, last, pickups=(), pad=True):
    """A two-frame display clip: frame 1 draws state `first` (None: nothing), frame 2 `last`
    (None: nothing); pickups are (item, x, y, size) in the piece's own box, shown on frame 2.
    Without `pad` the pictures are cut to the piece's box: a display nested in a clip that
    stands above other controls must not reach past what it draws (a picture takes the taps
    of its whole box)."""
    if cls in scene.clips:
        return scene.clips[cls]
    c = scene.clip(cls, 2)
    states = [(f, s) for f, s in (((1, 1), first), ((2, 2), last)) if s is not None]
    if pad:
        kinds.frames_pics(c, folder, draw, k, w, h, states)
    else:
        for span, st in states:
            c.pic(f"{folder}/{cls}_{span[0]}.svg", w * k, h * k, group(draw(Pen(k), st), 0, 0, k), span=span)
    for i, (item, x, y, size) in enumerate(pickups):
        kinds.pt1_item(c, item, x * k, y * k, size * k, (2, 2), name="pt1" if i == 0 else f"pt{i+1}")
    return c


def item_clip(scene, cls, item, size):
    """An item lying in a view: its picture on frame 1, nothing on frame 2 (once taken)."""
    if cls in scene.clips:
        return scene.clips[cls]
    c = scene.clip(cls, 2)
    # a small picture takes a thinner outline, or the outline swallows its colour
    pen, name = (Pen(1), "spot") if size > 48 else (Pen(1.8), "small")
    c.pic(f"items/{name}_{item}_{int(size)}.svg", size, size, item_pic(item, pen, 0, 0, size), span=(1, 1))
    return c


def furnish_states(scene, v, folder, places, states):
    """The pieces of `places` named in `states` (hotspot -> (class, state once done, pickups)),
    as display clips at their places; returns `places` without them, for furnish()."""
    rest = []
    for pl in places:
        name, fn, st, x, y, kk, w, h = pl
        if name in states:
            cls, done, pickups = states[name]
            state_clip(scene, cls, folder, fn, kk, w, h, st, done, pickups)
            v.place("st_" + name, cls, x, y)
            v.hot(name, x, y, max(w * kk, 48), max(h * kk, 48))
        else:
            rest.append(pl)
    return rest
