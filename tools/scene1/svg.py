"""Drawing kit for scene 1's art: one flat-vector style (warm palette, dark brown outlines).

Every object is drawn in its own local box so that the room view and the close-up show the
very same drawing, only at another scale. Stroke widths are given in stage pixels and divided
by the scale the object is drawn at, so outlines read the same in both views.
"""

import artkit.svg as _kit
from artkit.svg import Pen, doc, group, star_points  # noqa: F401

OUT = "#3b2618"  # outline
PAPER = "#fff6e0"
INK = "#3b2618"
WOOD = "#b5733c"
WOOD_D = "#8a4f24"
WOOD_L = "#d4975a"
METAL = "#9aa3ad"
METAL_D = "#6b747e"
METAL_L = "#d3dae0"
BRASS = "#e0b23c"
BRASS_D = "#a87d1c"
RED = "#c8553d"
BLUE = "#3f7cac"
GREEN = "#5b9a5b"
CREAM = "#fffaf0"
DARK = "#2a2f36"
GLASS = "#8fc7c9"
FLOOR = "#a8743f"
FLOOR_D = "#8a5a2b"
FONT = "DejaVu Sans"

_shapes = _kit.shapes(OUT, INK, FONT)
rect, circle, ellipse, line = _shapes.rect, _shapes.circle, _shapes.ellipse, _shapes.line
path, poly, text, emblem = _shapes.path, _shapes.poly, _shapes.text, _shapes.emblem


class Writer(_kit.Writer):
    """Writes pictures under assets/scene1/ and remembers their sizes."""

    def __init__(self, root):
        super().__init__(root, "scene1/")
