"""The sign of each world-tour country: the landmark or landscape a player
from anywhere would name at a glance, drawn standing on a base line like the
motifs (landmark(x, base, size, colour, rng, light) returns SVG elements).
They keep the motifs' dusk silhouette but take on the hue that makes them
famous (gold domes, a red gate, white marble) mixed into it, so that a
small one on the horizon still reads."""

import math

from .colour import css, mix
from .motifs import _circle, _poly, _rect, _windows, acacia, pyramid

GOLD, WHITE, RED, TURQUOISE = (0.95, 0.75, 0.3), (0.96, 0.95, 0.92), (0.85, 0.2, 0.15), (0.2, 0.7, 0.75)


def _tone(c, hue, amount=0.55):
    return css(mix(c, hue, amount))


def _onion(cx, top, r, fill):
    """An onion dome standing on its drum at height top."""
    return (f'<path d="M{cx - r:.1f},{top:.1f} C{cx - r * 1.35:.1f},{top - r:.1f} {cx - r * 0.2:.1f},'
            f'{top - r * 1.4:.1f} {cx:.1f},{top - r * 2.2:.1f} C{cx + r * 0.2:.1f},{top - r * 1.4:.1f} '
            f'{cx + r * 1.35:.1f},{top - r:.1f} {cx + r:.1f},{top:.1f} Z" fill="{fill}"/>')


def _dome(cx, top, r, fill, tall=1.0):
    return f'<path d="M{cx - r:.1f},{top:.1f} A{r:.1f},{r * tall:.1f} 0 0 1 {cx + r:.1f},{top:.1f} Z" fill="{fill}"/>'


def _arches(x0, y0, w, h, count, fill):
    """Dark arched openings across a wall."""
    out, step = [], w / count
    for i in range(count):
        ax, aw = x0 + i * step + step * 0.2, step * 0.6
        out.append(f'<path d="M{ax:.1f},{y0 + h:.1f} L{ax:.1f},{y0 + aw / 2:.1f} A{aw / 2:.1f},{aw / 2:.1f} 0 0 1 '
                   f'{ax + aw:.1f},{y0 + aw / 2:.1f} L{ax + aw:.1f},{y0 + h:.1f} Z" fill="{fill}"/>')
    return out


def colosseum(x, base, size, c, rng, light):
    """Italy: the amphitheatre's tiers of arches, its outer ring broken on one side."""
    fill, dark, w = _tone(c, (0.85, 0.65, 0.45), 0.35), css(mix(c, (0, 0, 0), 0.5)), size * 1.6
    out = [f'<path d="M{x - w / 2:.1f},{base:.1f} L{x - w / 2:.1f},{base - size * 0.8:.1f} '
           f'Q{x:.1f},{base - size * 0.92:.1f} {x + w * 0.15:.1f},{base - size * 0.8:.1f} '
           f'L{x + w * 0.3:.1f},{base - size * 0.55:.1f} L{x + w / 2:.1f},{base - size * 0.5:.1f} '
           f'L{x + w / 2:.1f},{base:.1f} Z" fill="{fill}"/>']
    for tier in range(4):
        y, h = base - size * (0.2 + tier * 0.19), size * 0.15
        right = x + (w * 0.15 if tier == 3 else w * 0.3 if tier == 2 else w / 2)
        count = max(2, int((right - (x - w / 2)) / (size * 0.13)))
        out += _arches(x - w / 2, y, right - (x - w / 2), h, count, dark)
    return out


def cn_tower(x, base, size, c, rng, light):
    """Canada: a needle tower with its pod, over a row of spruces."""
    fill, h = css(c), size * 1.6
    return [_poly([(x - size * 0.1, base), (x + size * 0.1, base), (x + size * 0.025, base - h * 0.7),
                   (x - size * 0.025, base - h * 0.7)], fill),
            f'<ellipse cx="{x:.1f}" cy="{base - h * 0.7:.1f}" rx="{size * 0.11:.1f}" ry="{size * 0.06:.1f}" '
            f'fill="{fill}"/>',
            _rect(x - size * 0.012, base - h, size * 0.024, h * 0.3, fill),
            _rect(x - size * 0.09, base - h * 0.71, size * 0.18, size * 0.012, light, ' fill-opacity="0.8"')]


def machu_picchu(x, base, size, c, rng, light):
    """Peru: the steep green horn of Huayna Picchu over terraced ruins."""
    fill, terrace = _tone(c, (0.3, 0.55, 0.3), 0.3), css(mix(c, (0.6, 0.55, 0.45), 0.35))
    out = [f'<path d="M{x - size * 1.2:.1f},{base:.1f} Q{x - size * 0.1:.1f},{base - size * 0.5:.1f} '
           f'{x + size * 0.2:.1f},{base - size * 1.5:.1f} Q{x + size * 0.35:.1f},{base - size * 1.6:.1f} '
           f'{x + size * 0.5:.1f},{base - size * 1.3:.1f} Q{x + size * 0.8:.1f},{base - size * 0.5:.1f} '
           f'{x + size * 1.2:.1f},{base:.1f} Z" fill="{fill}"/>']
    for k in range(5):
        y = base - size * (0.08 + k * 0.07)
        out.append(_rect(x - size * (1.0 - k * 0.12), y, size * (1.2 - k * 0.15), size * 0.03, terrace))
    for k in range(6):
        hx = x - size * 0.8 + k * size * 0.16
        out += [_rect(hx, base - size * 0.5, size * 0.1, size * 0.07, terrace),
                _poly([(hx - 3, base - size * 0.5), (hx + size * 0.1 + 3, base - size * 0.5),
                       (hx + size * 0.05, base - size * 0.58)], terrace)]
    return out


def kilimanjaro(x, base, size, c, rng, light):
    """Tanzania: a broad mountain with a flat, snowy crown above the plain."""
    w, h = size * 2.6, size * 1.1
    fill = css(mix(c, (0.45, 0.5, 0.6), 0.35))
    return [f'<path d="M{x - w / 2:.1f},{base:.1f} Q{x - w * 0.25:.1f},{base - h * 0.6:.1f} {x - w * 0.12:.1f},'
            f'{base - h:.1f} L{x + w * 0.14:.1f},{base - h:.1f} Q{x + w * 0.28:.1f},{base - h * 0.6:.1f} '
            f'{x + w / 2:.1f},{base:.1f} Z" fill="{fill}"/>',
            f'<path d="M{x - w * 0.16:.1f},{base - h * 0.88:.1f} L{x - w * 0.12:.1f},{base - h:.1f} '
            f'L{x + w * 0.14:.1f},{base - h:.1f} L{x + w * 0.19:.1f},{base - h * 0.86:.1f} '
            f'L{x + w * 0.08:.1f},{base - h * 0.9:.1f} L{x:.1f},{base - h * 0.84:.1f} L{x - w * 0.08:.1f},'
            f'{base - h * 0.9:.1f} Z" fill="#f4f7fb"/>']


def junk(x, base, size, c, rng, light):
    """Vietnam: a junk under ribbed, fan-shaped sails the colour of rust."""
    sail, hull = _tone(c, (0.75, 0.3, 0.15), 0.6), css(c)
    out = [_poly([(x - size * 0.7, base - size * 0.14), (x + size * 0.7, base - size * 0.2),
                  (x + size * 0.5, base), (x - size * 0.5, base)], hull)]
    for dx, h in ((-0.35, 0.75), (0.1, 0.95), (0.5, 0.6)):
        mx, top = x + dx * size, base - size * (0.14 + h)
        out.append(f'<path d="M{mx:.1f},{base - size * 0.16:.1f} L{mx:.1f},{top:.1f} Q{mx + size * 0.3:.1f},'
                   f'{top + size * 0.05:.1f} {mx + size * 0.34:.1f},{top + size * h * 0.5:.1f} L{mx + size * 0.28:.1f},'
                   f'{base - size * 0.2:.1f} Z" fill="{sail}"/>')
        for k in range(1, 5):
            y = top + (base - size * 0.18 - top) * k / 5
            out.append(_rect(mx, y, size * 0.32, 2.5, hull))
    return out


def mitre_peak(x, base, size, c, rng, light):
    """New Zealand: a sheer, pointed peak rising straight out of a fjord, ferns in front."""
    fill = css(mix(c, (0.3, 0.45, 0.4), 0.3))
    out = [f'<path d="M{x - size * 0.9:.1f},{base:.1f} L{x - size * 0.25:.1f},{base - size * 1.3:.1f} '
           f'L{x - size * 0.05:.1f},{base - size * 1.7:.1f} L{x + size * 0.15:.1f},{base - size * 1.35:.1f} '
           f'L{x + size * 0.9:.1f},{base:.1f} Z" fill="{fill}"/>',
           f'<path d="M{x - size * 0.2:.1f},{base - size * 1.25:.1f} L{x - size * 0.05:.1f},{base - size * 1.7:.1f} '
           f'L{x + size * 0.1:.1f},{base - size * 1.3:.1f} Z" fill="#eef3f6" fill-opacity="0.85"/>']
    return out + ferns(x + size * 0.9, base, size * 0.6, c, rng, light)


