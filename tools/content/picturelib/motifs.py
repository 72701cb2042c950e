"""Landmark silhouettes, each drawn standing on a base line: motif(x, base,
size, colour, rng) returns SVG elements. x is the middle, size about the
height; they are flat shapes in one colour, as far things look at dusk, with
a few lit windows where people live."""

import math

from .colour import css, mix


def _rect(x, y, w, h, fill, extra=""):
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" fill="{fill}"{extra}/>'


def _poly(points, fill, opacity=1.0):
    text = " ".join(f"{px:.1f},{py:.1f}" for px, py in points)
    return f'<polygon points="{text}" fill="{fill}" fill-opacity="{opacity:.2f}"/>'


def _circle(cx, cy, r, fill, opacity=1.0):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}" fill-opacity="{opacity:.2f}"/>'


def _windows(x0, y0, w, h, rng, light, density=0.35):
    out, step = [], max(6.0, w / 6)
    y = y0 + step * 0.6
    while y < y0 + h - step * 0.8:
        x = x0 + step * 0.5
        while x < x0 + w - step * 0.6:
            if rng.random() < density:
                out.append(_rect(x, y, step * 0.35, step * 0.5, light, ' fill-opacity="0.85"'))
            x += step
        y += step * 1.1
    return out


def dome(x, base, size, c, rng, light):
    """A domed hall: basilica, cathedral, parliament."""
    return _domed(x, base, size, c, rng, light, minarets=False)


def mosque(x, base, size, c, rng, light):
    """A dome between two minarets."""
    return _domed(x, base, size, c, rng, light, minarets=True)


def _domed(x, base, size, c, rng, light, minarets):
    fill, w = css(c), size * 0.9
    out = [_rect(x - w / 2, base - size * 0.45, w, size * 0.45, fill)]
    r = w * 0.32
    out.append(f'<path d="M{x - r:.1f},{base - size * 0.45:.1f} A{r:.1f},{r * 1.15:.1f} 0 0 1 {x + r:.1f},'
               f'{base - size * 0.45:.1f} Z" fill="{fill}"/>')
    out.append(_rect(x - 2, base - size * 0.45 - r * 1.15 - size * 0.12, 4, size * 0.12, fill))
    for side in (-1, 1) if minarets else ():
        mx = x + side * w * 0.58
        out.append(_rect(mx - size * 0.03, base - size * 0.95, size * 0.06, size * 0.95, fill))
        out.append(_poly([(mx - size * 0.05, base - size * 0.95), (mx + size * 0.05, base - size * 0.95),
                          (mx, base - size * 1.12)], fill))
    return out + _windows(x - w / 2, base - size * 0.4, w, size * 0.4, rng, light, 0.25)


def onion(x, base, size, c, rng, light):
    fill, out = css(c), []
    for i, (dx, h, r) in enumerate(((0, 1.0, 0.16), (-0.32, 0.7, 0.12), (0.32, 0.75, 0.12), (-0.6, 0.5, 0.09),
                                    (0.6, 0.55, 0.09))):
        cx, top = x + dx * size, base - h * size
        out.append(_rect(cx - r * size * 0.7, top, r * size * 1.4, h * size, fill))
        rr = r * size
        out.append(f'<path d="M{cx - rr:.1f},{top:.1f} C{cx - rr * 1.3:.1f},{top - rr:.1f} {cx - rr * 0.2:.1f},'
                   f'{top - rr * 1.4:.1f} {cx:.1f},{top - rr * 2.2:.1f} C{cx + rr * 0.2:.1f},{top - rr * 1.4:.1f} '
                   f'{cx + rr * 1.3:.1f},{top - rr:.1f} {cx + rr:.1f},{top:.1f} Z" fill="{fill}"/>')
    return out + _windows(x - size * 0.6, base - size * 0.45, size * 1.2, size * 0.45, rng, light, 0.3)


