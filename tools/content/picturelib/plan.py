"""What each location's picture shows: the country gives the land and its
signature motif, the location's description (and its number) the time of
day, the lie of the land, water and the motif in front."""

import dataclasses
import random
import zlib

# Country -> (land, signature motif). Lands are keys of scene.LANDS.
COUNTRIES = {
    "Italy": ("green", "cypress"), "Canada": ("alpine", "skyline"), "Peru": ("alpine", "columns"),
    "Tanzania": ("savanna", "acacia"), "Vietnam": ("tropical", "pagoda"), "New Zealand": ("green", "sails"),
    "Seychelles": ("tropical", "palms"), "Iceland": ("ice", "gables"), "Mexico": ("desert", "pyramid"),
    "Brazil": ("tropical", "palms"), "Netherlands": ("green", "windmill"), "Turkey": ("desert", "mosque"),
    "Indonesia": ("tropical", "stupa"), "Philippines": ("tropical", "boats"), "Greece": ("green", "columns"),
    "France": ("green", "lattice_tower"), "Ecuador": ("alpine", "dome"), "Argentina": ("alpine", "gables"),
    "Czech Republic": ("green", "spires"), "Ukraine": ("green", "onion"), "Thailand": ("tropical", "pagoda"),
    "Australia": ("red", "sails"), "Oman": ("desert", "mosque"), "Sweden": ("alpine", "gables"),
    "Malta": ("desert", "keep"), "Guatemala": ("tropical", "pyramid"), "Bolivia": ("alpine", "dome"),
    "Spain": ("desert", "keep"), "Iran": ("desert", "mosque"), "China": ("green", "pagoda"),
    "Maldives": ("tropical", "villa"), "Belgium": ("green", "gables"), "Venezuela": ("tropical", "waterfall"),
    "Morocco": ("red", "mosque"), "Madagascar": ("red", "baobab"), "Nepal": ("alpine", "stupa"),
    "Japan": ("green", "pagoda"), "Kazakhstan": ("savanna", "skyline"), "Kenya": ("savanna", "acacia"),
    "Croatia": ("green", "gables"), "Ireland": ("green", "lighthouse"), "Chile": ("alpine", "heads"),
    "Germany": ("green", "castle"), "Egypt": ("desert", "pyramid"), "Sri Lanka": ("tropical", "stupa"),
    "Singapore": ("tropical", "skyline"), "India": ("desert", "mosque"), "Lebanon": ("green", "columns"),
    "Scotland": ("alpine", "keep"), "Cuba": ("tropical", "palms"), "Jamaica": ("tropical", "palms"),
    "Israel": ("desert", "dome"), "Poland": ("green", "gables"), "Romania": ("green", "castle"),
    "Bulgaria": ("green", "onion"), "Lithuania": ("green", "spires"), "Hungary": ("green", "dome"),
    "Switzerland": ("alpine", "gables"), "Malaysia": ("tropical", "skyline"), "Portugal": ("green", "lighthouse"),
    "Russia": ("ice", "onion"),
}

# First match wins within each list: (words, value).
TIMES = [(("night", "neon", "lantern", "northern lights"), "night"), (("dawn", "morning"), "dawn"),
         (("sunset", "dusk", "glowing"), "sunset"), (("twilight", "white nights"), "dusk"),
         (("mist", "cloud"), "mist")]
TERRAIN = [(("dune", "sand sea", "sea of sand", "desert"), "dunes"), (("volcano", "cone", "crater"), "volcano"),
           (("cliff", "stack", "arch", "rock pillar"), "cliffs"), (("karst", "pillar", "needle", "limestone"), "karst"),
           (("table mountain", "mesa", "flat mountain", "monolith"), "mesa"),
           (("peak", "mountain", "andes", "alps", "ridge", "massif", "glen", "highland"), "mountains"),
           (("plain", "savanna", "steppe", "grassland", "salt", "polder", "field"), "flat")]
WATER = [(("sea", "bay", "lagoon", "beach", "coast", "harbour", "island", "shore", "atoll", "reef", "ocean", "quay",
           "corniche", "promenade"), "sea"),
         (("lake", "loch", "pool", "mirror", "reservoir", "tarn"), "lake"),
         (("river", "canal", "backwater", "falls", "waterfall"), "river")]
