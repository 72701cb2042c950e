"""The picture generator's plan and checks: every location gets a scene from
its country and description, each country keeps its own land and sign, and
the JPEG size reader refuses what is not a whole JPEG."""

import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

from picturelib import motifs, plan, rows, scene  # noqa: E402
from stages import pictures  # noqa: E402


class PlanTest(unittest.TestCase):
    def test_every_location_has_a_scene_of_known_parts(self):
        table = rows.read(ROOT)
        self.assertEqual(sum(r.kind == "T" for r in table), 244)
        self.assertEqual(sum(r.kind == "C" for r in table), 100)
        for row in table:
            p = plan.for_row(row)
            self.assertIn(p.land, scene.LANDS, row)
            self.assertIn(p.time, scene.SKIES, row)
            self.assertTrue(p.motif == "none" or p.motif in motifs.ALL, row)
            if row.kind == "T":
                self.assertIn(row.country, plan.COUNTRIES, "every country has its own land and sign")

    def test_the_description_chooses_the_motif_and_the_id_the_variation(self):
        table = {r.background_id: r for r in rows.read(ROOT)}
        self.assertEqual(plan.for_row(table[112]).motif, "windmill")  # "a row of windmills"
        self.assertEqual(plan.for_row(table[441]).motif, "pyramid")
        self.assertEqual(plan.for_row(table[371]).time, "night")  # "a neon city"
        svg = [scene.render(plan.for_row(table[i]), table[i].name) for i in (111, 113)]
        self.assertNotEqual(svg[0], svg[1], "two locations of a country differ")
        self.assertEqual(svg[0], scene.render(plan.for_row(table[111]), table[111].name), "and repeat exactly")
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
