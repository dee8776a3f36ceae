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


def _controls(scene, cls, ox, oy, path, out):
    """Hand-over spots (pt*) and buttons (N*, B*, E) of a clip on any frame, in stage
    coordinates; the state displays hold none that a player uses."""
    for ch in scene.clips[cls].children:
        x, y, n = ox + ch.get("x", 0), oy + ch.get("y", 0), ch.get("name", "")
        if "picture" in ch and n.startswith("pt"):
            out.append((f"{path}/{n}", x, y, ch["w"], ch["h"]))
        elif "clip" in ch and not ch["clip"].startswith("S3Room"):
            pics = [k for k in scene.clips[ch["clip"]].children if "picture" in k]
            if n[:1] in "NBE" and ch.get("hand") and pics:
                out.append((f"{path}/{n}", x + pics[0].get("x", 0), y + pics[0].get("y", 0), pics[0]["w"],
                            pics[0]["h"]))
            else:
                _controls(scene, ch["clip"], x, y, f"{path}/{n}", out)


def control_problems(scene, views):
    """Items to take and buttons to press that lie under the back button, the close button,
    the shell's buttons or the inventory column; and room hotspots that overlap."""
    vx = kinds.V["x"]
    problems = []
    for v in views.views.values():
        out = []
        hots = [d for kind, d in v.items if kind == "hot"]
        for kind, d in v.items:
            if kind == "clip":
                _controls(scene, d["cls"], vx + d["x"], d["y"], f"{v.label}/{d['name']}", out)
        for r in out:
            if _scene.overlap(r[1:], _scene.SHELL_CORNER):
                problems.append(f"{r[0]}: under the shell's buttons")
            if v.kind == "zoom" and _scene.overlap(r[1:], _scene.BACK):
                problems.append(f"{r[0]}: under the back button")
            if v.kind == "inner" and _scene.overlap(r[1:], (868, 80, 80, 80)):
                problems.append(f"{r[0]}: under the close button")
            if r[1] < vx - 0.5:
                problems.append(f"{r[0]}: under the inventory column")
        for i, a in enumerate(hots):
            for b in hots[i + 1:]:
                if _scene.overlap((a["x"], a["y"], a["w"], a["h"]), (b["x"], b["y"], b["w"], b["h"])):
                    problems.append(f"{v.label}: hotspots {a['name']} and {b['name']} overlap")
    return problems


def scene_clip(scene, views):
    # The state displays lie under everything else of their view, so that the hotspots and
    # clips above them keep the taps.
    for v in views.views.values():
        v.items.sort(key=lambda it: 0 if it[0] == "clip" and it[1]["cls"].startswith("S3Room") else 1)
    problems = control_problems(scene, views)
    return problems + _scene.scene_clip(scene, views, "gameMc2_526", "InvBar3", FILE, kinds.V["x"])
