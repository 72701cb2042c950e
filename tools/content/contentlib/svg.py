"""SVG sources for rsvg-convert: whole files from npm packages, or icons from
Iconify JSON sets, whose entries hold only the body of an <svg>."""

import json
import os

from contentlib import png
from contentlib.stage import StageError

_icon_sets = {}


def iconify_svg(set_path, icon):
    """A standalone SVG document of one icon of an Iconify JSON set."""
    data = _icon_sets.get(set_path)
    if data is None:
        with open(set_path, encoding="utf-8") as f:
            data = _icon_sets[set_path] = json.load(f)
    entry, extra = data["icons"].get(icon), {}
    if entry is None:
        alias = data.get("aliases", {}).get(icon)
        if alias is None:
            raise StageError(f"no icon {icon} in {os.path.basename(os.path.dirname(set_path))}")
        if any(k in alias for k in ("rotate", "hFlip", "vFlip")):
            raise StageError(f"icon {icon} is a turned or flipped alias: name its parent {alias['parent']} instead")
        extra = alias
        entry = data["icons"][alias["parent"]]
    box = {k: extra.get(k, entry.get(k, data.get(k, default)))
           for k, default in (("left", 0), ("top", 0), ("width", 16), ("height", 16))}
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{box["width"]}" height="{box["height"]}" '
            f'viewBox="{box["left"]} {box["top"]} {box["width"]} {box["height"]}">{entry["body"]}</svg>')


def bake(ctx, svg_text, size, target, work_name):
    """Renders SVG text to a size x size PNG at target, with its transparent
    pixels given their neighbours' colour (see png.bleed)."""
    source = ctx.scratch_file(work_name + ".svg")
    with open(source, "w", encoding="utf-8") as f:
        f.write(svg_text)
    raw = source[:-4] + f"-{size}.png"
    ctx.run(["rsvg-convert", "--width", str(size), "--height", str(size), "--keep-aspect-ratio",
             "--output", raw, source])
    width, height, rgba = png.read(raw)
    if (width, height) != (size, size):
        # A source that is not square: centre it on a square canvas.
        square = bytearray(size * size * 4)
        ox, oy = (size - width) // 2, (size - height) // 2
        for y in range(height):
            row = ((y + oy) * size + ox) * 4
            square[row:row + width * 4] = rgba[y * width * 4:(y + 1) * width * 4]
        width, height, rgba = size, size, square
    png.write(target, width, height, png.bleed(width, height, rgba))