def pyramid(x, base, size, c, rng, light):
    out = []
    for dx, s in ((0, 1.0), (size * 0.9, 0.65), (-size * 0.75, 0.45)):
        h = size * s
        out.append(_poly([(x + dx - h * 0.85, base), (x + dx + h * 0.85, base), (x + dx, base - h)], css(c)))
        out.append(_poly([(x + dx, base - h), (x + dx + h * 0.85, base), (x + dx + h * 0.2, base)],
                         css(mix(c, (0, 0, 0), 0.25))))
    return out


def pagoda(x, base, size, c, rng, light):
    fill, out, w, y = css(c), [], size * 0.7, base
    for i in range(5):
        h = size * 0.14
        out.append(_rect(x - w * 0.32, y - h, w * 0.64, h, fill))
        out.append(_poly([(x - w * 0.62, y - h), (x + w * 0.62, y - h), (x + w * 0.4, y - h * 1.5),
                          (x - w * 0.4, y - h * 1.5)], fill))
        y -= h * 1.5
        w *= 0.84
    out.append(_rect(x - 2, y - size * 0.15, 4, size * 0.15, fill))
    return out


def columns(x, base, size, c, rng, light):
    fill, out, w = css(c), [], size * 1.3
    out.append(_rect(x - w / 2, base - size * 0.08, w, size * 0.08, fill))
    count = 6
    for i in range(count):
        cx = x - w / 2 + w * (i + 0.5) / count
        out.append(_rect(cx - size * 0.04, base - size * 0.62, size * 0.08, size * 0.55, fill))
    out.append(_rect(x - w / 2, base - size * 0.72, w, size * 0.1, fill))
    out.append(_poly([(x - w / 2, base - size * 0.72), (x + w / 2, base - size * 0.72), (x, base - size * 0.95)], fill))
    return out


def windmill(x, base, size, c, rng, light):
    fill, out = css(c), []
    out.append(_poly([(x - size * 0.16, base), (x + size * 0.16, base), (x + size * 0.09, base - size * 0.6),
                      (x - size * 0.09, base - size * 0.6)], fill))
    out.append(_poly([(x - size * 0.12, base - size * 0.6), (x + size * 0.12, base - size * 0.6),
                      (x, base - size * 0.75)], fill))
    hub_y, arm = base - size * 0.62, size * 0.5
    turn = rng.random() * 90
    for k in range(4):
        a = math.radians(turn + k * 90)
        ex, ey = x + math.cos(a) * arm, hub_y + math.sin(a) * arm
        px, py = -math.sin(a) * size * 0.05, math.cos(a) * size * 0.05
        out.append(_poly([(x, hub_y), (ex, ey), (ex + px * 2, ey + py * 2), (x + px, hub_y + py)], fill))
    return out + [_rect(x - size * 0.03, base - size * 0.25, size * 0.06, size * 0.1, light, ' fill-opacity="0.8"')]


def lattice_tower(x, base, size, c, rng, light):
    fill = css(c)
    h = size * 1.5
    return [f'<path d="M{x - size * 0.35:.1f},{base:.1f} Q{x - size * 0.1:.1f},{base - h * 0.35:.1f} '
            f'{x - 3:.1f},{base - h:.1f} L{x + 3:.1f},{base - h:.1f} Q{x + size * 0.1:.1f},{base - h * 0.35:.1f} '
            f'{x + size * 0.35:.1f},{base:.1f} L{x + size * 0.2:.1f},{base:.1f} Q{x:.1f},{base - size * 0.3:.1f} '
            f'{x - size * 0.2:.1f},{base:.1f} Z" fill="{fill}"/>',
            _rect(x - size * 0.22, base - h * 0.33, size * 0.44, size * 0.03, fill),
            _rect(x - size * 0.12, base - h * 0.6, size * 0.24, size * 0.025, fill)]


