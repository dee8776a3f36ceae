#!/usr/bin/env python3
"""Assembles the web build's site: the page, the compiled game, fonts, icons, the pictures and
offline pages of assets/ (the clip library is packed into twentyrooms.data) and the service
worker with the list of every file and a version that changes with any of them."""
import hashlib
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FONTS = ["DejaVuSans.ttf", "DejaVuSans-Bold.ttf"]
FONT_DIR = Path("/usr/share/fonts/truetype/dejavu")


def icon_png(svg: Path, size: int, out: Path) -> bool:
    """The home-screen icon as PNG, drawn by the browser itself (ImageMagick's own SVG reader
    loses gradients)."""
    with tempfile.TemporaryDirectory() as tmp:
        page = Path(tmp) / "icon.html"
        page.write_text("<!DOCTYPE html><style>html,body{margin:0;background:transparent}</style>"
                        f'<img src="{svg.as_uri()}" width="{size}" height="{size}">')
        browser = shutil.which("chromium") or shutil.which("chromium-browser")
        if not browser:
            print("web_dist: chromium is missing (apt-get install chromium)", file=sys.stderr)
            return False
        r = subprocess.run([browser, "--headless", "--no-sandbox", "--disable-gpu",
                            "--hide-scrollbars", "--default-background-color=00000000",
                            f"--user-data-dir={tmp}/profile", f"--window-size={size},{size}",
                            f"--screenshot={out}", page.as_uri()],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        if r.returncode != 0 or not out.is_file():
            print(f"web_dist: chromium could not draw the icon at {size} px", file=sys.stderr)
            return False
    return True


def main() -> int:
    if len(sys.argv) != 3:
        print("usage: web_dist.py BUILD_DIR DIST_DIR", file=sys.stderr)
        return 2
    build, dist = Path(sys.argv[1]), Path(sys.argv[2])
    if dist.exists():
        shutil.rmtree(dist)
    (dist / "fonts").mkdir(parents=True)
    (dist / "icons").mkdir()
    for name in ["twentyrooms.js", "twentyrooms.wasm", "twentyrooms.data", "tr_synth.js",
                 "tr_synth.wasm"]:
        if not (build / name).is_file():
            print(f"web_dist: {build / name} is missing: build first", file=sys.stderr)
            return 1
        shutil.copy2(build / name, dist / name)
    for name in ["index.html", "tr.js", "manifest.webmanifest"]:
        shutil.copy2(ROOT / "app/web" / name, dist / name)
    for name in FONTS:
        if not (FONT_DIR / name).is_file():
            print(f"web_dist: font {FONT_DIR / name} is missing (apt-get install fonts-dejavu-core)",
                  file=sys.stderr)
            return 1
        shutil.copy2(FONT_DIR / name, dist / "fonts" / name)
    icon = ROOT / "app/twentyrooms.svg"
    shutil.copy2(icon, dist / "icons/icon.svg")
    for size in (192, 512):
        if not icon_png(icon, size, dist / f"icons/icon-{size}.png"):
            return 1
    assets = ROOT / "assets"
    for f in sorted(assets.rglob("*")):
        # The library and the hint steps are in the package the game reads.
        if f.is_file() and f.suffix != ".json" and f.parent.name != "hints":
            out = dist / "assets" / f.relative_to(assets)
            out.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(f, out)

    files = sorted(p.relative_to(dist).as_posix() for p in dist.rglob("*") if p.is_file())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (dist / name).read_bytes())
    worker = (ROOT / "app/web/sw.js").read_text()
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(["./"] + files, indent=0))
    (dist / "sw.js").write_text(worker)
    print(f"web_dist: {len(files) + 1} files in {dist}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
