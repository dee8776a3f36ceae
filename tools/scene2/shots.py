#!/usr/bin/env python3
"""Writes runner scripts that screenshot every view of scene 2's rooms, for a look at the art
in the game's own renderer: each level's views fresh, after every step of its playthrough
(tests/scripts/scene2/levelN.txt), and all of them again once the level is solved (before the
door is walked through).

  python3 tools/scene2/shots.py OUT     # writes OUT/shotsN.txt for levels 6..10
  build/twentyrooms --headless --script OUT/shots6.txt --screenshots OUT/6
"""

import importlib.util
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))


def _scene1_shots():
    """Scene 1's shots.py, whose functions write these scripts too, under a name of its own."""
    found = importlib.util.spec_from_file_location("scene1_shots", os.path.join(HERE, "..", "scene1", "shots.py"))
    mod = importlib.util.module_from_spec(found)
    found.loader.exec_module(mod)
    return mod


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


if __name__ == "__main__":
    _scene1_shots().write(sys.argv[1], "scene2", TOUR, AWAY, lambda n: f"main{n - 5}")