def castle(x, base, size, c, rng, light):
    fill, out, w = css(c), [], size * 1.2
    out.append(_rect(x - w / 2, base - size * 0.4, w, size * 0.4, fill))
    for i in range(7):
        out.append(_rect(x - w / 2 + i * w / 6.5, base - size * 0.46, w / 13, size * 0.07, fill))
    for dx, h in ((-0.55, 0.75), (0.55, 0.7), (0.05, 0.95)):
        tx, tw = x + dx * w, size * 0.2
        out.append(_rect(tx - tw / 2, base - size * h, tw, size * h, fill))
        out.append(_poly([(tx - tw * 0.7, base - size * h), (tx + tw * 0.7, base - size * h),
                          (tx, base - size * (h + 0.3))], fill))
    return out + _windows(x - w / 2, base - size * 0.38, w, size * 0.36, rng, light, 0.18)


def keep(x, base, size, c, rng, light):
    """A square stone keep on a crag, flat battlements, no roofs."""
    fill, w = css(c), size * 0.9
    out = [_poly([(x - w * 0.9, base), (x - w * 0.55, base - size * 0.3), (x + w * 0.6, base - size * 0.32),
                  (x + w * 0.95, base)], fill)]
    for dx, tw, h in ((-0.3, 0.35, 0.8), (0.2, 0.45, 0.65), (0.5, 0.18, 0.95)):
        tx = x + dx * w
        out.append(_rect(tx - tw * size / 2, base - size * h, tw * size, size * h, fill))
        for k in range(3):
            out.append(_rect(tx - tw * size / 2 + k * tw * size / 2.5, base - size * h - size * 0.05, tw * size / 5,
                             size * 0.05, fill))
    return out + _windows(x - w * 0.4, base - size * 0.62, w * 0.7, size * 0.3, rng, light, 0.2)


def spires(x, base, size, c, rng, light):
    """Church towers with tall needle spires over a huddle of roofs."""
    fill, out = css(c), []
    out.append(_rect(x - size * 0.8, base - size * 0.3, size * 1.6, size * 0.3, fill))
    for dx, h in ((-0.45, 1.0), (-0.25, 1.0), (0.35, 0.8)):
        tx, tw = x + dx * size, size * 0.13
        out.append(_rect(tx - tw / 2, base - size * h * 0.65, tw, size * h * 0.65, fill))
        out.append(_poly([(tx - tw * 0.6, base - size * h * 0.65), (tx + tw * 0.6, base - size * h * 0.65),
                          (tx, base - size * h * 1.25)], fill))
    return out + _windows(x - size * 0.8, base - size * 0.3, size * 1.6, size * 0.3, rng, light, 0.3)


def gables(x, base, size, c, rng, light):
    out, cx = [], x - size * 1.1
    while cx < x + size * 1.1:
        w = size * (0.22 + rng.random() * 0.12)
        h = size * (0.5 + rng.random() * 0.35)
        col = css(mix(c, (0.5, 0.3, 0.25), rng.random() * 0.35))
        out.append(_rect(cx, base - h, w, h, col))
        steps = 3
        for s in range(steps):
            sw = w * (1 - (s + 1) / (steps + 1))
            out.append(_rect(cx + (w - sw) / 2, base - h - (s + 1) * size * 0.06, sw, size * 0.06 + 1, col))
        out += _windows(cx, base - h, w, h, rng, light, 0.45)
        cx += w + 1
    return out


def pastel_houses(x, base, size, c, rng, light):
    """A street of houses painted in candy colours."""
    out, cx = [], x - size * 1.2
    while cx < x + size * 1.2:
        w, h = size * rng.uniform(0.24, 0.32), size * rng.uniform(0.35, 0.6)
        hue = rng.choice(((0.98, 0.6, 0.6), (0.6, 0.85, 0.95), (0.98, 0.85, 0.45), (0.65, 0.9, 0.6),
                          (0.85, 0.65, 0.95)))
        col = css(mix(c, hue, 0.7))
        out.append(_rect(cx, base - h, w, h, col))
        out.append(_rect(cx - 2, base - h - size * 0.03, w + 4, size * 0.03, css(mix(c, (1, 1, 1), 0.6))))
        for k in range(2):
            door = css(mix(c, (0.2, 0.15, 0.1), 0.3))
            out.append(_rect(cx + w * (0.2 + k * 0.4), base - h * 0.6, w * 0.2, h * 0.4, door))
        cx += w + 2
    return out


