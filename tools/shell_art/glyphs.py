"""Icon glyphs, drawn in a 64x64 box around (32, 32) in one colour."""
import math

from svg import circle, ellipse, line, path, poly, rect, star


def back(c):
    return path("M46 32 H20 M31 19 L18 32 L31 45", stroke=c, width=7)


def fwd_chevron(c):
    return path("M25 16 L41 32 L25 48", stroke=c, width=8)


def bwd_chevron(c):
    return path("M39 16 L23 32 L39 48", stroke=c, width=8)


def close(c):
    return path("M20 20 L44 44 M44 20 L20 44", stroke=c, width=7)


def gear(c, hole):
    teeth = "".join(
        rect(28, 8, 8, 12, c, 2, f' transform="rotate({a} 32 32)"') for a in range(0, 360, 45))
    return teeth + circle(32, 32, 15, c) + circle(32, 32, 6, hole)


def bulb(c, hole):
    return (circle(32, 26, 14, c) + rect(25, 36, 14, 8, c, 2) + rect(26, 45, 12, 4, c, 2) +
            rect(28, 50, 8, 4, c, 2) + path("M27 24 Q32 18 37 24", stroke=hole, width=3))


def grid(c):
    return "".join(rect(x, y, 14, 14, c, 3) for x in (16, 34) for y in (16, 34))


def gamepad(c, hole):
    """A game controller: the "more games" mark (a grid is the level page's)."""
    body = path("M14 24 Q14 18 22 18 H42 Q50 18 50 24 L55 42 Q57 50 50 50 Q45 50 41 43 H23 "
                "Q19 50 14 50 Q7 50 9 42 Z", fill=c)
    body += rect(19, 28, 12, 4, hole, 1.5) + rect(23, 24, 4, 12, hole, 1.5)
    body += circle(41, 27, 3.2, hole) + circle(46, 33, 3.2, hole)
    return body


def tick(c):
    return path("M18 33 L28 43 L47 22", stroke=c, width=8)


def play(c):
    return poly([(24, 16), (48, 32), (24, 48)], c, ' stroke-linejoin="round"')


def padlock(c, hole):
    return (path("M22 30 V22 A10 10 0 0 1 42 22 V30", stroke=c, width=6) +
            rect(16, 28, 32, 24, c, 5) + circle(32, 38, 4, hole) + rect(30, 38, 4, 8, hole, 1))


def note(c):
    return (ellipse(23, 45, 8, 6, c, ' transform="rotate(-20 23 45)"') +
            ellipse(43, 41, 8, 6, c, ' transform="rotate(-20 43 41)"') +
            rect(28, 14, 4, 31, c) + rect(48, 10, 4, 31, c) +
            poly([(28, 14), (52, 8), (52, 16), (28, 22)], c))


def speaker(c):
    return (poly([(12, 26), (22, 26), (34, 15), (34, 49), (22, 38), (12, 38)], c) +
            path("M41 24 Q47 32 41 40", stroke=c, width=4) +
            path("M46 18 Q56 32 46 46", stroke=c, width=4))


def slash(c, under):
    return line(12, 52, 52, 12, under, 11) + line(12, 52, 52, 12, c, 5)


def door(c, knob):
    return rect(18, 10, 28, 44, c, 3) + circle(40, 33, 2.5, knob)


def hand(fill, edge):
    """A pointing hand, finger up, fingertip at about (30, 6)."""
    return (path("M24 30 V10 A6 6 0 0 1 36 10 V28 L36 26 A5 5 0 0 1 46 26 V30 A5 5 0 0 1 54 31 "
                 "V44 Q54 58 40 60 H32 Q22 60 18 50 L10 38 A5 5 0 0 1 18 32 L24 38 Z",
                 fill=fill, stroke=edge, width=3))


def key(c, hole):
    return (circle(20, 32, 12, c) + circle(20, 32, 5, hole) + rect(30, 28, 26, 8, c, 2) +
            rect(46, 34, 5, 10, c, 1) + rect(38, 34, 5, 7, c, 1))


def magnifier(c, glass):
    return (circle(26, 26, 16, c) + circle(26, 26, 11, glass) +
            line(38, 38, 54, 54, c, 9))


def ripple(c):
    return (circle(32, 32, 10, "none", f' stroke="{c}" stroke-width="3"') +
            circle(32, 32, 18, "none", f' stroke="{c}" stroke-width="2" opacity="0.6"'))


def star_glyph(c):
    return star(32, 33, 24, 10, c)


def replay(c):
    return (path("M48 34 A16 16 0 1 1 40 19", stroke=c, width=7) +
            poly([(34, 8), (50, 18), (34, 28)], c))


def disk(c, hole):
    """A save disk with a cross: the save cannot be written."""
    body = path("M12 10 H46 L54 18 V54 H12 Z", fill=c)
    body += rect(20, 10, 22, 14, hole, 2) + rect(20, 34, 26, 20, hole, 2)
    body += path("M26 39 L40 51 M40 39 L26 51", stroke=c, width=4)
    return body
