"""Drawing kit for scene 3's art: one flat-vector style (teal and coral, navy outlines).

Every object is drawn in its own local box so that the room view and the close-up show the
very same drawing, only at another scale. Stroke widths are given in stage pixels and divided
by the scale the object is drawn at, so outlines read the same in both views.
"""

import artkit.svg as _kit
from artkit.svg import Pen, doc, group, star_points  # noqa: F401

OUT = "#1f2a44"  # outline: deep navy
PAPER = "#fdf8ec"
INK = "#1f2a44"
WOOD = "#c98a5a"
WOOD_D = "#8f5a3c"
WOOD_L = "#e3b48a"
METAL = "#9fb4c7"
METAL_D = "#5f7890"
METAL_L = "#dbe6ef"
BRASS = "#f2c14e"
BRASS_D = "#b8871d"
RED = "#e56b5d"
BLUE = "#3d7ea6"
GREEN = "#4fa38a"
CREAM = "#fffdf5"
DARK = "#1f2a44"
GLASS = "#a7dcd9"
FLOOR = "#6f8f9a"
FLOOR_D = "#56737e"
TEAL = "#2f8f8a"
TEAL_D = "#1f6763"
TEAL_L = "#8fd1c8"
CORAL = "#ef8a6f"
MUSTARD = "#e8b54a"
PLUM = "#7a5c8f"
FONT = "DejaVu Sans"

_shapes = _kit.shapes(OUT, INK, FONT)
rect, circle, ellipse, line = _shapes.rect, _shapes.circle, _shapes.ellipse, _shapes.line
path, poly, text, emblem = _shapes.path, _shapes.poly, _shapes.text, _shapes.emblem


class Writer(_kit.Writer):
    """Writes pictures under assets/scene3/ and remembers their sizes."""

    def __init__(self, root):
        super().__init__(root, "scene3/")
