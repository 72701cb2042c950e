"""Every text key the game's code shows has a text of its own in every
offered language, with the same placeholders as the English one. The keys are
collected from the sources: TextNames::X, and names given to LocalisedText,
the month names of the localisation service among them."""

import json
import os
import re
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TEXTS = os.path.join(ROOT, "resources", "texts")
NOT_OFFERED = {"CH", "JPH", "JPK"}
PLACEHOLDER = re.compile(r"XXX|\{\d+\}|%[sd]|<[^>]+>")
USES = [re.compile(r"TextNames::(\w+)"), re.compile(r"\bTextName\s*=\s*\"(\w+)\"")]


def shown_keys():
    keys = {}
    for folder in ("src",):
        for base, _, names in os.walk(os.path.join(ROOT, folder)):
            for name in names:
                if not name.endswith((".cpp", ".h")) or name.startswith("TextNames."):
                    continue
                path = os.path.join(base, name)
                with open(path, encoding="utf-8") as f:
                    source = f.read()
                for pattern in USES:
                    for key in pattern.findall(source):
                        keys.setdefault(key, os.path.relpath(path, ROOT))
    return keys


def load(lang):
    with open(os.path.join(TEXTS, f"{lang}.json"), encoding="utf-8") as f:
        return json.load(f)


class ShownTextsTest(unittest.TestCase):
    def test_every_shown_key_is_translated(self):
        with open(os.path.join(TEXTS, "keys.txt"), encoding="utf-8") as f:
            all_keys = set(f.read().split())
        keys = shown_keys()
        self.assertTrue(keys, "no text key found in the sources")
        english = load("EN")
        languages = sorted(f[:-5] for f in os.listdir(TEXTS) if f.endswith(".json"))
        offered = [lang for lang in languages if lang not in NOT_OFFERED]
        self.assertEqual(len(offered), 28)
        missing = []
        for key, where in sorted(keys.items()):
            if key not in all_keys:
                missing.append(f"{key} ({where}) is no text key")
                continue
            want = sorted(PLACEHOLDER.findall(english.get(key, "")))
            for lang in offered:
                text = load(lang).get(key, "")
                if not text.strip():
                    missing.append(f"{lang}: {key} ({where}) has no text")
                elif sorted(PLACEHOLDER.findall(text)) != want:
                    missing.append(f"{lang}: {key} placeholders {PLACEHOLDER.findall(text)}, English has {want}")
        self.assertEqual(missing, [], "\n".join(missing))


if __name__ == "__main__":
    unittest.main()
