"""Level 6, room "main1": the planet room (an attic observatory, lilac walls).

  main1  the cabinet (hotspot zoom1 on it; open, the Clue Paper lies inside), the wall shelf
         with the star lock box (zoom2), the planet model on its stand (zoom3), door1.
  zoom1  the cabinet door, close: tap it to open it.
  zoom2  the lock box with a star: four dials; the Scissor inside.
  zoom3  the planet `planet`: a cord holds its halves shut; the Scissor cuts it; Key inside.
  iner1  the Clue Paper, folded; tapped, it opens on "star 3 1 1 2".
"""

from svg import *  # noqa
from kit import *  # noqa
from items import item_pic

WALL, TRIM = "#ddd8f0", "#c6bfe4"
FY = 410
F = "room6"


def cabinet_body(p, st):
    b = rect(0, 0, 300, 380, TEAL_D, p, rx=10)
    b += rect(0, 360, 300, 20, SLATE_D, p)
    b += rect(18, 18, 264, 330, TEAL if st == "closed" else DARK, p, rx=6)
    if st == "inside":
        b += rect(18, 190, 264, 12, TEAL_D, p, stroke=None)
    elif st == "open":
        b += rect(18, 190, 264, 12, TEAL_D, p, stroke=None)
        b += path("M18 18 L-60 -4 L-60 370 L18 348 Z", TEAL, p)
    else:
        b += rect(40, 40, 220, 130, "none", p, rx=6, sw=2) + rect(40, 200, 220, 130, "none", p, rx=6, sw=2)
        b += circle(250, 190, 12, MUSTARD, p)
    return b


def shelf(p, box=True):
    b = rect(0, 180, 360, 20, "#c99a63", p, rx=4)
    b += poly([(20, 200), (50, 200), (20, 236)], "#a07442", p) + poly([(310, 200), (340, 200), (340, 236)], "#a07442", p)
    for i, (c, hh) in enumerate(((CORAL, 110), (TEAL, 130), (MUSTARD, 100))):
        b += rect(250 + i * 30, 180 - hh, 26, hh, c, p, rx=3)
    if box:
        b += group(box_face(Pen(p.k * 0.42), 420, 300, "star", LILAC, "closed", 4), 20, 50, 0.42)
    return b


def stand(p):
    return (rect(130, 300, 40, 110, "#a07442", p) + ellipse(150, 414, 90, 18, "#c99a63", p)
            + path("M60 300 L240 300 L220 270 L80 270 Z", "#c99a63", p))


def planet(p, st):
    """Box 300 x 300: the planet with its ring; closed with a cord, or opened in halves."""
    b = ""
    if st == "open":
        b += path("M30 130 A120 120 0 0 1 270 130 Z", CORAL, p)
        b += group(path("M30 170 A120 120 0 0 0 270 170 Z", CORAL, p), 0, 40)
        b += ellipse(150, 170, 120, 26, DARK, p)
        return b
    b += circle(150, 150, 120, CORAL, p)
    b += path("M50 110 Q150 80 250 110", "none", p, stroke="#f79b8e", sw=10)
    b += path("M40 190 Q150 220 260 190", "none", p, stroke="#c9503f", sw=10)
    b += ellipse(150, 150, 170, 34, "none", p, stroke=MUSTARD, sw=12)
    b += ellipse(150, 150, 170, 34, "none", p, stroke=OUT, sw=2)
    # the cord that keeps the halves shut: a twisted rope round it, tied in a bow at the
    # front, a thing to cut rather than to tap
    rope, twist = "#7a5230", "#d8a86a"
    b += path("M150 30 L150 270", "none", p, stroke=OUT, sw=11)
    b += path("M150 30 L150 270", "none", p, stroke=rope, sw=8)
    b += path("M150 30 L150 270", "none", p, stroke=twist, sw=3, extra='stroke-dasharray="7 9"')
    for sx in (-1, 1):
        b += ellipse(150 + sx * 24, 140, 24, 13, rope, p, sw=2.5)
        b += ellipse(150 + sx * 24, 140, 12, 5, CORAL, p, stroke=None)
        b += path(f"M150 152 Q{150 + sx * 14} 176 {150 + sx * 26} 196", "none", p, stroke=OUT, sw=10)
        b += path(f"M150 152 Q{150 + sx * 14} 176 {150 + sx * 26} 196", "none", p, stroke=rope, sw=7)
    b += circle(150, 148, 11, rope, p, sw=2.5)
    return b


def paper_folded(p):
    b = path("M0 0 L280 0 L300 20 L300 200 L0 200 Z", PAPER, p)
    b += line(150, 0, 150, 200, p, stroke=PAPER_D, sw=3)
    b += emblem("star", 60, 60, 26, p, fill=CORAL)
    b += text(210, 120, "open me", 28, fill=SLATE_D)
    return b


