#!/usr/bin/env python3
"""Writes the offline walkthrough pages (assets/walkthrough/levelNN.html and index.html) from
the levels' steps in assets/hints/levelNN.txt, the same files the help page's hints come from.

Run from anywhere: python3 tools/shell_art/walkthrough.py (build.py runs it too).
The file format is told at the top of shell/hints.hpp. Page-only keys of a step, after its
"do:" text: "slides: A | B | ..." (a numbered list) and "table: HEAD | CELL | ..." (one row of
a small table of digits, the head cell first).
"""
import html
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
HINTS = os.path.join(ASSETS, "hints")
PAGES = os.path.join(ASSETS, "walkthrough")
LEVELS = 20
PER_SCENE = 5

PAGE_KEYS = {"title", "intro", "answers", "answer", "tip"}
STEP_KEYS = {"done", "look", "do", "slides", "table"}


class StepsError(Exception):
    pass


def read_steps(path):
    """The level's page parts and its steps, as dicts of the keys given."""
    level = {"title": "", "intro": "", "answers": [], "answer": [], "tip": [], "steps": []}
    step = None
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, raw in enumerate(lines, 1):
        line = raw.strip()
        where = f"{os.path.relpath(path, ASSETS)}:{number}"
        if not line or line.startswith("#"):
            continue
        if line == "step":
            step = {"line": number, "table": [], "slides": []}
            level["steps"].append(step)
            continue
        key, colon, value = line.partition(":")
        value = value.strip()
        if not colon or (key not in PAGE_KEYS and key not in STEP_KEYS):
            raise StepsError(f"{where}: expected 'step' or 'key: text' but found {line!r}")
        if key in PAGE_KEYS:
            if step is not None:
                raise StepsError(f"{where}: '{key}:' belongs before the first step")
            if key == "answers":
                level["answers"] = cells(value)
            elif key in ("answer", "tip"):
                level[key].append(cells(value) if key == "answer" else value)
            else:
                level[key] = value
        elif step is None:
            raise StepsError(f"{where}: '{key}:' outside a step")
        elif key == "table":
            step["table"].append(cells(value))
        elif key == "slides":
            step["slides"] += cells(value)
        else:
            step[key] = value
    for s in level["steps"]:
        for key in ("done", "look", "do"):
            if not s.get(key):
                raise StepsError(f"{os.path.relpath(path, ASSETS)}:{s['line']}: "
                                 f"the step has no '{key}:'")
    return level


def cells(value):
    return [c.strip() for c in value.split("|")]


def marked(text):
    """*bold* and `code` as the page shows them; everything else escaped."""
    out = []
    for part in re.split(r"(`[^`]*`|\*[^*]*\*)", text):
        if part.startswith("`") and part.endswith("`") and len(part) > 1:
            out.append(f"<b class=code>{html.escape(part[1:-1], quote=False)}</b>")
        elif part.startswith("*") and part.endswith("*") and len(part) > 1:
            out.append(f"<b>{marked(part[1:-1])}</b>")
        else:
            out.append(html.escape(part, quote=False))
    return "".join(out)


def step_html(s):
    body = marked(s["do"])
    if s["slides"]:
        body += " One way, tapping in this order:<ol class=slides>" + "".join(f"<li>{marked(x)}</li>" for x in s["slides"]) + "</ol>"
    if s["table"]:
        rows = "".join("<tr><th>" + marked(r[0]) + "</th>" +
                       "".join(f"<td>{marked(c)}</td>" for c in r[1:]) + "</tr>"
                       for r in s["table"])
        body += f"<table class=digits>{rows}</table>"
    return f"<li>{body}</li>"


def scene_range(level):
    first = (level - 1) // PER_SCENE * PER_SCENE + 1
    return first, first + PER_SCENE - 1


HEAD = """<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{title}</title>
<link rel="stylesheet" href="style.css">
</head>
<body>
<header>
<p class="kicker">{kicker}</p>
<h1>{title}</h1>
</header>
<main>
"""
FOOT = """</main>
<footer>
<p>Twenty Rooms walkthrough. These pages ship with the game and work without a connection.</p>
</footer>
</body>
</html>
"""
SPOILER = """<p class="spoiler">This page gives the whole solution. If you only need a nudge, read one step
at a time. To use an item, select it in the bar on the left and let go over the thing you
want to use it on; tap an item in the bar to look at it closely where it can be examined.</p>
"""


def level_page(n, level):
    first, last = scene_range(n)
    title = html.escape(f"Level {n}: {level['title']}", quote=False)
    out = [HEAD.format(title=title, kicker=f"Twenty Rooms walkthrough · Rooms {first} to {last}, "
                       f"room {n - first + 1}"),
           f'<p class="intro">{marked(level["intro"])}</p>\n', SPOILER,
           "<h2>Step by step</h2>\n", '<ol class="steps">\n']
    out += [step_html(s) + "\n" for s in level["steps"]]
    out.append("</ol>\n")
    if level["answer"]:
        out.append("<h2>Answers at a glance</h2>\n<table>\n")
        out.append("<tr>" + "".join(f"<th>{marked(h)}</th>" for h in level["answers"]) + "</tr>\n")
        for row in level["answer"]:
            out.append("<tr>" + "".join(f"<td>{marked(c)}</td>" for c in row) + "</tr>\n")
        out.append("</table>\n")
    if level["tip"]:
        out.append('<h2>Good to know</h2>\n<ul class="tips">\n')
        out += [f"<li>{marked(t)}</li>\n" for t in level["tip"]]
        out.append("</ul>\n")
    prev = f'<a href="level{n - 1:02d}.html">&larr; Level {n - 1}</a>' if n > 1 else "<span></span>"
    nxt = (f'<a href="level{n + 1:02d}.html">Level {n + 1} &rarr;</a>' if n < LEVELS
           else "<span></span>")
    out.append(f'<nav class="pager">{prev}<a href="index.html">All levels</a>{nxt}</nav>\n')
    out.append(FOOT)
    return "".join(out)


def index_page(levels):
    out = [HEAD.format(title="Twenty Rooms: walkthrough", kicker="Twenty Rooms"),
           '<p class="intro">Stuck in a room? Pick its level for a step-by-step way out: where '
           "each item is, what to use where, and every lock's answer with the place of its "
           "clue.</p>\n"]
    for first in range(1, LEVELS + 1, PER_SCENE):
        out.append(f"<h2>Rooms {first} to {first + PER_SCENE - 1}</h2>\n<ul class=\"index\">\n")
        for n in range(first, first + PER_SCENE):
            title = html.escape(levels[n]["title"], quote=False)
            out.append(f'<li><a href="level{n:02d}.html">Level {n}<span>{title}</span></a></li>\n')
        out.append("</ul>\n")
    out.append(FOOT)
    return "".join(out)


def main():
    try:
        levels = {n: read_steps(os.path.join(HINTS, f"level{n:02d}.txt"))
                  for n in range(1, LEVELS + 1)}
    except (OSError, StepsError) as e:
        sys.exit(f"walkthrough: {e}")
    for n, level in levels.items():
        with open(os.path.join(PAGES, f"level{n:02d}.html"), "w", encoding="utf-8") as f:
            f.write(level_page(n, level))
    with open(os.path.join(PAGES, "index.html"), "w", encoding="utf-8") as f:
        f.write(index_page(levels))
    print(f"{LEVELS} walkthrough pages -> {PAGES}")


if __name__ == "__main__":
    main()
