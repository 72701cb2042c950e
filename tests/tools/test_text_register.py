"""The texts stage's register check: a formal address in an informal
language, or a Nynorsk form in the Norwegian texts, stops the build."""

import json
import os
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

from contentlib.stage import StageError  # noqa: E402
from stages import texts  # noqa: E402
from textlib import register  # noqa: E402


class RegisterTest(unittest.TestCase):
    def test_planted_faults_are_found_and_plain_texts_pass(self):
        cases = [
            ("FR", "Choisissez votre langue", ["Choisissez", "votre"]),
            ("FR", "Choisis ta langue", []),
            ("RU", "Выберите язык", ["Выберите"]),
            ("AZ", "Adınız ən azı 3 simvoldan ibarət olmalıdır.", ["Adınız"]),
            ("CS", "Mrtvé moře, kde vás slaná voda nadnáší", ["vás"]),
            ("NO", "Likar du spelet?", ["Likar", "spelet"]),
            ("NO", "Liker du spillet?", []),
            # German "sie" is she or they; only the capital in mid-sentence is formal.
            ("DE", "Finde die Wörter, bevor sie fallen.", []),
            ("DE", "Bitte versuchen Sie es später.", ["Sie"]),
            # Markup is not text, and a word inside another word is no match.
            ("FR", 'Lis nos <color="vous">conditions</color>.', []),
            ("SL", "Giethoorn, vas majhnih mostov", []),
            ("EN", "Would you rate us?", []),
        ]
        for language, text, found in cases:
            with self.subTest(language=language, text=text):
                errors = register.check(language, {"SomeText": text})
                self.assertEqual([e.split("'")[1] for e in errors], found)
                for error in errors:
                    self.assertTrue(error.startswith(f"{language} SomeText: "), error)

    def test_the_stage_stops_on_a_planted_fault(self):
        logged = []
        ctx = type("Ctx", (), {"log": lambda self, text: logged.append(text)})()
        with tempfile.TemporaryDirectory() as folder:
            for name, text in (("EN", "Choose your language"), ("UK", "Обери мову")):
                with open(os.path.join(folder, f"{name}.json"), "w", encoding="utf-8") as f:
                    json.dump({"LanguageSelectionText": text}, f, ensure_ascii=False)
            texts.check_register(ctx, folder)
            with open(os.path.join(folder, "UK.json"), "w", encoding="utf-8") as f:
                json.dump({"LanguageSelectionText": "Оберіть мову"}, f, ensure_ascii=False)
            with self.assertRaises(StageError):
                texts.check_register(ctx, folder)
        self.assertEqual(logged, ["UK LanguageSelectionText: 'Оберіть' is a formal address: the game says 'you' "
                                  "informally"])


if __name__ == "__main__":
    unittest.main()
