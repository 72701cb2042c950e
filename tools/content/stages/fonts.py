"""Fonts/: the M PLUS Rounded 1c family, which covers the Latin, Greek and
Cyrillic letters of every offered language. Copied as they come."""

import shutil

from contentlib.stage import Inputs

NAME = "fonts"
PACKAGE = "@expo-google-fonts/m-plus-rounded-1c"
INPUTS = Inputs(npm=[PACKAGE])

# The weights the theme uses, by the name of the file the game loads.
WEIGHTS = {
    "Regular": "400Regular",
    "Medium": "500Medium",
    "Bold": "700Bold",
    "ExtraBold": "800ExtraBold",
    "Black": "900Black",
}


def build(ctx):
    for folder in WEIGHTS.values():
        source = ctx.package(PACKAGE, folder, f"MPLUSRounded1c_{folder}.ttf")
        shutil.copyfile(source, ctx.output("Fonts", f"MPLUSRounded1c_{folder}.ttf"))
    ctx.log(f"{len(WEIGHTS)} weights")
