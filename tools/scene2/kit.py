"""Shared pieces of scene 2: walls, notes, digit dials, doors, lock builders, the scene clip,
its bar, slot and flight clips."""

from collections import OrderedDict

from artkit import scene as _scene
from svg import *  # noqa
from items import item_pic, COUNT

V = {"x": 112, "y": 0, "w": 848, "h": 540}  # view area on stage
W, H = V["w"], V["h"]
SHELL_CORNER, BACK = _scene.SHELL_CORNER, _scene.BACK
# The panel of an inner view (view coordinates): below the shell's corner buttons and left of
# the close button, so that neither stands on it. ICX, ICY: the centre of its face, where the
# examined item is drawn.
INNER = (12, 84, 728, 440)
ICX, ICY = INNER[0] + INNER[2] / 2, INNER[1] + INNER[3] / 2
P1 = Pen(1)
# Outlines of an item drawn small where it lies, placed or fitted in a room (1.5 px): at the
# bar's 3 px a thing of 25 px would be all outline.
SMALL = Pen(2)
QMARK = "#6b6456"  # the "?" of a digit told elsewhere: plainly a question mark, not a digit


# ---------------------------------------------------------------- backgrounds

def wall(p, color, trim, floor_y=None, floor=SLATE, floor_d=SLATE_D, w=W, h=H):
    b = rect(0, 0, w, h, color, p, stroke=None)
    for i in range(0, int(w), 48):
        b += rect(i + 12, 0, 24, floor_y or h, trim, p, stroke=None, extra='opacity="0.35"')
    if floor_y is not None:
        b += rect(0, floor_y - 16, w, 16, trim, p, stroke=None)
        b += line(0, floor_y - 16, w, floor_y - 16, p, sw=2)
        b += rect(0, floor_y, w, h - floor_y, floor, p, stroke=None)
        for j in range(int(floor_y) + 30, int(h), 34):
            b += line(0, j, w, j, p, stroke=floor_d, sw=2)
        b += line(0, floor_y, w, floor_y, p, sw=3)
    return b


def closeup_bg(color, trim, floor_y=None):
    return wall(P1, color, trim, floor_y)


def note(p, w, h, emb, cells, title=None):
    """A note: the lock's emblem and its digits; '?' marks a digit told elsewhere."""
    n = len(cells)
    b = rect(0, 0, w, h, PAPER, p, rx=8)
    b += emblem(emb, 36, 36, 20, p, fill=CORAL)
    if title:
        b += text(w / 2 + 20, 46, title, 24)
    cw = min(72, (w - 40) / n)
    x0 = (w - cw * n) / 2
    for i, c in enumerate(cells):
        cx = x0 + cw * i + cw / 2
        q = c == "?"
        b += rect(cx - cw / 2 + 5, h - 98, cw - 10, 72, PAPER_D if q else CREAM, p, rx=8, sw=2)
        b += text(cx, h - 40, c, 48, fill=QMARK if q else INK)
    return b


def plant(p, x, y, k=1.0):
    b = rect(x - 26 * k, y - 50 * k, 52 * k, 50 * k, CORAL, p, rx=6)
    for dx, dy in ((-30, -110), (0, -130), (30, -105), (-14, -90), (16, -88)):
        b += ellipse(x + dx * k * 0.7, y + dy * k * 0.75, 14 * k, 34 * k, MINT, p, sw=2)
    return b


def window(p, x, y, w, h):
    b = rect(x, y, w, h, "#bfe3f2", p, rx=6)
    b += circle(x + w * 0.7, y + h * 0.35, min(w, h) * 0.12, CREAM, p, stroke=None)
    b += line(x + w / 2, y, x + w / 2, y + h, p) + line(x, y + h / 2, x + w, y + h / 2, p)
    return b


def lamp_hanging(p, cx, length, shade=MUSTARD):
    b = line(cx, 0, cx, length, p, sw=3)
    b += path(f"M{cx-38} {length+30} Q{cx} {length-14} {cx+38} {length+30} Z", shade, p)
    return b


