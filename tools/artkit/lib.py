"""Collects a scene's clip classes and views and writes its clip library JSON.

A scene's own lib.py names its picture writer and its default library file; scene 4 also
brings its own clip builder and views (see tools/scene4/lib.py).
"""

import json
import os
from collections import OrderedDict


class ClipB:
    def __init__(self, scene, cls, frames, labels=None):
        self.scene, self.cls, self.frames = scene, cls, frames
        self.labels = labels or {}
        self.children = []

    @staticmethod
    def _span(d, span):
        if span is not None:
            if isinstance(span, int):
                span = (span, span)
            d["span"] = [span[0], span[1]]
        return d

    def pic(self, rel, w, h, body, x=0, y=0, span=None, name=None, keys=None, mouse=False, **kw):
        src = self.scene.w.put(rel, w, h, body)
        d = OrderedDict()
        if name:
            d["name"] = name
        d["picture"] = src
        d.update(x=round(x, 1), y=round(y, 1), w=round(w, 1), h=round(h, 1))
        if not mouse:
            d["mouse"] = False
        if keys:
            d["keys"] = keys
        d.update(kw)
        self.children.append(self._span(d, span))
        return self

    def hit(self, name, x, y, w, h, span=None, hand=True):
        assert w >= 48 and h >= 48, (self.cls, name, w, h)
        d = OrderedDict(name=name, hit=True, x=round(x, 1), y=round(y, 1), w=round(w, 1), h=round(h, 1))
        if hand:
            d["hand"] = True
        self.children.append(self._span(d, span))
        return self

    def clip(self, name, cls, x, y, span=None, **kw):
        d = OrderedDict(name=name, clip=cls, x=round(x, 1), y=round(y, 1))
        d.update(kw)
        self.children.append(self._span(d, span))
        return self

    def text(self, name, x, y, w, h, size, color="#3b2618", span=None, align="center", bold=True, t=""):
        d = OrderedDict(name=name, text=t, x=x, y=y, w=w, h=h, size=size, color=color, align=align,
                        bold=bold)
        self.children.append(self._span(d, span))
        return self

    def raw(self, d):
        self.children.append(d)
        return self

    def json(self):
        d = OrderedDict(frames=self.frames)
        if self.labels:
            d["labels"] = self.labels
        # Hand-over spots stay on top of the covers around them, so that a tap on the item
        # takes it rather than closing the cover.
        d["children"] = sorted(self.children, key=lambda ch: 1 if ch.get("name") == "pt1" else 0)
        return d


class Scene:
    """The clip classes of one scene; `clip_file` is the library file a class goes to unless
    another is named."""

    Clip = ClipB

    def __init__(self, writer, clip_file):
        self.w = writer
        self.clip_file = clip_file
        self.clips = OrderedDict()
        self.files = OrderedDict()  # json file -> [class names]

    def clip(self, cls, frames, labels=None, file=None):
        assert cls not in self.clips, cls
        c = self.Clip(self, cls, frames, labels)
        self.clips[cls] = c
        self.files.setdefault(self.clip_file if file is None else file, []).append(cls)
        return c

    def write_json(self, folder, header):
        for fname, classes in self.files.items():
            parts = []
            for c in classes:
                d = self.clips[c].json()
                head = {k: v for k, v in d.items() if k != "children"}
                kids = ",\n".join("      " + json.dumps(ch, ensure_ascii=False) for ch in d["children"])
                body = json.dumps(head, ensure_ascii=False)[1:-1]
                parts.append(f'    {json.dumps(c)}: {{{body}, "children": [\n{kids}\n    ]}}')
            text = "// " + header + "\n{\n  \"clips\": {\n" + ",\n".join(parts) + "\n  }\n}\n"
            full = os.path.join(folder, fname)
            old = open(full).read() if os.path.exists(full) else None
            if old != text:
                with open(full, "w") as f:
                    f.write(text)


class View:
    """A room view, a close-up (zoom) or an inner view; `size` is the view area (w, h) its
    background fills."""

    def __init__(self, label, kind, room=None, size=None):
        self.label, self.kind, self.room = label, kind, room
        self.size = size
        self.bgsrc = None
        self.items = []  # (kind, dict)

    def bg(self, rel, body):
        self.bgsrc = (rel, body, self.size[0], self.size[1])
        return self

    def place(self, name, cls, x, y, **kw):
        self.items.append(("clip", dict(name=name, cls=cls, x=x, y=y, **kw)))
        return self

    def hot(self, name, x, y, w, h):
        assert "zoom" in name or "main" in name, name
        self.items.append(("hot", dict(name=name, x=x, y=y, w=w, h=h)))
        return self


class Views:
    def __init__(self, size=None):
        self.size = size
        self.views = OrderedDict()

    def _new(self, label, kind, room=None):
        return View(label, kind, room, self.size)

    def _add(self, v):
        assert v.label not in self.views, v.label
        self.views[v.label] = v
        return v

    def view(self, label):
        return self._add(self._new(label, "room"))

    def zoom(self, label, room):
        return self._add(self._new(label, "zoom", room))

    def inner(self, label):
        return self._add(self._new(label, "inner"))
