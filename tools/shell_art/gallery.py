"""Icons of the 35 apps of the more-games gallery, in gallery order (see shell/settings.cpp).

Each glyph is drawn in a 100x100 box in cream (C) with dark accents (D) on its tile colour.
"""
from svg import CREAM as C, INK as D, GOLD as G, circle, ellipse, line, path, poly, rect, star

TILE_COLOURS = ["#d4573f", "#2f9488", "#ef8a3a", "#5b6fb5", "#9b6337", "#8a4f8f", "#c48b20"]


def lighthouse():
    return (poly([(40, 88), (44, 34), (56, 34), (60, 88)], C) + rect(42, 50, 16, 7, D) +
            rect(41, 68, 18, 7, D) + rect(42, 20, 16, 14, G) + poly([(40, 20), (50, 10), (60, 20)], D) +
            poly([(58, 22), (92, 12), (92, 34)], G, ' opacity="0.6"'))


def clock_tower():
    return (rect(34, 30, 32, 60, C) + poly([(30, 30), (50, 8), (70, 30)], D) +
            circle(50, 50, 12, D) + circle(50, 50, 9, C) + line(50, 50, 50, 43, D, 3) +
            line(50, 50, 55, 52, D, 3) + rect(44, 72, 12, 18, D, 6))


def greenhouse():
    return (path("M50 88 V40", stroke=C, width=5) + ellipse(36, 50, 16, 8, C, ' transform="rotate(-35 36 50)"') +
            ellipse(64, 40, 16, 8, C, ' transform="rotate(35 64 40)"') +
            ellipse(50, 24, 9, 14, C) + rect(34, 80, 32, 12, D, 3))


def submarine():
    return (circle(50, 50, 32, C) + circle(50, 50, 22, D) + circle(50, 50, 17, "#7fc8d8") +
            "".join(circle(50 + 27 * dx, 50 + 27 * dy, 3, D)
                    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (.7, .7), (-.7, .7), (.7, -.7), (-.7, -.7))))


def attic_chest():
    return (rect(18, 46, 64, 38, C, 4) + path("M18 48 Q18 24 50 24 Q82 24 82 48 Z", fill=C) +
            rect(18, 44, 64, 6, D) + rect(44, 44, 12, 16, G, 2) + circle(50, 53, 2.5, D))


def museum():
    return (poly([(14, 34), (50, 12), (86, 34)], C) + rect(16, 80, 68, 8, C) +
            "".join(rect(x, 38, 9, 40, C) for x in (22, 38, 54, 70)))


def train():
    return (rect(20, 30, 56, 44, C, 8) + rect(28, 38, 16, 14, D, 2) + rect(52, 38, 16, 14, D, 2) +
            circle(34, 80, 7, D) + circle(62, 80, 7, D) + rect(44, 18, 10, 12, C, 2) + rect(12, 88, 76, 4, C))


def bakery():
    return (path("M14 66 Q14 34 50 32 Q86 34 86 66 Z", fill=C) + rect(14, 62, 72, 14, C, 4) +
            path("M34 44 Q38 54 34 62 M50 40 Q54 52 50 62 M66 44 Q70 54 66 62", stroke=D, width=3))


def observatory():
    return (path("M16 70 A34 34 0 0 1 84 70 Z", fill=C) + rect(12, 70, 76, 14, C, 2) +
            rect(46, 36, 10, 34, D) + line(52, 40, 80, 18, C, 8) + circle(80, 18, 2, G) +
            circle(22, 22, 2, G) + circle(36, 14, 1.5, G))


def castle():
    return (rect(22, 40, 56, 48, C) + "".join(rect(x, 30, 10, 12, C) for x in (22, 45, 68)) +
            path("M40 88 V68 A10 10 0 0 1 60 68 V88 Z", fill=D) + rect(47, 48, 6, 10, D))


def lantern():
    return (rect(46, 10, 8, 8, C) + path("M40 18 H60 L66 30 H34 Z", fill=C) +
            rect(34, 30, 32, 42, G, 6) + rect(34, 30, 32, 42, "none", 6, f' stroke="{C}" stroke-width="4"') +
            rect(36, 72, 28, 8, C, 2) + ellipse(50, 52, 6, 10, "#fff3c4"))


def snow_cabin():
    return (poly([(14, 50), (50, 20), (86, 50)], C) + rect(22, 50, 56, 36, "#f7d9b5") +
            rect(42, 62, 16, 24, D, 2) + rect(26, 58, 12, 10, G) + rect(62, 58, 12, 10, G) +
            path("M16 50 Q50 30 84 50", stroke=C, width=6))


