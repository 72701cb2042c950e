"""The content build: its PNG code, and a whole build into a private cache and
output folder (cache reuse, repair of the build folder, removal of stale files,
and the manifest against what is on disk)."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOL = os.path.join(ROOT, "tools", "content")
sys.path.insert(0, TOOL)

from contentlib import png  # noqa: E402


class PngTest(unittest.TestCase):
    def test_round_trip_and_size(self):
        width, height = 7, 5
        rgba = bytearray((x * 37 + y * 11 + c * 5) % 256 for y in range(height) for x in range(width) for c in range(4))
        data = png.encode(width, height, rgba)
        self.assertEqual(png.decode(data), (width, height, rgba))
        with tempfile.NamedTemporaryFile(suffix=".png") as f:
            f.write(data)
            f.flush()
            self.assertEqual(png.image_size(f.name), (width, height))

    def test_bleed_colours_transparent_pixels_only(self):
        # One opaque red pixel in the middle of transparent black ones.
        width, height = 5, 3
        rgba = bytearray(width * height * 4)
        middle = (1 * width + 2) * 4
        rgba[middle:middle + 4] = bytes((200, 10, 20, 255))
        png.bleed(width, height, rgba)
        for i in range(width * height):
            self.assertEqual(tuple(rgba[i * 4:i * 4 + 3]), (200, 10, 20))
            self.assertEqual(rgba[i * 4 + 3], 255 if i * 4 == middle else 0)


class BuildTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        cls.cache = os.path.join(cls.temp.name, "cache")
        cls.out = os.path.join(cls.temp.name, "resources")

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def build(self):
        result = subprocess.run([sys.executable, os.path.join(TOOL, "build.py"), "--out", self.out, "--cache", self.cache],
                                capture_output=True, text=True, timeout=600)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        return result.stdout

    def manifest(self):
        with open(os.path.join(self.out, "Content", "manifest.json"), encoding="utf-8") as f:
            return json.load(f)

    def test_build_then_reuse_repair_and_clean(self):
        first = self.build()
        self.assertIn("built", first)
        manifest = self.manifest()
        for entry in manifest["files"]:
            path = os.path.join(self.out, entry["path"])
            self.assertEqual(os.path.getsize(path), entry["bytes"], entry["path"])
            if "width" in entry:
                self.assertEqual(png.image_size(path), (entry["width"], entry["height"]))
        paths = {e["path"] for e in manifest["files"]}
        for weight in ("400Regular", "500Medium", "700Bold", "800ExtraBold"):
            self.assertIn(f"Fonts/MPLUSRounded1c_{weight}.ttf", paths)
        flags = [e for e in manifest["files"] if e["path"].startswith("UI/Flags/")]
        self.assertEqual(len(flags), 28)
        self.assertTrue(all((e["width"], e["height"]) == (128, 128) for e in flags))
        # Every nine-slice border leaves a centre to stretch.
        for entry in manifest["files"]:
            if entry["path"].startswith("UI/Sprites/") and entry["path"].endswith(".json"):
                with open(os.path.join(self.out, entry["path"]), encoding="utf-8") as f:
                    info = json.load(f)
                border = info["border"]
                self.assertLess(border["left"] + border["right"], info["width"], entry["path"])
                self.assertLess(border["top"] + border["bottom"], info["height"], entry["path"])

        self.assertIn("up to date", self.build())

        # A file lost from the build folder comes back from the cache, and a
        # file that an earlier build made but this one does not is removed.
        lost = os.path.join(self.out, "UI", "Flags", "EN.png")
        os.remove(lost)
        stale = os.path.join(self.out, "UI", "Icons", "retired.png")
        with open(stale, "wb") as f:
            f.write(b"old")
        manifest["files"].append({"path": "UI/Icons/retired.png", "bytes": 3, "stage": "icons"})
        with open(os.path.join(self.out, "Content", "manifest.json"), "w", encoding="utf-8") as f:
            json.dump(manifest, f)
        again = self.build()
        self.assertNotIn("built in", again)
        self.assertTrue(os.path.isfile(lost))
        self.assertFalse(os.path.exists(stale))
        self.assertNotIn("UI/Icons/retired.png", {e["path"] for e in self.manifest()["files"]})


if __name__ == "__main__":
    unittest.main()
