"""The block lists of resources/words/blocklist.txt: vulgar words and slurs
leave the dictionary and every level; mature words (sex, violence, drugs,
death, insults) stay valid bonus words but never become level words."""

import re
import unicodedata

KINDS = ("vulgar", "mature")


def plain(word):
    return "".join(c for c in unicodedata.normalize("NFD", word) if not unicodedata.combining(c))


class BlockList:
    def __init__(self, patterns):
        def matcher(words):
            if not words:
                return lambda w: False
            body = "|".join(re.escape(p).replace(r"\*", ".*") for p in words)
            return re.compile(f"(?:{body})").fullmatch

        self.vulgar = matcher(patterns.get("vulgar", []))
        self.mature = matcher(patterns.get("mature", []))

    @staticmethod
    def _test(match, word):
        # Accents are ignored too, so that a folded spelling is caught alike.
        return bool(match(word) or match(plain(word)))

    def is_vulgar(self, word):
        return self._test(self.vulgar, word)

    def is_unfit_for_levels(self, word):
        return self._test(self.vulgar, word) or self._test(self.mature, word)


def read(path):
    """Language member name -> BlockList. Patterns are stored folded as well
    as written, so either spelling of a word matches."""
    table = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            head, _, words = line.partition(":")
            parts = head.split()
            if len(parts) != 2 or parts[1] not in KINDS:
                raise ValueError(f"{path}:{number}: expected 'LANG vulgar: ...' or 'LANG mature: ...'")
            entry = table.setdefault(parts[0], {})
            entry.setdefault(parts[1], []).extend(w for p in words.split() for w in {p, plain(p)})
    return {name: BlockList(patterns) for name, patterns in table.items()}