def ferns(x, base, size, c, rng, light):
    out, fill = [], css(mix(c, (0.2, 0.45, 0.3), 0.25))
    for k in range(3):
        a = math.radians(-120 + k * 30)
        ex, ey = x + math.cos(a) * size, base + math.sin(a) * size
        out.append(f'<path d="M{x:.1f},{base:.1f} Q{(x + ex) / 2 - 10:.1f},{(base + ey) / 2 - 20:.1f} '
                   f'{ex:.1f},{ey:.1f}" '
                   f'stroke="{fill}" stroke-width="4" fill="none"/>')
        for t in range(1, 9):
            px, py = x + (ex - x) * t / 9, base + (ey - base) * t / 9
            leaf = size * 0.16 * (1 - t / 10)
            out.append(f'<path d="M{px:.1f},{py:.1f} l{-leaf:.1f},{-leaf * 0.4:.1f} M{px:.1f},{py:.1f} '
                       f'l{leaf:.1f},{-leaf * 0.4:.1f}" stroke="{fill}" stroke-width="3"/>')
    return out


def boulders(x, base, size, c, rng, light):
    """Seychelles: smooth granite boulders, streaked by rain, on pink sand."""
    out, rock = [], (0.55, 0.5, 0.5)
    for dx, w, h in ((-0.8, 0.7, 0.9), (0.05, 1.0, 1.25), (0.85, 0.6, 0.7), (0.4, 0.35, 0.4)):
        bx, rw, rh = x + dx * size, w * size * 0.5, h * size * 0.5
        fill = css(mix(c, rock, 0.55 + rng.uniform(-0.05, 0.1)))
        out.append(f'<path d="M{bx - rw:.1f},{base:.1f} C{bx - rw * 1.1:.1f},{base - rh * 1.5:.1f} '
                   f'{bx + rw * 0.6:.1f},{base - rh * 2.2:.1f} {bx + rw:.1f},{base:.1f} Z" fill="{fill}"/>')
        for k in range(3):
            sx = bx - rw * 0.4 + k * rw * 0.35
            out.append(f'<path d="M{sx:.1f},{base - rh * 1.2:.1f} Q{sx + 6:.1f},{base - rh * 0.6:.1f} '
                       f'{sx + 2:.1f},{base - 4:.1f}" stroke="{css(mix(c, (0, 0, 0), 0.3))}" stroke-width="3" '
                       f'stroke-opacity="0.5" fill="none"/>')
    out.append(f'<ellipse cx="{x:.1f}" cy="{base:.1f}" rx="{size * 1.5:.1f}" ry="{size * 0.08:.1f}" '
               f'fill="#f2c4bc" fill-opacity="0.8"/>')
    return out


def hallgrimskirkja(x, base, size, c, rng, light):
    """Iceland: the church whose tower steps down on both sides like basalt columns."""
    fill, out = _tone(c, WHITE, 0.35), []
    out.append(_poly([(x - size * 0.07, base - size * 1.15), (x + size * 0.07, base - size * 1.15),
                      (x, base - size * 1.45)], fill))
    out.append(_rect(x - size * 0.08, base - size * 1.15, size * 0.16, size * 1.15, fill))
    for k in range(1, 8):
        h = size * (1.05 - k * 0.13)
        for side in (-1, 1):
            out.append(_rect(x + side * (size * 0.08 + (k - 1) * size * 0.06) - (size * 0.06 if side < 0 else 0),
                             base - h, size * 0.06, h, fill))
    out.append(_rect(x - size * 0.03, base - size * 1.0, size * 0.06, size * 0.08, light, ' fill-opacity="0.8"'))
    return out


def el_castillo(x, base, size, c, rng, light):
    """Mexico: a stepped pyramid with its central stair and the temple on top."""
    fill, shade_, w = css(mix(c, (0.75, 0.65, 0.5), 0.3)), css(mix(c, (0, 0, 0), 0.3)), size * 1.9
    out, steps = [], 8
    for k in range(steps):
        sw, sh = w * (1 - k * 0.09), size * 0.09
        out.append(_rect(x - sw / 2, base - (k + 1) * sh, sw, sh + 1, fill))
        out.append(_rect(x - sw / 2, base - (k + 1) * sh, sw, 2, shade_))
    top = base - steps * size * 0.09
    out.append(_poly([(x - size * 0.12, base), (x + size * 0.12, base), (x + size * 0.1, top), (x - size * 0.1, top)],
                     shade_))
    out.append(_rect(x - size * 0.22, top - size * 0.2, size * 0.44, size * 0.2, fill))
    out.append(_rect(x - size * 0.06, top - size * 0.14, size * 0.12, size * 0.14, shade_))
    return out


def redeemer(x, base, size, c, rng, light):
    """Brazil: the statue with open arms on its granite peak, the Sugarloaf beside."""
    rock, statue = css(mix(c, (0.3, 0.45, 0.35), 0.2)), _tone(c, WHITE, 0.6)
    top = base - size * 1.25
    out = [f'<path d="M{x - size * 0.9:.1f},{base:.1f} Q{x - size * 0.3:.1f},{base - size * 0.7:.1f} '
           f'{x - size * 0.08:.1f},{top + 6:.1f} L{x + size * 0.08:.1f},{top + 6:.1f} Q{x + size * 0.35:.1f},'
           f'{base - size * 0.6:.1f} {x + size * 0.7:.1f},{base:.1f} Z" fill="{rock}"/>',
           f'<path d="M{x + size * 0.6:.1f},{base:.1f} C{x + size * 0.7:.1f},{base - size * 0.75:.1f} '
           f'{x + size * 1.1:.1f},{base - size * 0.75:.1f} {x + size * 1.25:.1f},{base:.1f} Z" fill="{rock}"/>',
           _poly([(x - size * 0.035, top + 8), (x + size * 0.035, top + 8), (x + size * 0.05, top - size * 0.22),
                  (x - size * 0.05, top - size * 0.22)], statue),
           _rect(x - size * 0.24, top - size * 0.2, size * 0.48, size * 0.035, statue),
           _circle(x, top - size * 0.25, size * 0.032, statue)]
    return out


def tulips(x, base, size, c, rng, light):
    """Stripes of tulips running to the horizon."""
    out = []
    for row in range(7):
        y = base - row * size * 0.05
        hue = ((0.9, 0.2, 0.25), (0.98, 0.8, 0.2), (0.95, 0.5, 0.7), (0.95, 0.45, 0.15))[row % 4]
        out.append(_poly([(x - size * (2 - row * 0.18), y), (x + size * (2 - row * 0.18), y),
                          (x + size * (2 - row * 0.2), y - size * 0.04), (x - size * (2 - row * 0.2), y - size * 0.04)],
                         css(mix(c, hue, 0.7 - row * 0.05))))
    return out


def ottoman_mosque(x, base, size, c, rng, light):
    """Turkey: domes cascading up to a great dome, six needle-thin minarets."""
    fill, w = _tone(c, (0.78, 0.78, 0.82), 0.45), size * 1.5
    out = [_rect(x - w / 2, base - size * 0.3, w, size * 0.3, fill)]
    for dx, r, y in ((-0.38, 0.13, 0.3), (0.38, 0.13, 0.3), (-0.2, 0.17, 0.4), (0.2, 0.17, 0.4), (0, 0.3, 0.45)):
        cx, top = x + dx * w, base - size * y
        out.append(_rect(cx - r * size, top, r * size * 2, size * y - size * 0.28, fill))
        out.append(_dome(cx, top, r * size, fill, 0.8))
    out.append(_rect(x - 1.5, base - size * 0.45 - size * 0.24 - size * 0.1, 3, size * 0.12, fill))
    for mx in (-0.62, -0.5, -0.36, 0.36, 0.5, 0.62):
        px, h = x + mx * w, size * (1.15 if abs(mx) > 0.55 else 1.0)
        out.append(_rect(px - size * 0.018, base - h, size * 0.036, h, fill))
        out.append(_poly([(px - size * 0.025, base - h), (px + size * 0.025, base - h), (px, base - h - size * 0.14)],
                         fill))
        out.append(_rect(px - size * 0.03, base - h * 0.7, size * 0.06, size * 0.02, fill))
    return out + _windows(x - w / 2, base - size * 0.28, w, size * 0.26, rng, light, 0.2)


