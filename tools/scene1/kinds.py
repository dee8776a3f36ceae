"""Builders for the clip classes of scene 1, one per clip kind, from drawing functions.

A drawing function takes (pen, state) and draws in the piece's own box at scale 1; the
builders scale it to the close-up (k) and lay out the frames and named children each kind needs.
"""

from artkit.pieces import PAD, frames_pics, scaled  # noqa: F401
from svg import *  # noqa
from things import item_pic, digit_tile, open_leaf

V = {"x": 112, "y": 0, "w": 848, "h": 540}  # view area on stage (docs/scene-layout.md)
# No hotspot may stand in the shell's corner or under the back button (view coordinates).
SHELL_CORNER = (760 - 112, 0, 200, 70)
BACK_BUTTON = (488 - 112, 456, 96, 76)


def pickup_spot(scene, cls, item, size):
    """A clip whose pt1 is the item's picture (the item lying in the room)."""
    c = scene.clip(cls, 1)
    c.pic(f"items/spot_{item}.svg", size, size, item_pic(item, Pen(1), 0, 0, size), name="pt1",
          mouse=True, hand=True)
    return c


def pt1_item(c, item, x, y, size, span):
    c.pic(f"items/spot_{item}_{int(size)}.svg", size, size, item_pic(item, Pen(1), 0, 0, size),
          name="pt1", x=x, y=y, span=span, mouse=True, hand=True)


DIGITS = "123456789"


def digit_display(scene, cls, w, h, count=9, tappable=True):
    """A dial display: frame k shows digit k; it never wraps (the lock stops it at the last).
    Not `tappable` where buttons beside it turn it: then it shows no hand and takes no tap."""
    c = scene.clip(cls, count)
    for i in range(count):
        c.pic(f"locks/digit_{int(w)}x{int(h)}_{i+1}.svg", w, h, digit_tile(Pen(1), w, h, DIGITS[i]),
              span=(i + 1, i + 1))
    if tappable:
        c.hit("face", 0, 0, max(w, 48), max(h, 48), hand=True)
    return c


def room_state(scene, v, folder, cls, draw, k, w, h, x, y, closed, opened, pad=60, into=None, on=2):
    """A thing of a room view that shows what was done to it: frame 1 `closed`, frame 2
    `opened` (a FlagFrame clip, bound in scenes/scene1/room_states.cpp to the flag that
    tells). Its pictures take no pointer input and the room's hotspots lie above it, so a
    tap still opens the close-up. Placed before the hotspots: call it ahead of `v.hot`.
    `into` (a clip) places it on that clip's frame `on` instead, at x, y: a later state of a
    thing that shows the state before it on its own frame 2 (or an earlier one, on frame 1)."""
    c = scene.clip(cls, 2)
    m = pad * k
    for f, st in ((1, closed), (2, opened)):
        body = group(draw(Pen(k), st), m, m, k)
        c.pic(f"{folder}/{cls}_{f}.svg", w * k + 2 * m, h * k + 2 * m, body, x=-m, y=-m, span=(f, f))
    name = cls[0].lower() + cls[1:]
    if into is not None:
        into.clip(name, cls, x, y, span=(on, on))
    else:
        v.place(name, cls, x, y)
    return c


def room_item(scene, cls, item, size, place):
    """An item drawn small where it lies in a room view, until it is taken: frame 1 shows it,
    frame 2 nothing (a FlagFrame clip on the item's taken flag, scenes/scene1/room_states.cpp).
    Display only: the room's hotspot above it opens the close-up where it is taken. `place`
    puts the clip (a view's or a clip's own `place`/`clip` with its name and class bound)."""
    c = scene.clip(cls, 2)
    # thinner outlines than in the bar: at this size the bar's would fill the picture
    c.pic(f"items/room_{item}_{int(size)}.svg", size, size, item_pic(item, Pen(1.8), 0, 0, size),
          span=(1, 1))
    place(cls[0].lower() + cls[1:], cls)
    return c


def exit_leaf_open(c, folder, dw, dh, color, frame):
    """The exit door's leaf once it has swung open (frame `frame`, the last), so the door reads
    open rather than gone."""
    c.pic(f"{folder}/exit_leaf_open.svg", dw, dh, open_leaf(Pen(1), dw, dh, color), span=(frame, frame))


