"""The 24 item pictures of scene 3, each in a 100x100 box (slot, flight clip, pickup spots)."""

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


def hanger(p):
    return (path("M50 30 L88 70 L12 70 Z", "none", p, sw=9)
            + path("M50 30 L88 70 L12 70 Z", "none", p, stroke=WOOD_L, sw=5)
            + path("M50 30 L50 20 Q50 8 60 10 Q68 14 62 22", "none", p, sw=5)
            + rect(40, 62, 20, 16, BRASS, p, rx=3, sw=2) + circle(50, 70, 3, DARK, p, sw=1))


def phone(p, screen="off"):
    body = rect(28, 8, 44, 84, DARK, p, rx=8) + circle(50, 84, 3, METAL, p, sw=1)
    if screen == "off":
        body += rect(32, 16, 36, 60, "#3b4660", p, rx=3, sw=1.5)
    elif screen == "on":
        body += rect(32, 16, 36, 60, TEAL_L, p, rx=3, sw=1.5)
        body += rect(38, 24, 24, 10, CREAM, p, rx=2, sw=1) + rect(38, 40, 24, 10, CORAL, p, rx=2, sw=1)
    else:  # a new message on the screen: an envelope and a badge
        body += rect(32, 16, 36, 60, MUSTARD, p, rx=3, sw=1.5)
        body += rect(37, 34, 26, 18, CREAM, p, rx=2, sw=2) + path("M37 34 L50 45 L63 34", "none", p, sw=2)
        body += circle(62, 32, 6, CORAL, p, sw=1.5) + text(62, 35, "1", 8, fill=CREAM)
    return body


def battery(p):
    """A round dry cell lying on its side: copper cap, black body, a band reading AA (nothing
    like the flat Phone Battery pack)."""
    return (rect(14, 36, 64, 28, DARK, p, rx=12) + rect(14, 36, 22, 28, "#c8793a", p, rx=12)
            + rect(26, 36, 10, 28, "#c8793a", p, stroke=None)
            + rect(78, 44, 8, 12, METAL_L, p, rx=2, sw=2)
            + text(58, 56, "AA", 15, fill=MUSTARD) + text(25, 55, "+", 14, fill=CREAM))


def phone_battery(p):
    """The phone's flat lithium pack: a thin slab, gold contacts along one edge, "Li"."""
    return (rect(20, 24, 60, 56, METAL_D, p, rx=4) + rect(28, 32, 44, 30, CORAL, p, rx=3, sw=2)
            + rect(30, 68, 8, 8, BRASS, p, sw=1.5) + rect(46, 68, 8, 8, BRASS, p, sw=1.5)
            + rect(62, 68, 8, 8, BRASS, p, sw=1.5)
            + text(50, 54, "Li", 18, fill=CREAM))


def knife(p):
    return (path("M14 70 L62 40 Q80 30 90 20 Q86 44 66 54 Z", METAL_L, p)
            + path("M14 70 L34 58 L40 68 L20 80 Z", WOOD_D, p)
            + circle(24, 70, 2.5, BRASS, p, sw=1))


def shape(p):
    return (poly(star_points(50, 52, 38, 5, 0.5), WOOD_L, p)
            + poly(star_points(50, 52, 22, 5, 0.5), WOOD, p, sw=1.5))


def knob(p):
    return (circle(50, 50, 32, CORAL, p) + circle(50, 50, 20, "#f6b39f", p, sw=2)
            + rect(46, 18, 8, 24, DARK, p, rx=3, sw=1.5))


def book(p):
    return (rect(20, 14, 60, 74, BLUE, p, rx=5) + rect(20, 14, 12, 74, "#2c5d7c", p, rx=3)
            + rect(40, 30, 32, 18, PAPER, p, rx=2, sw=2) + rect(76, 20, 8, 64, PAPER, p, rx=2, sw=1.5))


def triangle(p):
    return (poly([(50, 14), (88, 80), (12, 80)], MUSTARD, p)
            + poly([(50, 34), (72, 72), (28, 72)], "#f6d68a", p, sw=1.5))


def scroll(p):
    return (rect(22, 24, 56, 52, PAPER, p, rx=3) + rect(14, 16, 72, 12, WOOD_L, p, rx=6)
            + rect(14, 72, 72, 12, WOOD_L, p, rx=6)
            + line(32, 40, 68, 40, p, sw=2) + line(32, 50, 60, 50, p, sw=2) + line(32, 60, 66, 60, p, sw=2))


def clue_paper(p, emb):
    """Level 15's three papers share a name, so each has its own look: a yellow sticky note
    (circle), a grey sheet ruled in a grid of digits (clock), a card with windows (holes)."""
    if emb == "circle":
        b = rect(16, 16, 68, 68, "#f7d95c", p, rx=3) + path("M16 70 L30 84 L16 84 Z", "#d9b93a", p, sw=1.5)
        b += emblem("circle", 34, 34, 9, p)
        return b + line(30, 54, 72, 54, p, sw=2) + line(30, 66, 66, 66, p, sw=2)
    if emb == "clock":
        return clock_sheet(p)
    if emb == "holes":
        return holes_card(p)
    b = path("M18 14 L76 10 L84 86 L24 90 Z", PAPER, p)
    b += emblem(emb, 36, 30, 9, p)
    b += line(32, 52, 70, 50, p, sw=2) + line(32, 64, 66, 62, p, sw=2) + line(34, 76, 60, 74, p, sw=2)
    return b


