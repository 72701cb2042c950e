"""The quiz questions stage: every fault of a question file stops the build
with its file and line, and a good file becomes the game's records and the
cloud's, the first line laid on the first quiz level."""

import json
import os
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

from contentlib.stage import StageError  # noqa: E402
from stages import questions  # noqa: E402
from wordlib import languages  # noqa: E402


def write(folder, name, lines):
    path = os.path.join(folder, "quiz", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return path


class Context:
    """The few parts of the content build's context the stage uses."""

    def __init__(self, root, out):
        self.root, self.out = root, out
        self.lines = []

    def resource(self, *parts):
        return os.path.join(self.root, "resources", *parts)

    def output(self, *parts):
        path = os.path.join(self.out, *parts)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        return path

    def log(self, text):
        self.lines.append(text)


GOOD = "Wir ____ heute ins Kino.|gehen|gehst"


class ParseTest(unittest.TestCase):
    def test_each_fault_names_its_file_and_line(self):
        faults = [
            ("Wir ___ heute.|gehen|gehst", "one blank"),
            ("Wir _____ heute.|gehen|gehst", "one blank"),
            ("Wir ____ heute ____.|gehen|gehst", "one blank"),
            ("Wir ____ heute_|gehen|gehst", "one blank"),
            ("Wir heute.|gehen|gehst", "one blank"),
            ("Wir ____ heute.|gehen", "three parts"),
            ("Wir ____ heute.|gehen|gehst|geht", "three parts"),
            ("Wir ____ heute.||gehst", "empty"),
            ("Wir ____ heute.|gehen |gehst", "spaces"),
            ("Wir ____ heute.|geh_en|gehst", "holds '_'"),
            ("Wir ____ heute.|gehen|gehen", "the same"),
            (GOOD, "already on line 2"),
        ]
        with tempfile.TemporaryDirectory() as temp:
            for line, reason in faults:
                path = write(temp, "DE.txt", ["# a note", GOOD, "", line])
                with self.assertRaises(StageError, msg=line) as caught:
                    questions.parse(path)
                self.assertIn("quiz/DE.txt:4:", str(caught.exception), line)
                self.assertIn(reason, str(caught.exception), line)

    def test_bytes_that_are_not_utf8_are_refused(self):
        with tempfile.TemporaryDirectory() as temp:
            path = os.path.join(temp, "quiz", "DE.txt")
            os.makedirs(os.path.dirname(path))
            with open(path, "wb") as f:
                f.write(b"Wir \xff ____.|a|b\n")
            with self.assertRaises(StageError) as caught:
                questions.parse(path)
            self.assertIn("not UTF-8", str(caught.exception))


class BuildTest(unittest.TestCase):
    def run_stage(self, temp, files):
        root = os.path.join(temp, "root")
        for name, lines in files.items():
            write(os.path.join(root, "resources"), name, lines)
        # The stage reads the offered languages from the clone's own table.
        os.makedirs(os.path.join(root, "src", "content", "levels"))
        with open(os.path.join(ROOT, "src", "content", "levels", "LevelAlphabets.txt"), encoding="utf-8") as f:
            alphabets = f.read()
        with open(os.path.join(root, "src", "content", "levels", "LevelAlphabets.txt"), "w", encoding="utf-8") as f:
            f.write(alphabets)
        ctx = Context(root, os.path.join(temp, "out"))
        questions.build(ctx)
        return ctx

    def every_language(self, lines):
        names = languages.offered(ROOT)
        return {f"{name}.txt": lines for name in names}

    def test_a_good_file_becomes_records_laid_from_its_first_line(self):
        lines = [f"Satz {n} mit ____.|richtig{n}|falsch{n}" for n in range(questions.MIN_QUESTIONS)]
        with tempfile.TemporaryDirectory() as temp:
            ctx = self.run_stage(temp, self.every_language(lines))
            with open(os.path.join(ctx.out, "LanguageData", "DE", "questions.json"), encoding="utf-8") as f:
                built = json.load(f)
            with open(os.path.join(ctx.out, "CloudSeed", "database", "questions", "DE.json"), encoding="utf-8") as f:
                seed = json.load(f)
        self.assertEqual(len(built), questions.MIN_QUESTIONS)
        self.assertEqual(built[0], {"QuestionNo": 1, "LevelNo": questions.MIN_QUESTIONS, "Question": "Satz 0 mit ____.",
                                    "CorrectAnswer": "richtig0", "WrongAnswer": "falsch0", "Language": 6})
        self.assertEqual(max(built, key=lambda r: r["LevelNo"]), built[0], "the first line has the highest number")
        self.assertEqual(seed, {str(r["QuestionNo"]): r for r in built})

    def test_a_short_file_or_a_missing_language_stops_the_build(self):
        lines = [f"Satz {n} mit ____.|richtig|falsch" for n in range(questions.MIN_QUESTIONS)]
        files = self.every_language(lines)
        with tempfile.TemporaryDirectory() as temp:
            with self.assertRaises(StageError) as caught:
                self.run_stage(temp, {**files, "DE.txt": lines[1:]})
            self.assertIn(f"quiz/DE.txt has {questions.MIN_QUESTIONS - 1} questions", str(caught.exception))
        del files["AZ.txt"]
        with tempfile.TemporaryDirectory() as temp:
            with self.assertRaises(StageError) as caught:
                self.run_stage(temp, files)
            self.assertIn("quiz/AZ.txt is missing", str(caught.exception))

if __name__ == "__main__":
    unittest.main()