MOTIFS = [(("windmill",), "windmill"), (("pyramid",), "pyramid"), (("onion",), "onion"),
          (("balloon",), "balloons"), (("stone heads", "giant stone"), "heads"), (("baobab",), "baobab"),
          (("palm", "tropical"), "palms"), (("acacia", "savanna", "herds", "elephant"), "acacia"),
          (("waterfall", "falls"), "waterfall"), (("iron tower",), "lattice_tower"),
          (("sail-shaped",), "sails"), (("monolith",), "monolith"), (("lighthouse",), "lighthouse"),
          (("fortress", "fort", "walls", "ramparts"), "keep"), (("castle", "palace"), "castle"),
          (("spire", "belfry", "church tower", "baroque"), "spires"),
          (("mosque", "minaret", "tomb"), "mosque"), (("dome", "basilica", "cathedral"), "dome"),
          (("temple", "pagoda", "gates"), "pagoda"), (("stupa",), "stupa"), (("columns", "ruins", "library"), "columns"),
          (("tower", "skyline", "neon", "modern"), "skyline"), (("bridge",), "bridge"),
          (("gabled", "houses", "roofs", "streets", "town", "village", "cottage"), "gables"),
          (("boat", "dhow", "harbour"), "boats"), (("villa",), "villa")]
# The challenge places go further afield: their land by region.
CHALLENGE_LANDS = {"Antarctica": "ice", "Greenland": "ice", "Finland": "ice", "Jordan": "red", "Namibia": "red",
                   "Algeria": "desert", "Tunisia": "desert", "Egypt": "desert", "USA": "alpine", "Brazil": "tropical",
                   "Costa Rica": "tropical", "Malaysia": "tropical", "Cambodia": "tropical", "Ghana": "tropical",
                   "Dominican Republic": "tropical", "Antigua and Bermuda": "tropical", "Nicaragua": "tropical",
                   "Mexico": "tropical", "India": "alpine", "Mongolia": "savanna", "Kyrgyzstan": "alpine"}


@dataclasses.dataclass
class Plan:
    picture_id: int
    land: str
    time: str
    terrain: str
    water: str
    motif: str
    signature: str
    seed: int
    tint: tuple = None  # the country's own cast over its land


# Casts that tell neighbouring countries of the same land apart.
TINTS = [(0.85, 0.55, 0.35), (0.45, 0.6, 0.85), (0.7, 0.45, 0.75), (0.9, 0.8, 0.4), (0.4, 0.75, 0.6),
         (0.85, 0.45, 0.5), (0.55, 0.5, 0.4), (0.6, 0.8, 0.9)]


def _match(text, table, default):
    for words, value in table:
        if any(w in text for w in words):
            return value
    return default


def for_row(row):
    text = f" {row.name.lower()} "
    rng = random.Random(row.background_id * 7919)
    if row.kind == "C":
        land = CHALLENGE_LANDS.get(row.country, "alpine")
        signature = None
        motif_default = "none"
    else:
        land, signature = COUNTRIES.get(row.country, ("green", "gables"))
        motif_default = signature
    time = _match(text, TIMES, rng.choice(("day", "day", "golden", "dawn", "sunset", "dusk")))
    terrain = _match(text, TERRAIN, rng.choice(("mountains", "hills", "hills", "flat")))
    if land == "alpine" and terrain in ("hills", "flat"):
        terrain = "mountains"
    water = _match(text, WATER, rng.choice(("none", "none", "lake", "sea")))
    motif = _match(text, MOTIFS, motif_default)
    if row.kind == "C" and terrain == "flat":
        terrain = "mountains"
    tint = TINTS[zlib.crc32(row.country.encode()) % len(TINTS)]
    return Plan(row.background_id, land, time, terrain, water, motif, signature or "none", row.background_id, tint)


def calm(picture_id, time):
    """The main menu's pictures: a calm journey with no country in it."""
    return Plan(picture_id, "green", time, "hills", "sea", "boats", "none", picture_id)
