"""Colours as (r, g, b) in 0..1, mixed and written for SVG."""


def hex_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255 for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def shade(c, factor):
    return tuple(max(0.0, min(1.0, x * factor)) for x in c)


def css(c):
    return "#" + "".join(f"{round(max(0.0, min(1.0, x)) * 255):02x}" for x in c)
