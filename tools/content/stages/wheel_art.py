"""UI/Wheel/: the lucky wheel's pictures, drawn by this code as SVG.

Disc: the turning wheel of twelve coloured slots. Slot n (1 to 12) spans
(n - 1) x 30 to n x 30 degrees clockwise from the top, so that the game's
Reward_n child, placed at the slot's middle, sits on it and comes under the
pointer when the wheel stops on it. Frame: the still ring around the disc,
with a dim socket under each of the 24 lamps. Lamp: one glowing bulb, white
so that the game tints it. Hub, Pointer and Indicator (a spin left) in the
game's warm colours. Sizes are pixels of the reference canvas, where the game
draws them at 1:1; every picture is square so that it turns cleanly.
"""

import math

from contentlib import svg
from contentlib.stage import Inputs

NAME = "wheel_art"
INPUTS = Inputs(debian=["librsvg2-bin"])

SLOTS = 12
LAMPS = 24
DISC = 880
FRAME = 1010
LAMP_RADIUS = 468  # as the game places the lamps, in frame pixels from the centre
LAMP = 64
HUB = 200
POINTER = 180
INDICATOR = 60

# Warm slot colours in turn, each with a lighter tone towards the hub.
SLOT_COLOURS = [("#f6a524", "#ffd27a"), ("#ef5b4b", "#ff9a85"), ("#8e5cc8", "#c4a0f0"), ("#2fb3a3", "#86e3d4")]
COCOA = "#3b2a20"
GOLD = ("#ffe08a", "#f0b52e", "#b87a12")
RIM = ("#3a2f6b", "#1e2e52")


def _point(cx, cy, radius, clockwise_degrees):
    a = math.radians(clockwise_degrees)
    return cx + radius * math.sin(a), cy - radius * math.cos(a)


def _document(size, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}"><defs>{defs}</defs>{body}</svg>')


def disc_svg():
    c = DISC / 2
    outer = c - 2
    step = 360 / SLOTS
    defs, body = [], []
    for i, (deep, light) in enumerate(SLOT_COLOURS):
        defs.append(f'<radialGradient id="s{i}" cx="{c}" cy="{c}" r="{outer}" gradientUnits="userSpaceOnUse">'
                    f'<stop offset="0.15" stop-color="{light}"/><stop offset="0.75" stop-color="{deep}"/>'
                    f'<stop offset="1" stop-color="{deep}"/></radialGradient>')
    for n in range(SLOTS):
        x0, y0 = _point(c, c, outer, n * step)
        x1, y1 = _point(c, c, outer, (n + 1) * step)
        body.append(f'<path d="M{c},{c} L{x0:.2f},{y0:.2f} A{outer},{outer} 0 0 1 {x1:.2f},{y1:.2f} Z" '
                    f'fill="url(#s{n % len(SLOT_COLOURS)})"/>')
    # White spokes between the slots, and a stud at the rim end of each.
    for n in range(SLOTS):
        x, y = _point(c, c, outer, n * step)
        body.append(f'<line x1="{c}" y1="{c}" x2="{x:.2f}" y2="{y:.2f}" stroke="#fff7e6" stroke-width="7" '
                    f'stroke-opacity="0.9"/>')
        sx, sy = _point(c, c, outer - 22, n * step)
        body.append(f'<circle cx="{sx:.2f}" cy="{sy:.2f}" r="10" fill="#fff7e6"/>')
    # A soft shine over the upper half and a thin inner ring near the rim.
    defs.append(f'<linearGradient id="shine" x1="0" y1="0" x2="0" y2="1">'
                f'<stop offset="0" stop-color="#ffffff" stop-opacity="0.22"/>'
                f'<stop offset="0.5" stop-color="#ffffff" stop-opacity="0"/></linearGradient>')
    body.append(f'<circle cx="{c}" cy="{c}" r="{outer}" fill="url(#shine)"/>')
    body.append(f'<circle cx="{c}" cy="{c}" r="{outer - 4}" fill="none" stroke="{COCOA}" stroke-opacity="0.25" '
                f'stroke-width="8"/>')
    return _document(DISC, "".join(body), "".join(defs))