def split_gate(x, base, size, c, rng, light):
    """Indonesia: the Balinese gate, a stepped tower split in two halves."""
    fill, out = css(mix(c, (0.45, 0.3, 0.25), 0.25)), []
    for side in (-1, 1):
        inner = x + side * size * 0.1
        for k in range(7):
            w, y = size * (0.55 - k * 0.06), base - size * (0.2 + k * 0.17)
            x0 = inner if side > 0 else inner - w
            out.append(_rect(x0, y, w, size * 0.17 + 1, fill))
        out.append(_rect(inner if side > 0 else inner - size * 0.6, base - size * 0.2, size * 0.6, size * 0.2, fill))
    return out


def chocolate_hills(x, base, size, c, rng, light):
    """The Philippines: rows of round brown hillocks like scattered sweets."""
    out = []
    for row in range(3):
        y = base - row * size * 0.25
        for k in range(6 - row):
            hx = x + (k - (5 - row) / 2) * size * (0.55 - row * 0.08) + rng.uniform(-10, 10)
            r = size * (0.28 - row * 0.06)
            fill = css(mix(c, (0.55, 0.38, 0.2), 0.6 - row * 0.15))
            out.append(f'<path d="M{hx - r:.1f},{y:.1f} C{hx - r * 0.6:.1f},{y - r * 1.5:.1f} {hx + r * 0.6:.1f},'
                       f'{y - r * 1.5:.1f} {hx + r:.1f},{y:.1f} Z" fill="{fill}"/>')
    return out[::-1]


def blue_domes(x, base, size, c, rng, light):
    """Greece: white cube houses on the cliff and blue domes with their bell tower."""
    white, blue, out = _tone(c, WHITE, 0.75), _tone(c, (0.15, 0.35, 0.8), 0.7), []
    for k in range(7):
        hx = x - size * 1.1 + k * size * 0.32
        h = size * rng.uniform(0.2, 0.4)
        out.append(_rect(hx, base - h, size * 0.3, h, white))
        out += _windows(hx, base - h, size * 0.3, h, rng, blue, 0.3)
    for dx, r in ((-0.3, 0.2), (0.45, 0.15)):
        cx = x + dx * size
        out.append(_rect(cx - r * size, base - size * 0.55, r * size * 2, size * 0.55, white))
        out.append(_dome(cx, base - size * 0.55, r * size, blue, 1.0))
    out.append(_rect(x + size * 0.05, base - size * 0.75, size * 0.16, size * 0.75, white))
    out.append(_dome(x + size * 0.13, base - size * 0.75, size * 0.08, blue))
    return out


def tortoise(x, base, size, c, rng, light):
    """Ecuador: a giant tortoise of the islands, with a volcanic cone behind."""
    fill, shell = css(c), css(mix(c, (0.35, 0.3, 0.2), 0.35))
    s = size * 0.7
    return [_rect(x - s * 0.35, base - s * 0.15, s * 0.12, s * 0.15, fill),
            _rect(x + s * 0.25, base - s * 0.15, s * 0.12, s * 0.15, fill),
            f'<path d="M{x - s * 0.55:.1f},{base - s * 0.12:.1f} C{x - s * 0.5:.1f},{base - s * 0.75:.1f} '
            f'{x + s * 0.5:.1f},{base - s * 0.75:.1f} {x + s * 0.55:.1f},{base - s * 0.12:.1f} Z" fill="{shell}"/>',
            f'<path d="M{x + s * 0.5:.1f},{base - s * 0.25:.1f} Q{x + s * 0.7:.1f},{base - s * 0.55:.1f} '
            f'{x + s * 0.85:.1f},{base - s * 0.5:.1f} Q{x + s * 0.9:.1f},{base - s * 0.38:.1f} {x + s * 0.6:.1f},'
            f'{base - s * 0.15:.1f} Z" fill="{fill}"/>',
            f'<path d="M{x - s * 0.3:.1f},{base - s * 0.4:.1f} L{x + s * 0.3:.1f},{base - s * 0.4:.1f} '
            f'M{x:.1f},{base - s * 0.6:.1f} L{x:.1f},{base - s * 0.2:.1f}" stroke="{fill}" stroke-width="3"/>']


def fitz_roy(x, base, size, c, rng, light):
    """Argentina: Patagonia's cluster of sheer granite towers with snow in their cracks."""
    fill = css(mix(c, (0.4, 0.45, 0.55), 0.3))
    pts = [(x - size * 1.3, base)]
    for dx, h in ((-0.9, 0.7), (-0.7, 0.95), (-0.55, 0.85), (-0.35, 1.25), (-0.15, 1.1), (0, 1.6), (0.15, 1.2),
                  (0.3, 1.35), (0.45, 1.0), (0.65, 1.05), (0.85, 0.7), (1.0, 0.8)):
        pts += [(x + dx * size - size * 0.05, base - size * h * 0.85), (x + dx * size, base - size * h)]
    pts.append((x + size * 1.3, base))
    out = [_poly(pts, fill)]
    for px, py in pts[2:-1:2]:
        out.append(_poly([(px - 8, py + 30), (px, py), (px + 6, py + 40)], "#f2f6fa", 0.85))
    return out


def st_basil(x, base, size, c, rng, light):
    """Russia: the cathedral's cluster of striped and coloured onion domes and its tent tower."""
    out, body = [], css(mix(c, (0.6, 0.2, 0.15), 0.35))
    hues = [(0.85, 0.2, 0.2), (0.2, 0.6, 0.35), (0.95, 0.75, 0.3), (0.2, 0.45, 0.8), (0.9, 0.5, 0.2)]
    out.append(_rect(x - size * 0.75, base - size * 0.35, size * 1.5, size * 0.35, body))
    out.append(_poly([(x - size * 0.1, base - size * 0.7), (x + size * 0.1, base - size * 0.7), (x, base - size * 1.3)],
                     body))
    out.append(_rect(x - size * 0.1, base - size * 0.7, size * 0.2, size * 0.4, body))
    for i, (dx, h, r) in enumerate(((-0.55, 0.55, 0.11), (-0.3, 0.75, 0.13), (0.3, 0.72, 0.13), (0.55, 0.52, 0.11),
                                    (0, 1.32, 0.06))):
        cx, top = x + dx * size, base - h * size
        out.append(_rect(cx - r * size * 0.75, top, r * size * 1.5, h * size - size * 0.3, body))
        fill = _tone(c, hues[i], 0.7)
        out.append(_onion(cx, top, r * size, fill))
        stripe = _tone(c, hues[(i + 2) % 5], 0.7)
        for k in range(3):
            out.append(f'<path d="M{cx - r * size * (0.9 - k * 0.25):.1f},{top - r * size * (0.3 + k * 0.45):.1f} '
                       f'Q{cx:.1f},{top - r * size * (0.1 + k * 0.45):.1f} {cx + r * size * (0.9 - k * 0.25):.1f},'
                       f'{top - r * size * (0.6 + k * 0.45):.1f}" stroke="{stripe}" '
                       f'stroke-width="{r * size * 0.22:.1f}" '
                       f'fill="none"/>')
    return out + _windows(x - size * 0.75, base - size * 0.33, size * 1.5, size * 0.3, rng, light, 0.2)


def thai_temple(x, base, size, c, rng, light):
    """Thailand: a temple's stacked, swept roofs with horned finials beside a golden spire."""
    gold, roof, out = _tone(c, GOLD, 0.65), _tone(c, (0.8, 0.35, 0.15), 0.45), []
    out.append(_rect(x - size * 0.7, base - size * 0.3, size * 1.0, size * 0.3, css(c)))
    for k in range(3):
        w, y = size * (1.2 - k * 0.3), base - size * (0.3 + k * 0.16)
        cx = x - size * 0.2
        out.append(_poly([(cx - w / 2, y), (cx + w / 2, y), (cx + w * 0.2, y - size * 0.2), (cx - w * 0.2,
                                                                                           y - size * 0.2)], roof))
        for side in (-1, 1):
            ex = cx + side * w / 2
            out.append(f'<path d="M{ex:.1f},{y:.1f} q{side * 8:.1f},-10 {side * 4:.1f},-24" stroke="{gold}" '
                       f'stroke-width="4" fill="none"/>')
    sx = x + size * 0.55
    for k in range(6):
        w = size * (0.36 - k * 0.055)
        out.append(_rect(sx - w / 2, base - size * (0.15 + k * 0.15), w, size * 0.15 + 1, gold))
    out.append(_poly([(sx - size * 0.04, base - size * 1.05), (sx + size * 0.04, base - size * 1.05),
                      (sx, base - size * 1.5)], gold))
    return out