def oasis():
    return (circle(74, 24, 10, G) + path("M40 86 Q44 60 40 38", stroke=C, width=6) +
            path("M40 38 Q24 30 14 40 M40 38 Q50 24 66 30 M40 38 Q30 22 34 14 M40 38 Q58 40 62 52",
                 stroke=C, width=6) + ellipse(50, 88, 40, 6, C))


def library_keys():
    return (rect(14, 24, 14, 60, C, 2) + rect(30, 30, 12, 54, G, 2) + rect(44, 20, 16, 64, C, 2) +
            rect(62, 28, 10, 56, G, 2) + rect(10, 84, 80, 6, C) + circle(80, 34, 7, C) +
            rect(78, 40, 4, 20, C))


def warehouse():
    return (rect(18, 40, 64, 46, C) + poly([(14, 42), (50, 18), (86, 42)], C) +
            rect(30, 56, 40, 30, D) + "".join(rect(30, y, 40, 3, C) for y in (62, 70, 78)))


def toy_shop():
    return (rect(16, 52, 32, 32, C, 4) + rect(52, 52, 32, 32, G, 4) + rect(34, 18, 32, 32, C, 4) +
            circle(32, 68, 6, D) + poly([(68, 60), (76, 76), (60, 76)], D) + rect(44, 28, 12, 12, D, 2))


def windmill():
    return (poly([(40, 88), (44, 46), (56, 46), (60, 88)], C) +
            "".join(rect(47, 10, 6, 36, C, 2, f' transform="rotate({a} 50 46)"') for a in (20, 110, 200, 290)) +
            circle(50, 46, 6, D) + rect(46, 74, 8, 14, D, 3))


def jungle_temple():
    return (rect(14, 74, 72, 12, C) + rect(22, 60, 56, 14, C) + rect(30, 46, 40, 14, C) +
            rect(38, 32, 24, 14, C) + rect(44, 66, 12, 20, D, 4) + path("M8 30 Q20 20 30 34", stroke=C, width=5))


def space_lab():
    return (circle(50, 50, 22, C) + ellipse(50, 50, 40, 10, "none", f' stroke="{G}" stroke-width="5" transform="rotate(-20 50 50)"') +
            circle(44, 44, 5, D) + circle(58, 56, 3, D) + circle(16, 18, 2, C) + circle(84, 84, 2, C))


def pirate_ship():
    return (path("M14 62 H86 L76 82 H24 Z", fill=C) + rect(48, 18, 4, 44, C) +
            poly([(52, 20), (76, 34), (52, 48)], C) + poly([(48, 26), (26, 44), (48, 52)], G) +
            path("M8 88 Q20 82 32 88 T56 88 T80 88 T96 88", stroke=C, width=3))


def tea_house():
    return (path("M22 40 H70 V60 Q70 80 46 80 Q22 80 22 60 Z", fill=C) +
            path("M70 46 Q86 46 84 58 Q82 68 70 64", stroke=C, width=5) + ellipse(46, 86, 30, 4, C) +
            path("M36 30 Q32 22 38 16 M50 30 Q46 22 52 16", stroke=C, width=3))


def mine_shaft():
    return (path("M18 88 V44 A32 32 0 0 1 82 44 V88", stroke=C, width=8) +
            line(30, 80, 64, 38, C, 6) + path("M52 30 Q68 30 76 46 L66 44 Q62 36 52 36 Z", fill=G))


def circus():
    return (poly([(12, 84), (50, 16), (88, 84)], C) + poly([(50, 16), (38, 84), (50, 84)], "#e06a55") +
            poly([(50, 16), (62, 84), (74, 84)], "#e06a55") + path("M42 84 Q50 64 58 84 Z", fill=D) +
            poly([(50, 16), (50, 4), (62, 8)], G))


def pharmacy():
    return (rect(38, 16, 24, 68, C, 4) + rect(16, 38, 68, 24, C, 4) + rect(43, 21, 14, 58, "#e06a55", 2) +
            rect(21, 43, 58, 14, "#e06a55", 2))


def beach():
    return (path("M50 84 V36", stroke=C, width=5) + path("M14 40 Q50 4 86 40 Q68 32 50 40 Q32 32 14 40 Z", fill=C) +
            ellipse(50, 88, 38, 6, G) + circle(80, 70, 6, C))


