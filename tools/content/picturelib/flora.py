"""What grows, grazes or floats in a country's foreground: drawn like the
motifs (flora(x, base, size, colour, rng, light)), dark against the land, at
the picture's lower corners, so that a location without its country's
landmark still shows where it is."""

import math

from .colour import css, mix
from .motifs import _circle, _poly, _rect, palms


def cacti(x, base, size, c, rng, light):
    """Saguaros with raised arms, and an agave."""
    fill, out = css(mix(c, (0.2, 0.35, 0.2), 0.2)), []
    for dx, h in ((-0.4, 1.0), (0.45, 0.75)):
        cx, w = x + dx * size, size * 0.1
        out.append(f'<rect x="{cx - w / 2:.1f}" y="{base - size * h:.1f}" width="{w:.1f}" height="{size * h:.1f}" '
                   f'rx="{w / 2:.1f}" fill="{fill}"/>')
        for side, y in ((-1, 0.55), (1, 0.4)):
            ax = cx + side * size * 0.16
            out.append(f'<path d="M{cx:.1f},{base - size * h * y:.1f} L{ax:.1f},{base - size * h * y:.1f} '
                       f'L{ax:.1f},{base - size * h * (y + 0.3):.1f}" stroke="{fill}" stroke-width="{w * 0.8:.1f}" '
                       f'stroke-linecap="round" stroke-linejoin="round" fill="none"/>')
    for k in range(7):
        a = math.radians(-160 + k * 23)
        out.append(_poly([(x - 8, base), (x + 8, base),
                          (x + math.cos(a) * size * 0.35, base + math.sin(a) * size * 0.35)],
                         fill))
    return out


def birches(x, base, size, c, rng, light):
    """White-barked birches with their dark marks."""
    out, bark, leaf = [], css(mix(c, (0.92, 0.92, 0.88), 0.65)), css(mix(c, (0.45, 0.6, 0.3), 0.3))
    for k in range(3):
        bx, h = x + (k - 1) * size * 0.35, size * rng.uniform(0.9, 1.2)
        out.append(f'<ellipse cx="{bx:.1f}" cy="{base - h:.1f}" rx="{size * 0.2:.1f}" ry="{size * 0.32:.1f}" '
                   f'fill="{leaf}"/>')
        out.append(_rect(bx - size * 0.025, base - h, size * 0.05, h, bark))
        for m in range(5):
            out.append(_rect(bx - size * 0.025, base - h * rng.uniform(0.1, 0.9), size * 0.03, 3, css(c)))
    return out


def sunflowers(x, base, size, c, rng, light):
    """A field of sunflowers, their faces to the light."""
    out, stem, petal = [], css(mix(c, (0.2, 0.4, 0.15), 0.3)), css(mix(c, (0.98, 0.8, 0.15), 0.8))
    for k in range(11):
        fx, h = x + (k - 5) * size * 0.2 + rng.uniform(-6, 6), size * rng.uniform(0.45, 0.7)
        r = size * rng.uniform(0.07, 0.1)
        out += [_rect(fx - 2, base - h, 4, h, stem), _circle(fx, base - h, r, petal),
                _circle(fx, base - h, r * 0.45, css(mix(c, (0.3, 0.2, 0.1), 0.4)))]
    return out


def cherry(x, base, size, c, rng, light):
    """A cherry tree in pink blossom."""
    trunk, out = css(c), []
    out.append(f'<path d="M{x:.1f},{base:.1f} Q{x + size * 0.1:.1f},{base - size * 0.5:.1f} {x - size * 0.1:.1f},'
               f'{base - size * 0.8:.1f}" stroke="{trunk}" stroke-width="{size * 0.07:.1f}" fill="none"/>')
    for k in range(14):
        out.append(_circle(x + rng.uniform(-0.5, 0.4) * size, base - size * rng.uniform(0.65, 1.05),
                           size * rng.uniform(0.1, 0.17), css(mix(c, (0.98, 0.7, 0.8), 0.75)), 0.9))
    return out


def bamboo(x, base, size, c, rng, light):
    fill, out = css(mix(c, (0.3, 0.5, 0.25), 0.3)), []
    for k in range(6):
        bx, h = x + (k - 2.5) * size * 0.12, size * rng.uniform(0.9, 1.3)
        out.append(_rect(bx - 4, base - h, 8, h, fill))
        for j in range(1, 6):
            out.append(_rect(bx - 5, base - h * j / 6, 10, 2, css(c)))
            if rng.random() < 0.5:
                out.append(f'<path d="M{bx:.1f},{base - h * j / 6:.1f} q{size * 0.12:.1f},-6 {size * 0.18:.1f},4" '
                           f'stroke="{fill}" stroke-width="5" fill="none"/>')
    return out


