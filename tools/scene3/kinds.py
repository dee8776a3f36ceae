"""Builders for the clip classes of scene 3, one per clip kind, from drawing functions.

A drawing function takes (pen, state) and draws in the piece's own box at scale 1; the
builders scale it to the close-up (k) and lay out the frames and named children each kind needs.
"""

from artkit.pieces import PAD, frames_pics, scaled  # noqa: F401
from svg import *  # noqa
from things import item_pic, digit_tile, button_face

V = {"x": 112, "y": 0, "w": 848, "h": 540}  # view area on stage (docs/scene-layout.md)
SHELL_CORNER = (760 - 112, 0, 200, 70)
BACK_BUTTON = (488 - 112, 456, 96, 76)


def pickup_spot(scene, cls, item, size):
    """A clip whose pt1 is the item's picture (the item lying in the room)."""
    c = scene.clip(cls, 1)
    c.pic(f"items/spot_{item}_{int(size)}.svg", size, size, item_pic(item, Pen(1), 0, 0, size), name="pt1",
          mouse=True, hand=True)
    return c


def pt1_item(c, item, x, y, size, span, name="pt1"):
    c.pic(f"items/spot_{item}_{int(size)}.svg", size, size, item_pic(item, Pen(1), 0, 0, size),
          name=name, x=x, y=y, span=span, mouse=True, hand=True)


def digit_display(scene, cls, w, h, count=10, fill=CREAM):
    """A dial display: frame k shows the number k; it never wraps (the lock stops it at the last)."""
    c = scene.clip(cls, count)
    for i in range(count):
        c.pic(f"locks/{cls}_{i+1}.svg", w, h, digit_tile(Pen(1), w, h, str(i + 1), fill=fill),
              span=(i + 1, i + 1))
    return c


def button(scene, cls, w, h, label, fill=MUSTARD, emb=None):
    """A push button: one frame, its value in the label (and a shape where it has one)."""
    c = scene.clip(cls, 1)
    body = button_face(Pen(1), w, h, label, fill, emb)
    c.pic(f"locks/{cls}.svg", w, h, body)
    return c
