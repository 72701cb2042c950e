"""A picture as SVG: sky and light, far and near land, water, the motifs and
a soft vignette. Far layers fade into the sky's colour at the horizon, as
distance does, so each picture reads as a landscape at a glance."""

import math
import random

from . import flora, landmarks, motifs
from .colour import css, hex_rgb, mix, shade

WIDTH, HEIGHT = 1080, 1920

# Sky top, sky at the horizon, the light's colour, its height (0 top, 1 horizon).
SKIES = {
    "dawn": ("#34407a", "#f6b39a", "#fff0d0", 0.85),
    "day": ("#3f7ac4", "#cfe9f6", "#fffbe8", 0.25),
    "golden": ("#4a6aa8", "#f7d49a", "#fff2c8", 0.6),
    "sunset": ("#3a2d68", "#ff9c63", "#ffe1a8", 0.9),
    "dusk": ("#1f2456", "#a27bb0", "#ffd9e8", 0.95),
    "night": ("#070b26", "#2d3b78", "#f4f2e6", 0.3),
    "mist": ("#8aa1b6", "#e4eaee", "#ffffff", 0.5),
}
# Land far and near.
LANDS = {
    "green": ("#6f9a76", "#2f5a3c"), "alpine": ("#8196b0", "#36594c"), "desert": ("#e0ab72", "#b4713e"),
    "red": ("#c47a58", "#7c3a28"), "tropical": ("#4f9c84", "#1d5c44"), "ice": ("#b9cfe0", "#5f86a6"),
    "savanna": ("#cfae66", "#876530"),
}
# Everything a plan may name as its motif, landmark or flora.
DRAW = {**motifs.ALL, **landmarks.ALL, **flora.ALL}
WATER_COLOURS = {"day": "#2f7fb8", "golden": "#3a6f9c", "dawn": "#5a6f9e", "sunset": "#4a4a80", "dusk": "#2e3366",
                 "night": "#0d1640", "mist": "#8aa2b2"}


class Canvas:
    def __init__(self):
        self.defs, self.body, self.ids = [], [], 0

    def gradient(self, stops, vertical=True, radial=None):
        self.ids += 1
        gid = f"g{self.ids}"
        stop_text = "".join(f'<stop offset="{o:.3f}" stop-color="{css(c)}" stop-opacity="{a:.3f}"/>'
                            for o, c, a in stops)
        if radial:
            cx, cy, r = radial
            self.defs.append(f'<radialGradient id="{gid}" cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" '
                             f'gradientUnits="userSpaceOnUse">{stop_text}</radialGradient>')
        else:
            x2, y2 = (0, 1) if vertical else (1, 0)
            self.defs.append(f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">{stop_text}'
                             f'</linearGradient>')
        return f"url(#{gid})"

    def add(self, *elements):
        self.body.extend(elements)

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
                f'viewBox="0 0 {WIDTH} {HEIGHT}"><defs>{"".join(self.defs)}</defs>{"".join(self.body)}</svg>')


def ridge(rng, base, height, roughness, kind, width=WIDTH):
    """The outline of a land layer from left to right, closed below."""
    points, x = [], -40.0
    step = {"mountains": 60, "hills": 120, "dunes": 160, "flat": 200, "volcano": 90, "cliffs": 80, "karst": 50,
            "mesa": 70}.get(kind, 100)
    while x <= width + 40:
        if kind == "mountains":
            y = base - height * (0.35 + 0.65 * rng.random() ** roughness)
        elif kind == "karst":
            y = base - height * (0.3 + 0.7 * abs(math.sin(x / 95.0 + rng.random())))
        elif kind == "flat":
            y = base - height * 0.12 * rng.random()
        else:
            y = base - height * (0.4 + 0.6 * rng.random())
        points.append((x, y))
        x += step * rng.uniform(0.6, 1.3)
    points.append((width + 40, points[-1][1]))
    if kind in ("mountains", "cliffs", "karst"):
        path = f"M{points[0][0]:.1f},{points[0][1]:.1f} " + " ".join(f"L{px:.1f},{py:.1f}" for px, py in points[1:])
    else:
        path = f"M{points[0][0]:.1f},{points[0][1]:.1f} "
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            path += f"Q{ax + (bx - ax) * 0.5:.1f},{ay:.1f} {(ax + bx) / 2:.1f},{(ay + by) / 2:.1f} "
        path += f"L{points[-1][0]:.1f},{points[-1][1]:.1f} "
    return path + f"L{width + 40},{HEIGHT + 10} L-40,{HEIGHT + 10} Z", points