# The clock sheet (Clue Paper 17) and the card with windows (Clue Paper 19) are drawn once, in
# the item box, and the examine view shows the same drawings enlarged: the windows of the card
# sit over two cells of the sheet, which read the hour and the minute.
SHEET = (12, 10, 76, 80)  # x, y, w, h of both papers
GRID = [["3", "9", "1", "6"],
        ["7", "2", "5", "8"],
        ["4", "6", "0", "3"],
        ["1", "5", "9", "2"]]
WINDOWS = [(1, 0, "hour"), (1, 3, "minute")]  # row, column of the cells the card leaves open


def grid_cell(r, c):
    x, y, w, h = SHEET
    cw, ch = w / 4, (h - 16) / 4
    return x + c * cw, y + 16 + r * ch, cw, ch


def clock_sheet(p):
    """A grey sheet headed "clock", ruled in a 4 x 4 grid of digits."""
    x, y, w, h = SHEET
    b = rect(x, y, w, h, "#c9ced8", p, rx=3)
    b += text(x + w / 2, y + 12, "clock", 10, fill=DARK)
    for i in range(1, 4):
        b += line(x + i * w / 4, y + 16, x + i * w / 4, y + h, p, stroke="#8a93a6", sw=1.2)
    for r in range(4):
        _, gy, _, _ = grid_cell(r, 0)
        b += line(x, gy, x + w, gy, p, stroke="#8a93a6", sw=1.2)
        for c in range(4):
            cx, cy, cw, ch = grid_cell(r, c)
            b += text(cx + cw / 2, cy + ch * 0.75, GRID[r][c], 11, fill="#3b4660")
    return b


def holes_card(p, over=False):
    """A cream card the size of the clock sheet with two square windows cut in it. Laid on the
    sheet (over=True) the windows show the cells under them, named below each."""
    x, y, w, h = SHEET
    b = rect(x, y, w, h, "#f4eedd", p, rx=3)
    for r, c, label in WINDOWS:
        cx, cy, cw, ch = grid_cell(r, c)
        if over:
            b += rect(cx + 3, cy + 1, cw - 6, ch - 2, "#c9ced8", p, sw=1.2)
            b += text(cx + cw / 2, cy + ch * 0.75, GRID[r][c], 11, fill=DARK)
            b += text(cx + cw / 2, cy + ch + 6, label, 5, fill=DARK)
        else:
            b += rect(cx + 3, cy + 1, cw - 6, ch - 2, DARK, p, sw=1.2)
    if over:
        b += text(x + w / 2, y + h - 4, "set the clock", 6, fill=DARK)
    return b


def hook(p):
    return (path("M50 10 L50 56 Q50 82 30 76 Q18 70 24 58", "none", p, sw=10)
            + path("M50 10 L50 56 Q50 82 30 76 Q18 70 24 58", "none", p, stroke=METAL_L, sw=5)
            + circle(50, 12, 7, METAL, p, sw=2))


def stencil(p):
    b = rect(18, 18, 64, 64, "#f4eedd", p, rx=3)
    for (x, y) in ((28, 28), (52, 28), (28, 52), (52, 52)):
        b += rect(x, y, 18, 18, DARK, p, sw=1.5)
    return b


def all_items():
    """Item id -> (drawing function taking a pen, shown name)."""
    return {
        1: (lambda p: key(p, "ring"), "Key"),
        2: (hanger, "Hanger"),
        3: (lambda p: phone(p, "off"), "Cell Phone"),
        4: (battery, "Battery"),
        5: (phone_battery, "Phone Battery"),
        6: (lambda p: key(p, "star"), "Key"),
        7: (knife, "Knife"),
        8: (shape, "Shape"),
        9: (knob, "Knob"),
        10: (book, "Book"),
        11: (lambda p: key(p, "clover"), "Key"),
        12: (triangle, "Triangle"),
        13: (lambda p: key(p, "square"), "Key"),
        14: (scroll, "Scroll"),
        15: (lambda p: key(p, "diamond"), "Key"),
        16: (lambda p: clue_paper(p, "circle"), "Clue Paper"),
        17: (lambda p: clue_paper(p, "clock"), "Clue Paper"),
        18: (lambda p: key(p, "heart"), "Key"),
        19: (lambda p: clue_paper(p, "holes"), "Clue Paper"),
        20: (lambda p: key(p, "star"), "Key"),
        21: (lambda p: phone(p, "on"), "Cell Phone"),
        22: (hook, "Hook"),
        23: (stencil, "Paper"),
        24: (lambda p: phone(p, "msg"), "Cell Phone"),
    }
