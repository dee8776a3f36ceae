"""Small SVG helpers and the shell's palette (warm, flat, a darker lip under raised things)."""

PLUM = "#2b1d26"      # darkest background
PLUM_MID = "#40293a"
WALL = "#7a4740"
WALL_LIGHT = "#8a5248"
WALL_DARK = "#63382f"
CREAM = "#fbeed7"
SAND = "#f0d6ae"
INK = "#3a2430"       # text and glyphs on light things
ORANGE = "#ef8a3a"
ORANGE_DK = "#b55b1c"
GOLD = "#f6c453"
GOLD_DK = "#c48b20"
TEAL = "#2f9488"
TEAL_DK = "#1c605a"
RED = "#d4573f"
RED_DK = "#98361f"
GREY = "#6e6068"
GREY_DK = "#4b4047"
GREY_LIGHT = "#b3a6ad"
WOOD = "#9b6337"
WOOD_DK = "#6b4124"
WOOD_LIGHT = "#b77a45"
LIGHT = "#ffe6a6"     # lamp light


def doc(w, h, body, comment="", stretch=False):
    """stretch: the drawing fills whatever box it is placed in (a door leaf that swings)."""
    note = f"  <!-- {comment} -->\n" if comment else ""
    aspect = ' preserveAspectRatio="none"' if stretch else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}"{aspect}>\n{note}{body}</svg>\n')


def rect(x, y, w, h, fill, rx=0, extra=""):
    r = f' rx="{rx}"' if rx else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}"{r} fill="{fill}"{extra}/>'


def circle(cx, cy, r, fill, extra=""):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{extra}/>'


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{extra}/>'


def path(d, fill="none", stroke=None, width=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"' \
        if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>'


def poly(points, fill, extra=""):
    pts = " ".join(f"{x},{y}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}"{extra}/>'


def line(x1, y1, x2, y2, stroke, width, extra=""):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" '
            f'stroke-width="{width}" stroke-linecap="round"{extra}/>')


def group(body, transform="", opacity=None):
    t = f' transform="{transform}"' if transform else ""
    o = f' opacity="{opacity}"' if opacity is not None else ""
    return f"<g{t}{o}>{body}</g>"


def raised(x, y, w, h, fill, lip, rx, lip_h=5):
    """A flat shape with a darker lip below it: the house look of everything pressable."""
    return (rect(x, y + lip_h, w, h - lip_h, lip, rx) +
            rect(x, y, w, h - lip_h, fill, rx))


def star(cx, cy, r_out, r_in, fill, extra=""):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = r_out if i % 2 == 0 else r_in
        pts.append((round(cx + r * math.cos(a), 1), round(cy + r * math.sin(a), 1)))
    return poly(pts, fill, extra)
