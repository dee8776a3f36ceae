#!/usr/bin/env python3
"""Writes runner scripts that screenshot every view of scene 1's rooms, for a look at the art
in the game's own renderer: each level's views fresh, after every step of its playthrough, and
all of them again once the level is solved (before the door is walked through).

  python3 tools/scene1/shots.py OUT     # writes OUT/shotsN.txt for levels 1..5
  build/twentyrooms --headless --script OUT/shots1.txt --screenshots OUT/1
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import scripts  # noqa: E402

# The close-ups a player can walk to by hotspots, per level; the inner views are shot along
# the playthrough.
TOUR = {
    1: ["zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6", "zoom7"],
    2: ["zoom8", "zoom9", "zoom10", "zoom11", "zoom12", "zoom13"],
    3: ["zoom14", "zoom15", "zoom16", "zoom17", "zoom18", "zoom19", "zoom20"],
    4: ["zoom21", "zoom22", "zoom23", "zoom24", "zoom25", "zoom26", "zoom33", "zoom34", "zoom35"],
    5: ["zoom27", "zoom28", "zoom29", "zoom30", "zoom31", "zoom32"],
}
# The door close-ups lead back to the room once the key is in.
AWAY = {"zoom7", "zoom13", "zoom20", "zoom26", "zoom31", "zoom32"}


def prefix(n):
    out = ["tap playbtn", "tap N1"]
    if n == 1:
        return out
    for m in range(1, n):
        out += scripts.quick(scripts.LEVEL[m])
        if m == 3:
            out += ["tap bck_btn1"]
    return out + ["tap setbtn", "tap selectbtn", f"tap N{n}"]


def tour(n, tag, done):
    room = f"main{n}"
    out = [f"screenshot {tag}_{room}.png"]
    for z in TOUR[n]:
        if done and z in AWAY:
            continue
        out += [f"reach {z}", f"tap {z}", f"screenshot {tag}_{z}.png", "tap backbtn"]
    return out


def shots(n):
    out = prefix(n) + tour(n, "a", False)
    steps = scripts.quick(scripts.LEVEL[n])
    for i, ln in enumerate(steps[:-1]):  # the last step walks out through the door
        out.append(ln)
        if ln.split()[0] in ("tap", "drag", "reach"):
            out.append(f"screenshot s{i:03d}.png")
    out += tour(n, "z", True)
    return "\n".join(out) + "\n"


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for n in range(1, 6):
        with open(os.path.join(out, f"shots{n}.txt"), "w") as f:
            f.write(shots(n))


if __name__ == "__main__":
    main()
