#!/usr/bin/env python3
"""The real window under Xvfb: presses through the first launch with the
mouse and checks that the window shows what the driver's look says, where it
says (the card's bounds, the picked row, the popup gone after confirming).
Prints 'window: N passed, N failed' and exits non-zero on a failure."""

import json
import os
import re
import sqlite3
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "content"))

from contentlib import png  # noqa: E402
from run_window_test import WindowHarness  # noqa: E402

BUILD = os.environ.get("TAMARIND_BUILD", "build/release")
SIZE = (540, 960)
CREAM = (0xFB, 0xF5, 0xE9)
TOLERANCE_PX = 6


def drive(commands, data_dir):
    lines = "\n".join(json.dumps(c) for c in commands) + "\n"
    done = subprocess.run([os.path.join(BUILD, "bin", "tamarind-drive"), "--data-dir", data_dir,
                           "--size", f"{SIZE[0]}x{SIZE[1]}"], input=lines, capture_output=True, text=True,
                          timeout=120, check=True)
    return [json.loads(line) for line in done.stdout.splitlines()]


def find(nodes, name):
    for node in nodes:
        if node["name"] == name:
            return node
        hit = find(node["children"], name)
        if hit:
            return hit
    return None


def centre(node):
    x, y, w, h = node["rect"]
    return int(x + w / 2), int(y + h / 2)


def pixels(path):
    width, height, rgba = png.read(path)
    return width, height, rgba


def colour_at(path, x, y):
    width, _, rgba = pixels(path)
    i = (y * width + x) * 4
    return tuple(rgba[i:i + 3])


def run_along(path, colour, start, step, tolerance=6):
    """The first and last pixel of the given colour along a line."""
    width, height, rgba = pixels(path)
    x, y = start
    hits = []
    while 0 <= x < width and 0 <= y < height:
        i = (y * width + x) * 4
        if all(abs(rgba[i + k] - colour[k]) <= tolerance for k in range(3)):
            hits.append((x, y))
        x, y = x + step[0], y + step[1]
    return (hits[0], hits[-1]) if hits else None


