"""The flat-vector drawing kit every scene draws with.

Every object is drawn in its own local box so that the room view and the close-up show the
very same drawing, only at another scale. Stroke widths are given in stage pixels and divided
by the scale the object is drawn at, so outlines read the same in both views.

The shapes take their default outline and ink from the scene's palette: `shapes(OUT, INK)`
returns them bound to those colours.
"""

import math
import os
from types import SimpleNamespace

FONT = "DejaVu Sans"


class Pen:
    """Outline width in stage px for a drawing made at scale k."""

    def __init__(self, k=1.0):
        self.k = k

    def w(self, px=3.0):
        return px / self.k


def attrs(fill, stroke, sw, extra=""):
    s = f'fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw:.2f}" stroke-linejoin="round" stroke-linecap="round"'
    return s + (" " + extra if extra else "")


def group(body, dx=0.0, dy=0.0, k=1.0, extra=""):
    return f'<g transform="translate({dx:.1f},{dy:.1f}) scale({k:.4f})" {extra}>{body}</g>'


def star_points(cx, cy, r, n=5, inner=0.45):
    pts = []
    for i in range(n * 2):
        rr = r if i % 2 == 0 else r * inner
        a = -math.pi / 2 + i * math.pi / n
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def doc(w, h, body, bg=None):
    back = f'<rect width="{w}" height="{h}" fill="{bg}"/>' if bg else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" '
            f'viewBox="0 0 {w:g} {h:g}">{back}{body}</svg>\n')


def shapes(out, ink, font=FONT):
    """The drawing primitives with `out` as the default outline and `ink` as the default text
    and emblem colour."""

    def rect(x, y, w, h, fill, p, rx=0, stroke=out, sw=3.0, extra=""):
        return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx}" '
                f'{attrs(fill, stroke, p.w(sw), extra)}/>')

    def circle(cx, cy, r, fill, p, stroke=out, sw=3.0, extra=""):
        return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" {attrs(fill, stroke, p.w(sw), extra)}/>'

    def ellipse(cx, cy, rx, ry, fill, p, stroke=out, sw=3.0, extra=""):
        return (f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" '
                f'{attrs(fill, stroke, p.w(sw), extra)}/>')

    def line(x1, y1, x2, y2, p, stroke=out, sw=3.0):
        return (f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{stroke}" '
                f'stroke-width="{p.w(sw):.2f}" stroke-linecap="round"/>')

    def path(d, fill, p, stroke=out, sw=3.0, extra=""):
        return f'<path d="{d}" {attrs(fill, stroke, p.w(sw), extra)}/>'

    def poly(points, fill, p, stroke=out, sw=3.0):
        pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
        return f'<polygon points="{pts}" {attrs(fill, stroke, p.w(sw))}/>'

    def text(x, y, s, size, fill=ink, anchor="middle", weight="bold", family=font, extra=""):
        s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        return (f'<text x="{x:.1f}" y="{y:.1f}" font-family="{family}" font-size="{size:.1f}" '
                f'font-weight="{weight}" fill="{fill}" text-anchor="{anchor}" {extra}>{s}</text>')

    def emblem(kind, cx, cy, r, p, fill=ink, sw=2):
        """Lock emblems: a shape (never a colour alone) ties each lock to its clues."""
        if kind == "triangle":
            return poly([(cx, cy - r), (cx + r * 0.95, cy + r * 0.75), (cx - r * 0.95, cy + r * 0.75)],
                        fill, p, sw=sw)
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
        raise ValueError(kind)

    return SimpleNamespace(rect=rect, circle=circle, ellipse=ellipse, line=line, path=path, poly=poly,
                           text=text, emblem=emblem)


class Writer:
    """Writes pictures under assets/<scene>/ (only when they changed) and remembers them: their
    sizes, their SVG text and which were written this run. `prefix` is the scene folder as the
    clip library names it ("scene1/")."""

    def __init__(self, root, prefix):
        self.root, self.prefix = root, prefix
        self.sizes = {}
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
        self.sizes[rel] = (w, h)
        self.cache[rel] = data
        self.written.add(rel)
        return self.prefix + rel
