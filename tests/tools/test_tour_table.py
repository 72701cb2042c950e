"""The world-tour table against what the build and the texts give it: every
country order of the tour has its flag under the same English name, every
country has a pin place on the world map under that name, and every name and
caption the tour shows has a text in every offered language."""

import importlib
import json
import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

flags = importlib.import_module("stages.flags")
worldmap = importlib.import_module("stages.worldmap")


TEXTS = os.path.join(ROOT, "resources", "texts")
NOT_OFFERED = {"CH", "JPH", "JPK"}


def tour_rows():
    with open(os.path.join(ROOT, "src", "content", "tour", "WorldTourRows.txt"), encoding="utf-8") as f:
        return [line.rstrip("\n").split("|") for line in f if line.strip() and not line.startswith("#")]


def tour_countries():
    return {int(row[1]): row[2] for row in tour_rows() if row[0] == "T"}


def shown_keys(all_keys):
    """The keys of the country names, the captions (by the caption-key rule) and
    the challenge places that are keys once blanks and dashes are removed."""
    keys = {"ingame545"}
    numbered = 278
    for row in sorted((r for r in tour_rows() if r[0] == "T"), key=lambda r: int(r[3])):
        location = int(row[3])
        keys.add(row[2].replace(" ", ""))
        if location == 14:
            keys.add("vq104_text")
        elif location <= 524:
            keys.add(f"ingame{numbered}")
            numbered += 1
        elif location < 600:
            keys.add(f"ingame_vq{location}")
        else:
            keys.add(f"vq{location}_text")
    for row in tour_rows():
        if row[0] == "C":
            for name in (row[2], row[6]):
                key = name.replace(" ", "").replace("-", "")
                if key in all_keys:
                    keys.add(key)
    return keys


class TourFlagsTest(unittest.TestCase):
    def test_every_country_order_has_its_flag(self):
        countries = tour_countries()
        self.assertEqual(len(countries), 61)
        self.assertEqual(sorted(flags.FLAG_OF_COUNTRY), list(range(1, 63)))
        for order, name in countries.items():
            self.assertEqual(flags.FLAG_OF_COUNTRY[order][0], name, order)
        self.assertNotIn(59, countries)

    def test_every_country_has_its_place_on_the_world_map(self):
        countries = set(tour_countries().values())
        self.assertEqual(set(worldmap.PLACES), countries)
        for name, (lat, lon) in worldmap.PLACES.items():
            x, y = worldmap.project(lon, lat)
            self.assertTrue(0 <= x <= worldmap.WIDTH and 0 <= y <= worldmap.HEIGHT, name)

    def test_every_name_and_caption_has_a_text_in_every_offered_language(self):
        with open(os.path.join(TEXTS, "keys.txt"), encoding="utf-8") as f:
            all_keys = set(f.read().split())
        keys = shown_keys(all_keys)
        self.assertEqual(len([k for k in keys if k.startswith(("ingame2", "ingame3", "ingame4", "vq", "ingame_vq"))]),
                         244)
        self.assertLessEqual(keys, all_keys)
        languages = sorted(f[:-5] for f in os.listdir(TEXTS) if f.endswith(".json"))
        missing = []
        for lang in languages:
            if lang in NOT_OFFERED:
                continue
            with open(os.path.join(TEXTS, f"{lang}.json"), encoding="utf-8") as f:
                texts = json.load(f)
            missing += [f"{lang}: {key}" for key in sorted(keys) if not texts.get(key, "").strip()]
        self.assertEqual(missing, [], "\n".join(missing))


if __name__ == "__main__":
    unittest.main()
