"""Scene 2's items, each drawn in a 100 x 100 box (slot, flight and pickup pictures)."""

from svg import *  # noqa


def paper(p, mark):
    b = path("M18 12 L70 12 L84 26 L84 90 L18 90 Z", PAPER, p)
    b += path("M70 12 L70 26 L84 26", PAPER_D, p, sw=2)
    for i in range(4):
        b += line(28, 44 + i * 11, 72 - (i % 2) * 12, 44 + i * 11, p, stroke=STEEL_D, sw=2)
    b += emblem(mark, 34, 28, 9, p, fill=CORAL)
    return b


def key(p, bow, color):
    b = rect(44, 50, 12, 44, MUSTARD, p, rx=3)
    b += rect(56, 74, 14, 8, MUSTARD, p, rx=2) + rect(56, 86, 10, 7, MUSTARD, p, rx=2)
    b += circle(50, 30, 24, color, p)
    b += emblem(bow, 50, 30, 11, p, fill=PAPER)
    return b


def card(p, n):
    b = rect(14, 20, 72, 60, CREAM, p, rx=8)
    b += rect(14, 20, 72, 16, TEAL, p, rx=8) + rect(14, 30, 72, 6, TEAL, p, stroke=None)
    b += rect(22, 46, 20, 14, MUSTARD, p, rx=3, sw=2)
    b += text(66, 74, str(n), 34)
    return b


def symbol_tile(p, kind, color):
    return circle(50, 50, 40, STEEL_L, p) + circle(50, 50, 32, "none", p, stroke=STEEL_D, sw=2) + emblem(kind, 50, 50, 24, p, fill=color, sw=3)


def scissor(p):
    b = line(30, 20, 64, 70, p, stroke=STEEL_D, sw=10) + line(30, 20, 64, 70, p, stroke=STEEL_L, sw=5)
    b += line(70, 20, 36, 70, p, stroke=STEEL_D, sw=10) + line(70, 20, 36, 70, p, stroke=STEEL_L, sw=5)
    b += circle(30, 80, 13, "none", p, stroke=CORAL, sw=8) + circle(70, 80, 13, "none", p, stroke=CORAL, sw=8)
    b += circle(50, 45, 4, DARK, p, sw=1)
    return b


def button(p):
    return (circle(50, 54, 34, CORAL, p) + circle(50, 54, 24, "#f79b8e", p, sw=2)
            + rect(40, 10, 20, 20, STEEL, p, rx=3))


def mouse(p):
    b = path("M86 70 Q98 60 94 44", "none", p, sw=3)
    b += ellipse(52, 64, 36, 24, STEEL, p)
    b += circle(28, 46, 10, STEEL_L, p) + circle(22, 66, 3, DARK, p, stroke=None)
    b += circle(14, 70, 4, CORAL, p, sw=1.5)
    return b


def walkman(p):
    b = rect(14, 18, 72, 66, SLATE, p, rx=8)
    b += rect(22, 28, 56, 30, STEEL_L, p, rx=4)
    b += circle(36, 43, 7, DARK, p) + circle(64, 43, 7, DARK, p)
    b += rect(24, 66, 14, 10, CORAL, p, rx=2) + rect(44, 66, 14, 10, MINT, p, rx=2) + rect(64, 66, 12, 10, MUSTARD, p, rx=2)
    b += emblem("square", 50, 43, 5, p, fill=CORAL, sw=1.5)
    return b


def toy(p):
    b = circle(30, 28, 11, "#c98a5a", p) + circle(70, 28, 11, "#c98a5a", p)
    b += circle(50, 46, 26, "#d9a06e", p)
    b += ellipse(50, 82, 26, 14, "#d9a06e", p)
    b += circle(41, 42, 4, DARK, p, stroke=None) + circle(59, 42, 4, DARK, p, stroke=None)
    b += ellipse(50, 55, 8, 6, "#8a5a3a", p, sw=1.5)
    return b


