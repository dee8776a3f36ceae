"""Collects scene 3's clip classes and views and writes the library JSON (the builder itself is
tools/artkit/lib.py)."""

from artkit import lib as _lib
from svg import Writer


class Scene(_lib.Scene):
    def __init__(self, root):
        super().__init__(Writer(root), "scene3_clips.json")


class Views(_lib.Views):
    def __init__(self):
        from kinds import V
        super().__init__((V["w"], V["h"]))
