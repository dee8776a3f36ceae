#!/usr/bin/env python3
"""Review copies of scene 3's playthroughs with screenshots, for a look at the art along the way:
each line "# shot NAME" of tests/scripts/scene3/*.txt becomes "screenshot NAME.png".

  python3 tools/scene3/shots.py OUT
  build/twentyrooms --headless --script OUT/level11.txt     # writes OUT/main1.png, ...

The copies keep their "# open: N" header, so each runs on a fresh save folder of its own.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.normpath(os.path.join(HERE, "..", "..", "tests", "scripts", "scene3"))


def with_shots(text):
    return "".join(f"screenshot {line[len('# shot '):].strip()}.png\n" if line.startswith("# shot ")
                   else line for line in text.splitlines(keepends=True))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: tools/scene3/shots.py OUT")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name in sorted(os.listdir(SCRIPTS)):
        if name.endswith(".txt"):
            with open(os.path.join(SCRIPTS, name)) as f, open(os.path.join(out, name), "w") as g:
                g.write(with_shots(f.read()))


if __name__ == "__main__":
    main()
