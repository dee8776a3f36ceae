"""Builders for scene 4's clip classes, one per kind of piece, and the shared furniture."""

from collections import OrderedDict

from svg import *  # noqa: F401,F403
from items import item_pic

VW, VH = 848, 540
VX = 112


def backdrop(wall, trim, floor=None, floor_y=430):
    """The wall of a close-up (the same wall as its room, seen closer)."""
    b = rect(0, 0, VW, VH, wall, stroke=None)
    for i in range(0, VW, 64):
        b += rect(i, 0, 32, floor_y if floor else VH, trim, stroke=None, extra='opacity="0.35"')
    if floor:
        b += rect(0, floor_y, VW, VH - floor_y, floor, stroke=None) + line(0, floor_y, VW, floor_y, sw=3)
        for j in range(floor_y + 30, VH, 30):
            b += line(0, j, VW, j, stroke="#00000022", sw=2)
    return b


def room_wall(wall, trim, floor, floor_y=400):
    b = rect(0, 0, VW, VH, wall, stroke=None)
    for i in range(0, VW, 48):
        b += rect(i, 0, 24, floor_y, trim, stroke=None, extra='opacity="0.35"')
    b += rect(0, floor_y - 18, VW, 18, "#ffffff55", stroke=None) + line(0, floor_y - 18, VW, floor_y - 18, sw=2)
    b += rect(0, floor_y, VW, VH - floor_y, floor, stroke=None) + line(0, floor_y, VW, floor_y, sw=3)
    for j in range(floor_y + 24, VH, 26):
        b += line(0, j, VW, j, stroke="#00000022", sw=2)
    return b


def lamp(cx, length=40, shade=MUSTARD):
    return (line(cx, 0, cx, length) + path(f"M{cx-30} {length+30} L{cx+30} {length+30} L{cx+14} {length} "
                                         f"L{cx-14} {length} Z", shade) + ellipse(cx, length + 32, 10, 4, "#fff6c8", sw=2))


def plant(x, y, k=1.0):
    b = path("M30 0 Q0 -40 10 -80 Q30 -50 30 0", GREEN) + path("M30 0 Q60 -50 52 -90 Q34 -50 30 0", GREEN)
    b += path("M30 0 Q24 -60 34 -100 Q44 -60 30 0", "#7fbf7a")
    b += path("M8 0 L52 0 L46 44 L14 44 Z", CORAL)
    return group(b, x, y, k)


def note_card(w, h, emb, cells, title=None, tint=PAPER, far=False, first=1):
    """A clue: a lock's emblem, its digits in their places; '?' marks a digit told elsewhere.
    `first` numbers the first place (a card that tells presses 4-6 labels them 4 5 6).
    `far`: the same card seen from across the room, its writing only smudges."""
    n = len(cells)
    b = rect(0, 0, w, h, tint, rx=10)
    if far:
        # the emblem large enough to tell the card's lock from across the room
        b += emblem(emb, 52, 52, 36)
        if title:
            b += rect(w / 2 - 90, 28, 200, 16, "#c9c2b4", rx=8, stroke=None)
        cw = min(86, (w - 30) / n)
        x0 = (w - cw * n) / 2
        for i in range(n):
            cx = x0 + cw * i + cw / 2
            b += rect(cx - cw / 2 + 5, h - 100, cw - 10, 76, "#ece6da", rx=8, sw=2)
            b += rect(cx - cw / 4, h - 72, cw / 2, 22, "#cfc6b4", rx=10, stroke=None)
        return b
    b += emblem(emb, 34, 34, 18)
    if title:
        b += text(w / 2 + 14, 42, title, 22)
    cw = min(86, (w - 30) / n)
    x0 = (w - cw * n) / 2
    for i, c in enumerate(cells):
        cx = x0 + cw * i + cw / 2
        known = c != "?"
        b += rect(cx - cw / 2 + 5, h - 100, cw - 10, 76, CREAM if known else "#ece6da", rx=8, sw=2)
        b += text(cx, h - 44, c, 44 if len(str(c)) < 2 else 36, INK if known else "#b3a993")
        b += text(cx, h - 108, str(i + first), 16, SLATE)
    return b


def framed(body, w, h, color=WOOD_D):
    return rect(-14, -14, w + 28, h + 28, color, rx=6) + body