def date_palms(x, base, size, c, rng, light):
    return palms(x, base, size * 1.1, mix(c, (0.35, 0.3, 0.15), 0.2), rng, light)


def camels(x, base, size, c, rng, light):
    fill, out = css(c), []
    for k in range(2):
        cx, s = x + (k - 0.5) * size * 0.8, size * 0.6
        out += [f'<path d="M{cx - s * 0.4:.1f},{base - s * 0.5:.1f} Q{cx - s * 0.25:.1f},{base - s * 0.9:.1f} '
                f'{cx - s * 0.05:.1f},{base - s * 0.6:.1f} Q{cx + s * 0.1:.1f},{base - s * 0.9:.1f} {cx + s * 0.3:.1f},'
                f'{base - s * 0.5:.1f} Z" fill="{fill}"/>',
                f'<path d="M{cx + s * 0.28:.1f},{base - s * 0.55:.1f} Q{cx + s * 0.45:.1f},{base - s * 0.6:.1f} '
                f'{cx + s * 0.5:.1f},{base - s * 0.85:.1f}" stroke="{fill}" stroke-width="{s * 0.09:.1f}" '
                f'fill="none"/>',
                f'<ellipse cx="{cx + s * 0.56:.1f}" cy="{base - s * 0.86:.1f}" rx="{s * 0.09:.1f}" ry="{s * 0.05:.1f}" '
                f'fill="{fill}"/>']
        for lx in (-0.32, -0.22, 0.15, 0.25):
            out.append(_rect(cx + lx * s, base - s * 0.5, s * 0.05, s * 0.5, fill))
    return out


def kangaroos(x, base, size, c, rng, light):
    fill, out = css(c), []
    for k in range(2):
        kx, s = x + (k - 0.5) * size * 0.7, size * (0.6 if k else 0.45)
        out += [f'<path d="M{kx - s * 0.2:.1f},{base:.1f} Q{kx - s * 0.3:.1f},{base - s * 0.5:.1f} {kx:.1f},'
                f'{base - s * 0.75:.1f} Q{kx + s * 0.15:.1f},{base - s * 0.5:.1f} {kx + s * 0.1:.1f},{base:.1f} Z" '
                f'fill="{fill}"/>',
                f'<ellipse cx="{kx + s * 0.05:.1f}" cy="{base - s * 0.85:.1f}" rx="{s * 0.11:.1f}" ry="{s * 0.07:.1f}" '
                f'fill="{fill}"/>',
                _poly([(kx, base - s * 0.9), (kx + s * 0.03, base - s * 1.05), (kx + s * 0.06, base - s * 0.9)], fill),
                f'<path d="M{kx - s * 0.2:.1f},{base - s * 0.1:.1f} Q{kx - s * 0.6:.1f},{base - s * 0.05:.1f} '
                f'{kx - s * 0.7:.1f},{base:.1f}" stroke="{fill}" stroke-width="{s * 0.07:.1f}" fill="none"/>',
                _rect(kx - s * 0.05, base - s * 0.05, s * 0.3, s * 0.05, fill)]
    return out


def sheep(x, base, size, c, rng, light):
    wool, out = css(mix(c, (0.95, 0.95, 0.92), 0.7)), []
    for k in range(4):
        sx, s = x + (k - 1.5) * size * 0.4 + rng.uniform(-10, 10), size * rng.uniform(0.25, 0.32)
        out += [_rect(sx - s * 0.3, base - s * 0.35, s * 0.08, s * 0.35, css(c)),
                _rect(sx + s * 0.2, base - s * 0.35, s * 0.08, s * 0.35, css(c)),
                f'<ellipse cx="{sx:.1f}" cy="{base - s * 0.5:.1f}" rx="{s * 0.45:.1f}" ry="{s * 0.28:.1f}" '
                f'fill="{wool}"/>',
                f'<ellipse cx="{sx + s * 0.45:.1f}" cy="{base - s * 0.55:.1f}" rx="{s * 0.12:.1f}" ry="{s * 0.1:.1f}" '
                f'fill="{css(c)}"/>']
    return out


