#!/usr/bin/env python3
"""Writes runner scripts that screenshot every view of scene 2's rooms, for a look at the art
in the game's own renderer: each level's views fresh, after every step of its playthrough, and
all of them again once the level is solved (before the door is walked through).

  python3 tools/scene2/shots.py OUT     # writes OUT/shotsN.txt for levels 6..10
  build/twentyrooms --headless --script OUT/shots6.txt --screenshots OUT/6
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import scripts  # noqa: E402

# The views a player can walk to by hotspots, per level (room first); zoom20 and the inner
# views are shot along the playthrough.
TOUR = {
    6: ["zoom1", "zoom2", "zoom3"],
    7: ["zoom4", "zoom5", "zoom6", "zoom7", "zoom8"],
    8: ["zoom9", "zoom10", "zoom11", "zoom12", "zoom13", "zoom14", "zoom15", "zoom16", "zoom17", "zoom18"],
    9: ["zoom19", "zoom21", "zoom22", "zoom23", "zoom24", "zoom25", "zoom37", "zoom38"],
    10: ["zoom26", "zoom27", "zoom28", "zoom29", "zoom30", "zoom31", "zoom33", "zoom34", "zoom35",
         "zoom36", "zoom39", "zoom40"],
}
# Close-ups that lead away once done are left out of the tour after the level is solved.
AWAY = {"zoom1", "zoom10", "zoom18", "zoom19", "zoom25"}


def tour(n, tag, done):
    room = f"main{n - 5}"
    out = [f"screenshot {tag}_{room}.png"]
    for z in TOUR[n]:
        if done and z in AWAY:
            continue
        out += [f"reach {z}", f"tap {z}", f"screenshot {tag}_{z}.png", "tap backbtn"]
    return out


def shots(n):
    out = scripts.prefix(n) + [f"tap N{n}"] + tour(n, "a", False)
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
    for n in range(6, 11):
        with open(os.path.join(out, f"shots{n}.txt"), "w") as f:
            f.write(shots(n))


if __name__ == "__main__":
    main()
