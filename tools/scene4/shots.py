#!/usr/bin/env python3
"""Screenshots of every view of scene 4's rooms in the game's own renderer, for a look at the art:
each level's views fresh, after every step of its playthrough (tests/scripts/scene4/levelNN.txt),
and all of them again once the level is solved (before the door is walked through).

  python3 tools/scene4/shots.py OUT          # writes OUT/shotsNN.txt
  build/twentyrooms --headless --script OUT/shots16.txt --screenshots OUT/16

Each script opens levels 1 to 20 itself ("# open: 20"), so every run starts on a fresh save.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
ROOMS = {16: "main1", 17: "main2", 18: "main3", 19: "main4", 20: "main5"}
ZOOMS = {16: range(1, 12), 17: range(12, 19), 18: range(19, 29), 19: range(29, 39), 20: range(39, 51)}
# Views that lead on at once or are reached only later in the level: left out of the fresh tour.
LATE = {"zoom50"}
# Views that lead away once their thing is done: left out of the tour of the solved room.
AWAY = {"zoom11", "zoom28", "zoom50"}


def tour(n, tag, done):
    out = [f"expect view {ROOMS[n]}", f"screenshot {tag}_{ROOMS[n]}.png"]
    for z in (f"zoom{k}" for k in ZOOMS[n]):
        if z in (AWAY if done else LATE):
            continue
        out += [f"reach {z}", f"tap {z}", f"screenshot {tag}_{z}.png", "tap backbtn"]
    return out


def shots(n):
    lines = open(os.path.join(REPO, "tests", "scripts", "scene4", f"level{n}.txt")).read().split("\n")
    lines = [ln for ln in lines if ln and not ln.startswith("#")]
    start = lines.index(f"expect view {ROOMS[n]}") + 1
    # the input line that walks out through the door: the last before another screen or room shows
    away = next(i for i, ln in enumerate(lines) if i >= start and (
        ln.startswith("expect screen") and ln != "expect screen game4" or
        ln.startswith("expect view main") and ln != f"expect view {ROOMS[n]}"))
    last = max(i for i, ln in enumerate(lines[:away]) if ln.split()[0] in ("tap", "drag"))
    out = ["# open: 20"] + lines[:start] + tour(n, "a", False)
    for i, ln in enumerate(lines[start:last], start):
        if ln.startswith("expect") and not ln.startswith("expect view"):
            continue  # the tour sets clue flags early
        out.append(ln)
        if ln.split()[0] in ("tap", "drag", "reach"):
            out.append(f"screenshot s{i:03d}.png")
    out += tour(n, "z", True) + [ln for ln in lines[last:] if not ln.startswith("expect")]
    return "\n".join(out) + "\n"


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for n in ROOMS:
        with open(os.path.join(out, f"shots{n}.txt"), "w") as f:
            f.write(shots(n))


if __name__ == "__main__":
    main()
