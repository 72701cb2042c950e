"""The build's own checks of the level data it writes: every level reads as
a blocks level text, has 3 to 8 distinct words, and every word is spelt in the
language's level alphabet and is in its dictionary."""

from . import levels


class LevelDataError(ValueError):
    pass


def check_words(language, dictionary, words, where):
    if not levels.MIN_WORDS <= len(words) <= levels.MAX_WORDS:
        raise LevelDataError(f"{language.name} {where}: {len(words)} words")
    if len(set(words)) != len(words):
        raise LevelDataError(f"{language.name} {where}: a word twice in {words}")
    for w in words:
        if not w or any(c not in language.letters for c in w):
            raise LevelDataError(f"{language.name} {where}: {w!r} is not spelt in the level alphabet")
        if w not in dictionary:
            raise LevelDataError(f"{language.name} {where}: {w!r} is not in the dictionary")


def check_levels(language, dictionary, table, label):
    expected = [str(n) for n in range(1, len(table) + 1)]
    if list(table) != expected:
        raise LevelDataError(f"{language.name} {label}: level numbers are not 1 to {len(table)}")
    for number, text in table.items():
        if text.count("*") != 1:
            raise LevelDataError(f"{language.name} {label} level {number}: {text!r} has not one '*'")
        words, _ = levels.read_text(text)
        check_words(language, dictionary, words, f"{label} level {number}")


def check_hinted(language, dictionary, table):
    for number, entry in table.items():
        words = [w["Translation"] for w in entry["Words"].values()]
        check_words(language, dictionary, words, f"hinted level {number}")
        if not entry["Hint"]:
            raise LevelDataError(f"{language.name} hinted level {number}: no hint")