def omani_fort(x, base, size, c, rng, light):
    """Oman: a sand-coloured fort of round towers with crenels on a rocky spur."""
    fill, out = _tone(c, (0.98, 0.92, 0.8), 0.62), []
    out.append(_poly([(x - size * 1.2, base), (x - size * 0.8, base - size * 0.25), (x + size * 0.9, base - size * 0.3),
                      (x + size * 1.2, base)], css(mix(c, (0, 0, 0), 0.25))))
    out.append(_rect(x - size * 0.7, base - size * 0.6, size * 1.4, size * 0.35, fill))
    for dx, w, h in ((-0.75, 0.3, 0.85), (0.05, 0.24, 0.7), (0.75, 0.34, 1.0)):
        tx = x + dx * size
        out.append(_rect(tx - w * size / 2, base - size * h, w * size, size * (h - 0.25), fill))
        out.append(f'<ellipse cx="{tx:.1f}" cy="{base - size * h:.1f}" rx="{w * size / 2:.1f}" ry="{size * 0.03:.1f}" '
                   f'fill="{fill}"/>')
        for k in range(4):
            out.append(_poly([(tx - w * size / 2 + k * w * size / 3.5, base - size * h),
                              (tx - w * size / 2 + (k + 0.5) * w * size / 3.5, base - size * (h + 0.07)),
                              (tx - w * size / 2 + (k + 1) * w * size / 3.5, base - size * h)], fill))
    return out + _windows(x - size * 0.6, base - size * 0.55, size * 1.2, size * 0.28, rng, light, 0.15)


def red_cottages(x, base, size, c, rng, light):
    """Sweden: falu-red wooden cottages with white corners among birches and spruce."""
    red, white, out = _tone(c, (0.7, 0.12, 0.1), 0.6), _tone(c, WHITE, 0.7), []
    for k, (dx, w, h) in enumerate(((-0.8, 0.5, 0.3), (-0.1, 0.6, 0.36), (0.65, 0.45, 0.28))):
        hx = x + dx * size
        out.append(_rect(hx, base - size * h, size * w, size * h, red))
        out.append(_poly([(hx - 6, base - size * h), (hx + size * w + 6, base - size * h),
                          (hx + size * w / 2, base - size * (h + 0.2))], css(mix(c, (0.15, 0.15, 0.2), 0.3))))
        for side in (0, 1):
            out.append(_rect(hx + side * (size * w - 5), base - size * h, 5, size * h, white))
        out.append(_rect(hx + size * w * 0.4, base - size * h * 0.65, size * 0.08, size * 0.1, light,
                         ' fill-opacity="0.85"'))
    for dx in (-1.1, 0.55, 1.25):
        tx, h = x + dx * size, size * rng.uniform(0.6, 0.9)
        out.append(_poly([(tx - size * 0.12, base), (tx + size * 0.12, base), (tx, base - h)], css(c)))
    return out


def valletta(x, base, size, c, rng, light):
    """Malta: honey-coloured bastions over the harbour, a dome and a slender spire above."""
    stone, out = _tone(c, (0.9, 0.75, 0.5), 0.5), []
    out.append(_poly([(x - size * 1.4, base), (x - size * 1.3, base - size * 0.35),
                      (x + size * 1.3, base - size * 0.35),
                      (x + size * 1.4, base)], stone))
    for k in range(8):
        hx = x - size * 1.2 + k * size * 0.3
        out.append(_rect(hx, base - size * rng.uniform(0.45, 0.6), size * 0.26, size * 0.25, stone))
    out.append(_rect(x - size * 0.2, base - size * 0.8, size * 0.4, size * 0.4, stone))
    out.append(_dome(x, base - size * 0.8, size * 0.2, stone, 1.1))
    out.append(_rect(x - 2, base - size * 1.12, 4, size * 0.1, stone))
    out.append(_rect(x + size * 0.35, base - size * 1.0, size * 0.08, size * 0.55, stone))
    out.append(_poly([(x + size * 0.33, base - size * 1.0), (x + size * 0.45, base - size * 1.0),
                      (x + size * 0.39, base - size * 1.25)], stone))
    return out + _windows(x - size * 1.2, base - size * 0.34, size * 2.4, size * 0.3, rng, light, 0.15)


def tikal(x, base, size, c, rng, light):
    """Guatemala: a steep, narrow temple pyramid with its roof comb, above the jungle canopy."""
    fill, out = css(mix(c, (0.55, 0.55, 0.5), 0.25)), []
    for k in range(9):
        w = size * (0.75 - k * 0.06)
        out.append(_rect(x - w / 2, base - (k + 1) * size * 0.1, w, size * 0.1 + 1, fill))
    top = base - size * 0.9
    out.append(_rect(x - size * 0.14, top - size * 0.2, size * 0.28, size * 0.2, fill))
    out.append(_rect(x - size * 0.1, top - size * 0.45, size * 0.2, size * 0.26, fill))
    out.append(_rect(x - size * 0.035, top - size * 0.14, size * 0.07, size * 0.12, css(mix(c, (0, 0, 0), 0.4))))
    canopy = css(mix(c, (0.15, 0.35, 0.2), 0.35))
    for k in range(9):
        cx = x - size * 1.3 + k * size * 0.33
        out.append(_circle(cx, base - size * rng.uniform(0.05, 0.2), size * rng.uniform(0.16, 0.24), canopy))
    return out


def llamas(x, base, size, c, rng, light):
    """Bolivia: llamas with their long necks and upright ears, on the altiplano."""
    out, fill = [], css(mix(c, (0.5, 0.4, 0.3), 0.25))
    for k in range(3):
        lx, s = x + (k - 1) * size * 0.6, size * rng.uniform(0.45, 0.6)
        face = 1 if k % 2 else -1
        out += [f'<ellipse cx="{lx:.1f}" cy="{base - s * 0.55:.1f}" rx="{s * 0.35:.1f}" ry="{s * 0.16:.1f}" '
                f'fill="{fill}"/>',
                _rect(lx - s * 0.3, base - s * 0.5, s * 0.07, s * 0.5, fill),
                _rect(lx + s * 0.22, base - s * 0.5, s * 0.07, s * 0.5, fill),
                _rect(lx + face * s * 0.25 - s * 0.05, base - s * 1.1, s * 0.1, s * 0.55, fill),
                f'<ellipse cx="{lx + face * s * 0.3:.1f}" cy="{base - s * 1.1:.1f}" rx="{s * 0.11:.1f}" '
                f'ry="{s * 0.06:.1f}" fill="{fill}"/>',
                _poly([(lx + face * s * 0.21, base - s * 1.12), (lx + face * s * 0.24, base - s * 1.28),
                       (lx + face * s * 0.27, base - s * 1.12)], fill)]
    return out


def sagrada(x, base, size, c, rng, light):
    """Spain: the basilica's cluster of tall, tapering spires with rounded tips."""
    fill, out = css(mix(c, (0.75, 0.6, 0.45), 0.3)), []
    out.append(_rect(x - size * 0.7, base - size * 0.4, size * 1.4, size * 0.4, fill))
    for dx, h in ((-0.55, 1.0), (-0.35, 1.2), (-0.15, 1.3), (0.15, 1.3), (0.35, 1.2), (0.55, 1.0), (0, 1.65)):
        tx, w = x + dx * size, size * (0.14 if dx else 0.18)
        out.append(f'<path d="M{tx - w / 2:.1f},{base - size * 0.35:.1f} '
                   f'Q{tx - w * 0.45:.1f},{base - size * h * 0.7:.1f} '
                   f'{tx:.1f},{base - size * h:.1f} Q{tx + w * 0.45:.1f},{base - size * h * 0.7:.1f} {tx + w / 2:.1f},'
                   f'{base - size * 0.35:.1f} Z" fill="{fill}"/>')
        out.append(_circle(tx, base - size * h - 4, size * 0.025, _tone(c, GOLD, 0.5)))
        for k in range(4):
            out.append(_rect(tx - 2, base - size * (0.5 + k * h * 0.12), 4, size * 0.04, light, ' fill-opacity="0.5"'))
    return out


def iwan_dome(x, base, size, c, rng, light):
    """Iran: a turquoise tiled dome behind a tall pointed-arch portal flanked by two minarets."""
    tile, wall, dark = _tone(c, TURQUOISE, 0.65), _tone(c, (0.75, 0.65, 0.5), 0.3), css(mix(c, (0, 0, 0), 0.4))
    out = [_rect(x - size * 0.35, base - size * 0.75, size * 0.7, size * 0.2, wall),
           f'<path d="M{x - size * 0.32:.1f},{base - size * 0.75:.1f} C{x - size * 0.38:.1f},{base - size * 1.15:.1f} '
           f'{x - size * 0.1:.1f},{base - size * 1.3:.1f} {x:.1f},{base - size * 1.42:.1f} C{x + size * 0.1:.1f},'
           f'{base - size * 1.3:.1f} {x + size * 0.38:.1f},{base - size * 1.15:.1f} {x + size * 0.32:.1f},'
           f'{base - size * 0.75:.1f} Z" fill="{tile}"/>',
           _rect(x - size * 0.7, base - size * 0.6, size * 1.4, size * 0.6, wall),
           _rect(x - size * 0.3, base - size * 0.95, size * 0.6, size * 0.95, tile),
           f'<path d="M{x - size * 0.18:.1f},{base:.1f} L{x - size * 0.18:.1f},{base - size * 0.55:.1f} '
           f'Q{x:.1f},{base - size * 0.9:.1f} {x + size * 0.18:.1f},{base - size * 0.55:.1f} L{x + size * 0.18:.1f},'
           f'{base:.1f} Z" fill="{dark}"/>']
    for side in (-1, 1):
        mx = x + side * size * 0.38
        out += [_rect(mx - size * 0.045, base - size * 1.25, size * 0.09, size * 1.25, tile),
                _rect(mx - size * 0.065, base - size * 1.2, size * 0.13, size * 0.04, tile),
                _dome(mx, base - size * 1.25, size * 0.045, tile, 1.2)]
    return out + _arches(x - size * 0.68, base - size * 0.5, size * 0.35, size * 0.45, 2, dark) + \
        _arches(x + size * 0.33, base - size * 0.5, size * 0.35, size * 0.45, 2, dark)


