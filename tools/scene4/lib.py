"""Collects scene 4's clip classes and views and writes the library JSON (the shared builder is
tools/artkit/lib.py). Scene 4's clips differ from the other scenes' in small ways kept here:
a picture takes its keys as they come, a child clip may go unnamed, texts never take taps,
every prize ("pt...") stays on top, and a view keeps its background as (rel, body)."""

from collections import OrderedDict

from artkit import lib as _lib
from svg import Writer, group


class ClipB(_lib.ClipB):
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

    def json(self):
        d = OrderedDict(frames=self.frames)
        if self.labels:
            d["labels"] = self.labels
        # Prizes stay on top of the covers around them: a tap takes the item.
        d["children"] = sorted(self.children, key=lambda ch: 1 if ch.get("name", "").startswith("pt") else 0)
        return d


class Scene(_lib.Scene):
    Clip = ClipB

    def __init__(self, root):
        super().__init__(Writer(root, "scene4/"), "scene4_clips.json")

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


class Views(_lib.Views):
    def _new(self, label, kind, room=None):
        return View(label, kind, room)

    def room(self, label):
        return self._add(self._new(label, "room"))
