"""The scene clip `gameMc_34`, its inventory bar, slot clip and flight clip (built by
tools/artkit/scene.py)."""

from artkit import scene as _scene
from svg import Pen
from things import item_pic
import kinds

NITEMS = 18
FILE = "scene1_scene.json"


def item_pictures(scene):
    _scene.item_pictures(scene, NITEMS, lambda i: item_pic(i, Pen(1), 0, 0, 100))


def slot_and_flight(scene):
    item_pictures(scene)
    _scene.slot_and_flight(scene, NITEMS, "Slot1", "tweenMc", "InvBar1", FILE)


def scene_clip(scene, views):
    return _scene.scene_clip(scene, views, "gameMc_34", "InvBar1", FILE, kinds.V["x"])
