"""Helpers the scenes' clip builders share: a drawing scaled to a close-up, and one picture per
frame span of a piece.

A drawing function takes (pen, state) and draws in the piece's own box at scale 1."""

from artkit.svg import Pen, group

PAD = 90  # room around a piece's box for what swings out of it (doors, lids, flames)


def scaled(draw, k, state, w, h):
    return group(draw(Pen(k), state), 0, 0, k), w * k, h * k


def frames_pics(c, folder, draw, k, w, h, states):
    """One picture per frame span: states is a list of (span, state)."""
    for span, st in states:
        body, W, H = scaled(draw, k, st, w, h)
        tag = f"{span[0]}" if span[0] == span[1] else f"{span[0]}-{span[1]}"
        m = PAD * k
        c.pic(f"{folder}/{c.cls}_{tag}.svg", W + 2 * m, H + 2 * m, group(body, m, m), x=-m, y=-m, span=span)
