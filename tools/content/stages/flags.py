"""UI/Flags/: a round flag for each offered language, named after the
language's member name in the game."""

from contentlib import svg
from contentlib.stage import Inputs

NAME = "flags"
PACKAGE = "circle-flags"
INPUTS = Inputs(npm=[PACKAGE], debian=["librsvg2-bin"])
SIZE = 128

# Language -> the country whose flag stands for it.
FLAG_OF_LANGUAGE = {
    "AZ": "az", "BR": "br", "BU": "bg", "CS": "cz", "DA": "dk", "DE": "de", "EN": "gb",
    "ES": "es", "FI": "fi", "FR": "fr", "GR": "gr", "HR": "hr", "HU": "hu", "ID": "id",
    "IT": "it", "LT": "lt", "MA": "my", "NL": "nl", "NO": "no", "PL": "pl", "PT": "pt",
    "RO": "ro", "RU": "ru", "SE": "se", "SK": "sk", "SL": "si", "TR": "tr", "UK": "ua",
}


def build(ctx):
    def bake(item):
        language, country = item
        with open(ctx.package(PACKAGE, "flags", f"{country}.svg"), encoding="utf-8") as f:
            text = f.read()
        svg.bake(ctx, text, SIZE, ctx.output("UI", "Flags", f"{language}.png"), language)

    ctx.each(bake, sorted(FLAG_OF_LANGUAGE.items()), label="flags")
