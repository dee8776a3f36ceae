"""The scene clip `gameMc2_526`, its inventory bar, slot clip and flight clip."""

from collections import OrderedDict

from svg import Pen, doc
from things import item_pic
import kinds
NITEMS = 24

SHELL_CORNER = (760, 0, 200, 70)
BACK = (488, 456, 96, 76)


def item_pictures(scene):
    for i in range(1, NITEMS + 1):
        scene.w.put(f"items/item_{i}.svg", 100, 100, item_pic(i, Pen(1), 0, 0, 100))


def slot_and_flight(scene):
    item_pictures(scene)
    c = scene.clip("Slot3", NITEMS + 1, file="scene3_scene.json")
    c.raw(OrderedDict(picture="engine/slot.svg", x=-40, y=12, w=80, h=80))
    for i in range(1, NITEMS + 1):
        c.raw(OrderedDict(picture=f"scene3/items/item_{i}.svg", x=-34, y=18, w=68, h=68, span=[i, i]))
    c.raw(OrderedDict(name="badge", picture="engine/count_badge.svg", x=6, y=60, w=32, h=28, visible=False))
    c.raw(OrderedDict(name="txt", text="", x=6, y=60, w=32, h=28, size=18, color="#ffffff", bold=True,
                      align="center"))
    f = scene.clip("tweenMc2", NITEMS, file="scene3_scene.json")
    f.raw(OrderedDict(picture="engine/flight_halo.svg", x=-48, y=-48, w=96, h=96))
    for i in range(1, NITEMS + 1):
        f.raw(OrderedDict(picture=f"scene3/items/item_{i}.svg", x=-34, y=-34, w=68, h=68, span=[i, i]))
    b = scene.clip("InvBar3", 1, file="scene3_scene.json")
    for i in range(1, 31):
        b.raw(OrderedDict(name=f"pos{i}", clip="Slot3", x=56, y=(i - 1) * 84 - 10))


def _rects(scene, cls, frame, ox, oy, out, path):
    """Every hit area of a clip at a frame, in stage coordinates."""
    c = scene.clips.get(cls)
    if not c:
        return
    for ch in c.children:
        span = ch.get("span", [1, c.frames])
        if not (span[0] <= frame <= span[1]):
            continue
        x, y = ox + ch.get("x", 0), oy + ch.get("y", 0)
        if ch.get("hit"):
            out.append((path + "/" + ch["name"], x, y, ch["w"], ch["h"]))
        elif "clip" in ch:
            _rects(scene, ch["clip"], 1, x, y, out, path + "/" + ch.get("name", ""))


def _overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def scene_clip(scene, views):
    vx = kinds.V["x"]
    labels = OrderedDict()
    problems = []
    c = scene.clip("gameMc2_526", len(views.views) + 1, file="scene3_scene.json")
    frame = 1
    for v in views.views.values():
        frame += 1
        labels[v.label] = frame
        sp = [frame, frame]
        if v.kind == "inner":
            c.raw(OrderedDict(picture="engine/inner_backdrop.svg", x=vx, y=0, w=848, h=540, mouse=False, span=sp))
        if v.bgsrc:
            rel, body, w, h = v.bgsrc
            c.raw(OrderedDict(picture="scene3/" + rel, x=vx, y=0, w=w, h=h, mouse=False, span=sp))
        rects = []
        for kind, d in v.items:
            if kind == "clip":
                e = OrderedDict(name=d["name"], clip=d["cls"], x=round(vx + d["x"], 1), y=round(d["y"], 1))
                for key in ("scaleX", "scaleY"):
                    if key in d:
                        e[key] = d[key]
                e["span"] = sp
                c.raw(e)
                for f in sorted({1, scene.clips[d["cls"]].frames}):
                    _rects(scene, d["cls"], f, vx + d["x"], d["y"], rects, v.label + "/" + d["name"])
            else:
                c.raw(OrderedDict(name=d["name"], hit=True, x=round(vx + d["x"], 1), y=round(d["y"], 1),
                                  w=round(d["w"], 1), h=round(d["h"], 1), hand=True, span=sp))
                rects.append((v.label + "/" + d["name"], vx + d["x"], d["y"], d["w"], d["h"]))
        if v.kind == "zoom":
            c.raw(OrderedDict(name="backbtn", picture="engine/back.svg", x=488, y=456, w=96, h=76, hand=True,
                              span=sp))
        if v.kind == "inner":
            c.raw(OrderedDict(name="closeBtn1", picture="engine/close.svg", x=868, y=80, w=80, h=80,
                              hand=True, span=sp))
        for r in rects:
            if r[3] < 48 or r[4] < 48:
                problems.append(f"{r[0]}: smaller than 48x48")
            if _overlap(r[1:], SHELL_CORNER):
                problems.append(f"{r[0]}: under the shell's buttons")
            if v.kind == "zoom" and _overlap(r[1:], BACK):
                problems.append(f"{r[0]}: under the back button")
            if r[1] < vx - 0.5:
                problems.append(f"{r[0]}: under the inventory column")
    c.labels = labels
    c.raw(OrderedDict(picture="engine/bar_bg.svg", x=0, y=0, w=112, h=540, mouse=False))
    c.raw(OrderedDict(name="inventory_mc", clip="InvBar3", x=0, y=64))
    c.raw(OrderedDict(name="upbtn", clip="EngineUpBtn", x=4, y=4))
    c.raw(OrderedDict(name="downbtn", clip="EngineDownBtn", x=4, y=484))
    c.raw(OrderedDict(name="name_bg", picture="engine/caption.svg", x=116, y=0, w=228, h=44, visible=False,
                      mouse=False))
    c.raw(OrderedDict(name="name_txt", text="", x=128, y=0, w=208, h=44, size=20, color="#ffffff", bold=True,
                      visible=False, mouse=False))
    return problems
