"""LanguageData/<LANG>/<LANG> and <LANG>_offsets: the built-in crossword levels
of every offered language, made by tamarind-levels from the words stage's
dictionary and common words. The program checks every level it writes (it
parses, its words are in the grid soundly and spelled from its seed letters
in the language's alphabet) and fails when a language has too few."""

import os

from contentlib.stage import Inputs, StageError

NAME = "crossword"
PROGRAM = "tamarind-levels"
WORDS_STAGE = "words"
INPUTS = Inputs(needs=[WORDS_STAGE], programs=[PROGRAM])
NOT_OFFERED = {"CH", "JPH", "JPK"}
LEVELS = 2000
MINIMUM_LEVELS = 1400


def offered_languages(root):
    """The languages of the one alphabet table, less those never offered."""
    with open(os.path.join(root, "src", "content", "levels", "LevelAlphabets.txt"), encoding="utf-8") as f:
        names = [line.split()[0] for line in f if line.strip() and not line.startswith("#")]
    return [name for name in names if name not in NOT_OFFERED]


def word_file(folder, *parts):
    """The list at that resource path, with or without a .txt ending."""
    for candidate in (os.path.join(folder, *parts), os.path.join(folder, *parts) + ".txt"):
        if os.path.isfile(candidate):
            return candidate
    raise StageError(f"the words stage made no {'/'.join(parts)}")


def build(ctx):
    words = ctx.stage_outputs[WORDS_STAGE]

    def make(language):
        result = ctx.run([ctx.program(PROGRAM), "crossword", language,
                          "--words", word_file(words, "BlocksWordsData", language, "all_words"),
                          "--common", word_file(words, "Content", "Words", language, "common"),
                          "--out", ctx.out, "--count", str(LEVELS), "--min", str(MINIMUM_LEVELS)])
        return result.stdout.decode().strip()

    for line in ctx.each(make, offered_languages(ctx.root), label="languages"):
        ctx.log(line)