def pines(x, base, size, c, rng, light):
    out, fill = [], css(mix(c, (0.1, 0.2, 0.15), 0.3))
    for k in range(5):
        px, h = x + (k - 2) * size * 0.25 + rng.uniform(-8, 8), size * rng.uniform(0.7, 1.15)
        for tier in range(4):
            w, y = size * (0.2 - tier * 0.04), base - h * tier / 4
            out.append(_poly([(px - w, y), (px + w, y), (px, y - h * 0.45)], fill))
    return out


def giraffes(x, base, size, c, rng, light):
    fill, out = css(c), []
    for k, s in enumerate((1.0, 0.8)):
        gx, s = x + (k - 0.5) * size * 0.6, size * s
        out += [_poly([(gx - s * 0.2, base - s * 0.55), (gx + s * 0.15, base - s * 0.5),
                       (gx + s * 0.12, base - s * 0.65),
                       (gx - s * 0.18, base - s * 0.68)], fill),
                _poly([(gx + s * 0.08, base - s * 0.62), (gx + s * 0.15, base - s * 0.62),
                       (gx + s * 0.3, base - s * 1.15),
                       (gx + s * 0.24, base - s * 1.17)], fill),
                f'<ellipse cx="{gx + s * 0.31:.1f}" cy="{base - s * 1.17:.1f}" rx="{s * 0.08:.1f}" ry="{s * 0.04:.1f}" '
                f'fill="{fill}"/>']
        for lx in (-0.18, -0.1, 0.06, 0.12):
            out.append(_rect(gx + lx * s, base - s * 0.56, s * 0.035, s * 0.56, fill))
    return out


def pampas(x, base, size, c, rng, light):
    out, plume = [], css(mix(c, (0.95, 0.88, 0.7), 0.6))
    for k in range(9):
        a = math.radians(-90 + (k - 4) * 9)
        ex, ey = x + math.cos(a) * size, base + math.sin(a) * size
        out.append(f'<path d="M{x:.1f},{base:.1f} L{ex:.1f},{ey:.1f}" stroke="{css(c)}" stroke-width="3"/>')
        out.append(f'<ellipse cx="{ex:.1f}" cy="{ey:.1f}" rx="{size * 0.04:.1f}" ry="{size * 0.13:.1f}" fill="{plume}" '
                   f'transform="rotate({math.degrees(a) + 90:.1f} {ex:.1f} {ey:.1f})"/>')
    return out


def longtail(x, base, size, c, rng, light):
    """A long-tail boat with its high prow garlanded in colour."""
    fill = css(c)
    return [f'<path d="M{x - size * 0.7:.1f},{base - size * 0.08:.1f} L{x + size * 0.55:.1f},{base - size * 0.1:.1f} '
            f'Q{x + size * 0.75:.1f},{base - size * 0.2:.1f} {x + size * 0.8:.1f},{base - size * 0.45:.1f} '
            f'L{x + size * 0.6:.1f},{base:.1f} L{x - size * 0.6:.1f},{base:.1f} Z" fill="{fill}"/>',
            _rect(x + size * 0.7, base - size * 0.46, size * 0.06, size * 0.06, css(mix(c, (0.9, 0.3, 0.5), 0.7))),
            f'<path d="M{x - size * 0.6:.1f},{base - size * 0.1:.1f} L{x - size * 0.9:.1f},{base + size * 0.05:.1f}" '
            f'stroke="{fill}" stroke-width="3"/>',
            _poly([(x - size * 0.3, base - size * 0.1), (x + size * 0.3, base - size * 0.1),
                   (x + size * 0.25, base - size * 0.25),
                   (x - size * 0.25, base - size * 0.25)], css(mix(c, (0.2, 0.4, 0.8), 0.5)))]


def felucca(x, base, size, c, rng, light):
    """A Nile felucca under its tall, slanting lateen sail."""
    fill, sail = css(c), css(mix(c, (0.96, 0.94, 0.88), 0.7))
    return [_poly([(x - size * 0.4, base - size * 0.08), (x + size * 0.45, base - size * 0.1), (x + size * 0.3, base),
                   (x - size * 0.3, base)], fill),
            _poly([(x - size * 0.1, base - size * 0.12), (x + size * 0.55, base - size * 1.3),
                   (x + size * 0.3, base - size * 0.12)],
                  sail),
            f'<path d="M{x - size * 0.2:.1f},{base - size * 0.1:.1f} L{x + size * 0.6:.1f},{base - size * 1.35:.1f}" '
            f'stroke="{fill}" stroke-width="3"/>']


