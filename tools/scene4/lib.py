"""Collects scene 4's clip classes and views and writes the library JSON."""

import json
import os
from collections import OrderedDict

from svg import Writer, group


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

    def pic(self, rel, w, h, body, x=0, y=0, span=None, name=None, mouse=False, **kw):
        src = self.scene.w.put(rel, w, h, body)
        d = OrderedDict()
        if name:
            d["name"] = name
        d["picture"] = src
        d.update(x=round(x, 1), y=round(y, 1), w=round(w, 1), h=round(h, 1))
        if not mouse:
            d["mouse"] = False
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
        d = OrderedDict()
        if name:
            d["name"] = name
        d.update(clip=cls, x=round(x, 1), y=round(y, 1))
        d.update(kw)
        self.children.append(self._span(d, span))
        return self

    def text(self, name, x, y, w, h, size, color="#1f2a44", span=None, align="center", bold=True, t=""):
        d = OrderedDict(name=name, text=t, x=x, y=y, w=w, h=h, size=size, color=color, align=align, bold=bold)
        d["mouse"] = False
        self.children.append(self._span(d, span))
        return self

    def raw(self, d):
        self.children.append(d)
        return self

    def json(self):
        d = OrderedDict(frames=self.frames)
        if self.labels:
            d["labels"] = self.labels
        # Prizes stay on top of the covers around them: a tap takes the item.
        d["children"] = sorted(self.children, key=lambda ch: 1 if ch.get("name", "").startswith("pt") else 0)
        return d


class Scene:
    def __init__(self, root):
        self.w = Writer(root, "scene4/")
        self.clips = OrderedDict()
        self.files = OrderedDict()

    def clip(self, cls, frames, labels=None, file="scene4_clips.json"):
        assert cls not in self.clips, cls
        c = ClipB(self, cls, frames, labels)
        self.clips[cls] = c
        self.files.setdefault(file, []).append(cls)
        return c

    def look(self, cls, frame=1, frames=None):
        """The SVG of a clip class on a frame (for the small copies in the room views)."""
        c = self.clips[cls]
        out = ""
        for ch in c.children:
            span = ch.get("span", [1, c.frames])
            if not (span[0] <= frame <= span[1]) or ch.get("visible") is False:
                continue
            x, y = ch.get("x", 0), ch.get("y", 0)
            if "picture" in ch:
                body, w, h = self.w.cache[ch["picture"]]
                a = ch.get("alpha", 1)
                if "keys" in ch:
                    a = ch["keys"][0].get("alpha", a)
                if a <= 0:
                    continue
                sx = w and ch["w"] / w
                out += f'<g opacity="{a}">' + group(body, x, y, sx) + "</g>" if a < 1 else group(body, x, y, sx)
            elif "clip" in ch:
                f = (frames or {}).get(ch.get("name"), 1)
                k = ch.get("scaleX", 1)
                out += group(self.look(ch["clip"], f, frames), x, y, k)
            elif "text" in ch and ch.get("text"):
                from svg import text
                out += text(x + ch["w"] / 2, y + ch["size"] * 1.05, ch["text"], ch["size"], ch.get("color", "#000"))
        return out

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
    def __init__(self, label, kind, room=None):
        self.label, self.kind, self.room = label, kind, room
        self.bg = None  # (rel, body)
        self.items = []

    def back(self, rel, body):
        self.bg = (rel, body)
        return self

    def place(self, name, cls, x, y, **kw):
        self.items.append(("clip", dict(name=name, cls=cls, x=x, y=y, **kw)))
        return self

    def hot(self, name, x, y, w, h):
        self.items.append(("hot", dict(name=name, x=x, y=y, w=w, h=h)))
        return self


class Views:
    def __init__(self):
        self.views = OrderedDict()

    def _add(self, v):
        assert v.label not in self.views, v.label
        self.views[v.label] = v
        return v

    def room(self, label):
        return self._add(View(label, "room"))

    def zoom(self, label, room):
        return self._add(View(label, "zoom", room))

    def inner(self, label):
        return self._add(View(label, "inner"))
