"""The word lists of resources/words/ that keep words out: `never.txt` (slurs
and vulgar words: never in a dictionary, so never accepted, nor in a level),
`blocklist.txt` (sex, violence, weapons, drugs, death and insults: valid bonus
words, never level words) and `stoplist.txt` (interjections, elisions,
colloquial contractions and other words that are not everyday words: bonus
words, not level words). Each line is `LANG: patterns`; a pattern is a whole
word in lower case, * standing for any letters."""

import re
import unicodedata

FILES = ("never", "blocklist", "stoplist")


def plain(word):
    return "".join(c for c in unicodedata.normalize("NFD", word) if not unicodedata.combining(c))


class Patterns:
    """One language's patterns of one list. Accents are ignored too, so that
    a folded spelling (a level tile) is caught like the written one."""

    def __init__(self, patterns):
        words = sorted({w for p in patterns for w in (p, plain(p))})
        body = "|".join(re.escape(p).replace(r"\*", ".*") for p in words)
        self.fullmatch = re.compile(f"(?:{body})").fullmatch if words else None

    def matches(self, word):
        return self.fullmatch is not None and bool(self.fullmatch(word) or self.fullmatch(plain(word)))

    def first_match(self, words):
        return next((w for w in words if self.matches(w)), None)


def read(path):
    """Language member name -> Patterns."""
    table = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            name, colon, words = line.partition(":")
            if not colon or len(name.split()) != 1:
                raise ValueError(f"{path}:{number}: expected 'LANG: word word* ...'")
            table.setdefault(name.strip(), []).extend(words.split())
    return {name: Patterns(patterns) for name, patterns in table.items()}


class Lists:
    """The three lists of one language."""

    def __init__(self, never, blocked, stopped):
        self.never, self.blocked, self.stopped = never, blocked, stopped

    def never_accepted(self, word):
        return self.never.matches(word)

    def kept_from_levels(self, word, stems=()):
        """Whether the word may not be a level word: it, or one of its stems,
        is on a list."""
        return any(lst.matches(w) for lst in (self.never, self.blocked, self.stopped) for w in (word, *stems))


def read_all(folder):
    """Language member name -> Lists, from the three files in `folder`."""
    tables = [read(f"{folder}/{name}.txt") for name in FILES]
    names = set().union(*tables)
    empty = Patterns([])
    return {name: Lists(*(t.get(name, empty) for t in tables)) for name in names}