def card_rect(path, face):
    """The card's bounds as drawn: a row near its bottom edge and a column
    down its middle, from the first to the last cream pixel."""
    fx, fy, fw, fh = (int(v) for v in face["rect"])
    across = run_along(path, CREAM, (0, fy + fh - 30), (1, 0))
    down = run_along(path, CREAM, (fx + fw // 2, 0), (0, 1))
    if not across or not down:
        return None
    return across[0][0], down[0][1], across[1][0] - across[0][0] + 1, down[1][1] - down[0][1] + 1


def bounds_of(path, colour, tolerance=10):
    width, height, rgba = pixels(path)
    xs, ys = [], []
    for y in range(0, height, 2):
        row = y * width * 4
        for x in range(0, width, 2):
            i = row + x * 4
            if all(abs(rgba[i + k] - colour[k]) <= tolerance for k in range(3)):
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)


def check_pacing(check, log_path):
    """The window reads its display's refresh rate and applies the frame-rate
    rule: that rate up to 59 Hz, else 60, with vertical sync off."""
    with open(log_path, encoding="utf-8", errors="replace") as log:
        found = re.findall(r"the display runs at (\d+) Hz; (\d+) frames a second, vertical sync (\w+)", log.read())
    if not found:
        return check("the window paces itself by the display", False, "no pacing line in the log")
    hertz, rate, vsync = int(found[0][0]), int(found[0][1]), found[0][2]
    expected = hertz if hertz <= 59 else 60
    check("the window paces itself by the display", hertz > 0 and rate == expected and vsync == "off",
          f"{hertz} Hz, {rate} frames a second, vertical sync {vsync}")


def main():
    out = os.environ.get("TAMARIND_WINDOW_OUT") or tempfile.mkdtemp(prefix="tamarind-window-")
    os.makedirs(out, exist_ok=True)
    results = []

    def check(name, ok, detail=""):
        results.append(ok)
        print(f"window: {'ok  ' if ok else 'FAIL'} {name} {detail}".rstrip())

    with tempfile.TemporaryDirectory() as scratch:
        steps = [{"do": "wait", "seconds": 2.0}, {"do": "look"}]
        look = drive(steps, os.path.join(scratch, "drive1"))[-1]
        face = find(look["nodes"], "face")
        picked = find(look["nodes"], "DE")
        check("driver shows the language choice", look["popups"] == ["LanguagePopupView"] and face and picked)
        if not (face and picked):
            return finish(results)
        after_pick = drive(steps + [{"do": "press", "x": centre(picked)[0], "y": centre(picked)[1]},
                                    {"do": "release", "x": centre(picked)[0], "y": centre(picked)[1]},
                                    {"do": "wait", "seconds": 0.5}, {"do": "look"}],
                           os.path.join(scratch, "drive2"))[-1]
        confirm = find(after_pick["nodes"], "confirmButton")
        check("driver shows the confirm button after a pick", confirm is not None)
        accept = None
        if confirm:
            tap = [{"do": "press", "x": centre(confirm)[0], "y": centre(confirm)[1]},
                   {"do": "release", "x": centre(confirm)[0], "y": centre(confirm)[1]}]
            asked = drive(steps + [{"do": "press", "x": centre(picked)[0], "y": centre(picked)[1]},
                                   {"do": "release", "x": centre(picked)[0], "y": centre(picked)[1]},
                                   {"do": "wait", "seconds": 0.6}] + tap + [{"do": "wait", "seconds": 1.5},
                                                                            {"do": "look"}],
                          os.path.join(scratch, "drive3"))[-1]
            accept = find(asked["nodes"], "acceptButton")
            check("driver asks for consent after the language", asked["popups"] == ["ConsentFormView"] and accept)

        data = os.path.join(scratch, "window")
        program = [os.path.join(BUILD, "bin", "tamarind"), "--data-dir", data, "--size", f"{SIZE[0]}x{SIZE[1]}"]
        with WindowHarness(program, out_dir=out, screen=f"{SIZE[0]}x{SIZE[1]}x24",
                           env={"TAMARIND_LOG": "1"}) as window:
            window.wait_window()
            window.wait(2.5)
            check_pacing(check, window.log_path)
            first = window.shot("first-launch.png")
            seen = card_rect(first, face)
            fx, fy, fw, fh = face["rect"]
            close = seen and all(abs(a - b) <= TOLERANCE_PX for a, b in zip(seen, (fx, fy, fw, fh)))
            check("the card is drawn where the driver's look puts it", bool(close), f"window {seen} look {face['rect']}")

            window.click(*centre(picked))
            window.wait(0.6)
            chosen = window.shot("picked.png")
            r, g, b = colour_at(chosen, centre(picked)[0] - 40, centre(picked)[1])
            check("the picked row turns orange", r > 200 and 110 < g < 200 and b < 110, f"rgb {r},{g},{b}")

            if confirm and accept:
                window.click(*centre(confirm))
                window.wait(1.5)
                window.shot("consent.png")
                window.click(*centre(accept))
                window.wait(3.0)
                played = window.shot("confirmed.png")
                # The cards are gone; what is cream now is the first level's
                # tiles (and its tutorial bubble) in the lower half.
                cream = bounds_of(played, CREAM, 4)
                check("the first level opens after answering",
                      cream is not None and cream[1] > pixels(played)[1] * 0.45, f"cream at {cream}")
        db = os.path.join(data, "preferences.db")
        stored = dict(sqlite3.connect(db).execute("select name, value from prefs").fetchall()) \
            if os.path.exists(db) else {}
        check("the window stored the choice", str(stored.get("Language")) == "6", f"{stored.get('Language')}")
    print(f"window: screenshots in {out}")
    return finish(results)


def finish(results):
    failed = results.count(False)
    print(f"window: {len(results) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