def palms(x, base, size, c, rng, light):
    out, fill = [], css(c)
    for i in range(3):
        px = x + (i - 1) * size * 0.45 + rng.uniform(-10, 10)
        h = size * rng.uniform(0.8, 1.15)
        lean = rng.uniform(-0.25, 0.25) * size
        tx, ty = px + lean, base - h
        out.append(f'<path d="M{px - 5:.1f},{base:.1f} Q{px + lean * 0.2:.1f},{base - h * 0.5:.1f} {tx - 3:.1f},'
                   f'{ty:.1f} L{tx + 3:.1f},{ty:.1f} Q{px + lean * 0.2 + 8:.1f},{base - h * 0.5:.1f} '
                   f'{px + 5:.1f},{base:.1f} Z" fill="{fill}"/>')
        for k in range(7):
            a = math.radians(-170 + k * 27 + rng.uniform(-6, 6))
            length = size * rng.uniform(0.35, 0.5)
            ex, ey = tx + math.cos(a) * length, ty + math.sin(a) * length * 0.6 + length * 0.25
            out.append(f'<path d="M{tx:.1f},{ty:.1f} Q{(tx + ex) / 2:.1f},{ty - length * 0.25:.1f} {ex:.1f},'
                       f'{ey:.1f} Q{(tx + ex) / 2:.1f},{ty - length * 0.1:.1f} {tx:.1f},{ty + 6:.1f} Z" '
                       f'fill="{fill}"/>')
    return out


def baobab(x, base, size, c, rng, light):
    out, fill = [], css(c)
    for dx in (-size * 0.7, 0, size * 0.8):
        h, w = size * rng.uniform(0.8, 1.1), size * rng.uniform(0.16, 0.22)
        bx = x + dx
        out.append(_poly([(bx - w * 0.6, base), (bx + w * 0.6, base), (bx + w * 0.4, base - h), (bx - w * 0.4,
                                                                                                   base - h)], fill))
        for k in range(5):
            a = math.radians(-150 + k * 30)
            out.append(f'<path d="M{bx:.1f},{base - h:.1f} l{math.cos(a) * size * 0.3:.1f},'
                       f'{math.sin(a) * size * 0.2:.1f}" stroke="{fill}" stroke-width="{size * 0.04:.1f}" '
                       f'stroke-linecap="round"/>')
    return out


def acacia(x, base, size, c, rng, light):
    out, fill = [], css(c)
    for dx in (-size * 0.9, size * 0.6):
        ax, h = x + dx, size * rng.uniform(0.6, 0.85)
        out.append(f'<path d="M{ax:.1f},{base:.1f} L{ax + size * 0.05:.1f},{base - h:.1f}" stroke="{fill}" '
                   f'stroke-width="{size * 0.05:.1f}"/>')
        out.append(f'<ellipse cx="{ax + size * 0.05:.1f}" cy="{base - h:.1f}" rx="{size * 0.55:.1f}" '
                   f'ry="{size * 0.1:.1f}" fill="{fill}"/>')
    return out


def cypress(x, base, size, c, rng, light):
    out, fill = [], css(c)
    for i in range(5):
        cx = x + (i - 2) * size * 0.28 + rng.uniform(-8, 8)
        h, w = size * rng.uniform(0.7, 1.1), size * 0.09
        out.append(f'<ellipse cx="{cx:.1f}" cy="{base - h / 2:.1f}" rx="{w:.1f}" ry="{h / 2:.1f}" fill="{fill}"/>')
    return out


