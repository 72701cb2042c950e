"""The word data's rules: casing and the alphabet test, the block lists, the
levels' sizes and their checks, on small inputs (no word sources needed)."""

import hashlib
import json
import os
import random
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

from wordlib import blocklist, checks, languages, levels, lexicon, make, themes  # noqa: E402

LANGUAGES = languages.offered(ROOT)


class TileTest(unittest.TestCase):
    def test_casing_and_alphabet(self):
        cases = [
            ("TR", "kişi", "KİŞİ"), ("TR", "ılık", "ILIK"), ("AZ", "iyi", "İYİ"),
            ("DE", "straße", "STRASSE"), ("DE", "bär", "BÄR"),
            ("FR", "été", "ETE"), ("FR", "cœur", "COEUR"), ("ES", "niño", "NIÑO"), ("ES", "camión", "CAMION"),
            ("GR", "σπίτι", "ΣΠΙΤΙ"), ("GR", "λόγος", "ΛΟΓΟΣ"), ("PT", "coração", "CORAÇAO"),
            ("CS", "řeka", "ŘEKA"),
            # Æ is a letter of Danish and Norwegian and is spelt out only where the alphabet lacks it.
            ("DA", "hjælp", "HJÆLP"), ("NO", "lære", "LÆRE"), ("EN", "æon", "AEON"), ("FR", "nævus", "NAEVUS"),
            # Russian writes Е for Ё throughout.
            ("RU", "ёлка", "ЕЛКА"), ("RU", "лёд", "ЛЕД"), ("RU", "лед", "ЛЕД"),
            # Letters outside the level alphabet, or outside 3 to 10 letters, make no tile.
            ("IT", "jazz", None), ("PL", "quiz", None), ("BU", "ёлха", None), ("UK", "ёлка", None),
            ("CS", "wifi", None), ("EN", "ox", None), ("EN", "abcdefghijk", None), ("RO", "kilo", None),
        ]
        for name, word, tile in cases:
            with self.subTest(name=name, word=word):
                self.assertEqual(LANGUAGES[name].tile(word), tile)

    def test_dotted_lower_case_and_romanian_comma(self):
        self.assertEqual(LANGUAGES["TR"].lower("KIŞ İYİ"), "kış iyi")
        self.assertEqual(LANGUAGES["RO"].lower("ŞCOALĂ ŢARĂ"), "școală țară")

    def test_romanian_words_that_fold_a_letter_are_no_level_words(self):
        romanian = LANGUAGES["RO"]
        self.assertEqual(romanian.tile("ușă"), "USA")
        self.assertFalse(romanian.reads_folded("ușă"))
        self.assertFalse(romanian.reads_folded("şcoală"))
        self.assertTrue(romanian.reads_folded("casa"))
        self.assertTrue(LANGUAGES["FR"].reads_folded("été"))

    def test_every_offered_language_has_an_alphabet_and_sources(self):
        self.assertEqual(len(LANGUAGES), 28)
        self.assertFalse(set(LANGUAGES) & {"CH", "JPH", "JPK"})
        for name, language in LANGUAGES.items():
            self.assertEqual(languages.ORDER[language.number], name)
            self.assertTrue(language.source.web and language.source.cldr, name)