def record_store():
    return (circle(50, 50, 36, D) + circle(50, 50, 30, "none", f' stroke="{C}" stroke-width="1.5" opacity="0.5"') +
            circle(50, 50, 22, "none", f' stroke="{C}" stroke-width="1.5" opacity="0.5"') +
            circle(50, 50, 12, G) + circle(50, 50, 3, D))


def haunted():
    return (path("M28 86 V44 A22 22 0 0 1 72 44 V86 L64 78 L56 86 L50 78 L44 86 L36 78 Z", fill=C) +
            ellipse(41, 46, 5, 7, D) + ellipse(59, 46, 5, 7, D) + ellipse(50, 64, 4, 6, D))


def ice_cavern():
    return ("".join(line(50, 50, 50 + 36 * dx, 50 + 36 * dy, C, 6) for dx, dy in
                    ((0, 1), (0, -1), (.87, .5), (-.87, .5), (.87, -.5), (-.87, -.5))) +
            circle(50, 50, 8, C) +
            "".join(line(50 + 24 * dx, 50 + 24 * dy, 50 + 24 * dx + 8 * ex, 50 + 24 * dy + 8 * ey, C, 4)
                    for dx, dy, ex, ey in ((0, -1, .7, -.7), (0, -1, -.7, -.7), (0, 1, .7, .7), (0, 1, -.7, .7))))


def garden_maze():
    return (rect(14, 14, 72, 72, "none", 4, f' stroke="{C}" stroke-width="7"') +
            path("M30 14 V40 H56 M70 30 V70 H42 V56 M14 56 H28 V70", stroke=C, width=7) +
            circle(50, 50, 5, G))


def watchmaker():
    return (circle(50, 54, 30, C) + circle(50, 54, 24, D) + rect(44, 12, 12, 14, C, 3) +
            line(50, 54, 50, 38, C, 4) + line(50, 54, 62, 60, G, 4) + circle(50, 54, 3, C))


def school():
    return (path("M16 30 Q34 24 50 32 Q66 24 84 30 V78 Q66 72 50 80 Q34 72 16 78 Z", fill=C) +
            line(50, 32, 50, 80, D, 3) + path("M24 42 Q34 39 42 44 M24 54 Q34 51 42 56 M58 44 Q66 39 76 42",
                                              stroke=D, width=3))


def fireworks():
    return ("".join(line(50 + 10 * math_c, 44 + 10 * math_s, 50 + 32 * math_c, 44 + 32 * math_s, c, 5)
                    for math_c, math_s, c in _rays()) + circle(50, 44, 6, C) + line(50, 60, 50, 92, C, 4))


def _rays():
    import math
    out = []
    for i in range(8):
        a = i * math.pi / 4
        out.append((round(math.cos(a), 3), round(math.sin(a), 3), C if i % 2 == 0 else G))
    return out


def balloon():
    return (ellipse(50, 40, 28, 32, C) + path("M50 8 Q38 40 50 72 Q62 40 50 8", fill="#e06a55") +
            line(38, 68, 42, 80, C, 3) + line(62, 68, 58, 80, C, 3) + rect(40, 80, 20, 12, G, 2))


def artist():
    return (path("M50 14 C22 14 12 40 18 60 C24 80 46 72 46 84 C46 92 60 90 70 84 C90 72 90 14 50 14 Z", fill=C) +
            circle(34, 40, 6, "#e06a55") + circle(52, 30, 6, G) + circle(70, 40, 6, "#5b6fb5") +
            circle(70, 60, 6, "#2f9488") + circle(54, 74, 7, D))


def cliff_hotel():
    return (poly([(8, 92), (8, 60), (40, 52), (52, 92)], C) + rect(22, 22, 30, 32, C) +
            "".join(rect(26 + 10 * i, 28 + 10 * j, 6, 6, D) for i in range(3) for j in range(2)) +
            path("M52 80 Q68 72 80 80 T96 80", stroke=C, width=4) + circle(80, 20, 8, G))


ICONS = [lighthouse, clock_tower, greenhouse, submarine, attic_chest, museum, train, bakery,
         observatory, castle, lantern, snow_cabin, oasis, library_keys, warehouse, toy_shop,
         windmill, jungle_temple, space_lab, pirate_ship, tea_house, mine_shaft, circus,
         pharmacy, beach, record_store, haunted, ice_cavern, garden_maze, watchmaker, school,
         fireworks, balloon, artist, cliff_hotel]
assert len(ICONS) == 35