def label_pill(cx, y, s, size):
    """A short instruction, light on a dark pill, readable on any cabinet colour."""
    w = len(str(s)) * size * 0.62 + size
    return rect(cx - w / 2, y - size * 1.05, w, size * 1.45, DARK, rx=size * 0.7, stroke=None) + \
        text(cx, y, s, size, CREAM)


def num_display(scene, cls, count, w=64, h=84, fmt=str, face=CREAM, ink=INK, size=None):
    """A display of `count` frames, frame k shows fmt(k)."""
    c = scene.clip(cls, count)
    c.pic(f"locks/display_{int(w)}x{int(h)}_{face[1:]}.svg", w, h,
          rect(1.5, 1.5, w - 3, h - 3, face, rx=8) + line(8, h / 2, w - 8, h / 2, stroke="#00000018", sw=2))
    s = size or min(h * 0.55, w * 0.5)
    for k in range(1, count + 1):
        c.raw(OrderedDict(text=fmt(k), x=0, y=round((h - s * 1.17) / 2, 1), w=w, h=h, size=round(s, 1),
                          color=ink, align="center", bold=True, mouse=False, span=[k, k]))
    return c


def button_pic(label, w=60, h=60, face=STEEL_L, ink=INK, emb=None):
    b = rect(1.5, 1.5, w - 3, h - 3, face, rx=12) + rect(6, 6, w - 12, h - 14, "#ffffff55", rx=9, stroke=None)
    if emb:
        b += emblem(emb, w / 2, h / 2, min(w, h) * 0.3)
    else:
        b += text(w / 2, h / 2 + min(w, h) * 0.16, label, min(w, h) * 0.45, ink)
    return b


def add_button(c, name, label, x, y, w=60, h=60, span=(1, 1), face=STEEL_L, emb=None):
    c.pic(f"locks/button_{label if not emb else emb}_{w}x{h}_{face[1:]}.svg", w, h,
          button_pic(label, w, h, face, emb=emb), x=x, y=y, span=span, name=name, mouse=True, hand=True)


def pt_item(c, item, x, y, size, span, name="pt1"):
    c.pic(f"items/spot_{item}_{int(size)}.svg", size, size, item_pic(item, size), x=x, y=y, span=span,
          name=name, mouse=True, hand=True)


def cabinet(w, h, color, emb=None, state="closed", inner=DARK, badge=1.0):
    """A wall safe or cabinet: closed (door with emblem) or open (dark inside, door swung).
    `badge` enlarges the emblem for the room's copy, where it must still read as its shape."""
    b = rect(0, 0, w, h, color, rx=14)
    if state == "open":
        b += rect(16, 16, w - 32, h - 32, inner, rx=8)
        b += rect(16, h * 0.62, w - 32, 8, "#ffffff22", stroke=None)
        b += path(f"M16 16 L-40 -8 L-40 {h+8} L16 {h-16} Z", color)
    else:
        b += rect(16, 16, w - 32, h - 32, "#ffffff30", rx=10)
        if emb:
            c = 22 + 22 * badge
            b += circle(c, c, 22 * badge, CREAM, sw=2) + emblem(emb, c, c, 14 * badge)
        b += rect(w - 40, h / 2 - 30, 14, 60, STEEL_D, rx=6)
    return b


def dial_lock(scene, cls, folder, digits, count, emb, color, prize, w=None, h=300, disp=("Disp", 64, 84)):
    """A cabinet with dial displays N1..Nk (tap to turn), open on frames 2-3 with its prize."""
    n = len(digits) if isinstance(digits, list) else digits
    dw, dh = disp[1], disp[2]
    gap = 16
    w = w or max(300, n * (dw + gap) + 120)
    dname = f"s4{disp[0]}{count}"
    if dname not in scene.clips:
        num_display(scene, dname, count, dw, dh)
    c = scene.clip(cls, 3)
    c.pic(f"{folder}/{cls}_1.svg", w, h, cabinet(w, h, color, emb), span=(1, 1))
    c.pic(f"{folder}/{cls}_2.svg", w + 60, h, group(cabinet(w, h, color, emb, "open"), 60, 0), x=-60, span=(2, 3))
    x0 = (w - (n * dw + (n - 1) * gap)) / 2 - 6
    for i in range(n):
        c.clip(f"N{i+1}", dname, x0 + i * (dw + gap), h / 2 - dh / 2 + 10, span=(1, 1), mouseChildren=False, hand=True)
    # little arrows: tap a display to count it up
    c.pic(f"locks/tap_hint_{int(w)}.svg", w, 30, label_pill(w / 2 + 20, 22, "tap a number to turn it", 16),
          y=h / 2 + dh / 2 + 18, span=(1, 1))
    if prize:
        pt_item(c, prize, w / 2 - 60, h / 2 - 60, 120, (3, 3))
    return c


