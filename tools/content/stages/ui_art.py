"""UI/Sprites/ and UI/Backgrounds/: the UI's own art, drawn by this code.

Sprites are white, so that the theme's colours tint them; shading (a button's
rim, a track's inner shadow) is grey, which a tint keeps. Each nine-slice
sprite has a JSON file beside it giving its border in pixels, whole pixels so
that every slice edge falls on one. Sizes are in pixels of the reference
canvas (1125 x 2436), where the game draws them at 1:1.
"""

import json
import math

from contentlib import png, raster
from contentlib.stage import Inputs

NAME = "ui_art"
INPUTS = Inputs(debian=["librsvg2-bin", "imagemagick"])

ROUNDED_RECT_RADII = (16, 24, 32, 48, 64)
SHADOW_RADIUS = 32
SHADOW_SIGMA = 16
CIRCLE_SIZE = 256
RING_SIZE = 1024  # drawn at about 1:1 as the mini game's timer ring
RING_WIDTH = 40
BUTTON_SIZE = 192
BUTTON_RADIUS = 64
BUTTON_RIM = 10  # the darker lip under a button's face
RIM_SHADE = 0.78
SLIDER_RADIUS = 16
TRACK_SHADE = 0.82  # the track's inner shadow along its top edge
TILE_FACE = 144  # a board tile and a word-list slot, drawn at 1:1 at the largest board size
TILE_RADIUS = 30
TILE_RIM = 9  # the darker lip under a tile's face
TILE_SHADOW_SIGMA = 5
TILE_SHADOW_DROP = 6
TILE_SHADOW_ALPHA = 0.45
TILE_SHADOW_SHADE = 0.25
TILE_EDGE = 5  # the rim of a crossword cell's well
BACKGROUND_SIZE = (1080, 1920)
BACKGROUND_QUALITY = 92


def save(ctx, name, width, height, rgba, border=None, **extra):
    png.write(ctx.output("UI", "Sprites", f"{name}.png"), width, height, rgba)
    if border is not None:
        left, top, right, bottom = border
        info = {"width": width, "height": height,
                "border": {"left": left, "top": top, "right": right, "bottom": bottom}, **extra}
        with open(ctx.output("UI", "Sprites", f"{name}.json"), "w", encoding="utf-8") as f:
            json.dump(info, f, indent=1)
            f.write("\n")


def rounded_rects(ctx):
    for radius in ROUNDED_RECT_RADII:
        side = 2 * radius + 2
        grid = raster.rounded_rect(side, side, 0, 0, side, side, radius)
        save(ctx, f"RoundedRect{radius}", side, side, raster.to_rgba(grid), border=(radius,) * 4)


def shadow(ctx):
    # The shadow of a RoundedRect32, spread by the blur: drawn `padding` pixels
    # larger than the card on each side, it lines up with the card.
    padding = 3 * SHADOW_SIGMA
    card = 2 * SHADOW_RADIUS + 2
    side = card + 2 * padding
    grid = raster.rounded_rect(side, side, padding, padding, padding + card, padding + card, SHADOW_RADIUS)
    grid = raster.blur(grid, side, side, SHADOW_SIGMA)
    border = padding + SHADOW_RADIUS
    save(ctx, "Shadow", side, side, raster.to_rgba(grid), border=(border,) * 4, padding=padding)


def circle(ctx):
    r = CIRCLE_SIZE / 2
    save(ctx, "Circle", CIRCLE_SIZE, CIRCLE_SIZE, raster.to_rgba(raster.circle(CIRCLE_SIZE, CIRCLE_SIZE, r, r, r)))


def ring(ctx):
    # A circle less its inner circle: the timer ring, which a radial fill empties.
    r = RING_SIZE / 2
    outer = raster.circle(RING_SIZE, RING_SIZE, r, r, r)
    inner = raster.circle(RING_SIZE, RING_SIZE, r, r, r - RING_WIDTH)
    save(ctx, "Ring", RING_SIZE, RING_SIZE, raster.to_rgba([max(0.0, o - i) for o, i in zip(outer, inner)]))


def _rim_shade(face):
    return [RIM_SHADE + (1 - RIM_SHADE) * f for f in face]


def buttons(ctx):
    # Round: a face over a darker lip at the bottom.
    s, r = BUTTON_SIZE, BUTTON_SIZE / 2
    alpha = raster.circle(s, s, r, r, r)
    face = raster.circle(s, s, r, r - BUTTON_RIM / 2, r - BUTTON_RIM / 2)
    save(ctx, "RoundButton", s, s, raster.to_rgba(alpha, shade=_rim_shade(face)))
    # Pill: the same as a nine-slice, for buttons with a label.
    side = 2 * BUTTON_RADIUS + 2
    alpha = raster.rounded_rect(side, side, 0, 0, side, side, BUTTON_RADIUS)
    face = raster.rounded_rect(side, side, 0, 0, side, side - BUTTON_RIM, BUTTON_RADIUS - BUTTON_RIM / 2)
    save(ctx, "PillButton", side, side, raster.to_rgba(alpha, shade=_rim_shade(face)), border=(BUTTON_RADIUS,) * 4)


