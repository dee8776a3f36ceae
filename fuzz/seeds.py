#!/usr/bin/env python3
"""Seed corpora for the fuzz targets, from the real assets, saves and scripts.

  python3 fuzz/seeds.py BINARY OUT_DIR

fuzz_library gets every asset file, fuzz_script every playthrough, and fuzz_store and
fuzz_resume the values and the whole stores of real saves: the full playthrough is cut at
twenty points, each prefix played by BINARY into a save folder of its own, and the save read
back.
"""
import hashlib
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
FULL = os.path.join(ROOT, "tests", "scripts", "whole_game.txt")


def put(out, target, data):
    d = os.path.join(out, target)
    os.makedirs(d, exist_ok=True)
    if isinstance(data, str):
        data = data.encode()
    with open(os.path.join(d, hashlib.sha1(data).hexdigest()), "wb") as f:
        f.write(data)


def files(top, exts):
    for dirpath, _, names in os.walk(top):
        for n in sorted(names):
            if n.endswith(exts):
                yield os.path.join(dirpath, n)


def main():
    binary, out = sys.argv[1], sys.argv[2]
    for f in files(os.path.join(ROOT, "assets"), (".json",)):
        put(out, "fuzz_library", open(f, "rb").read())
    for f in files(os.path.join(ROOT, "assets"), (".svg",)):
        put(out, "fuzz_svg", open(f, "rb").read())
    for f in files(os.path.join(ROOT, "tests", "scripts"), (".txt",)):
        put(out, "fuzz_script", open(f, "rb").read())
    lines = open(FULL).read().splitlines(keepends=True)
    with tempfile.TemporaryDirectory() as tmp:
        for k in range(1, 21):
            cut = len(lines) * k // 21
            script = os.path.join(tmp, f"part{k}.txt")
            with open(script, "w") as f:
                f.writelines(lines[:cut])
            save = os.path.join(tmp, f"save{k}")
            subprocess.run([binary, "--headless", "--script", script, "--save-dir", save],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
            db = os.path.join(save, "twentyrooms.db")
            if not os.path.exists(db):
                continue
            stores = {}
            con = sqlite3.connect(db)
            for store, key, value in con.execute("SELECT store, key, value FROM kv"):
                put(out, "fuzz_store", value)
                stores.setdefault(store, {})[key] = json.loads(value)
            con.close()
            put(out, "fuzz_resume", json.dumps(stores))
            shutil.rmtree(save)
    for t in ("fuzz_library", "fuzz_script", "fuzz_store", "fuzz_resume", "fuzz_svg"):
        n = len(os.listdir(os.path.join(out, t))) if os.path.isdir(os.path.join(out, t)) else 0
        print(f"seeds: {t}: {n} files")


if __name__ == "__main__":
    main()