def stupa(x, base, size, c, rng, light):
    fill, w = css(c), size * 1.1
    return [_rect(x - w / 2, base - size * 0.15, w, size * 0.15, fill),
            f'<path d="M{x - w * 0.4:.1f},{base - size * 0.15:.1f} A{w * 0.4:.1f},{size * 0.4:.1f} 0 0 1 '
            f'{x + w * 0.4:.1f},{base - size * 0.15:.1f} Z" fill="{fill}"/>',
            _poly([(x - size * 0.08, base - size * 0.5), (x + size * 0.08, base - size * 0.5), (x, base - size * 1.0)],
                  fill)]


def skyline(x, base, size, c, rng, light):
    out, cx = [], x - size * 1.3
    while cx < x + size * 1.3:
        w = size * rng.uniform(0.12, 0.24)
        h = size * rng.uniform(0.5, 1.5)
        out.append(_rect(cx, base - h, w, h, css(mix(c, (0.1, 0.1, 0.2), rng.random() * 0.3))))
        if rng.random() < 0.3:
            out.append(_rect(cx + w / 2 - 1.5, base - h - size * 0.2, 3, size * 0.2, css(c)))
        out += _windows(cx, base - h, w, h, rng, light, 0.4)
        cx += w + size * 0.02
    return out


def lighthouse(x, base, size, c, rng, light):
    fill = css(c)
    return [_poly([(x - size * 0.1, base), (x + size * 0.1, base), (x + size * 0.06, base - size * 0.8),
                   (x - size * 0.06, base - size * 0.8)], fill),
            _rect(x - size * 0.08, base - size * 0.92, size * 0.16, size * 0.12, light),
            _poly([(x - size * 0.1, base - size * 0.92), (x + size * 0.1, base - size * 0.92), (x, base - size)], fill),
            _poly([(x, base - size * 0.86), (x - size * 1.6, base - size * 0.98), (x - size * 1.6, base - size * 0.74)],
                  light, 0.12)]


def boats(x, base, size, c, rng, light):
    out, fill = [], css(c)
    for i in range(3):
        bx = x + (i - 1) * size * 0.9 + rng.uniform(-20, 20)
        s = size * rng.uniform(0.4, 0.6)
        out.append(_poly([(bx - s * 0.5, base - s * 0.1), (bx + s * 0.5, base - s * 0.1), (bx + s * 0.35, base),
                          (bx - s * 0.35, base)], fill))
        out.append(_poly([(bx, base - s * 0.12), (bx, base - s * 1.1), (bx + s * 0.45, base - s * 0.15)], fill, 0.9))
    return out


def balloons(x, base, size, c, rng, light):
    out = []
    for i in range(7):
        bx, by = x + rng.uniform(-1.6, 1.6) * size, base - size * rng.uniform(1.2, 3.2)
        r = size * rng.uniform(0.08, 0.18)
        hue = rng.choice(((0.95, 0.45, 0.35), (0.98, 0.75, 0.3), (0.55, 0.75, 0.95), (0.9, 0.5, 0.7)))
        out.append(_circle(bx, by, r, css(mix(hue, c, 0.35))))
        out.append(_rect(bx - r * 0.25, by + r * 1.2, r * 0.5, r * 0.4, css(c)))
    return out


def heads(x, base, size, c, rng, light):
    out, fill = [], css(c)
    for i in range(4):
        hx, h = x + (i - 1.5) * size * 0.4, size * rng.uniform(0.6, 0.8)
        out.append(f'<path d="M{hx - size * 0.1:.1f},{base:.1f} L{hx - size * 0.12:.1f},{base - h * 0.8:.1f} '
                   f'Q{hx:.1f},{base - h * 1.05:.1f} {hx + size * 0.12:.1f},{base - h * 0.8:.1f} '
                   f'L{hx + size * 0.16:.1f},{base - h * 0.55:.1f} L{hx + size * 0.1:.1f},{base:.1f} Z" '
                   f'fill="{fill}"/>')
    return out


