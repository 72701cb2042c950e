"""UI/WorldMap/: the world map of the country flights.

- WorldMap.png: the world's countries on a sea, drawn from the world-atlas
  outlines in a Miller projection from 58 degrees south to 78 north;
- Pin.png: the pin that marks a country on it;
- Places.json: {"width", "height", "sea": [r, g, b], "places": {name: [x, y]}},
  the colour of the sea and where each
  world-tour country's pin stands, in pixels of WorldMap.png from its top
  left. The names are the tour table's English country names, which are the
  scene names of the map's countries in the game.

A pin stands on the country's heart or the place its tour visits most, so that
a flight lands where the pictures are; Scotland, which the outlines only know
as part of the United Kingdom, has its own place all the same.
"""

import json
import math

from contentlib.stage import Inputs, StageError

NAME = "worldmap"
PACKAGE = "world-atlas"
INPUTS = Inputs(npm=[PACKAGE], debian=["librsvg2-bin"])

WIDTH = 3000
NORTH, SOUTH = 78.0, -58.0
PIN_SIZE = 96

# The sea is one colour, which the game also lays around the map.
SEA = (0x62, 0xB2, 0xDC)
LAND, LAND_EDGE, BORDER = "#f3e6c4", "#c9b07a", "#d8c393"

# Latitude, longitude of each country's pin.
PLACES = {
    "Italy": (42.5, 12.5), "Canada": (56.0, -106.0), "Peru": (-9.5, -75.0), "Tanzania": (-6.3, 35.0),
    "Vietnam": (16.0, 107.5), "New Zealand": (-41.5, 173.0), "Seychelles": (-4.6, 55.5),
    "Iceland": (64.9, -18.6), "Mexico": (23.5, -102.5), "Brazil": (-10.0, -52.0),
    "Netherlands": (52.2, 5.5), "Turkey": (39.0, 35.0), "Indonesia": (-2.5, 118.0),
    "Philippines": (12.5, 122.0), "Greece": (39.3, 22.0), "France": (46.6, 2.4), "Ecuador": (-1.5, -78.4),
    "Argentina": (-35.0, -65.0), "Czech Republic": (49.8, 15.5), "Ukraine": (49.0, 31.5),
    "Thailand": (15.5, 101.0), "Australia": (-25.0, 134.0), "Oman": (21.0, 57.0), "Sweden": (62.0, 16.0),
    "Malta": (35.9, 14.4), "Guatemala": (15.6, -90.3), "Bolivia": (-16.7, -64.7), "Spain": (40.0, -3.7),
    "Iran": (32.5, 54.0), "China": (35.0, 103.0), "Maldives": (3.2, 73.2), "Belgium": (50.6, 4.6),
    "Venezuela": (7.0, -66.0), "Morocco": (31.8, -7.0), "Madagascar": (-19.5, 46.7), "Nepal": (28.3, 84.0),
    "Japan": (36.5, 138.5), "Kazakhstan": (48.0, 67.0), "Kenya": (0.2, 37.9), "Croatia": (45.3, 15.9),
    "Ireland": (53.3, -8.0), "Chile": (-33.5, -70.8), "Germany": (51.0, 10.3), "Egypt": (26.7, 30.5),
    "Sri Lanka": (7.8, 80.7), "Singapore": (1.35, 103.8), "India": (22.0, 79.0), "Lebanon": (33.9, 35.8),
    "Scotland": (56.8, -4.2), "Cuba": (21.7, -79.5), "Jamaica": (18.1, -77.3), "Israel": (31.4, 35.0),
    "Poland": (52.0, 19.2), "Romania": (45.9, 24.9), "Bulgaria": (42.7, 25.3), "Lithuania": (55.3, 23.9),
    "Hungary": (47.2, 19.4), "Switzerland": (46.8, 8.2), "Malaysia": (3.8, 102.2), "Portugal": (39.6, -8.0),
    "Russia": (55.8, 37.6),
}


def miller(lat):
    phi = math.radians(max(min(lat, 89.0), -89.0))
    return 1.25 * math.log(math.tan(math.pi / 4 + 0.4 * phi))


TOP, BOTTOM = miller(NORTH), miller(SOUTH)
SCALE = WIDTH / (2 * math.pi)
HEIGHT = round((TOP - BOTTOM) * SCALE)


def project(lon, lat):
    """Pixels of the map from its top left."""
    return (math.radians(lon) + math.pi) * SCALE, (TOP - miller(lat)) * SCALE


