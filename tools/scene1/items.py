"""The 18 item pictures of scene 1, each in a 100x100 box (slot, flight clip, pickup spots)."""

from svg import *  # noqa: F401,F403


def key(p, bow="ring", tag=None):
    """A brass key; the bow shape and the tag tell the keys of one room apart."""
    b = []
    b.append(rect(44, 46, 48, 10, BRASS, p, rx=3))
    b.append(rect(74, 56, 8, 14, BRASS, p, rx=1))
    b.append(rect(86, 56, 6, 10, BRASS, p, rx=1))
    if bow == "ring":
        b.append(circle(30, 51, 20, BRASS, p))
        b.append(circle(30, 51, 8, CREAM, p))
    elif bow == "clover":
        for dx, dy in ((-9, -9), (9, -9), (-9, 9), (9, 9)):
            b.append(circle(30 + dx * 0.9, 51 + dy * 0.9, 11, BRASS, p))
        b.append(circle(30, 51, 5, CREAM, p))
    elif bow == "square":
        b.append(rect(10, 32, 38, 38, BRASS, p, rx=6))
        b.append(rect(22, 44, 14, 14, CREAM, p, rx=2))
    elif bow == "heart":
        b.append(path("M30 72 C8 56 8 36 20 32 C26 30 30 34 30 38 C30 34 34 30 40 32 "
                      "C52 36 52 56 30 72 Z", BRASS, p))
        b.append(circle(30, 46, 5, CREAM, p))
    elif bow == "diamond":
        b.append(poly([(30, 28), (52, 51), (30, 74), (8, 51)], BRASS, p))
        b.append(circle(30, 51, 6, CREAM, p))
    elif bow == "star":
        b.append(poly(star_points(29, 51, 24, 5, 0.5), BRASS, p))
        b.append(circle(29, 52, 5, CREAM, p))
    if tag:
        b.append(line(30, 70, 38, 84, p, sw=2))
        b.append(rect(30, 80, 26, 16, PAPER, p, rx=3, sw=2))
        b.append(text(43, 93, tag, 12))
    return "".join(b)


def handle(p):
    return (path("M18 70 L18 44 Q18 24 50 24 Q82 24 82 44 L82 70", "none", p, sw=16)
            + path("M18 70 L18 44 Q18 24 50 24 Q82 24 82 44 L82 70", "none", p, stroke=BRASS, sw=9)
            + rect(8, 66, 22, 14, BRASS_D, p, rx=3) + rect(70, 66, 22, 14, BRASS_D, p, rx=3))


def diary(p):
    return (rect(20, 12, 62, 78, "#7b3f61", p, rx=5)
            + rect(20, 12, 12, 78, "#5e2d4a", p, rx=3)
            + rect(42, 30, 30, 18, PAPER, p, rx=2, sw=2)
            + line(46, 36, 68, 36, p, sw=2) + line(46, 42, 62, 42, p, sw=2)
            + rect(78, 46, 10, 14, BRASS, p, rx=2, sw=2))


def magnifier(p):
    return (line(62, 62, 88, 88, p, sw=16) + line(62, 62, 88, 88, p, stroke=WOOD, sw=10)
            + circle(42, 42, 28, GLASS, p, sw=7) + circle(42, 42, 28, "none", p, stroke=BRASS, sw=3)
            + path("M28 34 Q32 24 42 22", "none", p, stroke=CREAM, sw=4))


def clue_paper(p):
    # Folded shut: the digits show only once it is opened in its own view, where reading it
    # counts as having seen the clue.
    return (path("M20 24 L80 18 L84 80 L26 86 Z", PAPER, p)
            + path("M20 24 L52 21 L56 83 L26 86 Z", "#efe2c4", p)
            + line(52, 21, 56, 83, p, sw=2)
            + emblem("square", 68, 34, 7, p)
            + path("M30 40 Q36 36 42 40 M30 52 Q36 48 42 52", "none", p, stroke="#b8a88a", sw=2))


def cutter(p):
    return (path("M40 56 L22 90", "none", p, sw=14) + path("M40 56 L22 90", "none", p, stroke=RED, sw=8)
            + path("M60 56 L78 90", "none", p, sw=14) + path("M60 56 L78 90", "none", p, stroke=RED, sw=8)
            + path("M38 58 L44 12 L54 14 L52 58 Z", METAL, p)
            + path("M62 58 L56 12 L46 14 L48 58 Z", METAL_L, p)
            + circle(50, 56, 6, METAL_D, p))


