"""The country flags of the content build against the world-tour table: every
country order of the tour has its flag, under the same English name."""

import importlib
import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

flags = importlib.import_module("stages.flags")


def tour_countries():
    countries = {}
    with open(os.path.join(ROOT, "src", "content", "tour", "WorldTourRows.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            kind, order, name = line.rstrip("\n").split("|")[:3]
            if kind == "T":
                countries[int(order)] = name
    return countries


class TourFlagsTest(unittest.TestCase):
    def test_every_country_order_has_its_flag(self):
        countries = tour_countries()
        self.assertEqual(len(countries), 61)
        self.assertEqual(sorted(flags.FLAG_OF_COUNTRY), list(range(1, 63)))
        for order, name in countries.items():
            self.assertEqual(flags.FLAG_OF_COUNTRY[order][0], name, order)
        self.assertNotIn(59, countries)


if __name__ == "__main__":
    unittest.main()
