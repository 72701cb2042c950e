"""LanguageData/<LANG>/strings: the text table of every language, compiled
by our own tamarind-texts from resources/texts (key name to text)."""

from contentlib.stage import Inputs

NAME = "texts"
PROGRAM = "tamarind-texts"
INPUTS = Inputs(resources=["texts"], programs=[PROGRAM])


def build(ctx):
    ctx.run([ctx.program(PROGRAM), ctx.resource("texts"), ctx.out])
    ctx.log("31 tables")
