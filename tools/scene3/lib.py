"""Collects scene 1's clip classes and views and writes the library JSON."""

import json
from collections import OrderedDict

from svg import Writer, Pen


class ClipB:
    def __init__(self, scene, cls, frames, labels=None):
        self.scene, self.cls, self.frames = scene, cls, frames
        self.labels = labels or {}
        self.children = []

    def _span(self, d, span):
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
    def __init__(self, root):
        self.w = Writer(root)
        self.clips = OrderedDict()
        self.files = OrderedDict()  # json file -> [class names]

    def clip(self, cls, frames, labels=None, file="scene3_clips.json"):
        assert cls not in self.clips, cls
        c = ClipB(self, cls, frames, labels)
        self.clips[cls] = c
        self.files.setdefault(file, []).append(cls)
        return c

    def write_json(self, folder, header):
        import os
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
    def __init__(self, label, kind, room=None):
        self.label, self.kind, self.room = label, kind, room
        self.bgsrc = None
        self.items = []  # (kind, dict)

    def bg(self, rel, body):
        from kinds import V
        self.bgsrc = (rel, body, V["w"], V["h"])
        return self

    def place(self, name, cls, x, y, **kw):
        self.items.append(("clip", dict(name=name, cls=cls, x=x, y=y, **kw)))
        return self

    def hot(self, name, x, y, w, h):
        assert "zoom" in name or "main" in name, name
        self.items.append(("hot", dict(name=name, x=x, y=y, w=w, h=h)))
        return self


class Views:
    def __init__(self):
        self.views = OrderedDict()

    def _add(self, v):
        assert v.label not in self.views, v.label
        self.views[v.label] = v
        return v

    def view(self, label):
        return self._add(View(label, "room"))

    def zoom(self, label, room):
        return self._add(View(label, "zoom", room))

    def inner(self, label):
        return self._add(View(label, "inner"))
