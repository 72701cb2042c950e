"""LanguageData/<LANG>/strings: the text table of every language, compiled
by our own tamarind-texts from resources/texts (key name to text), once every
language's texts keep its written standard and form of address
(textlib/register.py)."""

import json
import os

from contentlib.stage import Inputs, StageError
from textlib import register

NAME = "texts"
PROGRAM = "tamarind-texts"
INPUTS = Inputs(resources=["texts"], programs=[PROGRAM], sources=["tools/content/textlib"])


def check_register(ctx, folder):
    errors = []
    for name in sorted(os.listdir(folder)):
        if name.endswith(".json"):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                errors += register.check(name[:-5], json.load(f))
    for error in errors:
        ctx.log(error)
    if errors:
        raise StageError(f"{len(errors)} texts break their language's register (listed above): reword them")


def build(ctx):
    check_register(ctx, ctx.resource("texts"))
    ctx.run([ctx.program(PROGRAM), ctx.resource("texts"), ctx.out])
    ctx.log("31 tables")