def feature(canvas, rng, kind, horizon, far):
    """A landform that stands out of the far land: a volcano, a mesa."""
    cx = rng.uniform(WIDTH * 0.25, WIDTH * 0.75)
    if kind == "volcano":
        h, w = rng.uniform(380, 520), rng.uniform(420, 560)
        canvas.add(f'<path d="M{cx - w:.1f},{horizon:.1f} L{cx - 70:.1f},{horizon - h:.1f} L{cx + 70:.1f},'
                   f'{horizon - h:.1f} L{cx + w:.1f},{horizon:.1f} Z" fill="{css(far)}"/>',
                   f'<path d="M{cx - 150:.1f},{horizon - h + 110:.1f} L{cx - 70:.1f},{horizon - h:.1f} '
                   f'L{cx + 70:.1f},{horizon - h:.1f} L{cx + 150:.1f},{horizon - h + 110:.1f} '
                   f'Q{cx:.1f},{horizon - h + 70:.1f} {cx - 150:.1f},{horizon - h + 110:.1f} Z" fill="#f4f7fb"/>')
    elif kind == "mesa":
        h, w = rng.uniform(260, 380), rng.uniform(300, 420)
        canvas.add(f'<path d="M{cx - w:.1f},{horizon:.1f} L{cx - w * 0.7:.1f},{horizon - h:.1f} '
                   f'L{cx + w * 0.7:.1f},{horizon - h:.1f} L{cx + w:.1f},{horizon:.1f} Z" fill="{css(far)}"/>')