def great_wall(x, base, size, c, rng, light):
    """China: the wall riding the ridges from watchtower to watchtower."""
    fill, out = css(mix(c, (0.55, 0.5, 0.45), 0.3)), []
    pts = [(x - size * 2.2, base - size * 0.1), (x - size * 1.3, base - size * 0.6),
           (x - size * 0.6, base - size * 0.3),
           (x + size * 0.2, base - size * 0.85), (x + size * 1.0, base - size * 0.4),
               (x + size * 2.2, base - size * 0.9)]
    ridge = css(mix(c, (0.2, 0.35, 0.25), 0.25))
    out.append(_poly([(x - size * 2.2, base)] + [(px, py + size * 0.08) for px, py in pts] + [(x + size * 2.2, base)],
                     ridge))
    path = "M" + " L".join(f"{px:.1f},{py:.1f}" for px, py in pts)
    out.append(f'<path d="{path}" stroke="{fill}" stroke-width="{size * 0.07:.1f}" fill="none" '
               f'stroke-linejoin="round"/>')
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        for t in range(1, 8):
            px, py = ax + (bx - ax) * t / 8, ay + (by - ay) * t / 8
            out.append(_rect(px - 3, py - size * 0.07, 6, size * 0.04, fill))
    for px, py in pts[1:-1]:
        out.append(_rect(px - size * 0.09, py - size * 0.22, size * 0.18, size * 0.22, fill))
        out.append(_poly([(px - size * 0.12, py - size * 0.22), (px + size * 0.12, py - size * 0.22),
                          (px, py - size * 0.32)], fill))
    return out


def belfry(x, base, size, c, rng, light):
    """Belgium: the tall belfry with its octagonal lantern over stepped-gable guild houses."""
    fill, out = css(c), []
    out.append(_rect(x - size * 0.15, base - size * 1.0, size * 0.3, size * 1.0, fill))
    out.append(_rect(x - size * 0.1, base - size * 1.3, size * 0.2, size * 0.3, fill))
    for side in (-1, 1):
        out.append(_rect(x + side * size * 0.15 - (size * 0.04 if side > 0 else 0), base - size * 1.08, size * 0.04,
                         size * 0.08, fill))
    out.append(_poly([(x - size * 0.1, base - size * 1.3), (x + size * 0.1, base - size * 1.3), (x, base - size * 1.5)],
                     fill))
    out.append(_rect(x - size * 0.05, base - size * 1.22, size * 0.1, size * 0.1, light, ' fill-opacity="0.8"'))
    for k in range(6):
        hx = x + (-0.95 + k * 0.32 + (0.35 if k > 2 else 0)) * size
        h = size * rng.uniform(0.35, 0.5)
        out.append(_rect(hx, base - h, size * 0.26, h, fill))
        for s in range(3):
            sw = size * 0.26 * (1 - (s + 1) / 4)
            out.append(_rect(hx + (size * 0.26 - sw) / 2, base - h - (s + 1) * size * 0.05, sw, size * 0.05 + 1, fill))
        out += _windows(hx, base - h, size * 0.26, h, rng, light, 0.4)
    return out


def angel_falls(x, base, size, c, rng, light):
    """Venezuela: a sheer table mountain and the thread of the world's highest fall."""
    fill = css(mix(c, (0.35, 0.3, 0.3), 0.25))
    top, w = base - size * 1.6, size * 1.5
    return [f'<path d="M{x - w:.1f},{base:.1f} L{x - w * 0.8:.1f},{top + size * 0.1:.1f} L{x - w * 0.6:.1f},{top:.1f} '
            f'L{x + w * 0.7:.1f},{top + size * 0.04:.1f} L{x + w * 0.85:.1f},{top + size * 0.2:.1f} L{x + w:.1f},'
            f'{base:.1f} Z" fill="{fill}"/>',
            f'<path d="M{x + size * 0.1:.1f},{top + 4:.1f} L{x + size * 0.16:.1f},{top + 4:.1f} L{x + size * 0.26:.1f},'
            f'{base:.1f} L{x + size * 0.02:.1f},{base:.1f} Z" fill="#f4f8fb" fill-opacity="0.85"/>',
            f'<ellipse cx="{x + size * 0.14:.1f}" cy="{base:.1f}" rx="{size * 0.35:.1f}" ry="{size * 0.08:.1f}" '
            f'fill="#ffffff" fill-opacity="0.55"/>']


def koutoubia(x, base, size, c, rng, light):
    """Morocco: the square minaret with its small lantern, over red walls and palms."""
    red, out = _tone(c, (0.75, 0.35, 0.2), 0.45), []
    out.append(_rect(x - size * 1.2, base - size * 0.25, size * 2.4, size * 0.25, red))
    for k in range(12):
        out.append(_rect(x - size * 1.2 + k * size * 0.2, base - size * 0.3, size * 0.1, size * 0.05, red))
    out.append(_rect(x - size * 0.15, base - size * 1.2, size * 0.3, size * 1.2, red))
    out.append(_rect(x - size * 0.07, base - size * 1.42, size * 0.14, size * 0.22, red))
    out.append(_dome(x, base - size * 1.42, size * 0.07, red))
    out.append(_rect(x - 1.5, base - size * 1.6, 3, size * 0.12, _tone(c, GOLD, 0.5)))
    out += _arches(x - size * 0.12, base - size * 1.05, size * 0.24, size * 0.2, 2, css(mix(c, (0, 0, 0), 0.3)))
    return out


def boudha(x, base, size, c, rng, light):
    """Nepal: a white stupa with the painted eyes on its tower, and strings of prayer flags."""
    white, gold, out = _tone(c, WHITE, 0.7), _tone(c, GOLD, 0.6), []
    out.append(_rect(x - size * 0.9, base - size * 0.12, size * 1.8, size * 0.12, white))
    out.append(_dome(x, base - size * 0.12, size * 0.6, white, 0.6))
    out.append(_rect(x - size * 0.13, base - size * 0.65, size * 0.26, size * 0.16, gold))
    for side in (-1, 1):
        out.append(f'<path d="M{x + side * size * 0.09:.1f},{base - size * 0.58:.1f} q{side * size * 0.04:.1f},'
                   f'{-size * 0.03:.1f} {side * size * 0.02:.1f},0" stroke="#1a1a2a" stroke-width="4" fill="none"/>')
    out.append(_poly([(x - size * 0.11, base - size * 0.65), (x + size * 0.11, base - size * 0.65),
                      (x, base - size * 1.1)],
                     gold))
    colours = ["#3b6fd6", "#f4f2ea", "#d63b3b", "#3bb36a", "#f2c230"]
    for side in (-1, 1):
        for k in range(9):
            t = (k + 1) / 10
            fx = x + side * size * (0.05 + t * 1.0)
            fy = base - size * 1.05 + t * size * 0.95 - math.sin(t * math.pi) * size * 0.12
            out.append(_rect(fx - 5, fy, 10, 13, colours[k % 5]))
    return out


def torii(x, base, size, c, rng, light):
    """Japan: a vermilion torii gate, its top beam curving up at the ends."""
    red = _tone(c, (0.9, 0.25, 0.12), 0.7)
    w, h = size * 1.1, size * 0.95
    return [_rect(x - w * 0.36, base - h, size * 0.07, h, red),
            _rect(x + w * 0.36 - size * 0.07, base - h, size * 0.07, h, red),
            _rect(x - w * 0.45, base - h * 0.8, w * 0.9, size * 0.05, red),
            f'<path d="M{x - w * 0.6:.1f},{base - h - size * 0.1:.1f} Q{x:.1f},{base - h - size * 0.02:.1f} '
            f'{x + w * 0.6:.1f},{base - h - size * 0.1:.1f} L{x + w * 0.55:.1f},{base - h + size * 0.02:.1f} '
            f'Q{x:.1f},{base - h + size * 0.07:.1f} {x - w * 0.55:.1f},{base - h + size * 0.02:.1f} Z" fill="{red}"/>',
            _rect(x - size * 0.03, base - h, size * 0.06, h * 0.2, red)]