def sails(x, base, size, c, rng, light):
    out, fill = [], css(mix(c, (1, 1, 1), 0.55))
    for i, s in enumerate((1.0, 0.85, 0.7, 0.55)):
        sx = x - size * 0.5 + i * size * 0.32
        out.append(f'<path d="M{sx:.1f},{base:.1f} Q{sx + size * 0.05:.1f},{base - size * s * 0.9:.1f} '
                   f'{sx + size * 0.35 * s:.1f},{base - size * s * 0.7:.1f} Q{sx + size * 0.3:.1f},'
                   f'{base - size * 0.2:.1f} {sx + size * 0.4:.1f},{base:.1f} Z" fill="{fill}"/>')
    return out + [_rect(x - size * 0.6, base - size * 0.08, size * 1.4, size * 0.08, css(c))]


def monolith(x, base, size, c, rng, light):
    w = size * 1.8
    return [f'<path d="M{x - w / 2:.1f},{base:.1f} C{x - w * 0.45:.1f},{base - size * 0.5:.1f} '
            f'{x - w * 0.3:.1f},{base - size * 0.55:.1f} {x:.1f},{base - size * 0.56:.1f} C{x + w * 0.3:.1f},'
            f'{base - size * 0.55:.1f} {x + w * 0.46:.1f},{base - size * 0.45:.1f} {x + w / 2:.1f},{base:.1f} Z" '
            f'fill="{css(mix(c, (0.75, 0.3, 0.15), 0.6))}"/>']


def waterfall(x, base, size, c, rng, light):
    top, w = base - size * 1.1, size * 0.9
    out = [f'<path d="M{x - w:.1f},{base:.1f} L{x - w:.1f},{top + size * 0.25:.1f} Q{x - w * 0.6:.1f},{top:.1f} '
           f'{x:.1f},{top + size * 0.05:.1f} Q{x + w * 0.6:.1f},{top:.1f} {x + w:.1f},{top + size * 0.3:.1f} '
           f'L{x + w:.1f},{base:.1f} Z" fill="{css(c)}"/>']
    for i in range(3):
        fx, fw = x - size * 0.28 + i * size * 0.2, size * rng.uniform(0.1, 0.16)
        out.append(f'<path d="M{fx:.1f},{top + size * 0.08:.1f} L{fx + fw:.1f},{top + size * 0.08:.1f} '
                   f'L{fx + fw * 1.3:.1f},{base:.1f} L{fx - fw * 0.3:.1f},{base:.1f} Z" fill="#eef6fb" '
                   f'fill-opacity="{rng.uniform(0.55, 0.8):.2f}"/>')
    out.append(f'<ellipse cx="{x:.1f}" cy="{base:.1f}" rx="{size * 0.6:.1f}" ry="{size * 0.1:.1f}" '
               f'fill="#ffffff" fill-opacity="0.5"/>')
    return out


def chimneys(x, base, size, c, rng, light):
    """Cones of soft rock, each under its darker cap, with balloons drifting over them."""
    rock, cap, out = css(mix(c, (0.85, 0.7, 0.55), 0.5)), css(mix(c, (0.3, 0.25, 0.2), 0.3)), []
    for k in range(7):
        cx, h = x + (k - 3) * size * 0.32 + rng.uniform(-10, 10), size * rng.uniform(0.5, 1.0)
        w = size * rng.uniform(0.1, 0.16)
        out.append(f'<path d="M{cx - w * 1.6:.1f},{base:.1f} Q{cx - w * 0.6:.1f},{base - h * 0.5:.1f} '
                   f'{cx - w * 0.5:.1f},{base - h:.1f} L{cx + w * 0.5:.1f},{base - h:.1f} Q{cx + w * 0.6:.1f},'
                   f'{base - h * 0.5:.1f} {cx + w * 1.6:.1f},{base:.1f} Z" fill="{rock}"/>')
        out.append(f'<ellipse cx="{cx:.1f}" cy="{base - h:.1f}" rx="{w * 0.8:.1f}" ry="{w * 0.45:.1f}" fill="{cap}"/>')
    return balloons(x, base, size, c, rng, light) + out


