"""Drawing kit for scene 2's art: one flat-vector style, cool palette (slate, teal, mint) with
coral and mustard accents and navy outlines.

Every object is drawn in its own local box, so the room view and the close-up show the very
same drawing at another scale. Stroke widths are in stage px and divided by the drawing's
scale, so outlines read the same in both views.
"""

import math
import os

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


class Pen:
    def __init__(self, k=1.0):
        self.k = k

    def w(self, px=3.0):
        return px / self.k


def _attrs(fill, stroke, sw, extra=""):
    s = f'fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw:.2f}" stroke-linejoin="round" stroke-linecap="round"'
    return s + (" " + extra if extra else "")


def rect(x, y, w, h, fill, p, rx=0, stroke=OUT, sw=3.0, extra=""):
    return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx}" '
            f'{_attrs(fill, stroke, p.w(sw), extra)}/>')


def circle(cx, cy, r, fill, p, stroke=OUT, sw=3.0, extra=""):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" {_attrs(fill, stroke, p.w(sw), extra)}/>'


def ellipse(cx, cy, rx, ry, fill, p, stroke=OUT, sw=3.0, extra=""):
    return (f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" '
            f'{_attrs(fill, stroke, p.w(sw), extra)}/>')


def line(x1, y1, x2, y2, p, stroke=OUT, sw=3.0):
    return (f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{stroke}" '
            f'stroke-width="{p.w(sw):.2f}" stroke-linecap="round"/>')


def path(d, fill, p, stroke=OUT, sw=3.0, extra=""):
    return f'<path d="{d}" {_attrs(fill, stroke, p.w(sw), extra)}/>'


def poly(points, fill, p, stroke=OUT, sw=3.0):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{pts}" {_attrs(fill, stroke, p.w(sw))}/>'


def text(x, y, s, size, fill=INK, anchor="middle", weight="bold", family=FONT, extra=""):
    s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return (f'<text x="{x:.1f}" y="{y:.1f}" font-family="{family}" font-size="{size:.1f}" '
            f'font-weight="{weight}" fill="{fill}" text-anchor="{anchor}" {extra}>{s}</text>')


def group(body, dx=0.0, dy=0.0, k=1.0, extra=""):
    return f'<g transform="translate({dx:.1f},{dy:.1f}) scale({k:.4f})" {extra}>{body}</g>'


def star_points(cx, cy, r, n=5, inner=0.45):
    pts = []
    for i in range(n * 2):
        rr = r if i % 2 == 0 else r * inner
        a = -math.pi / 2 + i * math.pi / n
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def emblem(kind, cx, cy, r, p, fill=INK, sw=2):
    """Shapes that tie a lock to its clues (never a colour alone)."""
    if kind == "triangle":
        return poly([(cx, cy - r), (cx + r * 0.95, cy + r * 0.75), (cx - r * 0.95, cy + r * 0.75)], fill, p, sw=sw)
    if kind == "square":
        return rect(cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6, fill, p, sw=sw)
    if kind == "circle":
        return circle(cx, cy, r * 0.85, fill, p, sw=sw)
    if kind == "star":
        return poly(star_points(cx, cy, r), fill, p, sw=sw)
    if kind == "diamond":
        return poly([(cx, cy - r), (cx + r * 0.8, cy), (cx, cy + r), (cx - r * 0.8, cy)], fill, p, sw=sw)
    if kind == "hexagon":
        return poly([(cx + r * math.cos(math.pi / 3 * i), cy + r * math.sin(math.pi / 3 * i))
                     for i in range(6)], fill, p, sw=sw)
    if kind == "sun":
        b = ""
        for i in range(8):
            a = i * math.pi / 4
            b += line(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), cx + r * 1.05 * math.cos(a),
                      cy + r * 1.05 * math.sin(a), p, stroke=INK if fill == "none" else fill, sw=max(2.5, r * 0.16))
        return b + circle(cx, cy, r * 0.5, fill, p, sw=sw)
    if kind == "moon":
        return path(f"M{cx+r*0.2:.1f} {cy-r:.1f} A{r:.1f} {r:.1f} 0 0 0 {cx+r*0.2:.1f} {cy+r:.1f} "
                    f"A{r*0.55:.1f} {r:.1f} 0 0 1 {cx+r*0.2:.1f} {cy-r:.1f} Z", fill, p, sw=sw)
    if kind == "knight":
        s = r / 20.0
        d = (f"M{cx-12*s} {cy+18*s} L{cx+14*s} {cy+18*s} L{cx+12*s} {cy+2*s} Q{cx+14*s} {cy-14*s} {cx-2*s} {cy-20*s} "
             f"L{cx-6*s} {cy-14*s} L{cx-16*s} {cy-6*s} L{cx-14*s} {cy} L{cx-4*s} {cy-4*s} L{cx-12*s} {cy+10*s} Z")
        return path(d, fill, p, sw=sw)
    if kind == "door":
        return rect(cx - r * 0.6, cy - r, r * 1.2, r * 2, fill, p, rx=2, sw=sw) + circle(cx + r * 0.3, cy, r * 0.14, PAPER, p, stroke=None)
    raise ValueError(kind)


def doc(w, h, body, bg=None):
    back = f'<rect width="{w}" height="{h}" fill="{bg}"/>' if bg else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" '
            f'viewBox="0 0 {w:g} {h:g}">{back}{body}</svg>\n')


class Writer:
    """Writes pictures under assets/scene2/ and remembers them."""

    def __init__(self, root):
        self.root = root
        self.cache = {}
        self.written = set()

    def put(self, rel, w, h, body, bg=None):
        full = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        data = doc(w, h, body, bg)
        old = None
        if os.path.exists(full):
            with open(full) as f:
                old = f.read()
        if old != data:
            with open(full, "w") as f:
                f.write(data)
        self.cache[rel] = data
        self.written.add(rel)
        return "scene2/" + rel