def bayterek(x, base, size, c, rng, light):
    """Kazakhstan: the white tower whose branching crown holds a golden sphere."""
    white, gold = _tone(c, WHITE, 0.6), _tone(c, GOLD, 0.75)
    h, out = size * 1.5, []
    out.append(_rect(x - size * 0.05, base - h * 0.8, size * 0.1, h * 0.8, white))
    for k in range(-3, 4):
        out.append(f'<path d="M{x:.1f},{base - h * 0.5:.1f} Q{x + k * size * 0.03:.1f},{base - h * 0.75:.1f} '
                   f'{x + k * size * 0.07:.1f},{base - h * 0.92:.1f}" stroke="{white}" stroke-width="5" fill="none"/>')
    out.append(_circle(x, base - h * 0.93, size * 0.13, gold))
    out.append(_rect(x - size * 0.3, base - size * 0.05, size * 0.6, size * 0.05, white))
    return out


def elephants(x, base, size, c, rng, light):
    """Kenya: elephants walking under flat-topped acacias."""
    fill, out = css(c), []
    for k, s in enumerate((0.7, 0.55, 0.35)):
        ex, s = x + (k - 1) * size * 0.65, size * s
        out += [f'<ellipse cx="{ex:.1f}" cy="{base - s * 0.55:.1f}" rx="{s * 0.5:.1f}" ry="{s * 0.3:.1f}" '
                f'fill="{fill}"/>',
                f'<ellipse cx="{ex + s * 0.45:.1f}" cy="{base - s * 0.62:.1f}" rx="{s * 0.2:.1f}" ry="{s * 0.2:.1f}" '
                f'fill="{fill}"/>',
                f'<path d="M{ex + s * 0.58:.1f},{base - s * 0.6:.1f} Q{ex + s * 0.7:.1f},{base - s * 0.3:.1f} '
                f'{ex + s * 0.62:.1f},{base - s * 0.08:.1f}" stroke="{fill}" stroke-width="{s * 0.08:.1f}" '
                f'fill="none" stroke-linecap="round"/>']
        for lx in (-0.35, -0.15, 0.15, 0.32):
            out.append(_rect(ex + lx * s, base - s * 0.35, s * 0.12, s * 0.35, fill))
    return acacia(x + size * 0.2, base, size * 0.9, c, rng, light) + out


def dubrovnik(x, base, size, c, rng, light):
    """Croatia: massive city walls with round towers rising from the sea, red roofs inside."""
    wall, roof, out = _tone(c, (0.8, 0.72, 0.6), 0.4), _tone(c, (0.8, 0.3, 0.15), 0.6), []
    for k in range(10):
        hx = x - size * 1.2 + k * size * 0.24
        h = size * rng.uniform(0.45, 0.6)
        out.append(_rect(hx, base - h, size * 0.22, h, wall))
        out.append(_poly([(hx - 3, base - h), (hx + size * 0.25, base - h), (hx + size * 0.11, base - h - size * 0.1)],
                         roof))
    out.append(_poly([(x - size * 1.4, base), (x - size * 1.3, base - size * 0.35),
                      (x + size * 1.3, base - size * 0.35),
                      (x + size * 1.4, base)], wall))
    for dx in (-1.25, 0.2, 1.2):
        tx = x + dx * size
        out.append(_rect(tx - size * 0.12, base - size * (0.75 if dx == 0.2 else 0.5), size * 0.24,
                         size * (0.75 if dx == 0.2 else 0.5), wall))
    return out + _windows(x - size * 1.2, base - size * 0.33, size * 2.4, size * 0.3, rng, light, 0.1)


def round_tower(x, base, size, c, rng, light):
    """Ireland: a slim round tower with its conical cap, stone walls and green fields."""
    stone, out = css(mix(c, (0.6, 0.6, 0.55), 0.3)), []
    out.append(_rect(x - size * 0.08, base - size * 1.1, size * 0.16, size * 1.1, stone))
    out.append(_poly([(x - size * 0.1, base - size * 1.1), (x + size * 0.1, base - size * 1.1),
                      (x, base - size * 1.35)],
                     stone))
    out.append(_rect(x - size * 0.02, base - size * 0.95, size * 0.04, size * 0.06, light, ' fill-opacity="0.7"'))
    for k in range(3):
        y = base - size * (0.02 + k * 0.1)
        out.append(f'<path d="M{x - size * (1.6 - k * 0.3):.1f},{y:.1f} Q{x:.1f},{y - size * 0.05:.1f} '
                   f'{x + size * (1.6 - k * 0.3):.1f},{y + size * 0.03:.1f}" stroke="{stone}" stroke-width="5" '
                   f'stroke-dasharray="10 4" fill="none"/>')
    return out


def brandenburg_gate(x, base, size, c, rng, light):
    """Germany: six columns under a broad attic, the four-horse chariot on top."""
    fill, w = css(mix(c, (0.7, 0.65, 0.55), 0.25)), size * 1.6
    out = [_rect(x - w / 2, base - size * 0.75, w, size * 0.14, fill), _rect(x - w * 0.3, base - size * 0.85, w * 0.6,
                                                                             size * 0.1, fill)]
    for i in range(6):
        cx = x - w / 2 + w * (i + 0.5) / 6
        out.append(_rect(cx - size * 0.045, base - size * 0.62, size * 0.09, size * 0.62, fill))
    out.append(_rect(x - w / 2 - size * 0.05, base - size * 0.62, w + size * 0.1, size * 0.03, fill))
    q = _tone(c, (0.35, 0.55, 0.45), 0.45)
    out.append(_poly([(x - size * 0.18, base - size * 0.85), (x + size * 0.18, base - size * 0.85),
                      (x + size * 0.14, base - size * 0.98), (x + size * 0.02, base - size * 1.05),
                      (x - size * 0.1, base - size * 1.0)], q))
    out.append(_rect(x - 1.5, base - size * 1.2, 3, size * 0.17, q))
    return out


def giza(x, base, size, c, rng, light):
    """Egypt: the three smooth pyramids of Giza and the Sphinx before them."""
    sand = (0.85, 0.7, 0.45)
    out = pyramid(x, base, size, mix(c, sand, 0.3), rng, light)
    body = css(mix(c, sand, 0.2))
    sx = x - size * 0.9
    out += [_rect(sx - size * 0.35, base - size * 0.12, size * 0.5, size * 0.12, body),
            _rect(sx + size * 0.1, base - size * 0.24, size * 0.14, size * 0.24, body),
            _poly([(sx + size * 0.06, base - size * 0.24), (sx + size * 0.28, base - size * 0.24),
                   (sx + size * 0.22, base - size * 0.1), (sx + size * 0.12, base - size * 0.1)], body)]
    return out


def marina_bay(x, base, size, c, rng, light):
    """Singapore: three towers carrying a long ship-shaped park on their roof."""
    fill, out = css(c), []
    for dx in (-0.55, 0, 0.55):
        tx = x + dx * size
        out.append(_poly([(tx - size * 0.18, base), (tx + size * 0.16, base), (tx + size * 0.12, base - size * 1.1),
                          (tx - size * 0.12, base - size * 1.1)], fill))
        out += _windows(tx - size * 0.14, base - size * 1.05, size * 0.28, size * 1.0, rng, light, 0.45)
    out.append(f'<path d="M{x - size * 0.85:.1f},{base - size * 1.12:.1f} '
               f'L{x + size * 1.0:.1f},{base - size * 1.14:.1f} '
               f'Q{x + size * 1.05:.1f},{base - size * 1.2:.1f} {x + size * 0.95:.1f},{base - size * 1.22:.1f} '
               f'L{x - size * 0.8:.1f},{base - size * 1.2:.1f} Z" fill="{fill}"/>')
    return out


def taj(x, base, size, c, rng, light):
    """India: the white marble tomb, its onion dome, four minarets and a long pool before it."""
    white = _tone(c, WHITE, 0.7)
    dark = css(mix(c, (0.3, 0.3, 0.4), 0.4))
    out = [_rect(x - size * 0.9, base - size * 0.06, size * 1.8, size * 0.06, white),
           _rect(x - size * 0.5, base - size * 0.55, size * 1.0, size * 0.5, white),
           _rect(x - size * 0.2, base - size * 0.72, size * 0.4, size * 0.18, white),
           _onion(x, base - size * 0.72, size * 0.24, white),
           _rect(x - 1.5, base - size * 1.32, 3, size * 0.1, white)]
    for side in (-1, 1):
        out.append(_rect(x + side * size * 0.38 - size * 0.06, base - size * 0.68, size * 0.12, size * 0.1, white))
        out.append(_onion(x + side * size * 0.38, base - size * 0.68, size * 0.07, white))
        mx = x + side * size * 0.82
        out.append(_rect(mx - size * 0.03, base - size * 0.85, size * 0.06, size * 0.8, white))
        out.append(_dome(mx, base - size * 0.85, size * 0.05, white, 1.3))
    out += _arches(x - size * 0.12, base - size * 0.5, size * 0.24, size * 0.42, 1, dark)
    out += _arches(x - size * 0.45, base - size * 0.48, size * 0.26, size * 0.2, 2, dark)
    out += _arches(x + size * 0.19, base - size * 0.48, size * 0.26, size * 0.2, 2, dark)
    return out


