"""What each location's picture shows: the country gives the land and its
signature motif, the location's description (and its number) the time of
day, the lie of the land, water and the motif in front."""

import dataclasses
import random
import zlib

# Country -> its land (a key of scene.LANDS), its landmark (landmarks.ALL),
# what grows or stands in its foreground (flora.ALL, or None), and the words
# of a location's description that call for the landmark itself. No two
# countries share a landmark.
COUNTRIES = {
    "Italy": ("green", "colosseum", "cypress", ("column", "rome")),
    "Canada": ("alpine", "cn_tower", "pines", ()),
    "Peru": ("alpine", "machu_picchu", "llamas", ("terraced ruins",)),
    "Tanzania": ("savanna", "kilimanjaro", "giraffes", ("snow-capped volcano",)),
    "Vietnam": ("tropical", "junk", "rice", ("bay",)),
    "New Zealand": ("green", "mitre_peak", "ferns", ("fjord",)),
    "Seychelles": ("tropical", "boulders", "palms", ("granite", "boulder")),
    "Iceland": ("ice", "hallgrimskirkja", None, ("church tower",)),
    "Mexico": ("desert", "el_castillo", "cacti", ("pyramid",)),
    "Brazil": ("tropical", "redeemer", "palms", ("granite peak",)),
    "Netherlands": ("green", "windmill", "tulips", ("windmill",)),
    "Turkey": ("desert", "ottoman_mosque", None, ("minaret",)),
    "Indonesia": ("tropical", "split_gate", "rice", ("temple gate",)),
    "Philippines": ("tropical", "chocolate_hills", "palms", ("rounded brown hills",)),
    "Greece": ("green", "blue_domes", None, ("blue domes", "white houses")),
    "France": ("green", "lattice_tower", None, ("iron tower",)),
    "Ecuador": ("alpine", "tortoise", None, ("tortoise",)),
    "Argentina": ("savanna", "fitz_roy", "pampas", ("snowy peaks",)),
    "Czech Republic": ("green", "spires", None, ("spire",)),
    "Russia": ("ice", "st_basil", "birches", ("onion",)),
    "Thailand": ("tropical", "thai_temple", "longtail", ("temple",)),
    "Australia": ("red", "sails", "kangaroos", ("sail-shaped",)),
    "Oman": ("desert", "omani_fort", "date_palms", ("fort",)),
    "Sweden": ("alpine", "red_cottages", "birches", ("old town",)),
    "Malta": ("desert", "valletta", None, ("limestone walls", "walled hilltop")),
    "Guatemala": ("tropical", "tikal", "palms", ("pyramid",)),
    "Bolivia": ("alpine", "llamas", None, ()),
    "Spain": ("desert", "sagrada", None, ("basilica",)),
    "Iran": ("desert", "iwan_dome", None, ("tiled dome", "mosque")),
    "China": ("green", "great_wall", "bamboo", ("wall",)),
    "Maldives": ("tropical", "villa", "palms", ("villa",)),
    "Belgium": ("green", "belfry", None, ("belfry", "guild")),
    "Venezuela": ("tropical", "angel_falls", None, ("waterfall",)),
    "Morocco": ("red", "koutoubia", "date_palms", ("red walls",)),
    "Madagascar": ("red", "baobab", None, ("baobab",)),
    "Nepal": ("alpine", "boudha", None, ("prayer flags",)),
    "Japan": ("green", "torii", "cherry", ("red gates",)),
    "Kazakhstan": ("savanna", "bayterek", "yurts", ("futuristic",)),
    "Kenya": ("savanna", "elephants", "acacia", ("elephant",)),
    "Croatia": ("green", "dubrovnik", None, ("city walls",)),
    "Ireland": ("green", "round_tower", "sheep", ()),
    "Chile": ("alpine", "heads", None, ("stone heads",)),
    "Germany": ("green", "brandenburg_gate", "pines", ("monumental gate",)),
    "Egypt": ("desert", "giza", "camels", ("pyramid",)),
    "Sri Lanka": ("tropical", "stupa", "palms", ("temple",)),
    "Singapore": ("tropical", "marina_bay", None, ("ship on the roof",)),
    "India": ("desert", "taj", None, ("marble tomb",)),
    "Lebanon": ("green", "cedar", None, ()),
    "Scotland": ("alpine", "keep", "sheep", ("castle",)),
    "Cuba": ("tropical", "vintage_car", "palms", ("vintage car",)),
    "Jamaica": ("tropical", "rasta_boats", "palms", ("boats",)),
    "Israel": ("desert", "rock_dome", "date_palms", ("domes of the old city",)),
    "Poland": ("green", "mariacki", None, ("market square",)),
    "Romania": ("green", "castle", "pines", ("castle",)),
    "Bulgaria": ("green", "rila", None, ("monastery",)),
    "Lithuania": ("green", "trakai", None, ("red-brick castle",)),
    "Hungary": ("green", "parliament", None, ("parliament",)),
    "Switzerland": ("alpine", "matterhorn", "chalets", ("white peaks",)),
    "Malaysia": ("tropical", "petronas", "palms", ("twin towers",)),
    "Portugal": ("green", "belem", None, ("tower in the river",)),
    "Ukraine": ("green", "golden_domes", "sunflowers", ("golden domes",)),
}
# Where a country builds a sight in its own way: country -> {motif: its own}.
LOCAL = {"Japan": {"castle": "pagoda"}, "China": {"castle": "pagoda"}, "India": {"castle": "hawa_mahal"},
         "Egypt": {"columns": "karnak"},
         "Mexico": {"columns": "el_castillo", "castle": "dome"}, "Guatemala": {"columns": "tikal"},
         "Germany": {"skyline": "spires"}, "Belgium": {"skyline": "gables"}}