def button_lock(scene, cls, folder, labels, emb, color, prize, w=None, h=300, cols=None, bw=64, frames=2,
                solved_extra=None):
    """A cabinet with buttons N1..Nk; frame 2 (the last) open with its prize."""
    n = len(labels)
    cols = cols or n
    rows = (n + cols - 1) // cols
    gap = 14
    w = w or max(300, cols * (bw + gap) + 120)
    c = scene.clip(cls, frames)
    c.pic(f"{folder}/{cls}_1.svg", w, h, cabinet(w, h, color, emb), span=(1, frames - 1))
    body = cabinet(w, h, color, emb, "open")
    c.pic(f"{folder}/{cls}_open.svg", w + 60, h, group(body, 60, 0), x=-60, span=(frames, frames))
    gw, gh = cols * bw + (cols - 1) * gap, rows * bw + (rows - 1) * gap
    x0, y0 = (w - gw) / 2 - 4, (h - gh) / 2 + 16
    for i, lab in enumerate(labels):
        r, col = divmod(i, cols)
        add_button(c, f"N{i+1}", lab, x0 + col * (bw + gap), y0 + r * (bw + gap), bw, bw, span=(1, frames - 1))
    if prize:
        pt_item(c, prize, w / 2 - 60, h / 2 - 60, 120, (frames, frames))
    if solved_extra:
        c.pic(f"{folder}/{cls}_clue.svg", w - 40, h - 60, solved_extra(w - 40, h - 60), x=20, y=30,
              span=(frames, frames))
    return c


def cover_door(w, h, color, label=None, emb=None, badge=1.0):
    door = rect(0, 0, w, h, color, rx=12) + rect(12, 12, w - 24, h - 24, "#ffffff30", rx=8)
    door += circle(w - 28, h / 2, 9, MUSTARD, sw=2)
    if emb:
        door += circle(w / 2, h / 2, 26 * badge, CREAM, sw=2) + emblem(emb, w / 2, h / 2, 16 * badge)
    if label:
        door += label_pill(w / 2, h - 22, label, 18)
    return door


def cover_open(w, h, color, inside):
    """The opened cover as (body, w, h, x, y): dark niche, its content, the door swung left."""
    opened = rect(0, 0, w, h, DARK, rx=12) + group(inside(w - 24, h - 24), 12, 12)
    opened += path(f"M0 0 L-{w*0.3:.0f} -10 L-{w*0.3:.0f} {h+10} L0 {h} Z", color)
    return (group(opened, w * 0.3 + 2, 12), w * 1.3 + 4, h + 24, -w * 0.3 - 2, -12)


def cover(scene, cls, folder, w, h, color, label, inside, frames=2, emb=None):
    """A small wall box: closed door (`mc`), open with its clue inside."""
    c = scene.clip(cls, frames)
    c.pic(f"{folder}/{cls}_1.svg", w, h, cover_door(w, h, color, label, emb), span=(1, 1))
    c.hit("mc", 0, 0, w, h, span=(1, 1))
    body, ow, oh, ox, oy = cover_open(w, h, color, inside)
    c.pic(f"{folder}/{cls}_2.svg", ow, oh, body, x=ox, y=oy, span=(2, frames))
    return c


def door_leaf(w, h, color, extra=""):
    b = rect(0, 0, w, h, color, rx=6) + rect(16, 16, w - 32, h * 0.42, "#ffffff26", rx=6)
    b += rect(16, h * 0.52, w - 32, h * 0.42, "#ffffff26", rx=6)
    b += circle(w - 24, h * 0.5, 9, MUSTARD, sw=2)
    return b + extra


def door_frame(w, h):
    b = rect(-14, -14, w + 28, h + 14, SLATE_D, rx=6) + rect(0, 0, w, h, "#fff7cf")
    b += path(f"M0 {h} L{w*0.35} {h*0.45} L{w*0.65} {h*0.45} L{w} {h} Z", "#ffe7a0", stroke=None)
    b += text(w / 2, h * 0.3, "EXIT", 28, MUSTARD_D)
    return b