class AlphabetTest(unittest.TestCase):
    # Level data stores letters by their place in the alphabet, and matches share
    # them between players: an alphabet that changes breaks every stored level.
    PINNED = {
        "AZ": "a052f86f390f7f49", "BR": "6954d36fd3464361", "BU": "6c1ba5a882ea608b", "CH": "5fc7986eeeb992af",
        "CS": "4a0c4de0fcf33c88", "DA": "841da16b4329cf99", "DE": "8d64110de15311fc", "EN": "d6ec6898de87ddac",
        "ES": "c3638a2b0c4bd1be", "FI": "34af006e5fe227dd", "FR": "a7cd6fcd20fb6d5c", "GR": "7d20a6f0fe7c14e0",
        "HR": "736aadc6d322835e", "HU": "2692a75f8dd75a88", "ID": "d6ec6898de87ddac", "IT": "e5361736933c7d3f",
        "JPH": "2ec5b9ac4559c7d7", "JPK": "c170c7b402a4befa", "LT": "02854dd67e6a3037", "MA": "20725bc22adda70a",
        "NL": "d6ec6898de87ddac", "NO": "60b53f89b4a4ecd5", "PL": "557d0e01060392fa", "PT": "6954d36fd3464361",
        "RO": "16b309013399a9fe", "RU": "2535061e03b617ff", "SE": "6c7aeb2b45a0b64d", "SK": "bb6130399938f770",
        "SL": "2361eacdf0f3838f", "TR": "c84c01349de58c07", "UK": "8791d82c76035bda",
    }

    def test_every_alphabet_is_pinned(self):
        table = languages.read_alphabets(ROOT)
        digests = {name: hashlib.sha256(letters.encode()).hexdigest()[:16] for name, letters in table.items()}
        self.assertEqual(digests, self.PINNED)
        self.assertEqual(len(table["RO"]), 22)

    def test_a_letter_no_word_uses_fails_the_build(self):
        danish = LANGUAGES["DA"]
        words = ["hjælp", "næse", "ønske", "årstid", "quiz", "wc", "bcdfg", "hjerte", "kvinde", "taxa", "zoo",
                 "lyv", "mand", "jeg", "pude"]
        checks.check_alphabet(danish, {danish.tile(w) for w in words} - {None})
        # A fold that spells æ out, as the build once did, leaves Æ unused.
        folded = languages.Language("DA", danish.alphabet)
        folded.spelt_out = str.maketrans(languages.SPELT_OUT)
        with self.assertRaisesRegex(ValueError, "letters Æ"):
            checks.check_alphabet(folded, {folded.tile(w) for w in words} - {None})
        # The letters a language sets aside are the ones no word may use.
        russian = LANGUAGES["RU"]
        every_other = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
        checks.check_alphabet(russian, {every_other})
        with self.assertRaisesRegex(ValueError, "set-aside letters Ё"):
            checks.check_alphabet(russian, {"ЁЛКА", every_other})


class BlockListTest(unittest.TestCase):
    def read(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False) as f:
            f.write(text)
        try:
            return blocklist.read(f.name)
        finally:
            os.remove(f.name)

    def test_never_leaves_the_dictionary_the_others_only_levels(self):
        never, blocked, stopped = (self.read(text)["EN"] for text in
                                   ("# slurs\nEN: darn* heck\n", "EN: gloom* fight\n", "EN: huh\n"))
        lists = blocklist.Lists(never, blocked, stopped)
        self.assertTrue(lists.never_accepted("darnit"))
        self.assertTrue(lists.never_accepted("heck"))
        self.assertFalse(lists.never_accepted("hecks"))  # whole words only, save for *
        self.assertFalse(lists.never_accepted("gloomy"))
        for word in ("gloomy", "darn", "huh", "fight"):
            self.assertTrue(lists.kept_from_levels(word), word)
        self.assertFalse(lists.kept_from_levels("fighter"))
        # A form is caught by its stem as well as by the patterns.
        self.assertTrue(lists.kept_from_levels("fights", {"fight"}))
        self.assertFalse(lists.kept_from_levels("fights", {"fights"}))

    def test_accents_do_not_hide_a_word(self):
        block = self.read("FR: tué*\n")["FR"]
        self.assertTrue(block.matches("tué"))
        self.assertTrue(block.matches("tue"))

    def test_a_malformed_line_is_an_error(self):
        with self.assertRaises(ValueError):
            self.read("EN rude word\n")

    def test_the_committed_lists_cover_every_language_and_the_words_reported(self):
        lists = blocklist.read_all(os.path.join(ROOT, "resources", "words"))
        self.assertEqual(set(lists), set(LANGUAGES))
        never = {"EN": "fuck coon wop dago yid wog squaw redskin poof", "DE": "scheiße", "RU": "хуйня",
                 "TR": "orospu", "FR": "putain", "UK": "курва", "HR": "guzica", "NL": "klote", "ES": "cagar",
                 "CS": "děvka"}
        kept = {"EN": "prick queer dagger pistols", "TR": "lan", "FI": "homo häh hyi jee", "ES": "perra mijar rabo",
                "RU": "урод тварь умер ружье ружьё", "DA": "sgu pistol", "HU": "fene", "RO": "ucis",
                "SL": "ubil umrl", "CS": "zemřel sis žes tys cos", "DE": "pistole", "NL": "pistool",
                "SE": "revolver pistol", "GR": "χει κει ταν ρθω μες καθ", "ID": "gue elu elo sih dah ilu",
                "IT": "ehm uhm mah ufo", "MA": "gue sih kantor", "HR": "voz gđa", "PL": "new",
                "LT": "mėn vyr", "AZ": "ufo"}
        for name, words in never.items():
            for word in words.split():
                self.assertTrue(lists[name].never_accepted(word), (name, word))
        for name, words in kept.items():
            for word in words.split():
                self.assertTrue(lists[name].kept_from_levels(word), (name, word))
        for name, word in (("EN", "hello"), ("DA", "mad"), ("DE", "mann"), ("ES", "casa")):
            self.assertFalse(lists[name].kept_from_levels(word), (name, word))

    def test_every_theme_has_a_name_in_every_language(self):
        with open(os.path.join(ROOT, "resources", "words", "themes.json"), encoding="utf-8") as f:
            table = json.load(f)["themes"]
        for theme, entry in table.items():
            self.assertEqual(set(entry["names"]), set(LANGUAGES), theme)


