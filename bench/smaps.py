#!/usr/bin/env python3
"""Sums a copy of /proc/PID/smaps by mapping: where a process's resident memory is.

    TR_WALK_SMAPS=/tmp/after1.txt build-rel/bench/tr_walk --size 1280x720 --script S
    bench/smaps.py /tmp/after1.txt [--top 30]
"""
import argparse
import collections
import os
import re

MAPPING = re.compile(r"^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("smaps")
    ap.add_argument("--top", type=int, default=30)
    args = ap.parse_args()
    resident = collections.Counter()
    name = "[anon]"
    with open(args.smaps) as f:
        for line in f:
            m = MAPPING.match(line)
            if m:
                name = os.path.basename(m.group(1)) if m.group(1) else "[anon]"
            elif line.startswith("Rss:"):
                resident[name] += int(line.split()[1])
    print(f"{sum(resident.values()) / 1024:8.1f} MiB resident in all")
    for what, kib in resident.most_common(args.top):
        print(f"{kib / 1024:8.1f} {what}")


if __name__ == "__main__":
    main()