def travertine(x, base, size, c, rng, light):
    """White terraces of warm pools stepping down a hillside, each holding the sky."""
    white, pool, out = css(mix(c, (0.97, 0.97, 0.95), 0.8)), css(mix(c, (0.45, 0.8, 0.9), 0.65)), []
    for k in range(6):
        y, w = base - k * size * 0.14, size * (2.2 - k * 0.25)
        for j in range(3 + k % 2):
            px = x - w / 2 + j * w / (3 + k % 2)
            out.append(f'<path d="M{px:.1f},{y:.1f} Q{px + w / 8:.1f},{y + size * 0.06:.1f} {px + w / 4:.1f},{y:.1f} '
                       f'L{px + w / 4:.1f},{y - size * 0.1:.1f} L{px:.1f},{y - size * 0.1:.1f} Z" fill="{white}"/>')
            out.append(_rect(px + 4, y - size * 0.1, w / 4 - 8, size * 0.03, pool))
    return out


def glacier(x, base, size, c, rng, light):
    """A wall of blue ice breaking off into the water, floes in front."""
    ice, deep, out = css(mix(c, (0.85, 0.93, 1.0), 0.75)), css(mix(c, (0.35, 0.6, 0.85), 0.6)), []
    pts, px = [(x - size * 2.2, base)], x - size * 2.2
    while px < x + size * 2.2:
        pts.append((px, base - size * rng.uniform(0.35, 0.55)))
        px += size * rng.uniform(0.08, 0.18)
    pts.append((x + size * 2.2, base))
    out.append(_poly(pts, ice))
    for px, py in pts[1:-1:2]:
        out.append(_poly([(px, py + 6), (px + size * 0.05, base), (px - size * 0.03, base)], deep, 0.6))
    for k in range(5):
        fx = x + rng.uniform(-1.5, 1.5) * size
        out.append(_poly([(fx - size * 0.12, base + 30 + k * 12), (fx + size * 0.1, base + 30 + k * 12),
                          (fx + size * 0.04, base + 30 + k * 12 - size * 0.08)], ice))
    return out


def bridge(x, base, size, c, rng, light):
    fill, w, out = css(c), size * 2.4, []
    out.append(_rect(x - w / 2, base - size * 0.42, w, size * 0.08, fill))
    for i in range(5):
        ax = x - w / 2 + w * (i + 0.5) / 5
        out.append(f'<path d="M{ax - w / 10:.1f},{base - size * 0.34:.1f} L{ax + w / 10:.1f},{base - size * 0.34:.1f} '
                   f'L{ax + w / 10:.1f},{base:.1f} Q{ax:.1f},{base - size * 0.28:.1f} {ax - w / 10:.1f},{base:.1f} Z" '
                   f'fill="{fill}"/>')
    return out


def villa(x, base, size, c, rng, light):
    out = []
    for i in range(5):
        vx = x + (i - 2) * size * 0.45
        out.append(_rect(vx - size * 0.15, base - size * 0.3, size * 0.3, size * 0.18, css(c)))
        out.append(_poly([(vx - size * 0.2, base - size * 0.3), (vx + size * 0.2, base - size * 0.3),
                          (vx, base - size * 0.48)], css(mix(c, (0.5, 0.35, 0.2), 0.4))))
        out.append(_rect(vx - 2, base - size * 0.12, 4, size * 0.12, css(c)))
        out += _windows(vx - size * 0.15, base - size * 0.3, size * 0.3, size * 0.18, rng, light, 0.5)
    return out


ALL = {f.__name__: f for f in (dome, mosque, onion, pyramid, pagoda, columns, windmill, lattice_tower, castle, keep,
                               spires, gables, pastel_houses,
                               palms, baobab, acacia, cypress, stupa, skyline, lighthouse, boats, balloons, heads,
                               sails, monolith, waterfall, chimneys, travertine, glacier, bridge,
                               villa)}
