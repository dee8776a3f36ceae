"""The 23 item pictures of scene 4, each in a 100x100 box."""

from svg import *  # noqa: F401,F403


def key(p, bow, tag):
    b = rect(44, 45, 48, 10, MUSTARD, p, rx=3) + rect(74, 55, 8, 14, MUSTARD, p, rx=1)
    b += rect(86, 55, 6, 10, MUSTARD, p, rx=1)
    if bow == "ring":
        b += circle(28, 50, 20, MUSTARD, p) + circle(28, 50, 8, CREAM, p)
    elif bow == "square":
        b += rect(8, 31, 38, 38, MUSTARD, p, rx=6) + rect(20, 43, 14, 14, CREAM, p, rx=2)
    elif bow == "diamond":
        b += poly([(28, 27), (50, 50), (28, 73), (6, 50)], MUSTARD, p) + circle(28, 50, 6, CREAM, p)
    elif bow == "star":
        b += poly(star_points(27, 50, 24, 5, 0.5), MUSTARD, p) + circle(27, 51, 5, CREAM, p)
    b += line(28, 70, 34, 82, p, sw=2) + rect(24, 78, 30, 18, PAPER, p, rx=3, sw=2) + text(39, 92, tag, 12)
    return b


def clock_hand(p):
    return (path("M12 84 L70 26 L80 20 L74 30 L16 88 Z", DARK, p) + circle(14, 86, 8, MUSTARD, p)
            + path("M70 26 L88 10 L80 28 Z", CORAL, p))


def cd(p, label):
    b = circle(50, 50, 42, STEEL_L, p) + circle(50, 50, 30, "none", p, stroke="#c6d3e2", sw=5)
    b += path("M50 8 A42 42 0 0 1 92 50 L62 50 A12 12 0 0 0 50 38 Z", label, p, sw=2)
    b += circle(50, 50, 12, CREAM, p) + circle(50, 50, 5, "#ffffff", p, sw=2)
    return b


def paper(p, lines=3, tint=PAPER):
    b = path("M18 8 L72 8 L86 22 L86 92 L18 92 Z", tint, p) + path("M72 8 L72 22 L86 22", "none", p, sw=2)
    for i in range(lines):
        b += line(28, 36 + i * 14, 76 - (i % 2) * 14, 36 + i * 14, p, stroke=SLATE_L, sw=3)
    return b


def battery(p):
    return (rect(22, 30, 56, 40, TEAL, p, rx=6) + rect(78, 42, 8, 16, STEEL, p, rx=2)
            + rect(22, 30, 18, 40, DARK, p, rx=6) + text(58, 58, "+", 22, CREAM))


def book(p):
    return (rect(20, 12, 60, 78, PLUM, p, rx=4) + rect(26, 12, 8, 78, "#5e4380", p, stroke=None)
            + rect(40, 28, 32, 18, CREAM, p, rx=2, sw=2) + emblem("hexagon", 56, 70, 9, p, CREAM))


def wire(p, short):
    if short:
        return (path("M16 60 Q34 30 50 50 T84 40", "none", p, stroke=OUT, sw=11)
                + path("M16 60 Q34 30 50 50 T84 40", "none", p, stroke=CORAL, sw=6)
                + rect(8, 54, 12, 14, MUSTARD, p, rx=2) + rect(80, 34, 12, 14, MUSTARD, p, rx=2))
    d = "M20 80 C-4 50 40 20 50 44 C60 70 96 50 80 22 C70 6 30 10 40 30"
    return (path(d, "none", p, stroke=OUT, sw=11) + path(d, "none", p, stroke=CORAL, sw=6)
            + rect(14, 74, 12, 14, MUSTARD, p, rx=2) + rect(36, 24, 12, 14, MUSTARD, p, rx=2))


def cutter(p):
    b = path("M30 92 L44 50 L52 52 L40 94 Z", CORAL, p) + path("M70 92 L56 50 L48 52 L60 94 Z", CORAL, p)
    b += path("M44 52 L38 10 L50 30 Z", STEEL, p) + path("M56 52 L62 10 L50 30 Z", STEEL, p)
    return b + circle(50, 50, 5, DARK, p)


