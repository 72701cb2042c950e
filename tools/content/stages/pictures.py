"""Backgrounds/: a portrait picture for every location of the world tour
and every challenge place, drawn by picturelib/ (sky and light, land or
water, the location's sight and its country's landmark; no text):

- Backgrounds/FullSize/<id>.jpg: the pictures built into the game, the two
  calm menu scenes (100000, 200000) and the first three locations;
- CloudSeed/storage/BackgroundImages/<id>.jpg: every other location's
  picture, for the embedded cloud's file storage, which the game downloads;
- Backgrounds/Thumbs/<id>.jpg: a small copy of every picture;
- Backgrounds/Gradients/<0..7>.png: the overlays laid over a picture, one
  colour per country group.

Each JPEG is checked to decode at its size and to stay under the download
limit of the catch-up.
"""

import os

from contentlib import png
from contentlib.stage import Inputs, StageError
from picturelib import plan, rows, scene

NAME = "pictures"
INPUTS = Inputs(debian=["librsvg2-bin", "imagemagick"], sources=["tools/content/picturelib", rows.TABLE])

BUILT_IN = (11, 12, 13, 100000, 200000)
MENU_TIMES = {100000: "golden", 200000: "dusk"}
CLOUD_FOLDER = ("CloudSeed", "storage", "BackgroundImages")
QUALITY = 84
THUMB_SIZE = (216, 384)
THUMB_QUALITY = 82
MAX_CLOUD_BYTES = 2_097_152  # the catch-up's download limit
GRADIENT_SIZE = (64, 512)
# One tint per group of countries (CountryOrder modulo 8), fading in from
# nothing at the top to a soft veil at the bottom, where the board stands.
GRADIENTS = ["#1b2a4a", "#3a1f4f", "#173f3a", "#4a2a14", "#15364f", "#4a1830", "#2c2f52", "#2e3f1a"]
GRADIENT_ALPHA = 0.55


def jpeg_size(path):
    """Width and height from a JPEG's frame header, or None."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"\xff\xd8" or not data.rstrip(b"\x00").endswith(b"\xff\xd9"):
        return None
    at = 2
    while at + 4 <= len(data):
        if data[at] != 0xFF:
            return None
        marker, length = data[at + 1], int.from_bytes(data[at + 2:at + 4], "big")
        if marker in (0xC0, 0xC1, 0xC2):
            return int.from_bytes(data[at + 7:at + 9], "big"), int.from_bytes(data[at + 5:at + 7], "big")
        at += 2 + length
    return None


def check(ctx, path, size, limit=None):
    """The picture decodes whole at its size (ImageMagick reads every pixel)."""
    if jpeg_size(path) != size:
        raise StageError(f"{os.path.basename(path)} is not a {size[0]} x {size[1]} JPEG")
    ctx.run(["convert", "-regard-warnings", path, "-format", "%w", "info:"])
    if limit and os.path.getsize(path) >= limit:
        raise StageError(f"{os.path.basename(path)} has {os.path.getsize(path)} bytes, over {limit}")


def make_picture(ctx, item):
    picture, description = item
    source = ctx.scratch_file(f"{picture.picture_id}.svg")
    with open(source, "w", encoding="utf-8") as f:
        f.write(scene.render(picture, description))
    raw = source[:-4] + ".png"
    ctx.run(["rsvg-convert", "--width", str(scene.WIDTH), "--height", str(scene.HEIGHT), "--output", raw, source])
    name = f"{picture.picture_id}.jpg"
    target = (ctx.output("Backgrounds", "FullSize", name) if picture.picture_id in BUILT_IN
              else ctx.output(*CLOUD_FOLDER, name))
    # A breath of grain hides the gradients' 8-bit steps.
    ctx.run(["convert", raw, "-attenuate", "0.25", "+noise", "Uniform", "-strip", "-interlace", "none",
             "-sampling-factor", "4:2:0", "-quality", str(QUALITY), target])
    check(ctx, target, (scene.WIDTH, scene.HEIGHT), None if picture.picture_id in BUILT_IN else MAX_CLOUD_BYTES)
    thumb = ctx.output("Backgrounds", "Thumbs", name)
    ctx.run(["convert", raw, "-resize", f"{THUMB_SIZE[0]}x{THUMB_SIZE[1]}!", "-strip", "-sampling-factor", "4:2:0",
             "-quality", str(THUMB_QUALITY), thumb])
    check(ctx, thumb, THUMB_SIZE)
    os.remove(raw)


def gradients(ctx):
    width, height = GRADIENT_SIZE
    for index, colour in enumerate(GRADIENTS):
        r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
        rgba = bytearray()
        for y in range(height):
            alpha = round(255 * GRADIENT_ALPHA * (y / (height - 1)) ** 1.6)
            rgba += bytes((r, g, b, alpha)) * width
        png.write(ctx.output("Backgrounds", "Gradients", f"{index}.png"), width, height, bytes(rgba))


def build(ctx):
    try:
        table = rows.read(ctx.root)
    except (OSError, ValueError) as e:
        raise StageError(str(e)) from None
    plans = plan.for_rows(table)
    items = [(plans[row.background_id], plan.description(row)) for row in table]
    items += [(plan.calm(pid, time), "") for pid, time in MENU_TIMES.items()]
    ids = [p.picture_id for p, _ in items]
    if len(set(ids)) != len(ids):
        raise StageError("two locations share a picture id")
    gradients(ctx)
    ctx.each(lambda item: make_picture(ctx, item), items, label="pictures")
    ctx.log(f"{len(items)} pictures, {len(items) - len(BUILT_IN)} for the cloud, {len(GRADIENTS)} gradients")
