"""Drawing kit for scene 4's art: one flat-vector style (cool slate and teal rooms, coral and
mustard accents, navy outlines). Stroke widths are stage pixels divided by the scale a piece
is drawn at, so outlines read the same in a room view and in its close-up."""

import math
import os

from artkit.svg import Pen, star_points  # noqa: F401
from artkit.svg import attrs as _a

OUT = "#1f2a44"
INK = "#1f2a44"
PAPER = "#fbf7ee"
CREAM = "#fffdf7"
SLATE = "#5d6f8a"
SLATE_D = "#45546c"
SLATE_L = "#8fa1bb"
TEAL = "#2f9c95"
TEAL_D = "#23756f"
TEAL_L = "#7fcfc8"
CORAL = "#ef7a5a"
CORAL_D = "#c95a3d"
RUST = "#a8432a"  # red that reads on cream
MUSTARD = "#f2b84b"
MUSTARD_D = "#c98f22"
STEEL = "#b8c4d2"
STEEL_D = "#7f8ea3"
STEEL_L = "#e3e9f0"
WOOD = "#c98c5a"
WOOD_D = "#9c6638"
WOOD_L = "#e2b083"
PLUM = "#7d5ba6"
GREEN = "#6aa86a"
DARK = "#1b2233"
SCREEN = "#22304a"
GLOW = "#9ff0e6"
FONT = "DejaVu Sans"


P1 = Pen(1)


def rect(x, y, w, h, fill, p=P1, rx=0, stroke=OUT, sw=3.0, extra=""):
    return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx}" '
            f'{_a(fill, stroke, p.w(sw), extra)}/>')


def circle(cx, cy, r, fill, p=P1, stroke=OUT, sw=3.0, extra=""):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" {_a(fill, stroke, p.w(sw), extra)}/>'


def ellipse(cx, cy, rx, ry, fill, p=P1, stroke=OUT, sw=3.0, extra=""):
    return (f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" '
            f'{_a(fill, stroke, p.w(sw), extra)}/>')


def line(x1, y1, x2, y2, p=P1, stroke=OUT, sw=3.0):
    return (f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{stroke}" '
            f'stroke-width="{p.w(sw):.2f}" stroke-linecap="round"/>')


def path(d, fill, p=P1, stroke=OUT, sw=3.0, extra=""):
    return f'<path d="{d}" {_a(fill, stroke, p.w(sw), extra)}/>'


def poly(points, fill, p=P1, stroke=OUT, sw=3.0):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{pts}" {_a(fill, stroke, p.w(sw))}/>'


def text(x, y, s, size, fill=INK, anchor="middle", weight="bold"):
    s = str(s).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return (f'<text x="{x:.1f}" y="{y:.1f}" font-family="{FONT}" font-size="{size:.1f}" '
            f'font-weight="{weight}" fill="{fill}" text-anchor="{anchor}">{s}</text>')


def group(body, dx=0.0, dy=0.0, k=1.0, rot=0):
    r = f" rotate({rot})" if rot else ""
    return f'<g transform="translate({dx:.1f},{dy:.1f}) scale({k:.4f}){r}">{body}</g>'


def emblem(kind, cx, cy, r, p=P1, fill=INK):
    """Lock emblems: a shape, never a colour alone, ties a lock to its clues."""
    if kind == "triangle":
        return poly([(cx, cy - r), (cx + r * 0.95, cy + r * 0.75), (cx - r * 0.95, cy + r * 0.75)], fill, p, sw=2)
    if kind == "square":
        return rect(cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6, fill, p, sw=2)
    if kind == "circle":
        return circle(cx, cy, r * 0.85, fill, p, sw=2)
    if kind == "star":
        return poly(star_points(cx, cy, r), fill, p, sw=2)
    if kind == "diamond":
        return poly([(cx, cy - r), (cx + r * 0.8, cy), (cx, cy + r), (cx - r * 0.8, cy)], fill, p, sw=2)
    if kind == "hexagon":
        return poly([(cx + r * math.cos(math.pi / 3 * i), cy + r * math.sin(math.pi / 3 * i)) for i in range(6)],
                    fill, p, sw=2)
    raise ValueError(kind)


def doc(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" '
            f'viewBox="0 0 {w:g} {h:g}">{body}</svg>\n')


def window(body, x, y, w, h, vb):
    """Draws `body` (in its own coordinates, region vb = (x, y, w, h)) fitted into a box."""
    bx, by, bw, bh = vb
    return (f'<svg x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" '
            f'viewBox="{bx:.1f} {by:.1f} {bw:.1f} {bh:.1f}" overflow="visible">{body}</svg>')


class Writer:
    """Writes pictures under assets/scene4/ and remembers them."""

    def __init__(self, root, prefix):
        self.root, self.prefix = root, prefix
        self.cache = {}

    def put(self, rel, w, h, body):
        full = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        data = doc(w, h, body)
        old = open(full).read() if os.path.exists(full) else None
        if old != data:
            with open(full, "w") as f:
                f.write(data)
        self.cache[self.prefix + rel] = (body, w, h)
        return self.prefix + rel