def exit_door(scene, cls, folder, w, h, color, frames, open_from, open_to, extra="", leaf_span=None,
              mc_frame=None):
    """An exit door whose leaf folds away between `open_from` and `open_to`; `mc` on the last
    frame is the doorway."""
    c = scene.clip(cls, frames)
    c.pic(f"{folder}/{cls}_frame.svg", w + 28, h + 14, group(door_frame(w, h), 14, 14), x=-14, y=-14)
    c.pic(f"{folder}/{cls}_leaf.svg", w, h, door_leaf(w, h, color, extra), span=leaf_span or (1, frames - 1),
          keys=[{"frame": open_from, "scaleX": 1}, {"frame": open_to, "scaleX": 0.1}])
    c.hit(mc_frame or "mc", 0, 0, w, h, span=(frames, frames))
    return c


def rug(x, y, w, h, color, border, stripes=5):
    """A rug lying on the floor of a room view (decoration): seen in perspective, with a
    pattern and fringes, so that it reads as cloth and not as a panel or a bench."""
    inset = w * 0.08
    outer = [(x + inset, y), (x + w - inset, y), (x + w, y + h), (x, y + h)]
    b = poly(outer, border, sw=2)
    i2 = 10
    inner = [(x + inset + i2, y + 6), (x + w - inset - i2, y + 6), (x + w - i2 * 1.6, y + h - 7),
             (x + i2 * 1.6, y + h - 7)]
    b += poly(inner, color, sw=1.5)
    cx, cy = x + w / 2, y + h / 2
    for k in range(stripes // 2 + 1):
        r = (k + 1) / (stripes // 2 + 1)
        b += poly([(cx, cy - h * 0.32 * r), (cx + w * 0.3 * r, cy), (cx, cy + h * 0.32 * r),
                   (cx - w * 0.3 * r, cy)], "none", stroke=border, sw=2)
    for t in range(0, 13):
        fx = x + t * w / 12
        b += line(fx, y + h, fx - 2, y + h + 8, stroke=border, sw=2)
    return b


def window_pane(x, y, w, h, sky="#bfe3f2", curtain=CORAL):
    """A window with curtains (decoration of a room view)."""
    b = rect(x - 8, y - 8, w + 16, h + 16, CREAM, rx=4) + rect(x, y, w, h, sky, sw=2)
    b += path(f"M{x} {y + h * 0.75} Q{x + w * 0.3} {y + h * 0.55} {x + w * 0.55} {y + h * 0.7} T{x + w} {y + h * 0.62} "
              f"L{x + w} {y + h} L{x} {y + h} Z", "#9fcf9a", stroke=None)
    b += ellipse(x + w * 0.3, y + h * 0.25, w * 0.14, h * 0.06, "#ffffff", stroke=None)
    b += line(x + w / 2, y, x + w / 2, y + h, stroke=CREAM, sw=6) + line(x, y + h / 2, x + w, y + h / 2, stroke=CREAM, sw=6)
    b += rect(x - 14, y + h + 6, w + 28, 10, CREAM, rx=3, sw=2)
    for side in (0, 1):
        cx = x - 26 if side == 0 else x + w - 10
        b += path(f"M{cx} {y - 16} L{cx + 36} {y - 16} Q{cx + 24 if side == 0 else cx + 12} {y + h * 0.5} "
                  f"{cx + 36 if side == 0 else cx} {y + h + 14} L{cx if side == 0 else cx + 36} {y + h + 14} Z", curtain, sw=2)
    b += rect(x - 34, y - 22, w + 68, 8, WOOD_D, rx=4, sw=2)
    return b


def frame_picture(x, y, w, h, art, frame=WOOD_D):
    """A framed picture on the wall (decoration)."""
    return rect(x - 8, y - 8, w + 16, h + 16, frame, rx=3) + rect(x, y, w, h, CREAM, sw=2) + art


def shelf(x, y, w):
    """A wall shelf under the things that stand on it."""
    return (rect(x, y, w, 12, WOOD, rx=3, sw=2) + path(f"M{x + 14} {y + 12} L{x + 14} {y + 34} L{x + 34} {y + 12} Z",
                                                       WOOD_D, sw=2)
            + path(f"M{x + w - 14} {y + 12} L{x + w - 14} {y + 34} L{x + w - 34} {y + 12} Z", WOOD_D, sw=2))


def sofa(x, y, w, color, dark):
    """A low sofa standing on the floor of a room view (decoration): back cushions, seat, arms."""
    b = rect(x, y, w, 60, dark, rx=20)
    half = (w - 44) / 2
    for k in range(2):
        b += rect(x + 16 + k * (half + 12), y + 10, half, 44, color, rx=14, sw=2)
    b += rect(x + 6, y + 50, w - 12, 34, color, rx=10) + line(x + w / 2, y + 54, x + w / 2, y + 80, stroke=dark, sw=2)
    b += rect(x - 10, y + 30, 32, 60, dark, rx=12) + rect(x + w - 22, y + 30, 32, 60, dark, rx=12)
    b += rect(x + 4, y + 90, 10, 12, WOOD_D, stroke=None) + rect(x + w - 14, y + 90, 10, 12, WOOD_D, stroke=None)
    return b


def speaker(x, y, w, h):
    """A loudspeaker box (decoration)."""
    return (rect(x, y, w, h, SLATE_D, rx=8) + circle(x + w / 2, y + h * 0.3, w * 0.22, DARK, sw=2)
            + circle(x + w / 2, y + h * 0.68, w * 0.34, DARK, sw=2) + circle(x + w / 2, y + h * 0.68, w * 0.12, STEEL_D, sw=2))


def display(scene, cls, folder, on, off=None, kids=()):
    """A two-state picture of a room view (the engine's FlagFrame, bound to its flag in the
    level's clip table): `off` (or nothing) until the flag is set, then `on`. Each state is
    (body, w, h, x, y); `kids` are clips (name, cls, x, y) on the `on` frame."""
    c = scene.clip(cls, 2)
    for i, st in ((1, off), (2, on)):
        if st:
            body, w, h, x, y = st
            c.pic(f"{folder}/{cls}_{i}.svg", w, h, body, x=x, y=y, span=(i, i))
    for name, k, x, y in kids:
        c.clip(name, k, x, y, span=(2, 2))
    return c


def prize_display(scene, cls, folder, item, size):
    """An item from afar: drawn until its taken flag is set."""
    return display(scene, cls, folder, on=None, off=(item_pic(item, size), size, size, 0, 0))


FAR_BADGE = 1.8  # the emblem of a lock or cover as the room view draws it


def lock_face(w, h, color, emb, n, buttons=False, cols=None):
    """A lock's cabinet as the room sees it: its emblem and a panel of blank keys or dials,
    too small to read, which invites a closer look."""
    b = cabinet(w, h, color, emb, badge=FAR_BADGE)
    cols = cols or n
    rows = (n + cols - 1) // cols
    kw = 44 if buttons else 46
    kh = 44 if buttons else 64
    gap = 14
    pw, ph = cols * kw + (cols - 1) * gap + 36, rows * kh + (rows - 1) * gap + 36
    px, py = (w - pw) / 2 - 4, (h - ph) / 2 + 16
    b += rect(px, py, pw, ph, DARK, rx=12)
    for i in range(n):
        r, c = divmod(i, cols)
        b += rect(px + 18 + c * (kw + gap), py + 18 + r * (kh + gap), kw, kh, STEEL_L if buttons else CREAM,
                  rx=8 if buttons else 6, sw=2)
    return b


def lock_open(w, h, color, emb):
    """The opened cabinet (the lock's own frame 2), as (body, w, h, x, y)."""
    return (group(cabinet(w, h, color, emb, "open"), 60, 0), w + 60, h, -60, 0)


def battery_up(w, h):
    """A Battery standing upright in a holder w x h (plus end up)."""
    bw = w * 0.64
    x = (w - bw) / 2
    b = rect(x + bw * 0.3, h * 0.04, bw * 0.4, h * 0.08, STEEL, rx=3)
    b += rect(x, h * 0.11, bw, h * 0.85, TEAL, rx=10) + rect(x, h * 0.76, bw, h * 0.2, DARK, rx=8)
    return b + text(w / 2, h * 0.5, "+", min(w, h) * 0.4, CREAM)


def cd_tray(scene, cls, folder, item, frames=4, interactive=True):
    """A player's CD tray: shut, with a raised OPEN button (`mc`) beside its slot (1); out and
    empty, the place of the disc marked (2, `hit`); the CD going in (3); shut and playing (last).
    A picture of the tray (`interactive` False) has the same looks without its controls."""
    t = scene.clip(cls, frames)
    slot = rect(0, 20, 240, 40, DARK, rx=8) + rect(20, 34, 200, 10, "#000000", rx=4)
    t.pic(f"{folder}/tray_closed.svg", 240, 80, slot, span=(1, 1))
    out = rect(0, 20, 240, 40, DARK, rx=8) + rect(10, 50, 220, 120, STEEL, rx=10)
    empty = out + circle(120, 110, 50, "#ffffff40", stroke=CREAM, sw=3, extra='stroke-dasharray="8 6"')
    empty += circle(120, 110, 10, STEEL_D, stroke=None) + text(120, 152, "CD here", 16, DARK)
    t.pic(f"{folder}/tray_open.svg", 240, 180, empty, span=(2, 2))
    done = slot + rect(60, -4, 120, 26, DARK, rx=6, sw=2) + text(120, 15, "PLAYING", 17, "#9ff0c8")
    done += circle(226, 10, 7, GREEN, sw=2)
    if frames >= 4:
        t.pic(f"{folder}/tray_cd.svg", 240, 180, out + group(item_pic(item, 100), 70, 60), span=(3, 3))
    t.pic(f"{folder}/tray_done.svg", 240, 80, done, y=-8, span=(frames, frames))
    # the eject button stands out from the player: raised, with its word under the sign
    button = rect(0, 5, 76, 64, "#00000040", rx=12, stroke=None) + rect(0, 0, 76, 64, CORAL, rx=12)
    button += rect(5, 5, 66, 28, "#ffffff55", rx=9, stroke=None)
    button += text(38, 32, "⏏", 28, INK) + text(38, 55, "OPEN", 16, INK)
    t.pic(f"{folder}/tray_button.svg", 76, 70, button, x=260, y=-24, span=(1, 1))
    if interactive:
        t.hit("mc", 260, -24, 76, 70, span=(1, 1))
        t.hit("hit", 0, 0, 250, 80, span=(1, 1), hand=False)  # the shut slot: the hint
        t.hit("hit", 10, 50, 220, 120, span=(2, 2), hand=False)
        if "s4TrayHint" not in scene.clips:
            h = scene.clip("s4TrayHint", 45)
            bubble = rect(0, 0, 250, 50, DARK, rx=14) + text(125, 33, "press OPEN first", 20, CREAM)
            bubble += poly([(200, 50), (222, 50), (214, 64)], DARK, stroke=None)
            h.pic("locks/tray_hint.svg", 250, 66, bubble, span=(2, 44), name="bubble", mouse=False,
                  keys=[{"frame": 2, "alpha": 0}, {"frame": 6, "alpha": 1}, {"frame": 38, "alpha": 1},
                        {"frame": 44, "alpha": 0}])
        t.clip("tx", "s4TrayHint", 20, -96, span=(1, 1))
    return t


PANEL_PAPER = "#f3e3c7"  # the paper of the inner views' panel


def assembly_needs(scene, v, folder, tag, needs):
    """What an assembly clip placed at (96, 150) of inner view `v` still needs: for each source,
    a line over the clip's "tap to fit them together" shown until the other source is taken
    (`S4Need{tag}a`, `S4Need{tag}b`), so that one part alone says what it lacks."""
    for n, words in zip("ab", needs):
        body = rect(0, 0, 540, 50, PANEL_PAPER, stroke=None) + text(270, 34, words, 24, INK)
        display(scene, f"S4Need{tag}{n}", folder, on=None, off=(body, 540, 50, 0, 0))
        v.place(f"need{n}", f"S4Need{tag}{n}", 106, 412)


def room_back(x, y, w=96, h=76):
    """The `main3` / `main5` button of a close-up, drawn as the back button is (teal, a downward
    chevron), since it does the same: back to the room."""
    k = w / 96
    b = rect(x + 2 * k, y + 8 * k, 92 * k, 66 * k, "#1c605a", rx=22 * k, stroke=None)
    b += rect(x + 2 * k, y + 2 * k, 92 * k, 66 * k, "#2f9488", rx=22 * k, stroke=None)
    b += rect(x + 20 * k, y + 8 * k, 56 * k, 5 * k, "#ffffff", rx=2.5 * k, stroke=None, extra='opacity="0.18"')
    return b + path(f"M{x + 30 * k} {y + 26 * k} L{x + 48 * k} {y + 44 * k} L{x + 66 * k} {y + 26 * k}", "none",
                    stroke="#fbeed7", sw=9 * k)