def made_up_pool(count=4000, seed=1):
    rng = random.Random(seed)
    letters = "ABCDEFGHIJKLMNOPRSTUVZ"
    words = set()
    while len(words) < count:
        words.add("".join(rng.choice(letters) for _ in range(rng.choice((3, 3, 4, 4, 5, 5, 6, 7, 8)))))
    return sorted(words, key=lambda w: rng.random())


class LevelTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pool = made_up_pool()
        animals = ["CAT", "DOG", "COW", "PIG", "HEN", "FOX", "OWL", "BEAR", "LION", "DUCK", "GOAT", "TIGER"]
        cls.made = levels.Maker(cls.pool, [("Animals", animals), ("Tiny", ["ANT", "BEE"])], "test").levels()

    def test_every_level_keeps_the_rules(self):
        self.assertEqual(list(self.made), list(range(1, levels.LEVELS + 1)))
        for number, level in self.made.items():
            words = level.words
            self.assertTrue(3 <= len(words) <= 8, (number, words))
            self.assertEqual(len(set(words)), len(words), (number, words))
            for w in words:
                self.assertTrue(3 <= len(w) <= 8, (number, w))
                self.assertFalse(any(w != o and w in o for o in words), (number, words))

    def test_levels_start_small_and_grow(self):
        first = [self.made[n] for n in range(1, 4)]
        self.assertTrue(all(len(level.words) == 3 and all(len(w) == 3 for w in level.words) for level in first))

        def mean(numbers, measure):
            return sum(measure(self.made[n]) for n in numbers) / len(numbers)

        for measure in (lambda lv: len(lv.words), lambda lv: sum(map(len, lv.words)), lambda lv: max(map(len, lv.words))):
            early, middle, late = (mean(range(a, a + 100), measure) for a in (1, 901, 1901))
            self.assertLess(early, middle)
            self.assertLess(middle, late)
        self.assertLessEqual(max(sum(map(len, lv.words)) for lv in self.made.values()), levels.LAST_LETTERS + 4)

    def test_themed_levels_carry_their_hint_and_small_themes_make_none(self):
        themed = [lv for lv in self.made.values() if lv.hint]
        self.assertGreater(len(themed), 100)
        self.assertEqual({lv.hint for lv in themed}, {"Animals"})
        for level in themed:
            self.assertTrue(set(level.words) <= {"CAT", "DOG", "COW", "PIG", "HEN", "FOX", "OWL", "BEAR", "LION",
                                                 "DUCK", "GOAT", "TIGER"})

    def test_level_text_reads_back(self):
        self.assertEqual(levels.Level(["ONE", "TWO"]).text(), "ONE|TWO*null")
        self.assertEqual(levels.Level(["ONE"], "Hint").text(), "ONE*Hint")
        for level in list(self.made.values())[:50]:
            self.assertEqual(levels.read_text(level.text()), (level.words, level.hint))
        with self.assertRaises(ValueError):
            levels.read_text("ONE|TWO")

    def test_same_seed_same_levels_other_seed_other_levels(self):
        again = levels.Maker(self.pool, [], "test").levels(count=50)
        other = levels.Maker(self.pool, [], "other").levels(count=50)
        plain = levels.Maker(self.pool, [], "test").levels(count=50)
        self.assertEqual([lv.words for lv in again.values()], [lv.words for lv in plain.values()])
        self.assertNotEqual([lv.words for lv in again.values()], [lv.words for lv in other.values()])

    def test_hinted_levels_pair_each_word_with_its_english(self):
        concepts = [("animals", "Tiere", [("CAT", "KATZE"), ("DOG", "HUND"), ("COW", "KUH"), ("PIG", "SCHWEIN"),
                                          ("HEN", "HUHN"), ("FOX", "FUCHS"), ("OWL", "EULE"), ("BEAR", "BÄR")]),
                    ("tiny", "Winzig", [("ANT", "AMEISE")])]
        table = levels.hinted_levels(6, concepts, {"animals": "Animals", "tiny": "Tiny"}, "seed", count=20)
        self.assertEqual(list(table), [str(n) for n in range(1, 21)])
        english = dict((w, en) for en, w in concepts[0][2])
        for number, entry in table.items():
            self.assertEqual((entry["Id"], entry["Language"], entry["Hint"], entry["HintEnglish"]),
                             (int(number), 6, "Tiere", "Animals"))
            self.assertGreaterEqual(len(entry["Words"]), 3)
            for key, word in entry["Words"].items():
                self.assertEqual(word["Number"], int(key))
                self.assertEqual(word["EnglishWord"], english[word["Translation"]])
        self.assertEqual(levels.hinted_levels(6, concepts[1:], {"tiny": "Tiny"}, "seed"), {})


