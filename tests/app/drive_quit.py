#!/usr/bin/env python3
"""tamarind-drive when the game quits by itself: the developers' panel with
new A/B groups. The command during which it quit is answered with
"quit": true, no later command is read, and the program ends with status 0.

Usage: drive_quit.py TAMARIND_DRIVE ADMIN_CODE"""

import json
import subprocess
import sys
import tempfile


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
    return x + w / 2, y + h / 2


def main():
    drive, code = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as data:
        game = subprocess.Popen([drive, "--data-dir", data, "--seed", "7"], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, text=True)

        def do(command):
            game.stdin.write(json.dumps(command) + "\n")
            game.stdin.flush()
            line = game.stdout.readline()
            return json.loads(line) if line else None

        def tap(x, y):
            do({"do": "press", "x": x, "y": y})
            do({"do": "release", "x": x, "y": y})

        do({"do": "prefs", "set": {"consent_answer": 1, "GameMilestone__FirstLanguageSelected": 1, "Language": 7,
                                   "Level_EN": 4}})
        do({"do": "wait", "seconds": 3})
        for _ in range(3):  # today's gift and whatever else the menu offers
            if not do({"do": "look"})["popups"]:
                break
            claim = find(do({"do": "look"})["nodes"], "claimButton")
            if claim:
                tap(*centre(claim))
                do({"do": "wait", "seconds": 6})
            else:
                do({"do": "back"})
                do({"do": "wait", "seconds": 1})
        logo = find(do({"do": "look"})["nodes"], "logoText")
        assert logo, "no logo on the menu"
        x, y, w, h = logo["rect"]
        for digit in code:
            tap(x + w / 10 * (int(digit) + 0.5), y + h / 2)
        do({"do": "wait", "seconds": 1})
        look = do({"do": "look"})
        assert look["popups"] == ["AdminPopupView"], look["popups"]
        tap(*centre(find(look["nodes"], "resetAb")))
        reply = do({"do": "back"})
        assert "quit" not in reply, reply
        reply = do({"do": "wait", "seconds": 2})
        assert reply.get("quit") is True, reply
        # The driver has stopped reading: this line is never answered.
        try:
            game.stdin.write(json.dumps({"do": "look"}) + "\n")
            game.stdin.flush()
        except BrokenPipeError:
            pass
        rest = game.stdout.read()
        status = game.wait(timeout=60)
        assert rest == "", rest
        assert status == 0, status
    print("drive_quit: passed")


if __name__ == "__main__":
    main()