def letter_tiles(ctx):
    """LetterTile: a board tile with its lip and soft shadow in one picture, so
    that it fades and scales as one. LetterSlot: the flat, faint well of a
    word-list letter not yet found. LetterSlotEdge: the rim of that well."""
    pad = 3 * TILE_SHADOW_SIGMA
    side = TILE_FACE + 2 * pad
    x0, y0, x1, y1 = pad, pad, pad + TILE_FACE, pad + TILE_FACE
    face = raster.rounded_rect(side, side, x0, y0, x1, y1, TILE_RADIUS)
    top = raster.rounded_rect(side, side, x0, y0, x1, y1 - TILE_RIM, TILE_RADIUS - TILE_RIM / 2)
    drop = raster.rounded_rect(side, side, x0, y0 + TILE_SHADOW_DROP, x1, y1 + TILE_SHADOW_DROP, TILE_RADIUS)
    drop = raster.blur(drop, side, side, TILE_SHADOW_SIGMA)
    alpha, shade = [], []
    for f, t, d in zip(face, top, drop):
        a = f + (1 - f) * d * TILE_SHADOW_ALPHA
        alpha.append(a)
        lit = RIM_SHADE + (1 - RIM_SHADE) * t
        shade.append((f * lit + (1 - f) * d * TILE_SHADOW_ALPHA * TILE_SHADOW_SHADE) / a if a > 0 else 1)
    save(ctx, "LetterTile", side, side, raster.to_rgba(alpha, shade=shade))
    slot = raster.rounded_rect(TILE_FACE, TILE_FACE, 0, 0, TILE_FACE, TILE_FACE, TILE_RADIUS)
    save(ctx, "LetterSlot", TILE_FACE, TILE_FACE, raster.to_rgba(slot))
    inner = raster.rounded_rect(TILE_FACE, TILE_FACE, TILE_EDGE, TILE_EDGE, TILE_FACE - TILE_EDGE,
                                TILE_FACE - TILE_EDGE, TILE_RADIUS - TILE_EDGE)
    edge = [max(0.0, o - i) for o, i in zip(slot, inner)]
    save(ctx, "LetterSlotEdge", TILE_FACE, TILE_FACE, raster.to_rgba(edge))


def slider(ctx):
    side = 2 * SLIDER_RADIUS + 2
    alpha = raster.rounded_rect(side, side, 0, 0, side, side, SLIDER_RADIUS)
    # Darkest at the top edge, gone by the middle: the track looks sunk in.
    shade = [TRACK_SHADE + (1 - TRACK_SHADE) * min(1.0, (i // side) / (side * 0.45)) for i in range(side * side)]
    border = (SLIDER_RADIUS,) * 4
    save(ctx, "SliderTrack", side, side, raster.to_rgba(alpha, shade=shade), border=border)
    save(ctx, "SliderFill", side, side, raster.to_rgba(alpha), border=border)


def background_svg(width, height):
    """A calm warm evening sky: dusk blue above, rose and peach towards a soft
    glow low in the picture, where the board sits over it."""
    stops = [(0.00, "#2b3768"), (0.30, "#4f558f"), (0.52, "#a06f9c"), (0.68, "#e08e86"),
             (0.82, "#f5b886"), (1.00, "#eea679")]
    stop_text = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    cx, cy, glow = width / 2, height * 0.72, height * 0.42
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"><defs>'
            f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">{stop_text}</linearGradient>'
            f'<radialGradient id="glow" cx="{cx}" cy="{cy}" r="{glow}" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="#fff3d2" stop-opacity="0.6"/>'
            f'<stop offset="0.4" stop-color="#ffd8a0" stop-opacity="0.25"/>'
            f'<stop offset="1" stop-color="#ffd8a0" stop-opacity="0"/></radialGradient></defs>'
            f'<rect width="{width}" height="{height}" fill="url(#sky)"/>'
            f'<rect width="{width}" height="{height}" fill="url(#glow)"/></svg>')


def background(ctx):
    width, height = BACKGROUND_SIZE
    source = ctx.scratch_file("AppBackground.svg")
    with open(source, "w", encoding="utf-8") as f:
        f.write(background_svg(width, height))
    raw = ctx.scratch_file("AppBackground.png")
    ctx.run(["rsvg-convert", "--width", str(width), "--height", str(height), "--output", raw, source])
    # A breath of noise hides the gradient's 8-bit steps.
    ctx.run(["convert", raw, "-attenuate", "0.35", "+noise", "Uniform", "-strip", "-sampling-factor", "4:2:0",
             "-quality", str(BACKGROUND_QUALITY), ctx.output("UI", "Backgrounds", "AppBackground.jpg")])


def build(ctx):
    parts = [rounded_rects, shadow, circle, ring, buttons, letter_tiles, slider, background]
    ctx.each(lambda part: part(ctx), parts, label="pieces")