def net(p, handle):
    b = ""
    if handle:
        b += rect(46, 50, 8, 48, WOOD, p, rx=3)
    b += ellipse(50, 30, 34, 22, "none", p, sw=5)
    for i in range(-2, 3):
        b += line(50 + i * 12, 12, 50 + i * 10, 50, p, stroke=SLATE, sw=2)
    b += line(20, 32, 80, 32, p, stroke=SLATE, sw=2) + line(28, 44, 72, 44, p, stroke=SLATE, sw=2)
    b += path("M18 30 Q50 80 82 30", "none", p, stroke=SLATE, sw=2)
    b += ellipse(50, 30, 34, 22, "none", p, stroke=TEAL, sw=3)
    if not handle:
        b += rect(44, 50, 12, 10, STEEL, p, rx=2)
    return b


def screwdriver(p):
    return (rect(10, 40, 40, 20, MUSTARD, p, rx=8) + rect(50, 46, 36, 8, STEEL, p, rx=2)
            + path("M86 46 L94 50 L86 54 Z", STEEL_D, p) + line(18, 44, 18, 56, p, sw=2))


def stick(p):
    return rect(44, 6, 12, 88, WOOD, p, rx=5) + rect(44, 6, 12, 12, WOOD_D, p, rx=5) + line(50, 24, 50, 86, p, stroke=WOOD_L, sw=2)


def pipe(p):
    return (path("M20 14 L32 14 L32 70 Q32 84 46 84 L78 84 L78 96 L44 96 Q20 96 20 72 Z", STEEL, p)
            + rect(70, 78, 20, 22, DARK, p, rx=3) + rect(14, 6, 24, 12, SLATE, p, rx=3))


def cleaner(p, whole):
    b = rect(28, 30, 52, 50, CORAL, p, rx=16) + circle(40, 84, 9, DARK, p) + circle(70, 84, 9, DARK, p)
    b += rect(40, 40, 28, 16, CREAM, p, rx=5, sw=2) + circle(54, 66, 5, MUSTARD, p)
    b += rect(20, 40, 10, 16, SLATE, p, rx=3)
    if whole:
        b += path("M22 48 Q6 48 6 30 L6 10", "none", p, stroke=OUT, sw=9) + path("M22 48 Q6 48 6 30 L6 10", "none", p, stroke=STEEL, sw=5)
        b += rect(0, 4, 14, 10, DARK, p, rx=2)
    return b


def remote(p, ready):
    b = rect(30, 6, 40, 88, DARK if ready else SLATE_D, p, rx=12)
    b += circle(50, 22, 7, CORAL if ready else STEEL_D, p, sw=2)
    for r in range(3):
        for c in range(2):
            b += rect(38 + c * 14, 38 + r * 14, 10, 9, STEEL_L, p, rx=2, sw=1.5)
    if ready:
        b += path("M72 14 Q84 22 72 30", "none", p, stroke=MUSTARD, sw=3) + path("M76 8 Q94 22 76 36", "none", p, stroke=MUSTARD, sw=3)
    else:
        b += rect(36, 80, 28, 10, STEEL_D, p, rx=2, sw=1.5)
    return b


def clue_paper14(p):
    b = paper(p, 0, "#fff1c9")
    for i, s in enumerate("ABCDEF"):
        b += text(34, 30 + i * 11, s, 10) + line(42, 27 + i * 11, 76, 27 + i * 11, p, stroke=SLATE_L, sw=2)
    return b


ITEMS = {
    1: clock_hand,
    2: lambda p: cd(p, CORAL),
    3: lambda p: paper(p, 4),
    4: battery,
    5: lambda p: key(p, "ring", "17"),
    6: book,
    7: lambda p: wire(p, False),
    8: cutter,
    9: lambda p: net(p, False),
    10: screwdriver,
    11: lambda p: key(p, "square", "A"),
    12: stick,
    13: lambda p: key(p, "diamond", "19"),
    14: clue_paper14,
    15: pipe,
    16: lambda p: cleaner(p, False),
    17: lambda p: key(p, "star", "B"),
    18: lambda p: cd(p, TEAL),
    19: lambda p: remote(p, False),
    20: lambda p: wire(p, True),
    21: lambda p: net(p, True),
    22: lambda p: cleaner(p, True),
    23: lambda p: remote(p, True),
}


def item_pic(i, size, k=1.0):
    """Item i drawn in a size x size box (outlines for a drawing shown at scale k)."""
    s = size / 100.0
    return group(ITEMS[i](Pen(s * k)), 0, 0, s)