def lighter(p):
    return (rect(30, 38, 40, 54, RED, p, rx=6) + rect(30, 30, 40, 12, METAL, p, rx=2)
            + circle(44, 26, 7, METAL_D, p) + rect(56, 20, 10, 12, METAL_L, p, rx=2)
            + path("M60 18 Q52 8 60 0 Q70 10 60 18 Z", "#f5a623", p, sw=2)
            + rect(38, 52, 24, 28, "#e07a63", p, rx=4, sw=2))


def candle(p, lit=False):
    s = (ellipse(50, 86, 30, 8, BRASS, p) + rect(36, 36, 28, 50, CREAM, p, rx=4)
         + path("M36 44 Q42 50 44 44", "none", p, sw=2) + line(50, 36, 50, 26, p, sw=3))
    if lit:
        s += path("M50 26 Q40 14 50 0 Q60 14 50 26 Z", "#f5a623", p, sw=2)
        s += path("M50 24 Q46 16 50 8 Q54 16 50 24 Z", "#fde68a", p, stroke=None)
    return s


def oil_pump(p):
    return (ellipse(44, 70, 34, 20, METAL, p) + rect(14, 56, 60, 16, METAL, p, stroke=None)
            + path("M10 56 L10 70 Q10 90 44 90 Q78 90 78 70 L78 56", "none", p)
            + ellipse(44, 56, 34, 12, METAL_L, p)
            + path("M70 52 L92 20", "none", p, sw=8) + path("M70 52 L92 20", "none", p, stroke=METAL_D, sw=4)
            + rect(38, 30, 12, 22, WOOD, p, rx=2) + rect(30, 22, 28, 10, RED, p, rx=4)
            + text(44, 78, "OIL", 13))


def wire(p):
    return (path("M14 30 C40 0 60 90 86 60", "none", p, sw=12)
            + path("M14 30 C40 0 60 90 86 60", "none", p, stroke=RED, sw=7)
            + rect(4, 22, 16, 14, BRASS, p, rx=2, sw=2) + rect(80, 54, 16, 14, BRASS, p, rx=2, sw=2))


def screwdriver(p):
    return (path("M22 78 L58 42", "none", p, sw=14) + path("M22 78 L58 42", "none", p, stroke="#e9b03a", sw=9)
            + path("M58 42 L88 12", "none", p, sw=8) + path("M58 42 L88 12", "none", p, stroke=METAL_L, sw=4)
            + line(30, 64, 40, 74, p, sw=2) + line(38, 56, 48, 66, p, sw=2))


def brush(p):
    return (rect(16, 62, 68, 24, WOOD, p, rx=8)
            + "".join(line(22 + i * 8, 62, 20 + i * 8, 90 + (i % 2) * 3, p, stroke="#6d4c2f", sw=3)
                      for i in range(8))
            + rect(16, 56, 68, 12, WOOD_D, p, rx=4)
            + path("M44 56 L40 14 Q50 6 60 14 L56 56 Z", WOOD_L, p))


def ash_tray(p, dusty=True):
    s = (ellipse(50, 62, 44, 20, "#7f8c8d", p) + ellipse(50, 56, 44, 20, "#bdc3c7", p)
         + ellipse(50, 56, 30, 12, "#95a5a6", p) + rect(76, 46, 16, 6, "#7f8c8d", p, rx=2, sw=2))
    if dusty:
        s += ellipse(48, 56, 22, 8, "#6e6e6e", p, stroke=None)
    return s


def all_items():
    """Item id -> (drawing function taking a pen, shown name)."""
    return {
        1: (handle, "Handle"),
        2: (diary, "Diary"),
        3: (magnifier, "Magnifier"),
        4: (clue_paper, "Clue Paper"),
        5: (lambda p: key(p, "ring"), "Key"),
        6: (cutter, "Cutter"),
        7: (lighter, "Lighter"),
        8: (lambda p: candle(p, lit=True), "Candle"),  # taken lit from its holder
        9: (oil_pump, "Oil Pump"),
        10: (lambda p: key(p, "clover"), "Key"),
        11: (wire, "Wire"),
        12: (screwdriver, "Screw Driver"),
        13: (lambda p: key(p, "square"), "Key"),
        14: (lambda p: key(p, "heart"), "Key"),
        15: (lambda p: key(p, "diamond"), "Key"),
        16: (brush, "Brush"),
        17: (ash_tray, "Ash Tray"),
        18: (lambda p: key(p, "star"), "Key"),
    }
