"""A close-up and the small copy of it that its room view shows.

A station is drawn once, in close-up coordinates: its body (what does not change) and the
clips placed on it. The room view shows the same drawing fitted into the station's hotspot
(`hot`, room coordinates) from the region `box` of the close-up, so that a close-up always
shows the very object the room shows, larger.
"""

from svg import window
import kit


class Station:
    def __init__(self, label, hot, box, wall):
        self.label, self.hot, self.box, self.wall = label, fit(hot, box), box, wall
        self.body = ""
        self.under = ""  # drawn in the close-up only (the wall, the floor)
        self.clips = []  # (name, cls, x, y, kw)
        self.live = None  # (cls, name): a clip the room shows instead of the frame-1 look
        self.frames = {}
        # What the room shows of the station, in close-up coordinates: `far` is the still
        # drawing (None: the close-up in miniature), `shows` the state displays on it.
        self.far = None
        self.shows = []  # (name, cls, x, y)

    def show(self, name, cls, x, y):
        self.shows.append((name, cls, x, y))
        return self

    def place(self, name, cls, x, y, **kw):
        self.clips.append((name, cls, x, y, kw))
        return self

    def scale(self):
        return self.hot[2] / self.box[2]

    def to_room(self, x, y):
        k = self.scale()
        hx, hy, hw, hh = self.hot
        bx, by, bw, bh = self.box
        oy = (hh - bh * k) / 2
        return hx + (x - bx) * k, hy + oy + (y - by) * k

    def build(self, scene, views, room):
        v = views.zoom(self.label, room)
        v.back(f"{room}/{self.label}.svg", self.wall + self.under + self.body)
        for name, cls, x, y, kw in self.clips:
            v.place(name, cls, x, y, **kw)
        return v

    def mini(self, scene):
        """The station's drawing as the room view shows it (frame-1 looks of its clips)."""
        if self.far is not None:
            return window(self.far, *self.hot, self.box)
        looks = ""
        for name, cls, x, y, kw in self.clips:
            if self.live and cls == self.live[0]:
                continue
            looks += f'<g transform="translate({x},{y})">{scene.look(cls, self.frames.get(name, 1))}</g>'
        return window(self.body + looks, *self.hot, self.box)


def room_view(scene, views, label, bg, stations, extra_clips=(), after=""):
    v = views.room(label)
    body = bg
    for s in stations:
        body += s.mini(scene)
    v.back(f"{label}/{label}.svg", body + after)
    for s in stations:
        if s.live:
            cls, name, room_cls = s.live
            for n, c, x, y, kw in s.clips:
                if c == cls:
                    rx, ry = s.to_room(x, y)
                    k = round(s.scale(), 4)
                    v.place(name, room_cls, rx, ry, scaleX=k, scaleY=k, mouseChildren=False)
    for s in stations:
        k = round(s.scale(), 4)
        for name, cls, x, y in s.shows:
            rx, ry = s.to_room(x, y)
            v.place(name, cls, rx, ry, scaleX=k, scaleY=k, mouseChildren=False)
    for item in extra_clips:
        v.place(*item[:4], **(item[4] if len(item) > 4 else {}))
    for s in stations:
        v.hot(s.label, *s.hot)
    return v


def fit(hot, box):
    if len(hot) == 4:
        return hot
    x, y, w = hot
    return (x, y, w, round(w * box[3] / box[2], 1))


CARD_BOX = (200, 86, 448, 328)


def card(label, hot, wall, emb, cells, title=None, frame_color="#9c6638", tint="#fbf7ee"):
    s = Station(label, fit(hot, CARD_BOX), CARD_BOX, wall)
    s.body = kit.group(kit.framed(kit.note_card(420, 300, emb, cells, title=title, tint=tint), 420, 300, frame_color),
                       214, 100)
    s.far = kit.group(kit.framed(kit.note_card(420, 300, emb, cells, title=title, tint=tint, far=True), 420, 300,
                                 frame_color), 214, 100)
    return s


COVER_BOX = (190, 84, 468, 330)


def num(label):
    return int(label[4:])


def cover(scene, label, cls, hot, wall, folder, color, emb, cells, title=None, tag=None):
    """A wall box whose door hides a clue card; the room shows it shut, or open with the card
    too far off to read (`S4OpenN`, shown once its open flag is set)."""
    w, h = 250, 250
    k = (w - 24) / 420.0

    def inside(iw, ih, far=False):
        return kit.group(kit.note_card(420, 300, emb, cells, title=title, far=far), 0, (ih - 300 * k) / 2, k)
    kit.cover(scene, cls, folder, w, h, color, tag or "tap", inside, emb=emb)
    s = Station(label, fit(hot, COVER_BOX), COVER_BOX, wall)
    s.body = kit.rect(270, 110, 310, 290, "#00000022", rx=18, stroke=None)
    s.place("cover", cls, 300, 124)
    s.far = s.body + kit.group(kit.cover_door(w, h, color, emb=emb, badge=kit.FAR_BADGE), 300, 124)
    kit.display(scene, f"S4Open{num(label)}", folder, on=kit.cover_open(w, h, color, lambda a, b: inside(a, b, True)))
    s.show(f"open{num(label)}", f"S4Open{num(label)}", 300, 124)
    return s


def lock_station(scene, label, cls, folder, x, w, h, color, emb, prize, n, buttons=False, cols=None):
    """The room's look of a lock placed at (x, 100): shut with blank keys (`far`), open once
    solved (`S4ShutN`), its prize inside until taken (`S4PrizeN`)."""
    far = kit.group(kit.lock_face(w, h, color, emb, n, buttons, cols), x, 100)
    kids = []
    if prize:
        kit.prize_display(scene, f"S4Prize{num(label)}", folder, prize, 120)
        kids.append(("prize", f"S4Prize{num(label)}", w / 2 - 60, h / 2 - 60))
    kit.display(scene, f"S4Shut{num(label)}", folder, on=kit.lock_open(w, h, color, emb), kids=kids)
    return far, (f"shut{num(label)}", f"S4Shut{num(label)}", x, 100)


def lock(scene, label, cls, hot, wall, folder, kind, emb, color, prize, digits=4, count=9, labels=None,
         cols=None, stand=kit.WOOD_D):
    if kind == "dial":
        disp = ("Disp", 64, 84) if digits <= 3 else ("DispS", 56, 76)
        w = 360 if digits <= 3 else 380
        kit.dial_lock(scene, cls, folder, digits, count, emb, color, prize, w=w, disp=disp)
    else:
        w = 340
        kit.button_lock(scene, cls, folder, labels, emb, color, prize, w=w, h=300, cols=cols)
    x = (kit.VW - w) / 2
    box = (x - 70, 70, w + 140, 420)
    s = Station(label, fit(hot, box), box, wall)
    s.body = kit.rect(x - 20, 400, w + 40, 22, stand, rx=4)
    s.place("lock", cls, x, 100)
    far, shown = lock_station(scene, label, cls, folder, x, w, 300, color, emb, prize,
                              digits if kind == "dial" else len(labels), kind != "dial", cols)
    s.far = s.body + far
    s.show(*shown)
    return s
