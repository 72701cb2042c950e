"""Blocks levels made from a language's common words.

A level grows with its number: three short, very common words at level 1,
up to eight words of up to eight letters, from a wider range of the ranked
list, towards level 2,000. The total of letters is held to what a blocks
board shows comfortably. No word appears twice in a level, no word of a level
holds another of its words, and a word rests for a while before it comes
back. Some levels are themed: their words share a theme and the level
carries the theme's name as its hint.
"""

import dataclasses
import random

LEVELS = 2000
MIN_WORDS, MAX_WORDS = 3, 8
MIN_LENGTH, MAX_LENGTH = 3, 8
FIRST_LETTERS, LAST_LETTERS = 9, 44  # the letters of a level, at level 1 and at the last
FIRST_WINDOW = 250  # how far down the ranked list level 1 reaches
REST = 40  # levels before a word may come back
THEME_EVERY = 10  # a themed level every this many levels, where a theme can fill it
FIRST_THEMED = 15
MIN_THEME_WORDS = 8  # a theme with fewer usable words makes no levels
FUNCTION_WORDS = 60  # the most frequent words are mostly grammar; levels skip them
HINTED_LEVELS = 200
MINI_LENGTHS = (5, 6)  # the timed one-word game asks for words of these lengths
MINI_WORDS = 1000  # words of each length in its lists, at most
MINI_MINIMUM = 500  # a language with fewer of a length fails the build


@dataclasses.dataclass
class Level:
    words: list
    hint: str = None

    def text(self):
        """The blocks level text: words joined by '|', '*', the hint or null."""
        return "|".join(self.words) + "*" + (self.hint if self.hint else "null")


@dataclasses.dataclass(frozen=True)
class Shape:
    count: int
    longest: int
    letters: int
    window: int


def shape(number, pool_size, rng):
    """The size of level `number`: word count, longest word, letter budget
    and how far down the ranked list it reaches."""
    t = (min(number, LEVELS) - 1) / (LEVELS - 1)
    count = 3 + 5 * t ** 0.7
    longest = 4 + 4 * t ** 0.6
    if number > 10:
        count += rng.choice((-1, 0, 0, 0.5))
        longest += rng.choice((-1, 0, 0, 1))
    count = max(MIN_WORDS, min(MAX_WORDS, round(count)))
    longest = max(MIN_LENGTH, min(MAX_LENGTH, round(longest)))
    if number <= 3:
        count, longest = 3, 3
    letters = max(count * MIN_LENGTH, round(FIRST_LETTERS + (LAST_LETTERS - FIRST_LETTERS) * t ** 0.8))
    window = min(pool_size, FIRST_WINDOW + round((pool_size - FIRST_WINDOW) * t ** 1.2))
    return Shape(count, longest, letters, window)


def overlaps(word, chosen):
    return any(word in other or other in word for other in chosen)


def lengths_for(s, rng):
    """Word lengths that fill the shape: the longest once, the rest from
    three up, within the letter budget."""
    lengths = [s.longest]
    budget = s.letters - s.longest
    for i in range(1, s.count):
        left = s.count - i - 1  # words still to come after this one, each at least three letters
        top = min(s.longest, budget - left * MIN_LENGTH)
        n = rng.randint(MIN_LENGTH, max(MIN_LENGTH, top))
        lengths.append(n)
        budget -= n
    return sorted(lengths, reverse=True)