# An examined item's panel, clear of the shell's corner buttons and of closeBtn1 (view
# coordinates); it lies over the engine's backdrop.
INNER_PANEL = (24, 86, 712, 440)


def inner_panel():
    x, y, w, h = INNER_PANEL
    p = Pen(1)
    b = rect(0, 0, V["w"], V["h"], "#170e14", p, stroke=None)
    b += rect(x, y + 6, w, h, "#120a10", p, rx=26, stroke=None)
    b += rect(x, y, w, h, "#5a3f50", p, rx=26, stroke=None)
    b += rect(x + 8, y + 8, w - 16, h - 16, "#3a2733", p, rx=20, stroke=None)
    b += rect(x + 20, y + 20, w - 40, h - 40, "#f3e3c7", p, rx=14, stroke=None)
    return b


def shown_later(scene, cls, rel, w, h, body, place):
    """Something that appears once a flag is true: frame 1 nothing, frame 2 `body` (a FlagFrame
    clip, scenes/scene1/room_states.cpp). Display only. `place(name, cls)` puts the clip."""
    c = scene.clip(cls, 2)
    c.pic(rel, w, h, body, span=(2, 2))
    place(cls[0].lower() + cls[1:], cls)
    return c


# ---- a short line said when something is tapped that does not open (yet) -----------------
# Display only: the bubble fades in and out and nothing else changes. Every room uses the
# same bubble, so a locked or plain thing answers the same way everywhere.
SAY_FADE = [{"frame": 2, "alpha": 0}, {"frame": 6, "alpha": 1}, {"frame": 38, "alpha": 1},
            {"frame": 44, "alpha": 0}]
SAY_H = 56


def say_width(msg):
    return max(150, 40 + 13 * len(msg))  # DejaVu Sans at 22 px: about 13 px a letter


def say_bubble(scene, folder, cls, msg):
    """The bubble clip `cls` (bound as a hint bubble): frame 1 empty, from frame 2 the line
    `msg` fades in and out. Its tail points down at its left, at the thing that says it."""
    w, h = say_width(msg), SAY_H
    p = Pen(1)
    b = rect(0, 0, w, h, CREAM, p, rx=16) + poly([(34, h), (60, h), (26, h + 22)], CREAM, p)
    # Where the tail meets the bubble, neither the bubble's bottom line nor the tail's top one
    # shows: a patch of cream between the tail's two sides, and no wider (a patch wider than
    # the tail cut the bubble's outline beside it).
    b += poly([(36.0, h - 3), (58.0, h - 3), (54.6, h + 1.6), (35.0, h + 1.6)], CREAM, p,
              stroke=None)
    b += text(w / 2, h / 2 + 8, msg, 22)
    c = scene.clip(cls, 45)
    c.pic(f"{folder}/{cls}.svg", w, h + 24, b, span=(2, 44), name="bubble", keys=SAY_FADE)
    return c


def say_on(scene, folder, c, cls, msg, x, y, span=(1, 1)):
    """Gives the clip `c` (a kind with a hint, whose `hit` it plays on) the bubble `tx` saying
    `msg`, its tail's tip at x, y of the clip."""
    say_bubble(scene, folder, cls, msg)
    c.clip("tx", cls, x - 26, y - SAY_H - 22, span=span)


def say_locked(scene, folder, c, level):
    """The exit door's lock close-up `c` of `level`, tapped before its key is in."""
    say_on(scene, folder, c, f"S1SayDoor{level}Line", "Locked. It needs its key.", 30, 210)


def say_spot(scene, v, folder, cls, msg, x, y, w, h, tip=None):
    """A plain or locked thing of view `v` that only answers: a tap on its area (x, y, w, h)
    shows the line. `tip` is where the bubble's tail points (view coordinates; the area's top
    middle by default)."""
    c = scene.clip(cls, 1)
    c.hit("hit", 0, 0, w, h, hand=False)
    tx, ty = tip if tip else (x + w / 2, y)
    say_on(scene, folder, c, cls + "Line", msg, tx - x, ty - y)
    v.place(cls[0].lower() + cls[1:], cls, x, y)
    return c
