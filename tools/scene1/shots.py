#!/usr/bin/env python3
"""Writes runner scripts that screenshot every view of scene 1's rooms, for a look at the art
in the game's own renderer: each level's views fresh, after every step of its playthrough, and
all of them again once the level is solved (before the door is walked through).

  python3 tools/scene1/shots.py OUT     # writes OUT/shotsN.txt for levels 1..5
  build/twentyrooms --headless --script OUT/shots1.txt --screenshots OUT/1

The steps are the moves of tests/scripts/scene1/levelN.txt (its checks left out); scene 2's
shots.py writes its own rooms' scripts with the same functions.
"""

import os
import re
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.normpath(os.path.join(HERE, "..", "..", "tests", "scripts"))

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

WALK_OUT = re.compile(r"tap door\d*/mc$")  # the tap that walks through the opened door
SHOT_AFTER = ("tap", "drag", "reach")     # tap! and drag! are followed by a wait: shot after it


def steps(scene, n):
    """The moves of level n's playthrough from its room up to the walk through the door."""
    path = os.path.join(SCRIPTS, scene, f"level{n}.txt")
    lines = [ln.strip() for ln in open(path)]
    start = lines.index(f"tap N{n}") + 1
    out = []
    for ln in lines[start:]:
        if WALK_OUT.match(ln):
            return out
        if ln and not ln.startswith("#") and not ln.startswith("expect "):
            out.append(ln)
    sys.exit(f"shots: {path} never walks out through a door (tap doorN/mc)")


def tour(room, zooms, away, tag, done):
    out = [f"screenshot {tag}_{room}.png"]
    for z in zooms:
        if done and z in away:
            continue
        out += [f"reach {z}", f"tap {z}", f"screenshot {tag}_{z}.png", "tap backbtn"]
    return out


def shots(scene, n, room, zooms, away):
    out = ([f"# open: {n}"] if n > 1 else []) + ["tap playbtn", f"tap N{n}"]
    out += tour(room, zooms, away, "a", False)
    for i, ln in enumerate(steps(scene, n)):
        out.append(ln)
        if ln.split()[0] in SHOT_AFTER:
            out.append(f"screenshot s{i:03d}.png")
    out += tour(room, zooms, away, "z", True)
    return "\n".join(out) + "\n"


def write(out, scene, tours, away, room_of):
    os.makedirs(out, exist_ok=True)
    for n, zooms in tours.items():
        with open(os.path.join(out, f"shots{n}.txt"), "w") as f:
            f.write(shots(scene, n, room_of(n), zooms, away))


if __name__ == "__main__":
    write(sys.argv[1], "scene1", TOUR, AWAY, lambda n: f"main{n}")
