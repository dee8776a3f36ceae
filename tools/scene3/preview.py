"""Composes a view (background and the clips on it at chosen frames) into one SVG, so the art
can be looked at before the game's own renderer runs."""

import re


def _inner(svgtext):
    m = re.search(r"<svg[^>]*>(.*)</svg>", svgtext, re.S)
    return m.group(1)


def clip_svg(scene, cls, frame, depth=0, frames=None):
    c = scene.clips[cls]
    out = ""
    for ch in c.children:
        span = ch.get("span", [1, c.frames])
        if not (span[0] <= frame <= span[1]):
            continue
        x, y = ch.get("x", 0), ch.get("y", 0)
        sx = 1
        if "keys" in ch:
            ks = ch["keys"]
            a, b = ks[0], ks[-1]
            if frame <= a["frame"]:
                sx = a.get("scaleX", 1)
            elif frame >= b["frame"]:
                sx = b.get("scaleX", 1)
            else:
                t = (frame - a["frame"]) / (b["frame"] - a["frame"])
                sx = a.get("scaleX", 1) + t * (b.get("scaleX", 1) - a.get("scaleX", 1))
        if "picture" in ch:
            rel = ch["picture"][len("scene3/"):]
            body = _inner(scene.w_cache[rel])
            out += f'<g transform="translate({x},{y}) scale({sx},1)">{body}</g>'
        elif "clip" in ch:
            f = (frames or {}).get(ch.get("name"), 1)
            out += f'<g transform="translate({x},{y})">{clip_svg(scene, ch["clip"], f, depth + 1, frames)}</g>'
        elif ch.get("hit"):
            out += (f'<rect x="{x}" y="{y}" width="{ch["w"]}" height="{ch["h"]}" fill="none" '
                    f'stroke="#ff00ff" stroke-width="2" stroke-dasharray="6 4"/>')
    return out