class CheckTest(unittest.TestCase):
    def test_a_word_no_level_holds_fails_the_build(self):
        language = LANGUAGES["DE"]
        lists = blocklist.read_all(os.path.join(ROOT, "resources", "words"))["DE"]
        dictionary = {"HAUS", "BÄR", "TÜR", "PISTOLE", "UFO", "SCHEISSE"}
        checks.check_levels(language, dictionary, {"1": "HAUS|BÄR|TÜR*null"}, "test", lists)
        for planted in ("PISTOLE", "UFO", "SCHEISSE"):  # a blocked word, an abbreviation, a vulgar word
            with self.subTest(planted):
                with self.assertRaisesRegex(ValueError, "no level holds"):
                    checks.check_levels(language, dictionary, {"1": f"HAUS|BÄR|{planted}*null"}, "test", lists)

    def test_checks_catch_each_fault(self):
        language = LANGUAGES["DE"]
        dictionary = {"HAUS", "BÄR", "TÜR", "OFEN"}
        checks.check_levels(language, dictionary, {"1": "HAUS|BÄR|TÜR*null", "2": "OFEN|BÄR|TÜR*Dinge"}, "test")
        faults = {
            "not in the dictionary": {"1": "HAUS|BÄR|KATZE*null"},
            "level alphabet": {"1": "HAUS|BÄR|TÜR|ÇA*null"},
            "twice": {"1": "HAUS|BÄR|HAUS*null"},
            "2 words": {"1": "HAUS|BÄR*null"},
            "empty word": {"1": "HAUS||BÄR|TÜR*null"},
            "numbers": {"2": "HAUS|BÄR|TÜR*null"},
            "a star in the hint": {"1": "HAUS|BÄR|TÜR*Di*nge"},
        }
        for label, table in faults.items():
            with self.subTest(label):
                with self.assertRaises(ValueError):
                    checks.check_levels(language, dictionary, table, "test")


class ThemeTest(unittest.TestCase):
    def test_themes_keep_to_their_topic(self):
        with open(os.path.join(ROOT, "resources", "words", "themes.json"), encoding="utf-8") as f:
            table = json.load(f)["themes"]
        english = themes.read_annotations(("en",))
        cases = [("fi", "buildings", "häät", "koulu"), ("ro", "buildings", "nuntă", "spital"),
                 ("fi", "body", "selfie", "korva"), ("id", "body", "oke", "hidung"), ("de", "travel", "damen", "zug")]
        for locale, theme, stray, fitting in cases:
            with self.subTest(locale=locale, theme=theme):
                found = themes.concepts(table, english, themes.read_annotations((locale,)), str.lower)
                words = {w for _, w in found[theme]}
                self.assertNotIn(stray, words)
                self.assertIn(fitting, words)


class ShortFormTest(unittest.TestCase):
    def test_abbreviations_codes_and_numerals_are_told_from_words(self):
        danish = LANGUAGES["DA"]
        written = ["ATM", "hus", "HUS", "Mand", "MAND", "DNA", "EU", "A", "jul."]
        self.assertEqual(lexicon.written_only_in_capitals(danish, written), {"atm", "dna", "eu"})
        found = lexicon.abbreviations(danish, None, written, ["JPY", "mad", "MAD"], ranked=["mad", "hus"])
        self.assertTrue({"atm", "jpy", "usd", "eur"} <= found)
        self.assertFalse({"mad", "hus", "mand"} & found)  # Danish MAD is food, not Moroccan money
        for word, numeral in (("vii", True), ("iii", True), ("xiv", True), ("xxi", True), ("liv", False),
                              ("mix", False), ("dix", False), ("dvi", False), ("vil", False)):
            self.assertEqual(lexicon.is_roman_numeral(word), numeral, word)


