"""Content/Words/checked.txt: every level file of the words stage, checked by
tamarind-levels (each level parses, uses only its language's level alphabet
and fits a board from the board generator). The words stage checks text,
alphabet and dictionary itself; this stage adds the game's own reading and
the board. It is a stage of its own so that a new build of the program
reruns the check, not the word data."""

import os
import subprocess

from contentlib.stage import Inputs, StageError
from wordlib import languages

NAME = "words_check"
PROGRAM = "tamarind-levels"
INPUTS = Inputs(needs=["words"], programs=[PROGRAM], sources=[languages.ALPHABETS])


def level_files(folder, name):
    files = [os.path.join(folder, "BlockLocalLevels", f"{name}.json")]
    seed = os.path.join(folder, "CloudSeed", "database", "levelSetBlocks", name)
    files += sorted(os.path.join(seed, f) for f in os.listdir(seed) if f != "meta.json")
    return files


def build(ctx):
    program = ctx.program(PROGRAM)
    listing = subprocess.run([program, "--help"], capture_output=True, text=True)
    has_check = any(line.split()[:1] == ["check"] for line in (listing.stdout + listing.stderr).splitlines())
    folder = ctx.stage_outputs["words"]
    names = sorted(languages.offered(ctx.root))
    lines = []
    if has_check:
        def check(name):
            files = level_files(folder, name)
            result = subprocess.run([program, "check", name, *files], capture_output=True, text=True)
            if result.returncode != 0:
                detail = (result.stderr or result.stdout).strip().splitlines()
                raise StageError(f"{PROGRAM} check {name}: {detail[-1] if detail else 'failed'}")
            return f"{name}: " + ", ".join(os.path.relpath(f, folder) for f in files)

        lines = ctx.each(check, names, label="languages checked")
    else:
        ctx.log(f"{PROGRAM} has no check command in this build; the words stage's own checks stand")
        lines = [f"{name}: not checked by {PROGRAM} (no check command)" for name in names]
    with open(ctx.output("Content", "Words", "checked.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
