#!/usr/bin/env bash
# The deep monkey over the full 20-level playthrough: at least STEPS monkey steps (default
# 100000) from the key steps of every level, each level in its own process, spread evenly
# over that level's key steps (the game keeps seed 1: scene 4's rolled code follows it, and
# the monkey's own seed follows the line it starts from). Prints one figures line per level.
#
#   [JOBS=N] tools/deep_monkey.sh [BINARY] [STEPS]   (BINARY default build-rel/twentyrooms;
#                                                    JOBS levels at once, default all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build-rel/twentyrooms}
steps=${2:-100000}
script=tests/scripts/whole_game.txt
out=$(mktemp -d)
# A dry run counts the key steps of each level.
"$bin" --headless --monkey 1 --from "$script" >"$out/dry.txt"
for level in $(seq 1 20); do
  keys=$(sed -n "s/^level $level: \([0-9]*\) key steps.*/\1/p" "$out/dry.txt")
  echo "$level $(((steps + keys - 1) / keys))"
done | xargs -P "${JOBS:-$(nproc)}" -n 2 sh -c \
  '"$0" --headless --monkey "$2" --levels "$1-$1" --from '"$script"' \
     >"'"$out"'/level$1.txt" 2>&1 || { echo "level $1 FAILED"; cat "'"$out"'/level$1.txt"; }' "$bin"
for level in $(seq 1 20); do grep "^level $level:" "$out/level$level.txt" || true; done
rm -rf "$out"