def bulb(p):
    b = circle(50, 40, 28, GLOW, p)
    b += path("M40 60 L60 60 L58 72 L42 72 Z", GLOW, p, sw=2)
    b += rect(40, 72, 20, 18, STEEL, p, rx=3)
    b += line(40, 78, 60, 78, p, sw=2) + line(40, 84, 60, 84, p, sw=2)
    b += path("M44 48 Q50 34 56 48", "none", p, stroke=CORAL, sw=2)
    return b


def blade(p, magnet=False):
    b = path("M10 56 L74 30 L92 40 L30 70 Z", STEEL_L, p)
    b += rect(8, 52, 26, 22, TEAL_D, p, rx=4)
    if magnet:
        b += group(magnet_pic(p), 48, 8, 0.55)
    return b


def magnet_pic(p):
    b = path("M22 20 L22 58 Q22 86 50 86 Q78 86 78 58 L78 20 L60 20 L60 58 Q60 68 50 68 Q40 68 40 58 L40 20 Z", CORAL, p)
    b += rect(22, 12, 18, 14, STEEL_L, p) + rect(60, 12, 18, 14, STEEL_L, p)
    return b


def wood(p, shape):
    if shape == "wedge":
        return poly([(14, 80), (86, 80), (50, 18)], "#c99a63", p) + line(34, 66, 66, 66, p, stroke="#a07442", sw=2)
    return path("M12 76 A38 38 0 0 1 88 76 Z", "#c99a63", p) + line(30, 66, 70, 66, p, stroke="#a07442", sw=2)


def chessboard(p):
    """The board as its close look shows it: eight by five squares in a wooden frame, the note
    under them."""
    b = rect(6, 14, 88, 72, "#a07442", p, rx=4) + rect(10, 18, 80, 50, CREAM, p, sw=1.5)
    for i in range(8):
        for j in range(5):
            if (i + j) % 2:
                b += rect(10 + i * 10, 18 + j * 10, 10, 10, SLATE_D, p, stroke=None)
    b += rect(30, 71, 40, 12, PAPER, p, rx=2, sw=1.5)
    return b


def matchbox(p):
    b = rect(14, 30, 72, 44, CORAL, p, rx=4)
    b += rect(26, 40, 48, 24, PAPER, p, rx=3, sw=2)
    b += emblem("sun", 50, 52, 9, p, fill=MUSTARD, sw=1.5)
    return b


def firestick(p):
    b = line(20, 86, 70, 26, p, stroke="#c99a63", sw=9) + line(20, 86, 70, 26, p, stroke="#e8c594", sw=4)
    b += ellipse(72, 22, 9, 12, CORAL, p)
    return b


def all_items():
    return {
        1: lambda p: paper(p, "star"),
        2: scissor,
        3: lambda p: key(p, "star", LILAC),
        4: button,
        5: lambda p: paper(p, "hexagon"),
        6: lambda p: key(p, "circle", MINT),
        7: lambda p: card(p, 2),
        8: lambda p: key(p, "square", TEAL_L),
        9: mouse,
        10: lambda p: card(p, 1),
        11: walkman,
        12: lambda p: card(p, 3),
        13: toy,
        14: bulb,
        15: lambda p: blade(p),
        16: magnet_pic,
        17: lambda p: key(p, "triangle", CORAL),
        18: lambda p: wood(p, "wedge"),
        19: chessboard,
        20: lambda p: symbol_tile(p, "moon", MUSTARD),
        21: lambda p: symbol_tile(p, "star", CORAL),
        22: matchbox,
        23: lambda p: symbol_tile(p, "sun", MUSTARD),
        24: lambda p: key(p, "hexagon", MUSTARD),
        25: lambda p: blade(p, True),
        26: firestick,
        27: lambda p: wood(p, "arch"),
    }


ITEMS = all_items()
COUNT = 27


def item_pic(item_id, p, x, y, size):
    k = size / 100.0
    return group(ITEMS[item_id](Pen(p.k * k)), x, y, k)