def decode_arcs(topology):
    sx, sy = topology["transform"]["scale"]
    tx, ty = topology["transform"]["translate"]
    arcs = []
    for arc in topology["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append(project(x * sx + tx, y * sy + ty))
        arcs.append(points)
    return arcs


def ring_points(arcs, ring):
    points = []
    for index in ring:
        arc = arcs[index] if index >= 0 else arcs[~index][::-1]
        points.extend(arc if not points else arc[1:])
    return points


def unwrapped(points):
    """The ring made continuous where it crosses the date line: a jump of
    more than half the map's width is a crossing, and the points after it are
    carried over to the far side."""
    shift, previous, ring = 0.0, None, []
    for x, y in points:
        if previous is not None:
            if x + shift - previous > WIDTH / 2:
                shift -= WIDTH
            elif previous - (x + shift) > WIDTH / 2:
                shift += WIDTH
        previous = x + shift
        ring.append((previous, y))
    return ring


def path_of(points):
    return "M" + "L".join(f"{x:.1f},{y:.1f}" for x, y in points) + "Z"


def ring_paths(points):
    """A ring, and its copy a map's width over where it reaches past an edge."""
    ring = unwrapped(points)
    paths = [path_of(ring)]
    low, high = min(x for x, _ in ring), max(x for x, _ in ring)
    if low < 0:
        paths.append(path_of([(x + WIDTH, y) for x, y in ring]))
    if high > WIDTH:
        paths.append(path_of([(x - WIDTH, y) for x, y in ring]))
    return "".join(paths)


def country_paths(topology):
    """One path a country, its rings as subpaths (holes by the even-odd rule)."""
    arcs = decode_arcs(topology)
    paths = []
    for geometry in topology["objects"]["countries"]["geometries"]:
        kind = geometry.get("type")
        if kind == "Polygon":
            polygons = [geometry["arcs"]]
        elif kind == "MultiPolygon":
            polygons = geometry["arcs"]
        else:
            continue
        rings = [ring_points(arcs, ring) for polygon in polygons for ring in polygon]
        # What lies wholly south of the map (Antarctica) is left out.
        rings = [r for r in rings if len(r) > 2 and min(y for _, y in r) < HEIGHT]
        if rings:
            paths.append("".join(ring_paths(r) for r in rings))
    return paths


def map_svg(paths):
    countries = "".join(f'<path d="{d}"/>' for d in paths)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
            f'viewBox="0 0 {WIDTH} {HEIGHT}">'
            f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#{SEA[0]:02x}{SEA[1]:02x}{SEA[2]:02x}"/>'
            # The coast's soft shadow on the sea, then the land with its borders.
            f'<g transform="translate(3,5)" fill="#1e2e52" fill-opacity="0.16" fill-rule="evenodd">{countries}</g>'
            f'<g fill="{LAND}" stroke="{LAND_EDGE}" stroke-width="3" stroke-linejoin="round" '
            f'fill-rule="evenodd">{countries}</g>'
            f'<g fill="none" stroke="{BORDER}" stroke-width="1.2" stroke-linejoin="round">{countries}</g>'
            f'</svg>')


def pin_svg():
    # A round-headed pin, its point at the bottom centre of the picture.
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">'
            '<ellipse cx="48" cy="91" rx="14" ry="4" fill="#1e2e52" fill-opacity="0.35"/>'
            '<path d="M48 92 C40 74 18 60 18 38 A30 30 0 0 1 78 38 C78 60 56 74 48 92 Z" '
            'fill="#e8831a" stroke="#ffffff" stroke-width="5" stroke-linejoin="round"/>'
            '<circle cx="48" cy="38" r="12" fill="#ffffff"/></svg>')


def render(ctx, svg_text, name, width, height, target):
    source = ctx.scratch_file(name + ".svg")
    with open(source, "w", encoding="utf-8") as f:
        f.write(svg_text)
    ctx.run(["rsvg-convert", "--width", str(width), "--height", str(height), "--output", target, source])


def build(ctx):
    try:
        with open(ctx.package(PACKAGE, "countries-50m.json"), encoding="utf-8") as f:
            topology = json.load(f)
        paths = country_paths(topology)
    except (OSError, ValueError, KeyError) as e:
        raise StageError(f"world-atlas outlines unreadable: {e}") from None
    if len(paths) < 200:
        raise StageError(f"world-atlas outlines hold only {len(paths)} countries")
    render(ctx, map_svg(paths), "WorldMap", WIDTH, HEIGHT, ctx.output("UI", "WorldMap", "WorldMap.png"))
    render(ctx, pin_svg(), "Pin", PIN_SIZE, PIN_SIZE, ctx.output("UI", "WorldMap", "Pin.png"))
    places = {}
    for name, (lat, lon) in PLACES.items():
        x, y = project(lon, lat)
        places[name] = [round(x, 1), round(y, 1)]
    with open(ctx.output("UI", "WorldMap", "Places.json"), "w", encoding="utf-8") as f:
        json.dump({"width": WIDTH, "height": HEIGHT, "sea": list(SEA), "places": places}, f, ensure_ascii=False, indent=1)
