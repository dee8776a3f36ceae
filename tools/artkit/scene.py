"""The pieces every scene's scene clip is made of: the item pictures, the slot and flight clips,
the inventory bar, and (for scenes 1 and 3) the scene clip itself with one frame per view and
a check of every hotspot against the shell's buttons."""

from collections import OrderedDict

SHELL_CORNER = (760, 0, 200, 70)
BACK = (488, 456, 96, 76)


def item_pictures(scene, count, draw):
    """items/item_1.svg .. item_<count>.svg, `draw(i)` giving the 100x100 drawing of item i."""
    for i in range(1, count + 1):
        scene.w.put(f"items/item_{i}.svg", 100, 100, draw(i))


def slot_and_flight(scene, count, slot, flight, bar, file):
    """The inventory slot clip (frame i shows item i, the last frame none), the flight clip and
    the bar of 30 slots, all in the library file `file`."""
    items = scene.w.prefix + "items"
    c = scene.clip(slot, count + 1, file=file)
    c.raw(OrderedDict(picture="engine/slot.svg", x=-40, y=12, w=80, h=80))
    for i in range(1, count + 1):
        c.raw(OrderedDict(picture=f"{items}/item_{i}.svg", x=-34, y=18, w=68, h=68, span=[i, i]))
    c.raw(OrderedDict(name="badge", picture="engine/count_badge.svg", x=6, y=60, w=32, h=28, visible=False))
    c.raw(OrderedDict(name="txt", text="", x=6, y=60, w=32, h=28, size=18, color="#ffffff", bold=True,
                      align="center"))
    f = scene.clip(flight, count, file=file)
    f.raw(OrderedDict(picture="engine/flight_halo.svg", x=-48, y=-48, w=96, h=96))
    for i in range(1, count + 1):
        f.raw(OrderedDict(picture=f"{items}/item_{i}.svg", x=-34, y=-34, w=68, h=68, span=[i, i]))
    b = scene.clip(bar, 1, file=file)
    for i in range(1, 31):
        b.raw(OrderedDict(name=f"pos{i}", clip=slot, x=56, y=(i - 1) * 84 - 10))


def hit_rects(scene, cls, frame, ox, oy, out, path):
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
            hit_rects(scene, ch["clip"], 1, x, y, out, path + "/" + ch.get("name", ""))


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def view_buttons(c, v, sp):
    """The back button of a close-up and the close button of an inner view, on frame span sp."""
    if v.kind == "zoom":
        c.raw(OrderedDict(name="backbtn", picture="engine/back.svg", x=488, y=456, w=96, h=76, hand=True,
                          span=sp))
    if v.kind == "inner":
        c.raw(OrderedDict(name="closeBtn1", picture="engine/close.svg", x=868, y=80, w=80, h=80,
                          hand=True, span=sp))


def inventory_column(c, bar):
    """What stands on every frame of a scene clip: the inventory column (its backdrop, the bar
    clip `bar`, the up and down buttons) and the hidden caption (name_bg, name_txt)."""
    c.raw(OrderedDict(picture="engine/bar_bg.svg", x=0, y=0, w=112, h=540, mouse=False))
    c.raw(OrderedDict(name="inventory_mc", clip=bar, x=0, y=64))
    c.raw(OrderedDict(name="upbtn", clip="EngineUpBtn", x=4, y=4))
    c.raw(OrderedDict(name="downbtn", clip="EngineDownBtn", x=4, y=484))
    # wide enough for the longest item name on one line ("Blade with Magnet")
    c.raw(OrderedDict(name="name_bg", picture="engine/caption.svg", x=116, y=0, w=272, h=44, visible=False,
                      mouse=False))
    c.raw(OrderedDict(name="name_txt", text="", x=136, y=0, w=244, h=44, size=20, color="#ffffff", bold=True,
                      visible=False, mouse=False))


def scene_clip(scene, views, cls, bar, file, vx):
    """The scene clip `cls` (frame 1 empty, then one frame per view, labelled with the view's
    label) with the inventory bar `bar` at the left; returns the layout problems found."""
    labels = OrderedDict()
    problems = []
    c = scene.clip(cls, len(views.views) + 1, file=file)
    frame = 1
    for v in views.views.values():
        frame += 1
        labels[v.label] = frame
        sp = [frame, frame]
        if v.kind == "inner":
            c.raw(OrderedDict(picture="engine/inner_backdrop.svg", x=vx, y=0, w=848, h=540, mouse=False, span=sp))
        if v.bgsrc:
            rel, body, w, h = v.bgsrc
            c.raw(OrderedDict(picture=scene.w.prefix + rel, x=vx, y=0, w=w, h=h, mouse=False, span=sp))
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
                    hit_rects(scene, d["cls"], f, vx + d["x"], d["y"], rects, v.label + "/" + d["name"])
            else:
                c.raw(OrderedDict(name=d["name"], hit=True, x=round(vx + d["x"], 1), y=round(d["y"], 1),
                                  w=round(d["w"], 1), h=round(d["h"], 1), hand=True, span=sp))
                rects.append((v.label + "/" + d["name"], vx + d["x"], d["y"], d["w"], d["h"]))
        view_buttons(c, v, sp)
        for r in rects:
            if r[3] < 48 or r[4] < 48:
                problems.append(f"{r[0]}: smaller than 48x48")
            if overlap(r[1:], SHELL_CORNER):
                problems.append(f"{r[0]}: under the shell's buttons")
            if v.kind == "zoom" and overlap(r[1:], BACK):
                problems.append(f"{r[0]}: under the back button")
            if r[1] < vx - 0.5:
                problems.append(f"{r[0]}: under the inventory column")
    c.labels = labels
    inventory_column(c, bar)
    return problems