def sky(canvas, rng, time, horizon):
    top, low, light, height = (hex_rgb(c) if isinstance(c, str) else c for c in SKIES[time])
    canvas.add(f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{canvas.gradient([(0, top, 1), (horizon / HEIGHT, low, 1), (1, low, 1)])}"/>')
    lx = rng.uniform(WIDTH * 0.2, WIDTH * 0.8)
    ly = horizon * height
    glow = canvas.gradient([(0, light, 0.85), (0.12, light, 0.5), (1, light, 0)], radial=(lx, ly, 620))
    canvas.add(f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{glow}"/>')
    if time == "night":
        for _ in range(140):
            canvas.add(f'<circle cx="{rng.uniform(0, WIDTH):.1f}" cy="{rng.uniform(0, horizon * 0.8):.1f}" '
                       f'r="{rng.uniform(0.8, 2.6):.1f}" fill="#ffffff" fill-opacity="{rng.uniform(0.3, 0.9):.2f}"/>')
        canvas.add(f'<circle cx="{lx:.1f}" cy="{ly:.1f}" r="46" fill="#f8f4e4"/>')
    elif time != "mist":
        canvas.add(f'<circle cx="{lx:.1f}" cy="{ly:.1f}" r="{rng.uniform(55, 80):.1f}" fill="{css(light)}" '
                   f'fill-opacity="0.9"/>')
    cloud = mix(light, (1, 1, 1), 0.5)
    for _ in range(rng.randint(3, 6)):
        cx, cy, s = rng.uniform(-100, WIDTH + 100), rng.uniform(120, horizon * 0.7), rng.uniform(0.7, 1.6)
        opacity = rng.uniform(0.12, 0.3) if time != "night" else 0.08
        for k in range(5):
            canvas.add(f'<ellipse cx="{cx + (k - 2) * 70 * s:.1f}" cy="{cy + rng.uniform(-18, 18) * s:.1f}" '
                       f'rx="{rng.uniform(80, 140) * s:.1f}" ry="{rng.uniform(24, 40) * s:.1f}" fill="{css(cloud)}" '
                       f'fill-opacity="{opacity:.2f}"/>')
    return top, low, light


def aurora(canvas, rng, horizon):
    for k in range(3):
        y = horizon * rng.uniform(0.25, 0.55)
        fill = canvas.gradient([(0, (0.4, 1, 0.7), 0), (0.5, (0.4, 1, 0.7), 0.35), (1, (0.5, 0.4, 1), 0)])
        canvas.add(f'<path d="M-50,{y:.1f} C300,{y - 200:.1f} 700,{y + 160:.1f} 1130,{y - 120:.1f} L1130,'
                   f'{y + 120:.1f} C700,{y + 300:.1f} 300,{y:.1f} -50,{y + 160:.1f} Z" fill="{fill}"/>')


def render(plan, description=""):
    rng = random.Random(plan.seed)
    canvas = Canvas()
    horizon = HEIGHT * rng.uniform(0.6, 0.68)
    top, low, light = sky(canvas, rng, plan.time, horizon)
    # Northern lights where the description names them, or over a wild icy night
    # (not over Red Square).
    wild = plan.motif == "none" and plan.signature == "none"
    if "northern lights" in description.lower() or plan.land == "ice" and plan.time == "night" and wild:
        aurora(canvas, rng, horizon)
    far, near = (hex_rgb(c) for c in LANDS[plan.land])
    dim = 0.55 if plan.time == "night" else 0.8 if plan.time in ("dusk", "sunset") else 1.0
    if plan.tint:
        far, near = mix(far, plan.tint, 0.2), mix(near, plan.tint, 0.14)
    far, near = shade(far, dim), shade(near, dim)
    layers = [(mix(far, low, 0.65), 380, plan.terrain if plan.terrain != "flat" else "hills"),
              (mix(far, low, 0.35), 240, plan.terrain), (mix(far, near, 0.3), 140, "hills")]
    water_top = horizon + (0 if plan.water == "sea" else 60)
    for i, (colour, height, kind) in enumerate(layers):
        base = horizon + i * 30
        if i == 1:
            feature(canvas, rng, plan.terrain, base, mix(far, low, 0.45))
        if plan.water == "sea" and i > 0:
            break
        path, points = ridge(rng, base, height, 1.6 - i * 0.3, kind if kind not in ("volcano", "mesa") else "hills")
        canvas.add(f'<path d="{path}" fill="{css(colour)}"/>')
        if plan.land in ("alpine", "ice") and kind == "mountains" and i == 0:
            for px, py in points:
                if py < base - height * 0.75:
                    canvas.add(f'<path d="M{px - 40:.1f},{py + 50:.1f} L{px:.1f},{py:.1f} L{px + 40:.1f},'
                               f'{py + 50:.1f} Q{px:.1f},{py + 34:.1f} {px - 40:.1f},{py + 50:.1f} Z" fill="#f2f6fa" '
                               f'fill-opacity="0.9"/>')
    light_windows = css(mix(light, (1, 0.85, 0.5), 0.5))
    silhouette = mix(mix(near, (0.05, 0.05, 0.12), 0.45), low, 0.15)
    if plan.water != "none":
        water = shade(hex_rgb(WATER_COLOURS[plan.time]), 1.0)
        grad = canvas.gradient([(0, mix(water, low, 0.55), 1), (1, shade(water, 0.7), 1)])
        canvas.add(f'<rect x="0" y="{water_top:.1f}" width="{WIDTH}" height="{HEIGHT - water_top:.1f}" fill="{grad}"/>')
        lx = WIDTH / 2 + rng.uniform(-200, 200)
        for k in range(26):
            y = water_top + 8 + k * k * 1.1
            if y > HEIGHT:
                break
            w = rng.uniform(40, 200) * (1 - k / 40)
            canvas.add(f'<rect x="{lx + rng.uniform(-120, 120) - w / 2:.1f}" y="{y:.1f}" width="{w:.1f}" height="3" '
                       f'fill="{css(light)}" fill-opacity="{0.45 * (1 - k / 26):.2f}"/>')
    # The motif stands on the near land, the country's landmark beside it; the
    # location's order in its country turns the view: which side, how near.
    shore = HEIGHT * rng.uniform(0.74, 0.8)
    side = (-1, 1)[plan.view % 2] if plan.view else rng.choice((-1, 1))
    near_view = plan.view in (1, 4)
    mx = WIDTH / 2 + side * (rng.uniform(60, 140) if near_view else rng.uniform(160, 260))
    path, _ = ridge(rng, shore + 70, 70, 1, "hills")
    front = canvas.gradient([(0, near, 1), (1, shade(near, 0.55), 1)])
    dark = mix(silhouette, (0, 0, 0), 0.2)
    if plan.signature in DRAW:
        # Far off on the horizon, where it reads as the country's sign.
        far_x = WIDTH / 2 - side * rng.uniform(250, 330)
        canvas.add(*DRAW[plan.signature](far_x, horizon + 40, 170 if near_view else 200,
                                         mix(silhouette, low, 0.25), rng, light_windows))
    if plan.water == "none" or plan.motif not in ("boats", "sails", "villa", "junk", "longtail"):
        size = rng.uniform(380, 440) if near_view else rng.uniform(290, 340)
        draw = DRAW.get(plan.motif)
        if draw:
            canvas.add(*draw(mx, shore + 40, size, silhouette, rng, light_windows))
        canvas.add(f'<path d="{path}" fill="{front}"/>')
    else:
        canvas.add(*DRAW[plan.motif](mx, water_top + 300, 300, silhouette, rng, light_windows))
        canvas.add(f'<path d="M-40,{HEIGHT + 10} L-40,{shore + 160:.1f} Q{WIDTH * 0.3:.1f},{shore + 90:.1f} '
                   f'{WIDTH * 0.55:.1f},{shore + 200:.1f} L{WIDTH * 0.9:.1f},{HEIGHT + 10} Z" fill="{front}"/>')
    if plan.flora in DRAW and plan.flora != plan.motif:
        fx = WIDTH / 2 - side * rng.uniform(300, 380)
        canvas.add(*DRAW[plan.flora](fx, HEIGHT * 0.93, 260, dark, rng, light_windows))
    vignette = canvas.gradient([(0, (0, 0, 0), 0), (0.7, (0, 0, 0), 0.0), (1, (0.02, 0.02, 0.08), 0.45)],
                               radial=(WIDTH / 2, HEIGHT * 0.45, HEIGHT * 0.75))
    canvas.add(f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{vignette}"/>')
    return canvas.text()