# What the rows with no description show (the table leaves a few empty).
DESCRIPTIONS = {
    14: "Renaissance domes and towers of Florence", 601: "The twin towers over the city at night",
    602: "Rainforest islands and sand on the sea", 603: "Shophouses and street art of an old harbour town",
    604: "Hills of green tea in the mist", 611: "Yellow trams on the hills of the old city",
    612: "Old houses and boats on the river", 613: "Golden cliffs and coves on the sea",
    614: "Palaces in the misty hills", 621: "Golden domes above the wide river",
    622: "Cobbled streets and church towers of an old town", 623: "Grand stairs down to the sea at sunset",
    624: "Forests and peaks of the mountains at dawn",
}

# First match wins within each list: (words, value).
TIMES = [(("twilight", "white nights"), "dusk"), (("night", "neon", "lantern", "northern lights"), "night"),
         (("dawn", "morning"), "dawn"),
         (("sunset", "dusk", "glowing"), "sunset"), (("mist", "cloud"), "mist")]
TERRAIN = [(("dune", "sand sea", "sea of sand", "desert"), "dunes"), (("volcano", "cone", "crater"), "volcano"),
           (("cliff", "stack", "arch", "rock pillar"), "cliffs"), (("karst", "pillar", "needle", "limestone"), "karst"),
           (("table mountain", "mesa", "flat mountain", "monolith"), "mesa"),
           (("peak", "mountain", "andes", "alps", "ridge", "massif", "glen", "highland"), "mountains"),
           (("plain", "savanna", "steppe", "grassland", "salt", "polder", "field"), "flat")]
WATER = [(("sea", "bay", "lagoon", "beach", "coast", "harbour", "island", "shore", "atoll", "reef", "ocean", "quay",
           "corniche", "promenade"), "sea"),
         (("lake", "loch", "pool", "mirror", "reservoir", "tarn"), "lake"),
         (("river", "canal", "backwater", "falls", "waterfall"), "river")]