def chalets(x, base, size, c, rng, light):
    """Wooden chalets with wide roofs and a cow in the meadow."""
    wood, roof, out = css(mix(c, (0.5, 0.3, 0.15), 0.35)), css(c), []
    for k in range(2):
        hx, w = x + (k - 0.5) * size * 0.8, size * 0.45
        out += [_rect(hx - w / 2, base - size * 0.3, w, size * 0.3, wood),
                _poly([(hx - w * 0.7, base - size * 0.3), (hx + w * 0.7, base - size * 0.3),
                       (hx, base - size * 0.52)], roof),
                _rect(hx - w * 0.4, base - size * 0.2, w * 0.8, size * 0.03, roof),
                _rect(hx - w * 0.15, base - size * 0.17, w * 0.12, size * 0.08, light, ' fill-opacity="0.8"')]
    cx = x + size * 0.8
    out += [f'<ellipse cx="{cx:.1f}" cy="{base - size * 0.12:.1f}" rx="{size * 0.14:.1f}" ry="{size * 0.07:.1f}" '
            f'fill="{css(mix(c, (0.9, 0.9, 0.9), 0.6))}"/>',
            _rect(cx - size * 0.1, base - size * 0.08, size * 0.03, size * 0.08, roof),
            _rect(cx + size * 0.07, base - size * 0.08, size * 0.03, size * 0.08, roof),
            _circle(cx + size * 0.16, base - size * 0.15, size * 0.05, roof)]
    return out


def yurts(x, base, size, c, rng, light):
    felt, out = css(mix(c, (0.95, 0.92, 0.85), 0.6)), []
    for k in range(2):
        yx, s = x + (k - 0.5) * size * 0.7, size * (0.5 if k else 0.4)
        out += [_rect(yx - s * 0.5, base - s * 0.35, s, s * 0.35, felt),
                f'<path d="M{yx - s * 0.55:.1f},{base - s * 0.35:.1f} Q{yx:.1f},{base - s * 0.8:.1f} '
                f'{yx + s * 0.55:.1f},'
                f'{base - s * 0.35:.1f} Z" fill="{felt}"/>',
                _rect(yx - s * 0.1, base - s * 0.28, s * 0.2, s * 0.28, css(mix(c, (0.7, 0.2, 0.15), 0.5)))]
    return out


def rice(x, base, size, c, rng, light):
    """Flooded paddies in curving steps, shining with the sky."""
    out = []
    for k in range(6):
        y = base - k * size * 0.09
        out.append(f'<path d="M{x - size * 2:.1f},{y:.1f} Q{x:.1f},{y - size * 0.12:.1f} {x + size * 2:.1f},{y:.1f} '
                   f'L{x + size * 2:.1f},{y + size * 0.06:.1f} Q{x:.1f},{y - size * 0.06:.1f} {x - size * 2:.1f},'
                   f'{y + size * 0.06:.1f} Z" fill="{css(mix(c, (0.35, 0.65, 0.3), 0.45 - k * 0.04))}"/>')
        out.append(f'<path d="M{x - size * 2:.1f},{y + size * 0.04:.1f} Q{x:.1f},{y - size * 0.08:.1f} '
                   f'{x + size * 2:.1f},'
                   f'{y + size * 0.04:.1f}" stroke="{light}" stroke-opacity="0.35" stroke-width="2" fill="none"/>')
    return out


def lanterns(x, base, size, c, rng, light):
    """Glowing paper lanterns on strings, or floating up into the night."""
    out = []
    for k in range(9):
        lx, ly = x + (k - 4) * size * 0.22, base - size * (1.0 + 0.25 * math.sin(k * 0.8)) - rng.uniform(0, size * 0.3)
        hue = rng.choice(((1, 0.55, 0.2), (0.95, 0.3, 0.25), (1, 0.8, 0.35)))
        out.append(_circle(lx, ly, size * 0.09, css(hue), 0.35))
        out.append(f'<ellipse cx="{lx:.1f}" cy="{ly:.1f}" rx="{size * 0.05:.1f}" ry="{size * 0.065:.1f}" '
                   f'fill="{css(hue)}"/>')
    return out


ALL = {f.__name__: f for f in (cacti, birches, sunflowers, cherry, bamboo, date_palms, camels, kangaroos, sheep, pines,
                               giraffes, pampas, longtail, felucca, chalets, yurts, rice, lanterns)}
