"""UI/Album/: the art of the album of countries, drawn as SVG by this code and
rendered by rsvg-convert at the size the game draws it (reference canvas
pixels).

Like the other UI art it is white with grey shading, so the theme tints it: a
card takes its page colour, the stamp the theme's green, and the locked place
black at 118/255, through which its picture shows as a darker silhouette.
"""

import math

from contentlib import png
from contentlib.stage import Inputs

NAME = "album_art"
INPUTS = Inputs(debian=["librsvg2-bin"])

CARD = (1055, 540)
CARD_RADIUS = 44
STITCH_INSET = 20
THUMB = (190, 338)  # a place's frame; the photograph lies inside its border
THUMB_BORDER = 10
STAMP = 150


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>')


def render(ctx, name, width, height, text):
    source = ctx.scratch_file(f"{name}.svg")
    with open(source, "w", encoding="utf-8") as f:
        f.write(text)
    raw = ctx.scratch_file(f"{name}-raw.png")
    ctx.run(["rsvg-convert", "--width", str(width), "--height", str(height), "--output", raw, source])
    w, h, rgba = png.read(raw)
    # SDL scales with straight alpha: edge pixels keep their neighbours' colour.
    png.write(ctx.output("UI", "Album", f"{name}.png"), w, h, png.bleed(w, h, rgba))


def card(ctx):
    """An album page: a paper card with a stitched seam round its edge, a
    paler band behind the name, and photo corners where the places sit."""
    w, h = CARD
    i = STITCH_INSET
    body = [f'<rect x="0" y="0" width="{w}" height="{h}" rx="{CARD_RADIUS}" fill="#ffffff"/>',
            # a slightly deeper paper below the band of the name
            f'<rect x="0" y="{h * 0.30:.1f}" width="{w}" height="{h * 0.70:.1f}" rx="{CARD_RADIUS}" fill="#f1f1f1"/>',
            f'<rect x="0" y="{h * 0.30:.1f}" width="{w}" height="{CARD_RADIUS}" fill="#f1f1f1"/>',
            f'<rect x="{i}" y="{i}" width="{w - 2 * i}" height="{h - 2 * i}" rx="{CARD_RADIUS - i}" fill="none" '
            f'stroke="#d2d2d2" stroke-width="4" stroke-dasharray="16 12"/>']
    render(ctx, "CountryCard", w, h, svg(w, h, "".join(body)))


def thumb_frame(ctx):
    """A photograph's white print border with a thin grey line inside it."""
    w, h = THUMB
    b = THUMB_BORDER
    ring = (f'<path fill-rule="evenodd" fill="#ffffff" d="M8 0H{w - 8}Q{w} 0 {w} 8V{h - 8}Q{w} {h} {w - 8} {h}'
            f'H8Q0 {h} 0 {h - 8}V8Q0 0 8 0Z M{b} {b}V{h - b}H{w - b}V{b}Z"/>')
    line = f'<rect x="{b - 1}" y="{b - 1}" width="{w - 2 * b + 2}" height="{h - 2 * b + 2}" fill="none" ' \
           f'stroke="#bdbdbd" stroke-width="2"/>'
    render(ctx, "ThumbFrame", w, h, svg(w, h, ring + line))


def locked_thumb(ctx):
    """A place not reached yet: a tile with the outline of hills under a sun,
    half as opaque as the tile, so that tinted dark it reads as a place to
    come."""
    w, h = THUMB
    base = h * 0.78
    hills = (f'M0 {base:.1f} C{w * 0.20:.1f} {base - 70:.1f} {w * 0.42:.1f} {base - 80:.1f} {w * 0.58:.1f} '
             f'{base - 30:.1f} C{w * 0.72:.1f} {base - 95:.1f} {w * 0.88:.1f} {base - 60:.1f} {w} {base - 40:.1f} '
             f'V{h}H0Z')
    # The silhouette is cut out of the tile at half its opacity.
    tile = (f'<defs><mask id="m"><rect width="{w}" height="{h}" fill="#fff"/>'
            f'<path d="{hills}" fill="#808080"/>'
            f'<circle cx="{w * 0.68:.1f}" cy="{h * 0.34:.1f}" r="30" fill="#808080"/></mask></defs>'
            f'<rect width="{w}" height="{h}" rx="12" fill="#ffffff" mask="url(#m)"/>')
    render(ctx, "LockedThumb", w, h, svg(w, h, tile))


def stamp(ctx):
    """A round postmark with a tick, a little turned, for a finished country."""
    s = STAMP
    c = s / 2
    teeth = []
    for k in range(24):
        a = 2 * math.pi * k / 24
        teeth.append(f'<circle cx="{c + 66 * math.cos(a):.1f}" cy="{c + 66 * math.sin(a):.1f}" r="5"/>')
    body = (f'<g transform="rotate(-12 {c} {c})">'
            f'<circle cx="{c}" cy="{c}" r="60" fill="none" stroke="#ffffff" stroke-width="8"/>'
            f'<circle cx="{c}" cy="{c}" r="47" fill="none" stroke="#ffffff" stroke-width="3"/>'
            f'<g fill="#ffffff">{"".join(teeth)}</g>'
            f'<path d="M{c - 24} {c + 2} L{c - 7} {c + 19} L{c + 26} {c - 16}" fill="none" stroke="#ffffff" '
            f'stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/></g>')
    render(ctx, "Collected", s, s, svg(s, s, body))


def build(ctx):
    ctx.each(lambda part: part(ctx), [card, thumb_frame, locked_thumb, stamp], label="pieces")
