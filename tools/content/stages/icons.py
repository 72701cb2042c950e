"""UI/Icons/: the icons listed in resources/art/icons.json, baked to PNG.

Monochrome icons are baked white, so that the theme's colour tints them;
emoji keep their colours."""

import json
import re

from contentlib import svg
from contentlib.stage import Inputs, StageError

NAME = "icons"
LIST = "art/icons.json"
PHOSPHOR = "@phosphor-icons/core"
ICONIFY = {"noto": "@iconify-json/noto", "fluent-emoji-flat": "@iconify-json/fluent-emoji-flat"}
INPUTS = Inputs(resources=[LIST], npm=[PHOSPHOR, *ICONIFY.values()], debian=["librsvg2-bin"])
WEIGHTS = ("regular", "bold", "fill", "duotone", "light", "thin")
NAME_PATTERN = re.compile(r"^[a-z][a-z0-9-]*$")


def source_svg(ctx, entry):
    origin, icon = entry["from"], entry["icon"]
    if origin == "phosphor":
        weight = entry.get("weight", "regular")
        if weight not in WEIGHTS:
            raise StageError(f"icon {entry['name']}: phosphor has no weight {weight}")
        suffix = "" if weight == "regular" else f"-{weight}"
        with open(ctx.package(PHOSPHOR, "assets", weight, f"{icon}{suffix}.svg"), encoding="utf-8") as f:
            return f.read().replace("currentColor", "#ffffff")
    if origin in ICONIFY:
        return svg.iconify_svg(ctx.package(ICONIFY[origin], "icons.json"), icon)
    raise StageError(f"icon {entry['name']}: unknown source {origin} (phosphor, {', '.join(ICONIFY)})")


def build(ctx):
    with open(ctx.resource(LIST), encoding="utf-8") as f:
        entries = json.load(f)["icons"]
    jobs, names = [], set()
    for entry in entries:
        name = entry["name"]
        if not NAME_PATTERN.match(name) or name in names:
            raise StageError(f"{LIST}: icon name {name!r} is not a unique lower-case name")
        names.add(name)
        text = source_svg(ctx, entry)
        for i, size in enumerate(entry["sizes"]):
            file = f"{name}.png" if i == 0 else f"{name}-{size}.png"
            jobs.append((text, int(size), ctx.output("UI", "Icons", file), f"{name}-{size}"))
    ctx.each(lambda job: svg.bake(ctx, *job), jobs, label="icons")
