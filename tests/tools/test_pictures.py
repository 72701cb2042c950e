"""The picture generator's plan and checks: every location gets a scene from
its country and description, each country keeps a landmark no other has, a
country's locations differ in light and view, and the JPEG size reader
refuses what is not a whole JPEG."""

import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

from picturelib import plan, rows, scene  # noqa: E402
from stages import pictures  # noqa: E402


class PlanTest(unittest.TestCase):
    def test_every_location_has_a_scene_of_known_parts(self):
        table = rows.read(ROOT)
        self.assertEqual(sum(r.kind == "T" for r in table), 244)
        self.assertEqual(sum(r.kind == "C" for r in table), 100)
        plans = plan.for_rows(table)
        for row in table:
            p = plans[row.background_id]
            self.assertIn(p.land, scene.LANDS, row)
            self.assertIn(p.time, scene.SKIES, row)
            for part in (p.motif, p.signature, p.flora):
                self.assertTrue(part == "none" or part in scene.DRAW, (row, part))
            if row.kind == "T":
                self.assertIn(row.country, plan.COUNTRIES, "every country has its own land and sign")

    def test_every_country_has_a_landmark_of_its_own_in_every_location(self):
        landmarks = [country[1] for country in plan.COUNTRIES.values()]
        shared = sorted({m for m in landmarks if landmarks.count(m) > 1})
        self.assertEqual(shared, [], "two countries share a landmark")
        table = rows.read(ROOT)
        plans = plan.for_rows(table)
        for row in (r for r in table if r.kind == "T"):
            p = plans[row.background_id]
            self.assertIn(plan.COUNTRIES[row.country][1], (p.motif, p.signature), row)

    def test_the_locations_of_a_country_differ_in_light_and_view(self):
        table = rows.read(ROOT)
        plans = plan.for_rows(table)
        countries = {}
        for row in (r for r in table if r.kind == "T"):
            countries.setdefault(row.country, []).append(plans[row.background_id])
        for country, own in countries.items():
            with self.subTest(country=country):
                self.assertEqual(len({p.time for p in own}), len(own), [p.time for p in own])
                self.assertEqual(len({p.view for p in own}), len(own))

    def test_the_description_chooses_the_motif_and_the_id_the_variation(self):
        table = {r.background_id: r for r in rows.read(ROOT)}
        plans = plan.for_rows(table.values())
        self.assertEqual(plans[112].motif, "windmill")  # "a row of windmills"
        self.assertEqual(plans[441].motif, "giza")  # "pyramids", in Egypt
        self.assertEqual((plans[91].motif, plans[93].signature), ("el_castillo", "el_castillo"))  # Mexico's own
        self.assertEqual(plans[371].time, "night")  # "a neon city"
        self.assertEqual(plans[202].time, "dusk")  # "the white nights"
        self.assertEqual(plans[374].motif, "pagoda")  # a castle in Japan is built the Japanese way
        svg = [scene.render(plans[i], table[i].name) for i in (111, 113)]
        self.assertNotEqual(svg[0], svg[1], "two locations of a country differ")
        again = plan.for_rows(table.values())[111]
        self.assertEqual(svg[0], scene.render(again, table[111].name), "and repeat exactly")
        self.assertNotIn("<text", "".join(svg))


class JpegSizeTest(unittest.TestCase):
    def test_size_from_the_header_and_refusals(self):
        with tempfile.TemporaryDirectory() as folder:
            good = os.path.join(folder, "a.jpg")
            subprocess.run(["convert", "-size", "30x50", "xc:#336699", good], check=True)
            self.assertEqual(pictures.jpeg_size(good), (30, 50))
            with open(good, "rb") as f:
                data = f.read()
            for name, damaged in (("cut", data[:len(data) // 2]), ("no JPEG", b"GIF89a" + data[6:])):
                path = os.path.join(folder, name)
                with open(path, "wb") as f:
                    f.write(damaged)
                self.assertIsNone(pictures.jpeg_size(path), name)


if __name__ == "__main__":
    unittest.main()
