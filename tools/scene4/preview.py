#!/usr/bin/env python3
"""Renders views of scene 4 (background and clips at chosen frames) to PNG with rsvg-convert,
for a look at the art before the game runs: preview.py OUTDIR [label[:clip=frame,...]] ..."""

import os
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import build  # noqa: E402
import lib  # noqa: E402
import scene as scene_mod  # noqa: E402
from svg import doc, group  # noqa: E402


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    scene = lib.Scene(build.ROOT)
    views = lib.Views()
    for r in build.ROOMS:
        __import__(r).build(scene, views)
    for arg in sys.argv[2:] or list(views.views):
        label, _, fr = arg.partition(":")
        frames = dict((kv.split("=")[0], int(kv.split("=")[1])) for kv in fr.split(",") if kv)
        v = views.views[label]
        body = '<rect width="848" height="540" fill="#333"/>' + (v.bg[1] if v.bg else "")
        for kind, d in v.items:
            if kind == "clip":
                k = d.get("scaleX", 1)
                body += group(scene.look(d["cls"], frames.get(d["name"], 1), frames), d["x"], d["y"], k)
            else:
                body += (f'<rect x="{d["x"]}" y="{d["y"]}" width="{d["w"]}" height="{d["h"]}" fill="none" '
                         f'stroke="#f0f" stroke-width="2" stroke-dasharray="6 4"/>')
        svg = os.path.join(out, f"{label}.svg")
        with open(svg, "w") as f:
            f.write(doc(848, 540, body))
        subprocess.run(["rsvg-convert", "-o", os.path.join(out, f"{arg.replace(':', '_').replace(',', '_')}.png"), svg],
                       check=True)


if __name__ == "__main__":
    main()