# ---------------------------------------------------------------- dials and locks

DIGITS = "123456789"


def digit_tile(p, w, h, s):
    """A dial wheel: its digit, and one curved arrow that says a tap turns it on to the next."""
    b = rect(0, 0, w, h, CREAM, p, rx=10)
    b += rect(3, 3, w - 6, 5, STEEL_L, p, stroke=None, rx=2) + rect(3, h - 8, w - 6, 5, STEEL_L, p, stroke=None, rx=2)
    b += text(w / 2, h * 0.66, s, h * 0.56)
    cx, cy, r = w / 2, h - 15, 7.5
    # clockwise, from the bottom round to the right, the head pointing on
    b += path(f"M{cx:.1f} {cy+r:.1f} A{r} {r} 0 1 1 {cx+r:.1f} {cy:.1f}", "none", p, stroke=SLATE_D, sw=2.4)
    b += poly([(cx + r - 4.5, cy - 1), (cx + r + 4.5, cy - 1), (cx + r, cy + 5)], SLATE_D, p, stroke=None)
    return b


def digit_display(scene, cls, w=64, h=84):
    """A dial: frame k shows digit k; the lock stops it at the last."""
    c = scene.clip(cls, 9)
    for i in range(9):
        c.pic(f"locks/digit_{w}x{h}_{i+1}.svg", w, h, digit_tile(P1, w, h, DIGITS[i]), span=(i + 1, i + 1))
    c.hit("face", 0, 0, max(w, 48), max(h, 48), hand=True)
    return c


def box_face(p, w, h, emb, color, st, dials=0, dial_w=64):
    """A lock box seen from the front: closed (with its emblem and a dial window) or open.
    Drawn small (a room view, p.k under 0.5) the emblem fills the top of the face so that its
    shape still reads, and the dial window narrows to a strip below it."""
    far = p.k < 0.5
    b = rect(0, 0, w, h, color, p, rx=14)
    if st == "closed":
        b += rect(14, 14, w - 28, h - 28, "none", p, rx=10, sw=2)
        if far:
            r = h * 0.2
            b += circle(w / 2, h * 0.33, r, CREAM, p, sw=2) + emblem(emb, w / 2, h * 0.33, r * 0.68, p, fill=CORAL)
            if dials:
                ww = min(w - 60, dials * (dial_w + 14) + 14)
                b += rect((w - ww) / 2, h * 0.62, ww, h * 0.22, DARK, p, rx=10)
        else:
            b += circle(44, 44, 26, CREAM, p, sw=2) + emblem(emb, 44, 44, 17, p, fill=CORAL)
            if dials:
                ww = dials * (dial_w + 14) + 14
                b += rect((w - ww) / 2, h / 2 - 20, ww, 112, DARK, p, rx=10)
    else:
        b += rect(14, 14, w - 28, h - 28, DARK, p, rx=10)
        b += rect(24, h - 60, w - 48, 30, "#3a4460", p, rx=4, stroke=None)
        b += path(f"M14 14 L-50 -10 L-50 {h+10} L14 {h-14} Z", color, p)
        b += emblem(emb, -18, h * 0.3 if far else 40, 26 if far else 14, p, fill=CREAM)
    return b


def dial_positions(w, h, n, dial_w=64):
    ww = n * (dial_w + 14) + 14
    x0 = (w - ww) / 2 + 14
    return [(x0 + i * (dial_w + 14), h / 2 - 6) for i in range(n)]