class CommonNounTest(unittest.TestCase):
    """The hundred commonest nouns of each language against the dictionary
    that the content build made: a player's first guesses must be accepted."""

    def test_each_dictionary_accepts_the_commonest_nouns(self):
        folder = os.environ.get("TAMARIND_RESOURCES", os.path.join(ROOT, "build", "release", "resources"))
        if not os.path.isdir(os.path.join(folder, "BlocksWordsData")):
            self.skipTest(f"no built word data in {folder}")
        nouns = common_nouns()
        self.assertEqual(set(nouns), set(LANGUAGES))
        for name, words in nouns.items():
            with self.subTest(name):
                self.assertEqual(len(set(words)), 100)
                with open(os.path.join(folder, "BlocksWordsData", name, "all_words.txt"), encoding="utf-8") as f:
                    dictionary = {line.split("|")[0] for line in f}
                missing = [w for w in words if LANGUAGES[name].tile(w) not in dictionary]
                self.assertLessEqual(len(missing), NOUNS_MISSED_AT_MOST, missing)


# The few common nouns a dictionary may lack: spellings outside the level
# alphabet (Italian has no J), or a noun longer than ten letters.
NOUNS_MISSED_AT_MOST = 3


def common_nouns():
    table = {}
    with open(os.path.join(ROOT, "tests", "tools", "common_nouns.txt"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                name, _, words = line.partition(":")
                table[name] = words.split()
    return table


class LanguageBuildTest(unittest.TestCase):
    """One whole language from the installed word sources, in the formats the
    game, tamarind-levels and the cloud seed read."""

    NAME = "MA"

    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        cls.out = cls.temp.name
        cls.summary = make.make_language(cls.NAME, ROOT, os.path.join(ROOT, "node_modules"), cls.out)

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def read(self, *parts):
        with open(os.path.join(self.out, *parts), encoding="utf-8", newline="") as f:
            return f.read()

    def test_dictionary_levels_and_common_words_agree(self):
        lines = self.read("BlocksWordsData", self.NAME, "all_words.txt").split("\n")
        self.assertEqual(lines[-1], "")
        dictionary = set()
        for line in lines[:-1]:
            word, count = line.split("|")
            self.assertEqual(count, "1")
            dictionary.add(word)
        self.assertEqual(len(dictionary), self.summary["dictionary"])
        builtin = json.loads(self.read("BlockLocalLevels", f"{self.NAME}.json"))
        self.assertEqual(len(builtin), 2000)
        themed = 0
        for text in builtin.values():
            words, hint = levels.read_text(text)
            self.assertTrue(set(words) <= dictionary, text)
            themed += hint is not None
        self.assertEqual(themed, self.summary["themed"])
        self.assertGreater(themed, 0)
        common = self.read("Content", "Words", self.NAME, "common.txt").splitlines()
        self.assertGreater(len(common), 1000)
        self.assertTrue(set(common) <= dictionary)

    def test_cloud_levelsets_are_named_weighted_and_new(self):
        folder = os.path.join("CloudSeed", "database", "levelSetBlocks", self.NAME)
        metas = json.loads(self.read(folder, "meta.json"))
        builtin = json.loads(self.read("BlockLocalLevels", f"{self.NAME}.json"))
        self.assertEqual(len(metas), 2)
        for meta in metas:
            self.assertRegex(meta["levelsetName"], r"^[A-Za-z0-9_-]{1,64}$")
            self.assertGreater(meta["weight"], 0)
            self.assertIn(meta["goldConfig"], range(5))
            levelset = json.loads(self.read(folder, meta["levelsetName"] + ".json"))
            self.assertEqual(meta["levelCount"], len(levelset))
            self.assertEqual(list(levelset), [str(n) for n in range(1, 2001)])
            self.assertFalse([n for n, text in levelset.items() if text == builtin[n]])

    def test_level_sources_of_both_configurations(self):
        builtin = json.loads(self.read("BlockLocalLevels", f"{self.NAME}.json"))
        for configuration in ("2", "3"):
            plain = json.loads(self.read("Content", "LevelSources", configuration, "Levels", f"{self.NAME}.txt"))
            self.assertEqual(plain["7"].split("\r\n"), levels.read_text(builtin["7"])[0])
            hints = json.loads(self.read("Content", "LevelSources", configuration, "Hints", f"{self.NAME}.txt"))
            self.assertEqual(len(hints), self.summary["hinted"])
            self.assertEqual(hints["1"]["Language"], languages.ORDER.index(self.NAME))


if __name__ == "__main__":
    unittest.main()