MOTIFS = [(("fairy chimneys",), "chimneys"), (("travertine",), "travertine"),
          (("ice wall", "glacier", "iceberg"), "glacier"), (("tulip",), "tulips"), (("lantern",), "lanterns"),
          (("rice",), "rice"), (("vintage car",), "vintage_car"),
          (("windmill",), "windmill"), (("pyramid",), "pyramid"), (("onion",), "onion"),
          (("balloon",), "balloons"), (("stone heads", "giant stone"), "heads"), (("baobab",), "baobab"),
          (("palm", "tropical"), "palms"), (("acacia", "savanna", "herds", "elephant"), "acacia"),
          (("waterfall", "falls"), "waterfall"), (("iron tower",), "lattice_tower"),
          (("sail-shaped",), "sails"), (("monolith",), "monolith"), (("lighthouse",), "lighthouse"),
          (("fortress", "fort", "walls", "ramparts"), "keep"), (("castle", "palace"), "castle"),
          (("spire", "belfry", "church tower", "baroque"), "spires"),
          (("mosque", "minaret", "tomb"), "mosque"), (("dome", "basilica", "cathedral"), "dome"),
          (("pagoda", "gates"), "pagoda"), (("stupa",), "stupa"),
          (("columns", "temple", "ruins", "library"), "columns"),
          (("monaster",), "keep"), (("towers", "skyline", "neon", "modern"), "skyline"), (("bridge",), "bridge"),
          (("colourful", "colorful", "candy", "pastel", "bright old streets"), "pastel_houses"),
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
    motif: str  # the main subject, in front
    signature: str  # the country's landmark beside it, "none" where the motif is the landmark
    seed: int
    tint: tuple = None  # the country's own cast over its land
    flora: str = "none"  # the country's foreground at the lower corners
    view: int = 0  # the location's order in its country: which side, how near


# Casts that tell neighbouring countries of the same land apart.
TINTS = [(0.85, 0.55, 0.35), (0.45, 0.6, 0.85), (0.7, 0.45, 0.75), (0.9, 0.8, 0.4), (0.4, 0.75, 0.6),
         (0.85, 0.45, 0.5), (0.55, 0.5, 0.4), (0.6, 0.8, 0.9)]
# The times of day a country's locations take in turn where their description
# names none, so that no two of them share a light.
ROTATION = ("golden", "day", "sunset", "dawn", "dusk", "mist", "night")


def _match(text, table, default):
    for words, value in table:
        if any(w in text for w in words):
            return value
    return default


def description(row):
    return row.name or DESCRIPTIONS.get(row.background_id, "")


def _plan(row, time_default):
    text = f" {description(row).lower()} "
    rng = random.Random(row.background_id * 7919)
    if row.kind == "C":
        land, landmark, flora, words = CHALLENGE_LANDS.get(row.country, "alpine"), None, None, ()
    else:
        land, landmark, flora, words = COUNTRIES.get(row.country, ("green", "gables", None, ()))
    time = time_default or _match(text, TIMES, rng.choice(("day", "day", "golden", "dawn", "sunset", "dusk")))
    terrain = _match(text, TERRAIN, rng.choice(("mountains", "hills", "hills", "flat")))
    if land == "alpine" and terrain in ("hills", "flat"):
        terrain = "mountains"
    water = _match(text, WATER, rng.choice(("none", "none", "lake", "sea")))
    if row.kind == "C" and terrain == "flat":
        terrain = "mountains"
    # The landmark stands in front where the description calls for it or names
    # no sight of its own; else the sight does, and the landmark beside it.
    motif = _match(text, MOTIFS, None)
    if landmark and (motif is None or any(w in text for w in words)):
        motif = landmark
    motif = LOCAL.get(row.country, {}).get(motif, motif) or "none"
    signature = landmark if landmark and landmark != motif else "none"
    tint = TINTS[zlib.crc32(row.country.encode()) % len(TINTS)]
    return Plan(row.background_id, land, time, terrain, water, motif, signature, row.background_id, tint,
                flora or "none", row.location_order)


def for_rows(table):
    """The plan of every row, id -> Plan. A country's locations take the time
    of day their description names, unless another of its locations took it
    first, and otherwise the next light none of them has."""
    plans, used = {}, {}
    for row in table:
        time = None
        if row.kind == "T":
            taken = used.setdefault(row.country, set())
            time = _match(f" {description(row).lower()} ", TIMES, None)
            if time in taken or time is None:
                start = zlib.crc32(row.country.encode()) + row.location_order
                choices = [ROTATION[(start + k) % len(ROTATION)] for k in range(len(ROTATION))]
                time = next(t for t in choices if t not in taken)
            taken.add(time)
        plans[row.background_id] = _plan(row, time)
    return plans


def for_row(row):
    """One row's plan on its own (its time of day chosen without its country's other rows)."""
    return _plan(row, None)


def calm(picture_id, time):
    """The main menu's pictures: a calm journey with no country in it."""
    return Plan(picture_id, "green", time, "hills", "sea", "boats", "none", picture_id)
