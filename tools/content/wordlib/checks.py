"""The build's own checks of the word data it writes: every letter of the
language's level alphabet that its words use occurs in its dictionary (a
letter folded away by mistake shows here); every level reads as a blocks
level text, has 3 to 8 distinct words, and every word is spelt in the
language's level alphabet, is in its dictionary and is on none of the lists
that keep words out of levels."""

from . import levels


class LevelDataError(ValueError):
    pass


def check_alphabet(language, dictionary):
    used = set().union(*dictionary) if dictionary else set()
    missing = "".join(c for c in language.alphabet if c in language.kept and c not in used)
    if missing:
        raise LevelDataError(f"{language.name}: no dictionary word has the letters {missing}")
    stray = "".join(sorted(used - language.kept))
    if stray:
        raise LevelDataError(f"{language.name}: dictionary words use the set-aside letters {stray}")


def check_words(language, dictionary, words, where, lists=None):
    if not levels.MIN_WORDS <= len(words) <= levels.MAX_WORDS:
        raise LevelDataError(f"{language.name} {where}: {len(words)} words")
    if len(set(words)) != len(words):
        raise LevelDataError(f"{language.name} {where}: a word twice in {words}")
    for w in words:
        if not w or any(c not in language.letters for c in w):
            raise LevelDataError(f"{language.name} {where}: {w!r} is not spelt in the level alphabet")
        if w not in dictionary:
            raise LevelDataError(f"{language.name} {where}: {w!r} is not in the dictionary")
        if lists is not None and lists.kept_from_levels(language.lower(w)):
            raise LevelDataError(f"{language.name} {where}: {w!r} is on a list of words no level holds")


def check_levels(language, dictionary, table, label, lists=None):
    expected = [str(n) for n in range(1, len(table) + 1)]
    if list(table) != expected:
        raise LevelDataError(f"{language.name} {label}: level numbers are not 1 to {len(table)}")
    for number, text in table.items():
        if text.count("*") != 1:
            raise LevelDataError(f"{language.name} {label} level {number}: {text!r} has not one '*'")
        words, _ = levels.read_text(text)
        check_words(language, dictionary, words, f"{label} level {number}", lists)


def check_hinted(language, dictionary, table, lists=None):
    for number, entry in table.items():
        words = [w["Translation"] for w in entry["Words"].values()]
        check_words(language, dictionary, words, f"hinted level {number}", lists)
        if not entry["Hint"]:
            raise LevelDataError(f"{language.name} hinted level {number}: no hint")


def check_mini(language, dictionary, lists_by_length, lists=None):
    """The timed game's lists: enough words of each length, each spelt in the
    level alphabet, in the dictionary and on no list that keeps it out."""
    for length, words in lists_by_length.items():
        if len(words) < levels.MINI_MINIMUM:
            raise LevelDataError(f"{language.name}: {len(words)} words of {length} letters for the timed game, "
                                 f"fewer than {levels.MINI_MINIMUM}")
        for w in words:
            if len(w) != length or any(c not in language.letters for c in w):
                raise LevelDataError(f"{language.name} timed game: {w!r} is not {length} letters of the alphabet")
            if w not in dictionary:
                raise LevelDataError(f"{language.name} timed game: {w!r} is not in the dictionary")
            if lists is not None and lists.kept_from_levels(language.lower(w)):
                raise LevelDataError(f"{language.name} timed game: {w!r} is on a list of words no level holds")
