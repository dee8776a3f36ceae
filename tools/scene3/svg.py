"""Drawing kit for scene 3's art: one flat-vector style (teal and coral, navy outlines).

Every object is drawn in its own local box so that the room view and the close-up show the
very same drawing, only at another scale. Stroke widths are given in stage pixels and divided
by the scale the object is drawn at, so outlines read the same in both views.
"""

import os

OUT = "#1f2a44"  # outline: deep navy
PAPER = "#fdf8ec"
INK = "#1f2a44"
WOOD = "#c98a5a"
WOOD_D = "#8f5a3c"
WOOD_L = "#e3b48a"
METAL = "#9fb4c7"
METAL_D = "#5f7890"
METAL_L = "#dbe6ef"
BRASS = "#f2c14e"
BRASS_D = "#b8871d"
RED = "#e56b5d"
BLUE = "#3d7ea6"
GREEN = "#4fa38a"
CREAM = "#fffdf5"
DARK = "#1f2a44"
GLASS = "#a7dcd9"
FLOOR = "#6f8f9a"
FLOOR_D = "#56737e"
TEAL = "#2f8f8a"
TEAL_D = "#1f6763"
TEAL_L = "#8fd1c8"
CORAL = "#ef8a6f"
MUSTARD = "#e8b54a"
PLUM = "#7a5c8f"
FONT = "DejaVu Sans"


class Pen:
    """Outline width in stage px for a drawing made at scale k."""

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
    import math
    pts = []
    for i in range(n * 2):
        rr = r if i % 2 == 0 else r * inner
        a = -math.pi / 2 + i * math.pi / n
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def emblem(kind, cx, cy, r, p, fill=INK):
    """Lock emblems: a shape (never a colour alone) ties each lock to its clues."""
    if kind == "triangle":
        return poly([(cx, cy - r), (cx + r * 0.95, cy + r * 0.75), (cx - r * 0.95, cy + r * 0.75)],
                    fill, p, sw=2)
    if kind == "square":
        return rect(cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6, fill, p, sw=2)
    if kind == "circle":
        return circle(cx, cy, r * 0.85, fill, p, sw=2)
    if kind == "star":
        return poly(star_points(cx, cy, r), fill, p, sw=2)
    if kind == "diamond":
        return poly([(cx, cy - r), (cx + r * 0.8, cy), (cx, cy + r), (cx - r * 0.8, cy)], fill, p, sw=2)
    if kind == "hexagon":
        import math
        return poly([(cx + r * math.cos(math.pi / 3 * i), cy + r * math.sin(math.pi / 3 * i))
                     for i in range(6)], fill, p, sw=2)
    raise ValueError(kind)


def doc(w, h, body, bg=None):
    back = f'<rect width="{w}" height="{h}" fill="{bg}"/>' if bg else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" '
            f'viewBox="0 0 {w:g} {h:g}">{back}{body}</svg>\n')


class Writer:
    """Writes pictures under assets/scene3/ and remembers their sizes."""

    def __init__(self, root):
        self.root = root
        self.sizes = {}
        self.cache = {}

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
        self.sizes[rel] = (w, h)
        self.cache[rel] = data
        return "scene3/" + rel