class Maker:
    """Draws levels from one ranked pool, keeping words apart in time."""

    def __init__(self, pool, themes, seed):
        # pool: tiles in rank order; themes: [(hint, [tiles])]
        self.pool = pool
        self.by_length = {}
        for rank, word in enumerate(pool):
            self.by_length.setdefault(len(word), []).append((rank, word))
        self.themes = [(hint, [w for w in words if MIN_LENGTH <= len(w) <= MAX_LENGTH]) for hint, words in themes]
        self.themes = [(h, w) for h, w in self.themes if len(w) >= MIN_THEME_WORDS]
        self.rng = random.Random(seed)
        self.last_used = {}
        # Themes take turns in proportion to their size, so that a small
        # theme does not repeat its few words as often as a large one.
        self.credit = [0.0] * len(self.themes)

    def fresh(self, word, number):
        return number - self.last_used.get(word, -REST) >= REST

    def pick(self, length, window, chosen, number):
        for reach in (window, window * 2, len(self.pool)):
            options = [w for rank, w in self.by_length.get(length, ()) if rank < reach]
            if not options:
                continue
            for _ in range(40):
                w = self.rng.choice(options)
                if w not in chosen and not overlaps(w, chosen) and self.fresh(w, number):
                    return w
            spare = [w for w in options if w not in chosen and not overlaps(w, chosen)]
            if spare and reach == len(self.pool):
                return self.rng.choice(spare)
        return None

    def plain(self, number):
        s = shape(number, len(self.pool), self.rng)
        for _ in range(20):
            chosen = []
            for n in lengths_for(s, self.rng):
                w = self.pick(n, s.window, chosen, number)
                if w is None:
                    w = next((self.pick(m, s.window, chosen, number) for m in range(n - 1, MIN_LENGTH - 1, -1)
                              if self.by_length.get(m)), None)
                if w is None:
                    break
                chosen.append(w)
            if len(chosen) == s.count:
                return self.use(Level(chosen), number)
        raise ValueError(f"level {number}: the word list is too small for {s.count} words")

    def themed(self, number):
        if not self.themes:
            return None
        s = shape(number, len(self.pool), self.rng)
        for i, (_, words) in enumerate(self.themes):
            self.credit[i] += len(words)
        for turn in sorted(range(len(self.themes)), key=lambda i: -self.credit[i]):
            hint, words = self.themes[turn]
            fitting = [w for w in words if len(w) <= max(s.longest, 5)]
            self.rng.shuffle(fitting)
            fitting.sort(key=lambda w: not self.fresh(w, number))
            chosen, letters = [], 0
            for w in fitting:
                if len(chosen) == s.count:
                    break
                if not overlaps(w, chosen) and letters + len(w) <= s.letters + 4:
                    chosen.append(w)
                    letters += len(w)
            if len(chosen) >= MIN_WORDS:
                self.credit[turn] -= sum(len(w) for _, w in self.themes)
                chosen.sort(key=len, reverse=True)
                return self.use(Level(chosen, hint), number)
        return None

    def use(self, level, number):
        for w in level.words:
            self.last_used[w] = number
        return level

    def levels(self, count=LEVELS, theme_every=THEME_EVERY):
        out = {}
        for number in range(1, count + 1):
            level = None
            if number >= FIRST_THEMED and number % theme_every == 5 % theme_every:
                level = self.themed(number)
            out[number] = level or self.plain(number)
        return out


def level_pool(common, base_enough=1500):
    """Tiles fit for levels, in rank order: base words when there are enough
    of them, skipping the very top of the list, which is mostly grammar."""
    base = [t for t, is_base in common if is_base]
    ranked = base if len(base) >= base_enough else [t for t, _ in common]
    return [t for t in ranked[FUNCTION_WORDS:] if MIN_LENGTH <= len(t) <= MAX_LENGTH]


def hinted_levels(language_number, themes, english_names, seed, count=HINTED_LEVELS):
    """The hinted-level table: themed levels whose words carry their English
    counterparts. themes: [(id, hint, [(english, tile)])]."""
    rng = random.Random(seed)
    usable = [(i, h, [c for c in cs if MIN_LENGTH <= len(c[1]) <= MAX_LENGTH])
              for i, h, cs in themes]
    usable = [u for u in usable if len(u[2]) >= MIN_THEME_WORDS]
    table = {}
    if not usable:
        return table
    credit = [0.0] * len(usable)
    total = sum(len(u[2]) for u in usable)
    for number in range(1, count + 1):
        # Themes take turns in proportion to their size, as in Maker.
        for i, u in enumerate(usable):
            credit[i] += len(u[2])
        turn = max(range(len(usable)), key=lambda i: credit[i])
        credit[turn] -= total
        theme, hint, concepts = usable[turn]
        size = min(len(concepts), MIN_WORDS + (number - 1) * (6 - MIN_WORDS) // max(1, count - 1))
        picked = rng.sample(concepts, len(concepts))
        chosen = []
        for english, word in picked:
            if len(chosen) < size and not overlaps(word, [w for _, w in chosen]):
                chosen.append((english, word))
        table[str(number)] = {
            "Id": number, "Language": language_number, "Hint": hint, "HintEnglish": english_names[theme],
            "Words": {str(k): {"Number": k, "EnglishWord": en, "Translation": w}
                      for k, (en, w) in enumerate(chosen, 1)},
        }
    return table


def read_text(text):
    """Reads a blocks level text as the game does; for the build's own checks."""
    if "*" not in text:
        raise ValueError(f"no '*' in {text!r}")
    words, hint = text.split("*")[:2]
    return [w.strip() for w in words.split("|")], (None if hint == "null" else hint.strip())


def mini_words(common, length, count=MINI_WORDS, base_enough=1500):
    """The timed game's words of one length, in rank order: the level pool's
    words first (base words, past the grammar at the top), then, where they
    are too few, the other common words fit for levels. Every one of them is
    an everyday level word, kept off the lists that keep words out of levels."""
    chosen, seen = [], set()
    for tile in level_pool(common, base_enough) + [t for t, _ in common[FUNCTION_WORDS:]]:
        if len(tile) == length and tile not in seen:
            seen.add(tile)
            chosen.append(tile)
            if len(chosen) == count:
                break
    return chosen


def common_words(common, base_enough=1500):
    """The ranked common base words (all common words where the language's
    speller names too few bases), for the crossword levels."""
    base = [t for t, is_base in common if is_base]
    return base if len(base) >= base_enough else [t for t, _ in common]