def cedar(x, base, size, c, rng, light):
    """Lebanon: a cedar spreading its flat tiers of branches."""
    fill, out = css(mix(c, (0.15, 0.3, 0.2), 0.25)), []
    out.append(_rect(x - size * 0.05, base - size * 0.7, size * 0.1, size * 0.7, fill))
    for k, (w, y) in enumerate(((1.1, 0.3), (0.95, 0.5), (0.75, 0.7), (0.5, 0.88), (0.25, 1.02))):
        out.append(f'<ellipse cx="{x + rng.uniform(-8, 8):.1f}" cy="{base - size * y:.1f}" rx="{size * w * 0.5:.1f}" '
                   f'ry="{size * 0.07:.1f}" fill="{fill}"/>')
    return out


def vintage_car(x, base, size, c, rng, light):
    """Cuba: a big-finned American car of the fifties in a candy colour."""
    hue = rng.choice(((0.3, 0.75, 0.85), (0.95, 0.45, 0.55), (0.98, 0.8, 0.3), (0.45, 0.8, 0.5)))
    body, dark, s = _tone(c, hue, 0.75), css(mix(c, (0, 0, 0), 0.4)), size * 1.5
    return [f'<path d="M{x - s * 0.6:.1f},{base - s * 0.1:.1f} L{x - s * 0.62:.1f},{base - s * 0.25:.1f} '
            f'L{x - s * 0.3:.1f},{base - s * 0.28:.1f} L{x - s * 0.18:.1f},{base - s * 0.42:.1f} L{x + s * 0.2:.1f},'
            f'{base - s * 0.42:.1f} L{x + s * 0.32:.1f},{base - s * 0.28:.1f} L{x + s * 0.6:.1f},{base - s * 0.3:.1f} '
            f'L{x + s * 0.62:.1f},{base - s * 0.1:.1f} Z" fill="{body}"/>',
            _poly([(x - s * 0.14, base - s * 0.3), (x - s * 0.06, base - s * 0.39), (x + s * 0.16, base - s * 0.39),
                   (x + s * 0.26, base - s * 0.3)], css(mix(c, (0.7, 0.8, 0.9), 0.4))),
            _circle(x - s * 0.36, base - s * 0.1, s * 0.09, dark),
            _circle(x + s * 0.36, base - s * 0.1, s * 0.09, dark),
            _rect(x - s * 0.62, base - s * 0.16, s * 1.24, s * 0.025, css(mix(c, (0.9, 0.9, 0.9), 0.6)))]


def rasta_boats(x, base, size, c, rng, light):
    """Jamaica: fishing canoes painted green, gold and red, drawn up on the sand."""
    out = []
    for k in range(3):
        bx, s = x + (k - 1) * size * 0.75, size * rng.uniform(0.6, 0.75)
        top, bottom = base - s * 0.42, base
        out.append(_poly([(bx - s * 0.6, top), (bx + s * 0.65, top - s * 0.06), (bx + s * 0.42, bottom),
                          (bx - s * 0.42, bottom)], _tone(c, (0.1, 0.55, 0.25), 0.75)))
        out.append(_rect(bx - s * 0.52, top + s * 0.1, s * 1.07, s * 0.1, _tone(c, (0.98, 0.8, 0.1), 0.8)))
        out.append(_rect(bx - s * 0.47, top + s * 0.22, s * 0.95, s * 0.09, _tone(c, (0.85, 0.15, 0.1), 0.75)))
    return out


def rock_dome(x, base, size, c, rng, light):
    """Israel: the golden dome on its octagon, over the old city's stone walls."""
    stone, gold, blue = _tone(c, (0.85, 0.75, 0.55), 0.45), _tone(c, GOLD, 0.8), _tone(c, (0.2, 0.4, 0.75), 0.55)
    out = [_rect(x - size * 1.3, base - size * 0.3, size * 2.6, size * 0.3, stone)]
    for k in range(14):
        out.append(_rect(x - size * 1.3 + k * size * 0.19, base - size * 0.35, size * 0.1, size * 0.05, stone))
    out += [_rect(x - size * 0.45, base - size * 0.62, size * 0.9, size * 0.32, blue),
            _rect(x - size * 0.22, base - size * 0.75, size * 0.44, size * 0.13, blue),
            _dome(x, base - size * 0.75, size * 0.24, gold, 1.05),
            _rect(x - 1.5, base - size * 1.08, 3, size * 0.08, gold)]
    return out + _windows(x - size * 0.45, base - size * 0.6, size * 0.9, size * 0.28, rng, light, 0.3)


def mariacki(x, base, size, c, rng, light):
    """Poland: the church with two unequal towers, the taller under its spiky crown."""
    brick, out = _tone(c, (0.6, 0.25, 0.2), 0.4), []
    out.append(_rect(x - size * 0.3, base - size * 0.55, size * 0.8, size * 0.55, brick))
    out.append(_rect(x - size * 0.32, base - size * 1.15, size * 0.24, size * 1.15, brick))
    out.append(_poly([(x - size * 0.34, base - size * 1.15), (x - size * 0.06, base - size * 1.15),
                      (x - size * 0.2, base - size * 1.6)], brick))
    for k in range(4):
        out.append(_poly([(x - size * (0.34 - k * 0.09), base - size * 1.15),
                          (x - size * (0.3 - k * 0.09), base - size * 1.15),
                          (x - size * (0.32 - k * 0.09), base - size * 1.3)], brick))
    out.append(_rect(x + size * 0.02, base - size * 0.95, size * 0.22, size * 0.95, brick))
    out.append(_dome(x + size * 0.13, base - size * 0.95, size * 0.11, brick, 0.9))
    out.append(_rect(x + size * 0.12, base - size * 1.14, 3, size * 0.1, brick))
    return out + _windows(x - size * 0.3, base - size * 0.5, size * 0.8, size * 0.45, rng, light, 0.2)


def rila(x, base, size, c, rng, light):
    """Bulgaria: the monastery's arcades striped red, white and black under small lead domes."""
    out = [_rect(x - size * 1.0, base - size * 0.45, size * 2.0, size * 0.45, _tone(c, WHITE, 0.55))]
    stripe = _tone(c, (0.7, 0.2, 0.15), 0.6)
    for k in range(9):
        ax, aw = x - size * 0.95 + k * size * 0.215, size * 0.16
        out.append(f'<path d="M{ax:.1f},{base:.1f} L{ax:.1f},{base - size * 0.2:.1f} A{aw / 2:.1f},{aw / 2:.1f} 0 0 1 '
                   f'{ax + aw:.1f},{base - size * 0.2:.1f} L{ax + aw:.1f},{base:.1f}" stroke="{stripe}" '
                   f'stroke-width="7" stroke-dasharray="6 6" fill="none"/>')
    lead = css(mix(c, (0.3, 0.35, 0.4), 0.3))
    out.append(_rect(x - size * 1.0, base - size * 0.5, size * 2.0, size * 0.06, lead))
    for dx, r in ((-0.4, 0.14), (0, 0.2), (0.4, 0.14)):
        out.append(_rect(x + dx * size - r * size * 0.7, base - size * 0.7, r * size * 1.4, size * 0.2, stripe))
        out.append(_dome(x + dx * size, base - size * 0.7, r * size * 0.75, lead, 1.1))
    return out


def trakai(x, base, size, c, rng, light):
    """Lithuania: a red-brick island castle with a tall keep and steep roofs."""
    brick, roof = _tone(c, (0.7, 0.25, 0.15), 0.55), css(mix(c, (0.3, 0.15, 0.1), 0.3))
    out = [_rect(x - size * 0.8, base - size * 0.4, size * 1.6, size * 0.4, brick)]
    for dx in (-0.8, 0.8):
        tx = x + dx * size
        out += [_rect(tx - size * 0.1, base - size * 0.6, size * 0.2, size * 0.6, brick),
                _poly([(tx - size * 0.13, base - size * 0.6), (tx + size * 0.13, base - size * 0.6),
                       (tx, base - size * 0.85)],
                      roof)]
    out += [_rect(x - size * 0.1, base - size * 1.05, size * 0.3, size * 1.05, brick),
            _poly([(x - size * 0.14, base - size * 1.05), (x + size * 0.24, base - size * 1.05),
                   (x + size * 0.05, base - size * 1.4)],
                  roof),
            _poly([(x - size * 0.7, base - size * 0.4), (x + size * 0.7, base - size * 0.4),
                   (x + size * 0.4, base - size * 0.6),
                   (x - size * 0.4, base - size * 0.6)], roof)]
    return out + _windows(x - size * 0.75, base - size * 0.38, size * 1.5, size * 0.34, rng, light, 0.2)