def dial_lock(scene, folder, cls, emb, color, n, frames, prize, w=420, h=300, prize_frames=(3, 3)):
    """Frames: 1 closed with dials N1..Nn; 2 opening; prize frames with pt1; a last empty frame
    where the lock has one."""
    c = scene.clip(cls, frames)
    c.pic(f"{folder}/{cls}_closed.svg", w + 100, h + 40, group(box_face(P1, w, h, emb, color, "closed", n), 70, 20),
          x=-70, y=-20, span=(1, 1))
    c.pic(f"{folder}/{cls}_open.svg", w + 100, h + 40, group(box_face(P1, w, h, emb, color, "open"), 70, 20),
          x=-70, y=-20, span=(2, frames))
    for i, (x, y) in enumerate(dial_positions(w, h, n)):
        c.clip(f"N{i+1}", "s2Digit", x, y, span=(1, 1), mouseChildren=False)
    if prize:
        pt1(c, prize, w / 2 - 60, h / 2 - 70, 120, prize_frames)
    return c


def pt1(c, item, x, y, size, span, name="pt1"):
    c.pic(f"items/spot_{item}_{int(size)}.svg", size, size, item_pic(item, P1, 0, 0, size), name=name,
          x=x, y=y, span=span, mouse=True, hand=True)


def pickup_spot(scene, cls, item, size):
    c = scene.clip(cls, 1)
    pt1(c, item, 0, 0, size, None)
    return c


def keypad_face(p, w, h, emb, st, digits=10):
    b = rect(0, 0, w, h, SLATE_D, p, rx=14)
    b += rect(22, 20, w - 104, 58, "#10231c", p, rx=8)
    # The badge that ties the keypad to its clue, as large as the display is tall.
    b += circle(w - 50, 49, 28, CREAM, p, sw=2) + emblem(emb, w - 50, 49, 19, p, fill=CORAL, sw=1.5)
    if st == "closed":
        keys = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "C", "0", "E"]
        for i, k in enumerate(keys):
            r, cc = divmod(i, 3)
            x, y = 40 + cc * 84, 96 + r * 70
            col = CORAL if k == "C" else (MINT if k == "E" else STEEL_L)
            b += rect(x, y, 68, 58, col, p, rx=10)
            b += text(x + 34, y + 41, k, 30)
    else:
        b += rect(22, 96, w - 44, h - 116, DARK, p, rx=10)
        b += path(f"M22 96 L-40 80 L-40 {h} L22 {h-20} Z", SLATE_D, p)
    return b


