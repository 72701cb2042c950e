"""UI/Flags/: a round flag for each offered language, named after the
language's member name in the game. UI/LocationFlags/: the round flag of each
country of the world tour, named after its country order."""

from contentlib import svg
from contentlib.stage import Inputs

NAME = "flags"
PACKAGE = "circle-flags"
INPUTS = Inputs(npm=[PACKAGE], debian=["librsvg2-bin"])
SIZE = 128

# Language -> the country whose flag stands for it.
FLAG_OF_LANGUAGE = {
    "AZ": "az", "BR": "br", "BU": "bg", "CS": "cz", "DA": "dk", "DE": "de", "EN": "gb",
    "ES": "es", "FI": "fi", "FR": "fr", "GR": "gr", "HR": "hr", "HU": "hu", "ID": "id",
    "IT": "it", "LT": "lt", "MA": "my", "NL": "nl", "NO": "no", "PL": "pl", "PT": "pt",
    "RO": "ro", "RU": "ru", "SE": "se", "SK": "sk", "SL": "si", "TR": "tr", "UK": "ua",
}

# Country order (as in src/content/tour/WorldTourRows.txt) -> (name, flag). The
# orders are kept here rather than read from the table so that the stage's
# cache follows them; a test holds the two together. 59 has no country in the
# tour: it keeps England's flag so that every order from 1 to 62 has one.
FLAG_OF_COUNTRY = {
    1: ("Italy", "it"), 2: ("Canada", "ca"), 3: ("Peru", "pe"), 4: ("Tanzania", "tz"),
    5: ("Vietnam", "vn"), 6: ("New Zealand", "nz"), 7: ("Seychelles", "sc"), 8: ("Iceland", "is"),
    9: ("Mexico", "mx"), 10: ("Brazil", "br"), 11: ("Netherlands", "nl"), 12: ("Turkey", "tr"),
    13: ("Indonesia", "id"), 14: ("Philippines", "ph"), 15: ("Greece", "gr"), 16: ("France", "fr"),
    17: ("Ecuador", "ec"), 18: ("Argentina", "ar"), 19: ("Czech Republic", "cz"), 20: ("Ukraine", "ua"),
    21: ("Thailand", "th"), 22: ("Australia", "au"), 23: ("Oman", "om"), 24: ("Sweden", "se"),
    25: ("Malta", "mt"), 26: ("Guatemala", "gt"), 27: ("Bolivia", "bo"), 28: ("Spain", "es"),
    29: ("Iran", "ir"), 30: ("China", "cn"), 31: ("Maldives", "mv"), 32: ("Belgium", "be"),
    33: ("Venezuela", "ve"), 34: ("Morocco", "ma"), 35: ("Madagascar", "mg"), 36: ("Nepal", "np"),
    37: ("Japan", "jp"), 38: ("Kazakhstan", "kz"), 39: ("Kenya", "ke"), 40: ("Croatia", "hr"),
    41: ("Ireland", "ie"), 42: ("Chile", "cl"), 43: ("Germany", "de"), 44: ("Egypt", "eg"),
    45: ("Sri Lanka", "lk"), 46: ("Singapore", "sg"), 47: ("India", "in"), 48: ("Lebanon", "lb"),
    49: ("Scotland", "gb-sct"), 50: ("Cuba", "cu"), 51: ("Jamaica", "jm"), 52: ("Israel", "il"),
    53: ("Poland", "pl"), 54: ("Romania", "ro"), 55: ("Bulgaria", "bg"), 56: ("Lithuania", "lt"),
    57: ("Hungary", "hu"), 58: ("Switzerland", "ch"), 59: ("England", "gb-eng"), 60: ("Malaysia", "my"),
    61: ("Portugal", "pt"), 62: ("Russia", "ru"),
}


def build(ctx):
    def bake(item):
        language, country = item
        with open(ctx.package(PACKAGE, "flags", f"{country}.svg"), encoding="utf-8") as f:
            text = f.read()
        svg.bake(ctx, text, SIZE, ctx.output("UI", "Flags", f"{language}.png"), language)

    ctx.each(bake, sorted(FLAG_OF_LANGUAGE.items()), label="flags")

    def bake_country(item):
        order, (_, country) = item
        with open(ctx.package(PACKAGE, "flags", f"{country}.svg"), encoding="utf-8") as f:
            text = f.read()
        svg.bake(ctx, text, SIZE, ctx.output("UI", "LocationFlags", f"{order}.png"), f"country{order}")

    ctx.each(bake_country, sorted(FLAG_OF_COUNTRY.items()), label="country flags")