def parliament(x, base, size, c, rng, light):
    """Hungary: the long neo-Gothic parliament on the river, its central dome and rows of pinnacles."""
    fill, w, out = _tone(c, (0.8, 0.75, 0.65), 0.3), size * 2.6, []
    out.append(_rect(x - w / 2, base - size * 0.35, w, size * 0.35, fill))
    out.append(_rect(x - size * 0.3, base - size * 0.6, size * 0.6, size * 0.3, fill))
    out.append(_dome(x, base - size * 0.6, size * 0.28, _tone(c, (0.85, 0.35, 0.25), 0.35), 1.2))
    out.append(_poly([(x - size * 0.05, base - size * 0.9), (x + size * 0.05, base - size * 0.9),
                      (x, base - size * 1.25)],
                     fill))
    for k in range(15):
        px = x - w / 2 + k * w / 14
        h = size * (0.55 if k in (3, 11) else 0.45)
        out.append(_poly([(px - 5, base - size * 0.35), (px + 5, base - size * 0.35), (px, base - h)], fill))
    for dx in (-0.42, 0.42):
        tx = x + dx * w
        out.append(_rect(tx - size * 0.06, base - size * 0.6, size * 0.12, size * 0.3, fill))
        out.append(_poly([(tx - size * 0.07, base - size * 0.6), (tx + size * 0.07, base - size * 0.6),
                          (tx, base - size * 0.8)],
                         fill))
    return out + _windows(x - w / 2, base - size * 0.33, w, size * 0.3, rng, light, 0.35)


def matterhorn(x, base, size, c, rng, light):
    """Switzerland: the crooked pyramid of the Matterhorn, white with snow, alone above the valley."""
    rock = css(mix(c, (0.45, 0.45, 0.55), 0.35))
    top = (x + size * 0.1, base - size * 1.8)
    return [_poly([(x - size * 1.3, base), (x - size * 0.5, base - size * 0.8), (x - size * 0.1, base - size * 1.35),
                   top, (x + size * 0.35, base - size * 1.55), (x + size * 0.7, base - size * 0.7),
                       (x + size * 1.4, base)],
                  rock),
            _poly([(x - size * 0.15, base - size * 1.3), top, (x + size * 0.32, base - size * 1.52),
                   (x + size * 0.2, base - size * 1.35), (x + size * 0.05, base - size * 1.45)], "#f4f7fb", 0.92),
            _poly([(x - size * 0.5, base - size * 0.8), (x - size * 0.15, base - size * 1.3),
                   (x - size * 0.05, base - size * 1.15),
                   (x - size * 0.3, base - size * 0.75)], "#f4f7fb", 0.6)]


def petronas(x, base, size, c, rng, light):
    """Malaysia: the twin towers, stepped and spired, joined by their sky bridge."""
    fill, out = _tone(c, (0.75, 0.8, 0.85), 0.35), []
    for dx in (-0.28, 0.28):
        tx = x + dx * size
        for k in range(6):
            w, y = size * (0.32 - k * 0.035), base - size * (k * 0.27)
            out.append(_rect(tx - w / 2, y - size * 0.27, w, size * 0.27 + 1, fill))
        out.append(_poly([(tx - size * 0.04, base - size * 1.62), (tx + size * 0.04, base - size * 1.62),
                          (tx, base - size * 2.0)], fill))
        out += _windows(tx - size * 0.14, base - size * 1.5, size * 0.28, size * 1.45, rng, light, 0.35)
    out.append(_rect(x - size * 0.2, base - size * 0.78, size * 0.4, size * 0.04, fill))
    return out


def belem(x, base, size, c, rng, light):
    """Portugal: the white Manueline tower standing in the river, with turrets and battlements."""
    white, out = _tone(c, WHITE, 0.55), []
    out.append(_rect(x - size * 0.45, base - size * 0.35, size * 0.9, size * 0.35, white))
    out.append(_rect(x - size * 0.22, base - size * 1.0, size * 0.44, size * 0.65, white))
    for k in range(5):
        out.append(_rect(x - size * 0.22 + k * size * 0.1, base - size * 1.06, size * 0.05, size * 0.06, white))
        out.append(_rect(x - size * 0.45 + k * size * 0.2, base - size * 0.41, size * 0.1, size * 0.06, white))
    for dx in (-0.25, 0.25, -0.48, 0.48):
        tx, y = x + dx * size, base - (size * 1.0 if abs(dx) < 0.3 else size * 0.35)
        out.append(_rect(tx - size * 0.04, y - size * 0.1, size * 0.08, size * 0.1, white))
        out.append(_dome(tx, y - size * 0.1, size * 0.045, white, 1.4))
    return out + _arches(x - size * 0.18, base - size * 0.85, size * 0.36, size * 0.25, 2, css(mix(c, (0, 0, 0), 0.3)))


def golden_domes(x, base, size, c, rng, light):
    """Ukraine: a sky-blue church under clusters of gleaming golden domes."""
    wall, gold = _tone(c, (0.55, 0.75, 0.9), 0.55), _tone(c, GOLD, 0.85)
    out = [_rect(x - size * 0.7, base - size * 0.45, size * 1.4, size * 0.45, wall)]
    for dx, h, r in ((-0.5, 0.6, 0.09), (-0.22, 0.75, 0.11), (0.22, 0.75, 0.11), (0.5, 0.6, 0.09), (0, 0.95, 0.15)):
        cx, top = x + dx * size, base - h * size
        out.append(_rect(cx - r * size * 0.8, top, r * size * 1.6, h * size - size * 0.4, wall))
        out.append(_onion(cx, top, r * size, gold))
        out.append(_rect(cx - 1.5, top - r * size * 2.2 - size * 0.08, 3, size * 0.08, gold))
    out.append(_rect(x + size * 0.85, base - size * 0.9, size * 0.2, size * 0.9, wall))
    out.append(_onion(x + size * 0.95, base - size * 0.9, size * 0.08, gold))
    return out + _windows(x - size * 0.7, base - size * 0.42, size * 1.4, size * 0.38, rng, light, 0.25)


def karnak(x, base, size, c, rng, light):
    """Egypt's temple halls: massive columns with papyrus capitals under stone lintels."""
    stone, out = _tone(c, (0.85, 0.7, 0.5), 0.4), []
    for k in range(5):
        cx, w = x + (k - 2) * size * 0.42, size * 0.24
        out.append(_rect(cx - w / 2, base - size * 0.95, w, size * 0.95, stone))
        out.append(_poly([(cx - w * 0.5, base - size * 0.95), (cx + w * 0.5, base - size * 0.95),
                          (cx + w * 0.8, base - size * 1.12), (cx - w * 0.8, base - size * 1.12)], stone))
        for j in range(4):
            out.append(_rect(cx - w / 2, base - size * (0.2 + j * 0.2), w, 3, css(mix(c, (0, 0, 0), 0.3))))
    out.append(_rect(x - size * 1.1, base - size * 1.24, size * 2.2, size * 0.12, stone))
    return out


def hawa_mahal(x, base, size, c, rng, light):
    """India's palace of winds: a pink honeycomb of small windows and domed balconies."""
    pink, dark, out = _tone(c, (0.95, 0.55, 0.55), 0.6), css(mix(c, (0.3, 0.1, 0.1), 0.4)), []
    for k in range(5):
        w, y = size * (1.6 - k * 0.22), base - size * (k + 1) * 0.2
        out.append(_rect(x - w / 2, y, w, size * 0.2 + 1, pink))
        for j in range(int(w / (size * 0.12))):
            wx = x - w / 2 + size * 0.03 + j * size * 0.12
            out.append(_rect(wx, y + size * 0.05, size * 0.06, size * 0.1, dark))
        for j in range(0, int(w / (size * 0.24)) + 1):
            out.append(_dome(x - w / 2 + j * size * 0.24, y, size * 0.05, pink, 1.2))
    return out


ALL = {f.__name__: f for f in (karnak, hawa_mahal, 
    colosseum, cn_tower, machu_picchu, kilimanjaro, junk, mitre_peak, ferns, boulders, hallgrimskirkja, el_castillo,
    redeemer, tulips, ottoman_mosque, split_gate, chocolate_hills, blue_domes, tortoise, fitz_roy, st_basil,
    thai_temple, omani_fort, red_cottages, valletta, tikal, llamas, sagrada, iwan_dome, great_wall, belfry,
    angel_falls, koutoubia, boudha, torii, bayterek, elephants, dubrovnik, round_tower, brandenburg_gate, giza,
    marina_bay, taj, cedar, vintage_car, rasta_boats, rock_dome, mariacki, rila, trakai, parliament, matterhorn,
    petronas, belem, golden_domes)}
