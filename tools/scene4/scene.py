"""The scene clip `gameMc3_774`, its inventory bar, slot clip and flight clip."""

from collections import OrderedDict

from artkit import scene as _scene
from items import item_pic
import kit

N_ITEMS = 23
SHELL_CORNER, BACK = _scene.SHELL_CORNER, _scene.BACK
CLOSE = (868, 80, 80, 80)  # the inner views' close button
# The inner views' panel (view coordinates): below the shell's corner buttons, left of the close
# button; what an inner view shows stands on its paper, x 32..720, y 104..504.
INNER = (12, 84, 728, 440)


def inner_panel():
    """An item examined close: the room dims and a framed panel holds the item."""
    x, y, w, h = INNER
    b = f'<rect x="0" y="0" width="{kit.VW}" height="{kit.VH}" fill="#0e080c" opacity="0.88"/>'
    b += f'<rect x="{x}" y="{y + 6}" width="{w}" height="{h}" rx="26" fill="#120a10"/>'
    b += f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="26" fill="#5a3f50"/>'
    b += f'<rect x="{x + 8}" y="{y + 8}" width="{w - 16}" height="{h - 16}" rx="20" fill="#3a2733"/>'
    b += f'<rect x="{x + 20}" y="{y + 20}" width="{w - 40}" height="{h - 40}" rx="14" fill="#f3e3c7"/>'
    return b


def slot_and_flight(scene):
    _scene.item_pictures(scene, N_ITEMS, lambda i: item_pic(i, 100))
    _scene.slot_and_flight(scene, N_ITEMS, "Slot4", "tweenMc3", "InvBar4", "scene4_scene.json")


def _rects(scene, cls, frame, ox, oy, out, path, k=1.0):
    c = scene.clips.get(cls)
    if not c:
        return
    for ch in c.children:
        span = ch.get("span", [1, c.frames])
        if not (span[0] <= frame <= span[1]):
            continue
        x, y = ox + ch.get("x", 0) * k, oy + ch.get("y", 0) * k
        if ch.get("hit") or (ch.get("name") and ch.get("mouse") is None and "picture" in ch):
            out.append((path + "/" + ch["name"], x, y, ch["w"] * k, ch["h"] * k))
        elif "clip" in ch:
            if ch.get("mouseChildren") is False:
                continue
            _rects(scene, ch["clip"], 1, x, y, out, path + "/" + ch.get("name", ""), k * ch.get("scaleX", 1))


def scene_clip(scene, views):
    vx = kit.VX
    labels = OrderedDict()
    problems = []
    c = scene.clip("gameMc3_774", len(views.views) + 1, file="scene4_scene.json")
    panel = scene.w.put("inner_panel.svg", kit.VW, kit.VH, inner_panel())
    frame = 1
    for v in views.views.values():
        frame += 1
        labels[v.label] = frame
        sp = [frame, frame]
        if v.kind == "inner":
            c.raw(OrderedDict(picture=panel, x=vx, y=0, w=kit.VW, h=kit.VH, mouse=False, span=sp))
        if v.bg:
            rel, body = v.bg
            src = scene.w.put(rel, 848, 540, body)
            c.raw(OrderedDict(picture=src, x=vx, y=0, w=848, h=540, mouse=False, span=sp))
        rects = []
        for kind, d in v.items:
            if kind == "clip":
                e = OrderedDict(name=d["name"], clip=d["cls"], x=round(vx + d["x"], 1), y=round(d["y"], 1))
                for key in ("scaleX", "scaleY", "mouseChildren"):
                    if key in d:
                        e[key] = d[key]
                e["span"] = sp
                c.raw(e)
                k = d.get("scaleX", 1)
                if d.get("mouseChildren") is not False:
                    for f in range(1, scene.clips[d["cls"]].frames + 1):
                        _rects(scene, d["cls"], f, vx + d["x"], d["y"], rects, v.label + "/" + d["name"], k)
            else:
                c.raw(OrderedDict(name=d["name"], hit=True, x=round(vx + d["x"], 1), y=round(d["y"], 1),
                                  w=round(d["w"], 1), h=round(d["h"], 1), hand=True, span=sp))
                rects.append((v.label + "/" + d["name"], vx + d["x"], d["y"], d["w"], d["h"]))
        _scene.view_buttons(c, v, sp)
        seen = set()
        for r in rects:
            if r in seen:
                continue
            seen.add(r)
            if r[3] < 47.5 or r[4] < 47.5:
                problems.append(f"{r[0]}: smaller than 48x48 ({r[3]:.0f}x{r[4]:.0f})")
            if _scene.overlap(r[1:], SHELL_CORNER):
                problems.append(f"{r[0]}: under the shell's buttons")
            if v.kind == "zoom" and _scene.overlap(r[1:], BACK):
                problems.append(f"{r[0]}: under the back button")
            if v.kind == "inner" and _scene.overlap(r[1:], CLOSE):
                problems.append(f"{r[0]}: under the close button")
            if r[1] < vx - 0.5:
                problems.append(f"{r[0]}: under the inventory column")
    c.labels = labels
    _scene.inventory_column(c, "InvBar4")
    return problems
