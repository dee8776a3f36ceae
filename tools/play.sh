#!/usr/bin/env bash
# Set up, build and start the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTR_TESTS=OFF -DTR_BENCH=OFF >/dev/null
cmake --build build --target twentyrooms
exec build/twentyrooms "$@"
