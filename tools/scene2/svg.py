"""Drawing kit for scene 2's art: one flat-vector style, cool palette (slate, teal, mint) with
coral and mustard accents and navy outlines.

Every object is drawn in its own local box, so the room view and the close-up show the very
same drawing at another scale. Stroke widths are in stage px and divided by the drawing's
scale, so outlines read the same in both views.
"""

import math

import artkit.svg as _kit
from artkit.svg import Pen, doc, group, star_points  # noqa: F401

OUT = "#1d2540"
INK = "#1d2540"
PAPER = "#fbf7ee"
PAPER_D = "#e6dfcf"
TEAL = "#4f8fa6"
TEAL_D = "#336b80"
TEAL_L = "#8cc2d2"
SLATE = "#6b7aa1"
SLATE_D = "#4a5679"
MINT = "#7fd1b9"
CORAL = "#ef6f5e"
MUSTARD = "#f2c14e"
LILAC = "#a78bd0"
STEEL = "#a7b4c2"
STEEL_D = "#75849a"
STEEL_L = "#d8e0ea"
DARK = "#232a3d"
CREAM = "#fffdf7"
GLOW = "#fff3a0"
FONT = "DejaVu Sans"

_shapes = _kit.shapes(OUT, INK, FONT)
rect, circle, ellipse, line = _shapes.rect, _shapes.circle, _shapes.ellipse, _shapes.line
path, poly, text = _shapes.path, _shapes.poly, _shapes.text


def emblem(kind, cx, cy, r, p, fill=INK, sw=2):
    """Shapes that tie a lock to its clues (never a colour alone): the shared ones and this
    scene's own (sun, moon, knight, door). Drawn small, the outline thins with the shape, so a
    room view shows a sun or a star rather than a blot of outline."""
    sw = min(sw, max(0.8, r * p.k * 0.16))
    if kind == "sun":
        b = ""
        for i in range(8):
            a = i * math.pi / 4
            b += line(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), cx + r * 1.05 * math.cos(a),
                      cy + r * 1.05 * math.sin(a), p, stroke=INK if fill == "none" else fill,
                      sw=max(1.2, r * p.k * 0.16))
        return b + circle(cx, cy, r * 0.5, fill, p, sw=sw)
    if kind == "moon":
        return path(f"M{cx+r*0.2:.1f} {cy-r:.1f} A{r:.1f} {r:.1f} 0 0 0 {cx+r*0.2:.1f} {cy+r:.1f} "
                    f"A{r*0.55:.1f} {r:.1f} 0 0 1 {cx+r*0.2:.1f} {cy-r:.1f} Z", fill, p, sw=sw)
    if kind == "knight":
        s = r / 20.0
        d = (f"M{cx-12*s} {cy+18*s} L{cx+14*s} {cy+18*s} L{cx+12*s} {cy+2*s} Q{cx+14*s} {cy-14*s} {cx-2*s} {cy-20*s} "
             f"L{cx-6*s} {cy-14*s} L{cx-20*s} {cy-4*s} L{cx-17*s} {cy+3*s} L{cx-4*s} {cy-1*s} L{cx-12*s} {cy+10*s} Z")
        # a long muzzle and an eye, so that it plainly looks left at any size
        eye = circle(cx - 5 * s, cy - 9 * s, max(1.2 / p.k, 2.2 * s), PAPER if fill not in (PAPER, CREAM) else INK, p,
                     stroke=None)
        return path(d, fill, p, sw=sw) + eye
    if kind == "door":
        return rect(cx - r * 0.6, cy - r, r * 1.2, r * 2, fill, p, rx=2, sw=sw) + circle(cx + r * 0.3, cy, r * 0.14, PAPER, p, stroke=None)
    return _shapes.emblem(kind, cx, cy, r, p, fill, sw)


class Writer(_kit.Writer):
    """Writes pictures under assets/scene2/ and remembers them."""

    def __init__(self, root):
        super().__init__(root, "scene2/")