def build(scene, views):
    # ---- clips
    # cabinet in the room: closed (frames 1-4), open (5); its hotspot zoom1 covers it
    k = 0.55
    c = scene.clip("Symbol1copy17_328", 5)
    c.pic(f"{F}/cabinet_closed.svg", 300 * k + 60, 380 * k, group(cabinet_body(Pen(k), "closed"), 50, 0, k), x=-50,
          span=(1, 4))
    c.pic(f"{F}/cabinet_open.svg", 300 * k + 60, 380 * k, group(cabinet_body(Pen(k), "open"), 50, 0, k), x=-50,
          span=(5, 5))
    c.hit("zoom1", 0, 0, 300 * k, 380 * k)

    # the cabinet's contents: nothing while closed (nothing over the cabinet's hotspot either);
    # open, the Clue Paper on the shelf
    c = scene.clip("Symbol8copy_337", 15)
    pt1(c, 1, 0, 0, 64, (15, 15))

    # cabinet door close-up
    c = scene.clip("Symbol1copy6_501", 5)
    c.pic(f"{F}/cab_open_inside.svg", 460, 400, group(cabinet_body(Pen(1), "inside"), 80, 0), x=-80)
    door = rect(0, 0, 264, 330, TEAL, P1, rx=6) + rect(22, 22, 220, 130, "none", P1, rx=6, sw=2) + \
        rect(22, 182, 220, 130, "none", P1, rx=6, sw=2) + circle(232, 172, 12, MUSTARD, P1)
    c.pic(f"{F}/cab_door.svg", 264, 330, door, x=18, y=18, span=(1, 4),
          keys=[{"frame": 1, "scaleX": 1}, {"frame": 4, "scaleX": 0.15}])
    c.hit("mc", 18, 18, 264, 330, span=(1, 1))

    # the star lock box: four dials 3 1 1 2, the Scissor inside, then empty
    dial_lock(scene, F, "Symbol4copy2_331", "star", LILAC, 4, 4, 2, prize_frames=(3, 3))

    # the planet
    c = scene.clip("Symbol17copy6_330", 3)
    c.pic(f"{F}/planet_closed.svg", 360, 300, group(planet(P1, "closed"), 30, 0), x=-30, span=(1, 1))
    c.pic(f"{F}/planet_open.svg", 360, 340, group(planet(P1, "open"), 30, 0), x=-30, span=(2, 3))
    c.hit("hit", 0, 0, 300, 300, span=(1, 1), hand=False)
    pt1(c, 3, 100, 120, 100, (3, 3))

    # the exit door (star plate)
    exit_door(scene, F, "Symbol6copy8_324", TEAL, SLATE_D, "star")

    # the folded paper
    c = scene.clip("Symbol10copy_507", 2)
    c.pic(f"{F}/paper_folded.svg", 300, 200, paper_folded(P1), span=(1, 1))
    c.pic(f"{F}/paper_open.svg", 520, 340, note(P1, 520, 340, "star", ["3", "1", "1", "2"], "four dials"),
          x=-110, y=-70, span=(2, 2))
    c.hit("mc", 0, 0, 300, 200, span=(1, 1))
    c.hit("mc", -110, -70, 520, 340, span=(2, 2))

    # ---- views
    v = views.view("main1")
    bg = wall(P1, WALL, TRIM, FY)
    bg += window(P1, 330, 50, 150, 120) + lamp_hanging(P1, 250, 40)
    bg += group(shelf(Pen(0.5), False), 240, 150, 0.5)
    bg += group(stand(Pen(0.5)), 400, 200, 0.5)
    bg += plant(P1, 590, FY + 30, 0.7)
    bg += ellipse(430, 470, 170, 34, LILAC, P1) + ellipse(430, 470, 150, 26, "#c2aee6", P1, sw=2)
    v.bg(f"{F}/main1.svg", bg)
    # The Scissor and the Key lie in the open box and planet until they are taken.
    lying(scene, F, "S2LieScissor6", 2, 30)
    lying(scene, F, "S2LieKey6", 3, 42)
    room_state(scene, v, F, "S2RoomBox6", group(box_face(Pen(0.21), 420, 300, "star", LILAC, "closed", 4), 0, 0, 0.21),
               group(box_face(Pen(0.21), 420, 300, "star", LILAC, "open"), 0, 0, 0.21), 250, 175,
               inside=[("scissor", "S2LieScissor6", 32, 14)])
    room_state(scene, v, F, "S2RoomPlanet6", group(planet(Pen(0.42), "closed"), 0, 0, 0.42),
               group(planet(Pen(0.42), "open"), 0, 0, 0.42), 418, 218, inside=[("key", "S2LieKey6", 42, 34)])
    v.place("cabinet", "Symbol1copy17_328", 60, 200)
    v.place("contents", "Symbol8copy_337", 60 + 300 * 0.55 / 2 - 32, 200 + 100 * 0.55 - 20)
    v.place("door1", "Symbol6copy8_324", 640, 110)
    v.hot("zoom2", 244, 170, 100, 72)  # the box only, not the books beside it
    v.hot("zoom3", 418, 218, 130, 150)

    v = views.zoom("zoom1", "main1")
    v.bg(f"{F}/zoom1.svg", wall(P1, WALL, TRIM, 440))
    v.place("cabdoor", "Symbol1copy6_501", (W - 300) / 2, 40)

    v = views.zoom("zoom2", "main1")
    v.bg(f"{F}/zoom2.svg", wall(P1, WALL, TRIM) + group(shelf(Pen(1.6), False), -80, 60, 1.6))
    v.place("lock", "Symbol4copy2_331", (W - 420) / 2, 60)

    v = views.zoom("zoom3", "main1")
    # The planet stands high enough that its stand's foot is clear of the back button.
    v.bg(f"{F}/zoom3.svg", wall(P1, WALL, TRIM, 470) + group(stand(P1), (W - 300) / 2, 8))
    v.place("planet", "Symbol17copy6_330", (W - 300) / 2, 8)

    v = views.inner("iner1")
    v.place("paper", "Symbol10copy_507", ICX - 150, ICY - 100)
