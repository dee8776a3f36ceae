"""Composes a view (background and the clips on it at chosen frames) into one SVG, so the art
can be looked at before the game's own renderer runs (build.py --preview DIR of scenes 1 and 3).
Pictures are looked up in `scene.w_cache` under their name inside the scene folder."""

import os
import re

from artkit.svg import doc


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
            rel = ch["picture"][len(scene.w.prefix):]
            body = _inner(scene.w_cache[rel])
            out += f'<g transform="translate({x},{y}) scale({sx},1)">{body}</g>'
        elif "clip" in ch:
            f = (frames or {}).get(ch.get("name"), 1)
            out += f'<g transform="translate({x},{y})">{clip_svg(scene, ch["clip"], f, depth + 1, frames)}</g>'
        elif ch.get("hit"):
            out += (f'<rect x="{x}" y="{y}" width="{ch["w"]}" height="{ch["h"]}" fill="none" '
                    f'stroke="#ff00ff" stroke-width="2" stroke-dasharray="6 4"/>')
    return out


def write_views(scene, views, out, vx, inner_fill, column_fill):
    """Writes every view twice into `out` (its clips at their first and at their last frame) as
    LABEL_1.svg and LABEL_2.svg, with the inventory column and the shell's buttons sketched in.
    `vx` is where the view area starts on stage; the fills colour an inner view's backdrop and
    the inventory column."""
    os.makedirs(out, exist_ok=True)
    for v in views.views.values():
        for alt in (1, 2):
            body = _inner(scene.w.cache[v.bgsrc[0]]) if v.bgsrc else ""
            if v.kind == "inner":
                body = f'<rect width="848" height="540" fill="{inner_fill}"/>' + body
            for kind, d in v.items:
                if kind == "clip":
                    c = scene.clips[d["cls"]]
                    f = 1 if alt == 1 else c.frames
                    body += (f'<g transform="translate({d["x"]},{d["y"]})">'
                             + clip_svg(scene, d["cls"], f) + "</g>")
                else:
                    body += (f'<rect x="{d["x"]}" y="{d["y"]}" width="{d["w"]}" height="{d["h"]}" '
                             f'fill="none" stroke="#00c000" stroke-width="3" stroke-dasharray="8 5"/>')
            body = (f'<rect width="112" height="540" fill="{column_fill}"/>'
                    f'<g transform="translate({vx},0)">{body}</g>'
                    '<rect x="760" y="0" width="200" height="70" fill="#000" opacity="0.3"/>')
            if v.kind == "zoom":
                body += '<rect x="488" y="456" width="96" height="76" rx="12" fill="#222" opacity="0.6"/>'
            if v.kind == "inner":
                body += '<rect x="868" y="80" width="80" height="80" rx="12" fill="#222" opacity="0.6"/>'
            path = os.path.join(out, f"{v.label}_{alt}.svg")
            with open(path, "w") as f:
                f.write(doc(960, 540, body))
