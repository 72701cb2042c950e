"""Anti-aliased shapes drawn into greyscale coverage grids, for the UI art.

A grid is a list of floats from 0 to 1, one per pixel, rows from the top. The
shapes use signed distances, so every edge gets exactly one pixel of
anti-aliasing whatever its size.
"""

import math


def _coverage(distance):
    """Coverage of a pixel whose centre lies `distance` pixels outside an edge."""
    return min(1.0, max(0.0, 0.5 - distance))


def rounded_rect_distance(px, py, x0, y0, x1, y1, radius):
    """Signed distance from (px, py) to a rounded rectangle (negative inside)."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius
    qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    inside = min(max(qx, qy), 0.0)
    return outside + inside - radius


def rounded_rect(width, height, x0, y0, x1, y1, radius):
    """Coverage of a rounded rectangle with corners of `radius` pixels."""
    grid = [0.0] * (width * height)
    for y in range(height):
        py = y + 0.5
        for x in range(width):
            grid[y * width + x] = _coverage(rounded_rect_distance(x + 0.5, py, x0, y0, x1, y1, radius))
    return grid


def circle(width, height, cx, cy, radius):
    grid = [0.0] * (width * height)
    for y in range(height):
        for x in range(width):
            grid[y * width + x] = _coverage(math.hypot(x + 0.5 - cx, y + 0.5 - cy) - radius)
    return grid


def _box_pass(values, count, stride, start_step, length, radius):
    """One box blur of `length` samples spaced `stride` apart, in place."""
    window = 2 * radius + 1
    for start in range(0, count):
        base = start * start_step
        line = [values[base + i * stride] for i in range(length)]
        total = 0.0
        # Samples past the edges count as zero: a shadow fades out to nothing.
        for i in range(-radius, radius + 1):
            if 0 <= i < length:
                total += line[i]
        for i in range(length):
            values[base + i * stride] = total / window
            leaving, entering = i - radius, i + radius + 1
            if 0 <= leaving < length:
                total -= line[leaving]
            if 0 <= entering < length:
                total += line[entering]


def blur(grid, width, height, sigma):
    """Close to a Gaussian blur of `sigma` pixels: three box blurs each way."""
    values = list(grid)
    # Box width for three passes approximating the Gaussian (the usual formula).
    radius = max(1, int(round((math.sqrt(12 * sigma * sigma / 3 + 1) - 1) / 2)))
    for _ in range(3):
        _box_pass(values, height, 1, width, width, radius)
        _box_pass(values, width, width, 1, height, radius)
    return values


def to_rgba(grid, shade=None, colour=(255, 255, 255)):
    """RGBA pixels of `colour` with the grid as alpha. `shade`, a grid of the
    same size from 0 to 1, darkens the colour (a button's rim, say) so that a
    tint keeps the shading. Transparent pixels keep the colour too: no dark
    fringe when the sprite is scaled."""
    out = bytearray(len(grid) * 4)
    for i, alpha in enumerate(grid):
        k = 1.0 if shade is None else shade[i]
        out[i * 4] = round(colour[0] * k)
        out[i * 4 + 1] = round(colour[1] * k)
        out[i * 4 + 2] = round(colour[2] * k)
        out[i * 4 + 3] = round(255 * min(1.0, max(0.0, alpha)))
    return out