def frame_svg():
    c = FRAME / 2
    outer, inner = c - 4, DISC / 2 - 14
    width = outer - inner
    mid = (outer + inner) / 2
    defs = (f'<linearGradient id="rim" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{RIM[0]}"/><stop offset="1" stop-color="{RIM[1]}"/></linearGradient>'
            f'<radialGradient id="socket"><stop offset="0" stop-color="#6b5a3a"/>'
            f'<stop offset="1" stop-color="#2a2030"/></radialGradient>')
    body = [f'<circle cx="{c}" cy="{c}" r="{mid}" fill="none" stroke="url(#rim)" stroke-width="{width}"/>',
            f'<circle cx="{c}" cy="{c}" r="{outer - 3}" fill="none" stroke="{GOLD[1]}" stroke-width="8"/>',
            f'<circle cx="{c}" cy="{c}" r="{inner + 3}" fill="none" stroke="{GOLD[1]}" stroke-width="8"/>']
    for i in range(LAMPS):
        x, y = _point(c, c, LAMP_RADIUS, i * 360 / LAMPS)
        body.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="15" fill="url(#socket)" stroke="{GOLD[2]}" '
                    f'stroke-width="3"/>')
    return _document(FRAME, "".join(body), defs)


def lamp_svg():
    c = LAMP / 2
    defs = ('<radialGradient id="glow"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="0.35" stop-color="#ffffff"/><stop offset="0.55" stop-color="#ffffff" stop-opacity="0.55"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    return _document(LAMP, f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#glow)"/>', defs)


def hub_svg():
    c = HUB / 2
    defs = (f'<radialGradient id="gold" cx="0.4" cy="0.35" r="0.75"><stop offset="0" stop-color="{GOLD[0]}"/>'
            f'<stop offset="0.6" stop-color="{GOLD[1]}"/><stop offset="1" stop-color="{GOLD[2]}"/></radialGradient>')
    star = []
    for k in range(10):
        r = c * (0.42 if k % 2 == 0 else 0.18)
        x, y = _point(c, c, r, k * 36)
        star.append(f"{x:.2f},{y:.2f}")
    body = (f'<circle cx="{c}" cy="{c}" r="{c - 4}" fill="{RIM[1]}"/>'
            f'<circle cx="{c}" cy="{c}" r="{c - 16}" fill="url(#gold)"/>'
            f'<polygon points="{" ".join(star)}" fill="#fff7e6"/>')
    return _document(HUB, body, defs)


def pointer_svg():
    # A drop pointing down, its tip at the bottom edge.
    s = POINTER
    w = s * 0.62
    x0, x1 = (s - w) / 2, (s + w) / 2
    top = s * 0.06
    r = w / 2
    cx, cy = s / 2, top + r
    path = (f"M{x0:.1f},{cy:.1f} A{r:.1f},{r:.1f} 0 0 1 {x1:.1f},{cy:.1f} "
            f"C{x1:.1f},{cy + r * 0.9:.1f} {cx + 10:.1f},{s - 22:.1f} {cx:.1f},{s - 4:.1f} "
            f"C{cx - 10:.1f},{s - 22:.1f} {x0:.1f},{cy + r * 0.9:.1f} {x0:.1f},{cy:.1f} Z")
    defs = ('<linearGradient id="red" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#ff7a5c"/>'
            '<stop offset="1" stop-color="#d8352a"/></linearGradient>')
    body = (f'<path d="{path}" fill="url(#red)" stroke="#fff7e6" stroke-width="9" stroke-linejoin="round"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.34:.1f}" fill="#fff7e6"/>')
    return _document(s, body, defs)


def indicator_svg():
    c = INDICATOR / 2
    defs = (f'<radialGradient id="dot" cx="0.38" cy="0.32" r="0.8"><stop offset="0" stop-color="{GOLD[0]}"/>'
            f'<stop offset="0.55" stop-color="#f6a524"/><stop offset="1" stop-color="#e8831a"/></radialGradient>')
    body = (f'<circle cx="{c}" cy="{c}" r="{c - 2}" fill="url(#dot)" stroke="#fff7e6" stroke-width="4"/>')
    return _document(INDICATOR, body, defs)


PICTURES = [("Disc", disc_svg, DISC), ("Frame", frame_svg, FRAME), ("Lamp", lamp_svg, LAMP), ("Hub", hub_svg, HUB),
            ("Pointer", pointer_svg, POINTER), ("Indicator", indicator_svg, INDICATOR)]


def build(ctx):
    def bake(picture):
        name, draw, size = picture
        svg.bake(ctx, draw(), size, ctx.output("UI", "Wheel", f"{name}.png"), f"wheel-{name}")

    ctx.each(bake, PICTURES, label="pictures")
