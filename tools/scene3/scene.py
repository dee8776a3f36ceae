"""The scene clip `gameMc2_526`, its inventory bar, slot clip and flight clip (built by
tools/artkit/scene.py)."""

from artkit import scene as _scene
from svg import Pen
from things import item_pic
import kinds

NITEMS = 24
FILE = "scene3_scene.json"


def item_pictures(scene):
    _scene.item_pictures(scene, NITEMS, lambda i: item_pic(i, Pen(1), 0, 0, 100))


def slot_and_flight(scene):
    item_pictures(scene)
    _scene.slot_and_flight(scene, NITEMS, "Slot3", "tweenMc2", "InvBar3", FILE)


def scene_clip(scene, views):
    # The state displays lie under everything else of their view, so that the hotspots and
    # clips above them keep the taps.
    for v in views.views.values():
        v.items.sort(key=lambda it: 0 if it[0] == "clip" and it[1]["cls"].startswith("S3Room") else 1)
    return _scene.scene_clip(scene, views, "gameMc2_526", "InvBar3", FILE, kinds.V["x"])