KEYS = ["N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "C", "N0", "E"]


def keypad(scene, folder, cls, emb, frames=2, prize=None, live=True, w=332, h=390):
    c = scene.clip(cls, frames)
    c.pic(f"{folder}/{cls}_closed.svg", w + 60, h + 20, group(keypad_face(P1, w, h, emb, "closed"), 50, 10), x=-50,
          y=-10, span=(1, 1))
    if frames >= 2:
        c.pic(f"{folder}/{cls}_open.svg", w + 60, h + 20, group(keypad_face(P1, w, h, emb, "open"), 50, 10), x=-50,
              y=-10, span=(2, frames))
    if live:
        for i, k in enumerate(KEYS):
            r, cc = divmod(i, 3)
            c.hit(k, 40 + cc * 84, 96 + r * 70, 68, 58, span=(1, 1))
        c.text("txt", 30, 24, w - 120, 50, 40, color="#8ff0b8", span=(1, 1))
    if prize:
        pt1(c, prize, w / 2 - 60, 120 + (h - 120) / 2 - 70, 120, (2, frames))
    return c


# ---------------------------------------------------------------- doors

def door_frame(p, w, h, trim):
    b = rect(-16, -16, w + 32, h + 16, trim, p)
    b += rect(0, 0, w, h, "#fff6cf", p)
    b += path(f"M0 {h} L{w*0.35} {h*0.45} L{w*0.65} {h*0.45} L{w} {h} Z", "#ffe58a", p, stroke=None)
    b += text(w / 2, h * 0.3, "EXIT", 28, fill="#7a5a0c")
    return b


def door_leaf(p, w, h, color, emb=None, extra=""):
    b = rect(0, 0, w, h, color, p)
    b += rect(16, 16, w - 32, h * 0.42, "none", p, sw=2.5, rx=6)
    b += rect(16, h * 0.52, w - 32, h * 0.42, "none", p, sw=2.5, rx=6)
    b += circle(w - 26, h * 0.5, 9, MUSTARD, p)
    if emb:
        b += rect(w - 44, h * 0.55, 36, 44, MUSTARD, p, rx=6, sw=2)
        b += emblem(emb, w - 26, h * 0.55 + 16, 8, p, fill=DARK, sw=1)
        b += rect(w - 29, h * 0.55 + 28, 6, 10, DARK, p, stroke=None)
    return b + extra


def exit_door(scene, folder, cls, color, trim, emb, frames=10, w=150, h=300, hit=True, extra_leaf="",
              leaf_span_end=None):
    c = scene.clip(cls, frames)
    c.pic(f"{folder}/{cls}_frame.svg", w + 32, h + 16, group(door_frame(P1, w, h, trim), 16, 16), x=-16, y=-16)
    end = leaf_span_end or frames - 1
    c.pic(f"{folder}/{cls}_leaf.svg", w, h, door_leaf(P1, w, h, color, emb, extra_leaf), span=(1, end),
          keys=[{"frame": 2, "scaleX": 1}, {"frame": end, "scaleX": 0.12}])
    if hit:
        c.hit("hit", 0, 0, w, h, span=(1, 1), hand=False)
    c.hit("mc", 0, 0, w, h, span=(frames, frames))
    return c


def door_in_room(p, w=150, h=300, color=TEAL, trim=SLATE_D, emb=None):
    """The door drawn into a close-up background (as the room shows it)."""
    return group(door_frame(p, w, h, trim), 16, 16) + group(door_leaf(p, w, h, color, emb), 16, 16)


# ---------------------------------------------------------------- scene clip

def item_pictures(scene):
    _scene.item_pictures(scene, COUNT, lambda i: item_pic(i, P1, 0, 0, 100))


def slot_and_flight(scene):
    item_pictures(scene)
    _scene.slot_and_flight(scene, COUNT, "Slot2", "tweenMc1", "InvBar2", "scene2_scene.json")


def _rects(scene, cls, frame, ox, oy, out, path_):
    c = scene.clips.get(cls)
    if not c:
        return
    for ch in c.children:
        span = ch.get("span", [1, c.frames])
        if not (span[0] <= frame <= span[1]):
            continue
        x, y = ox + ch.get("x", 0), oy + ch.get("y", 0)
        if ch.get("hit"):
            out.append((path_ + "/" + ch["name"], x, y, ch["w"], ch["h"]))
        elif "clip" in ch:
            _rects(scene, ch["clip"], 1, x, y, out, path_ + "/" + ch.get("name", ""))
        elif ch.get("mouse") is not False and "picture" in ch and ch.get("name"):
            out.append((path_ + "/" + ch["name"], x, y, ch["w"], ch["h"]))


def inner_panel():
    """An item examined close: the room dims and a framed panel (INNER) holds the item."""
    x, y, w, h = INNER
    b = f'<rect x="0" y="0" width="{W}" height="{H}" fill="#0e080c" opacity="0.88"/>'
    b += f'<rect x="{x}" y="{y + 6}" width="{w}" height="{h}" rx="26" fill="#120a10"/>'
    b += f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="26" fill="#5a3f50"/>'
    b += f'<rect x="{x + 8}" y="{y + 8}" width="{w - 16}" height="{h - 16}" rx="20" fill="#3a2733"/>'
    b += f'<rect x="{x + 20}" y="{y + 20}" width="{w - 40}" height="{h - 40}" rx="14" fill="#f3e3c7"/>'
    return b


def scene_clip(scene, views):
    vx = V["x"]
    labels = OrderedDict()
    problems = []
    c = scene.clip("gameMc1_285", len(views.views) + 1, file="scene2_scene.json")
    c.raw(OrderedDict(picture="scene2/start.svg", x=vx, y=0, w=W, h=H, mouse=False, span=[1, 1]))
    scene.w.put("start.svg", W, H, rect(0, 0, W, H, "#2b3350", P1, stroke=None))
    scene.w.put("inner_panel.svg", W, H, inner_panel())
    frame = 1
    for v in views.views.values():
        frame += 1
        labels[v.label] = frame
        sp = [frame, frame]
        if v.kind == "inner":
            c.raw(OrderedDict(picture="scene2/inner_panel.svg", x=vx, y=0, w=W, h=H, mouse=False, span=sp))
        if v.bgsrc:
            rel, body, w, h = v.bgsrc
            c.raw(OrderedDict(picture="scene2/" + rel, x=vx, y=0, w=w, h=h, mouse=False, span=sp))
        rects = []
        for kind, d in v.items:
            if kind == "clip":
                e = OrderedDict(name=d["name"], clip=d["cls"], x=round(vx + d["x"], 1), y=round(d["y"], 1))
                for key in ("scaleX", "scaleY", "mouseChildren"):
                    if key in d:
                        e[key] = d[key]
                e["span"] = sp
                c.raw(e)
                for f in sorted({1, scene.clips[d["cls"]].frames}):
                    _rects(scene, d["cls"], f, vx + d["x"], d["y"], rects, v.label + "/" + d["name"])
            else:
                c.raw(OrderedDict(name=d["name"], hit=True, x=round(vx + d["x"], 1), y=round(d["y"], 1),
                                  w=round(d["w"], 1), h=round(d["h"], 1), hand=True, span=sp))
                rects.append((v.label + "/" + d["name"], vx + d["x"], d["y"], d["w"], d["h"]))
        _scene.view_buttons(c, v, sp)
        for r in rects:
            if r[3] < 48 or r[4] < 48:
                problems.append(f"{r[0]}: smaller than 48x48")
            if _scene.overlap(r[1:], SHELL_CORNER):
                problems.append(f"{r[0]}: under the shell's buttons")
            if v.kind == "zoom" and _scene.overlap(r[1:], BACK):
                problems.append(f"{r[0]}: under the back button")
            if v.kind == "inner" and _scene.overlap(r[1:], (868, 80, 80, 80)):
                problems.append(f"{r[0]}: under the close button")
            if r[1] < vx - 0.5:
                problems.append(f"{r[0]}: under the inventory column")
    c.labels = labels
    _scene.inventory_column(c, "InvBar2")
    return problems


def state_clip(scene, folder, cls, closed, opened, pad=80, inside=(), size=420):
    """A display clip of two frames (a FlagFrame bound in the level's table): frame 1 `closed`,
    frame 2 `opened`, drawings at their view's scale; either may be "" (nothing drawn).
    `inside` are clips (name, class, x, y) that stand on frame 2 only: what lies in the opened
    thing, or its next state. Its pictures take no pointer input, so a hotspot over it still
    answers."""
    c = scene.clip(cls, 2)
    for f, body in ((1, closed), (2, opened)):
        if body:
            c.pic(f"{folder}/{cls}_{f}.svg", size, size, group(body, pad, pad), x=-pad, y=-pad, span=(f, f))
    for _, sub, x, y in inside:  # named after their class, clear of the names scripts use
        c.clip(sub[0].lower() + sub[1:], sub, x, y, span=(2, 2), mouseChildren=False, mouse=False)
    if not closed and not opened:
        c.raw({"picture": f"{scene.w.prefix}start.svg", "x": 0, "y": 0, "w": 1, "h": 1, "mouse": False,
               "alpha": 0})
    return c


def lying(scene, folder, cls, item, size):
    """An item drawn small where it lies in a room view until it is taken: frame 1 the item,
    frame 2 nothing (a FlagFrame on its taken flag)."""
    return state_clip(scene, folder, cls, item_pic(item, SMALL, 0, 0, size), "", pad=0)


def room_state(scene, v, folder, cls, closed, opened, x, y, pad=80, inside=(), size=420):
    """A thing of the room view that shows itself open once its flag is set."""
    c = state_clip(scene, folder, cls, closed, opened, pad, inside, size)
    v.place(cls[0].lower() + cls[1:], cls, x, y)
    return c


def room_button(scene, v, label):
    """A button that shows the room `label` from a close-up (a hotspot named like the view it
    opens): a small door over "ROOM" in the bottom-right corner, clear of the back and the
    shell's buttons."""
    cls = "S2RoomBtn"
    if cls not in scene.clips:
        c = scene.clip(cls, 1)
        b = rect(0, 0, 76, 76, CREAM, P1, rx=14, sw=3)
        b += rect(24, 10, 28, 40, TEAL, P1, rx=3, sw=2) + circle(46, 31, 3, MUSTARD, P1, sw=1)
        b += text(38, 68, "ROOM", 15)
        c.pic("items/room_button.svg", 76, 76, b)
        c.hit("btn", 0, 0, 76, 76)
    v.place(label, cls, W - 88, H - 88, mouseChildren=False)


def _box(scene, ch):
    """Box of a library child in its parent, over all its frames (a clip: the union of its
    children)."""
    if "w" in ch:
        return (ch.get("x", 0), ch.get("y", 0), ch["w"], ch["h"])
    c = scene.clips.get(ch.get("clip"))
    if not c:
        return None
    boxes = [b for b in (_box(scene, k) for k in c.children) if b]
    if not boxes:
        return None
    x0 = min(b[0] for b in boxes)
    y0 = min(b[1] for b in boxes)
    x1 = max(b[0] + b[2] for b in boxes)
    y1 = max(b[1] + b[3] for b in boxes)
    sx, sy = ch.get("scaleX", 1), ch.get("scaleY", 1)
    return (ch.get("x", 0) + x0 * sx, ch.get("y", 0) + y0 * sy, (x1 - x0) * sx, (y1 - y0) * sy)


def _nested_hits(scene, ch):
    """The hit areas of a child (itself, or those of its clip at any depth), in its parent."""
    if ch.get("hit"):
        return [(ch["name"], ch["x"], ch["y"], ch["w"], ch["h"])]
    c = scene.clips.get(ch.get("clip"))
    if not c:
        return []
    sx, sy = ch.get("scaleX", 1), ch.get("scaleY", 1)
    return [(ch.get("name", "") + "/" + n, ch.get("x", 0) + x * sx, ch.get("y", 0) + y * sy, w * sx, h * sy)
            for k in c.children for n, x, y, w, h in _nested_hits(scene, k)]


def covered_hits(scene):
    """Hit areas with a picture or clip placed above them on the same frame: a picture that takes
    no input still hands the pointer to its parent (over its whole box, drawn or not), so the hit
    area under it never hears it."""
    out = []
    skip = ("pt1", "pt2", "name_bg", "name_txt", "inventory_mc", "upbtn", "downbtn")
    for cls, c in scene.clips.items():
        for f in range(1, c.frames + 1):
            kids = [k for k in c.children if k.get("span", [1, c.frames])[0] <= f <= k.get("span", [1, c.frames])[1]]
            kids = sorted(kids, key=lambda ch: 1 if ch.get("name") == "pt1" else 0)  # as the JSON orders them
            for i, k in enumerate(kids):
                for name, *a in _nested_hits(scene, k):
                    for above in kids[i + 1:]:
                        if above.get("hit") or above.get("name") in skip:
                            continue
                        sub = scene.clips.get(above.get("clip"))
                        if sub and any(ch.get("name") == "pt1" and ch.get("mouse") is not False for ch in sub.children):
                            continue  # a pickup spot of its own, meant to take the tap
                        b = _box(scene, above)
                        if b and _scene.overlap(a, b) and b[2] * b[3] > 4:
                            what = above.get("name") or above.get("picture") or above.get("clip")
                            out.append(f"{cls} frame {f}: {name} under {what}")
    return sorted(set(out))
