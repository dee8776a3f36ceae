#!/usr/bin/env bash
# The game for browsers: installs what is missing, builds with emscripten into build-web/dist/.
#   tools/web.sh                       build
#   tools/web.sh --serve [PORT]        build, then serve build-web/dist on 127.0.0.1:PORT (8080)
#   tools/web.sh --serve PORT --host ADDR   serve on ADDR instead (a phone on the same network)
#   tools/web.sh --test                build, then run the browser tests in headless chromium
set -euo pipefail
cd "$(dirname "$0")/.."

serve=0 test=0 port=8080 host=127.0.0.1
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) serve=1; if [ $# -gt 1 ] && [[ "$2" =~ ^[0-9]+$ ]]; then port="$2"; shift; fi ;;
    --test) test=1 ;;
    --host) [ $# -gt 1 ] || { echo "web.sh: --host needs an address" >&2; exit 2; }; host="$2"; shift ;;
    -h|--help) sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown argument '$1' (see --help)" >&2; exit 2 ;;
  esac
  shift
done

extra=(emscripten node-acorn chromium)
# Node may come from elsewhere than Debian (with its own npm): only a missing command counts.
command -v node >/dev/null || extra+=(nodejs)
command -v npm >/dev/null || extra+=(npm)
tools/setup.sh "${extra[@]}"
# npm packages of the browser tests, exactly as the lock file pins them.
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi

# Debian's emscripten finds Debian's acorn through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DTR_TESTS=OFF \
  -DTR_BENCH=OFF >/dev/null
cmake --build build-web
python3 tools/web_dist.py build-web build-web/dist

# The screenshot test compares with the window build's renderer: tools/test.sh's build, else
# a plain one made here.
if [ "$test" = 1 ]; then
  if [ ! -x build-test/twentyrooms ] && [ ! -x build/twentyrooms ]; then
    cmake -S . -B build -G Ninja -DTR_TESTS=OFF -DTR_BENCH=OFF >/dev/null
    cmake --build build --target twentyrooms
  fi
  node tests/web/browser_test.mjs
fi

if [ "$serve" = 1 ]; then
  echo "web.sh: serving build-web/dist on http://$host:$port/ (Ctrl+C stops)"
  exec python3 -m http.server "$port" --bind "$host" --directory build-web/dist
fi
