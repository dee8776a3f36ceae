#!/usr/bin/env python3
"""Writes scene 3's playthrough scripts (tests/scripts/scene3/*.play) from the short forms
below: a line "tap lock5/N2 *7" stands for seven taps.

The scripts start on the level page with levels 1 to 15 open; tests/unit/scene3_playthrough_
test.cpp gives each a fresh save where that is so, and tools/scene3/run.sh does the same by hand.
Run: python3 tools/scene3/scripts.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "tests", "scripts", "scene3"))
sys.path.insert(0, HERE)

import plays  # noqa: E402


def expand(text, shots=None):
    out = []
    for line in text.strip("\n").splitlines():
        line = line.rstrip()
        if line.startswith("shot "):
            # "shot NAME" is a screenshot only in the review copies (--shots DIR)
            if shots:
                out.append(f"screenshot {shots}/{line[5:]}.png")
            continue
        if " *" in line and not line.startswith("#"):
            cmd, n = line.rsplit(" *", 1)
            out += [cmd] * int(n)
        else:
            out.append(line)
    return "\n".join(out) + "\n"


def main():
    shots = sys.argv[sys.argv.index("--shots") + 1] if "--shots" in sys.argv else None
    out = shots or OUT
    os.makedirs(out, exist_ok=True)
    for name, text in plays.SCRIPTS.items():
        path = os.path.join(out, name + ".play")
        data = expand(text, shots)
        old = open(path).read() if os.path.exists(path) else None
        if old != data:
            with open(path, "w") as f:
                f.write(data)


if __name__ == "__main__":
    main()
