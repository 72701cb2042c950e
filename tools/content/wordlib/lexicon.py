"""A language's dictionary and its ranked common words.

Candidates come from the language's written usage (the OCR word graph), its
frequency list and CLDR's emoji names; the language's speller judges them in
lower case, which turns away most names and abbreviations. Where the speller's
licence allows, its one-affix forms of headwords are judged and added too, so
that inflected forms count as bonus words. Common words are the frequency
list's words (in its order) that the dictionary holds and the written usage
attests; they are what levels are made of.
"""

import collections
import dataclasses
import json
import os
import re

from . import affixes, sources
from .languages import ENDINGS, MAX_LETTERS, SOURCES, VOWELS

DICTIONARY_CAP = 200_000
GUESS_FROM_ALL = 60_000  # up to this many attested words, forms are guessed from all of them
ENGLISH_COMMON_LEVEL = 35  # SCOWL size of everyday English words
ENGLISH_DICTIONARY_LEVEL = 70
ENGLISH_RANKED = 15_000
# A non-English common word that is in this many languages' frequency lists
# and is English or an English name is a loan or a name, not the language's own.
FOREIGN_SPREAD = 4
NAUGHTY = {"BR": "pt", "PT": "pt", "SE": "sv"}
ROMAN_NUMERAL = re.compile(r"m{0,3}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})")
AZ_ENDINGS = ("lar lər ın in un ün nın nin nun nün da də dan dən ı i u ü sı si su sü ları ləri ların lərin "
              "larda lərdə lardan lərdən lara lərə dır dir dur dür la lə lı li lu lü sız siz ım im um üm a ə ya "
              "yə").split()
NAME_FLAGS_DE = "SMm"
MA_PREFIXES = "ber be me mem men meng meny di ter pe pem pen peng peny se ke".split()
MA_SUFFIXES = "kan an i nya lah kah".split()
AZ_VERB_ENDINGS = ("dı di du dü dım dim dum düm dın din dun dün dıq dik duq dük dılar dilər ır ir ur ür ar ər ıram "
                   "irəm uram ürəm aram ərəm ırsan irsən ırıq irik ıq ik acaq əcək maq mək mış miş muş müş").split()


@dataclasses.dataclass
class Lexicon:
    dictionary: set  # tiles
    common: list  # (tile, base word?) in rank order, fit for levels
    spell: object  # lower-case word -> bool, the judge
    stems: object  # lower-case word -> its stems
    unfit: object  # lower-case word -> whether it must stay out of levels
    keywords: set  # lower-case emoji names and keywords


class Shared:
    """What every language's build reads about the others."""

    def __init__(self, node_modules):
        lists = {s.frequency for s in SOURCES.values() if s.frequency}
        self.spread = collections.Counter(
            w for name in sorted(lists) for w in {x.lower() for x in sources.frequency_list(node_modules, name)})
        self.english = sources.scowl_words(ENGLISH_COMMON_LEVEL)
        english = sources.Hunspell("en_US")
        heads = {w for w, _ in english.headwords()}
        self.names = {w.lower() for w in heads if w.istitle()} - heads


def naughty_words(node_modules, language):
    code = NAUGHTY.get(language.name, language.name.lower())
    path = os.path.join(node_modules, "naughty-words", f"{code}.json")
    if not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as f:
        return {language.lower(w) for w in json.load(f) if isinstance(w, str)}


def judge(language, speller, web, shared):
    """The function that says whether a lower-case word is a word."""
    name = language.name
    if name == "EN":
        known = sources.scowl_words(ENGLISH_DICTIONARY_LEVEL)
        return known.__contains__
    if name == "DE":
        # Nouns are capitalised, like names. A headword with a plural or case
        # flag beyond the genitive S is a noun (Mann, Frau, Baum; Peter and
        # Berlin take only S), and so are its forms; a word that also closes
        # a compound is a common noun rather than a name.
        nouns = {h.lower() for h, flags in speller.headwords() if h.istitle() and set(flags) - set(NAME_FLAGS_DE)}

        def noun(w):
            c = language.capitalised(w)
            if not speller.spell(c):
                return False
            return (w in nouns or any(x.lower() in nouns for x in speller.stems(c))
                    or (speller.spell("Kinder" + w) and w not in shared.names))
        return lambda w: speller.spell(w) or noun(w)
    if name == "AZ":
        # No speller: an attested word that takes an attested ending is a
        # stem, and an attested stem with an ending is one of its forms
        # (MƏKTƏBDƏ, GƏLİRƏM, YEDİM).
        def family(w):
            return sum(w + e in web for e in AZ_ENDINGS)

        def inflected(w):
            return any(w.endswith(e) and len(w) - len(e) >= 2 and family(w[:-len(e)]) >= 2
                       for e in AZ_ENDINGS + AZ_VERB_ENDINGS)
        return lambda w: w in web and (family(w) >= 1 or inflected(w))
    if name == "MA":
        # Malay has no speller here: a word of Malay usage (emoji names
        # included) that the Indonesian speller knows.
        # Malay words that Indonesian spells otherwise (KERUSI, BASIKAL) are
        # stems that Malay usage attests with an affix.
        def family(w):
            return sum(w + e in web for e in MA_SUFFIXES) + sum(p + w in web for p in MA_PREFIXES)

        def stem(w):
            return speller.spell(w) or family(w) >= 1

        def formed(w):
            # A Malay affix on a known stem (MENGHANTAR, PEJABATNYA).
            for p in ("", *MA_PREFIXES):
                for e in ("", *MA_SUFFIXES):
                    s = w[len(p):len(w) - len(e)]
                    if (p or e) and w.startswith(p) and w.endswith(e) and len(s) >= 3 and stem(s):
                        return True
            return False
        return lambda w: w in web and (stem(w) or formed(w))
    return speller.spell


def make_speller(language):
    name = language.source.speller
    if name == "voikko":
        return sources.Voikko()
    return sources.Hunspell(name) if name else None


def ranked_candidates(language, node_modules, web, spell):
    name = language.name
    if name == "EN":
        everyday = sources.scowl_words(ENGLISH_COMMON_LEVEL)
        return [w for w in sources.english_ranks(node_modules, ENGLISH_RANKED) if w in everyday]
    if name == "AZ":
        # No frequency list: words with many attested endings come first.
        family = {w: sum(w + e in web for e in AZ_ENDINGS) for w in web}

        def inflected(w):
            return any(w.endswith(e) and len(w) - len(e) >= 3 and family.get(w[:-len(e)], 0) >= 8 for e in AZ_ENDINGS)
        return sorted((w for w, n in family.items() if n >= 6 and not inflected(w)), key=lambda w: (-family[w], w))
    words = [language.lower(w) for w in sources.frequency_list(node_modules, language.source.frequency)]
    if name == "HR":
        # The list is Serbian (ekavian): try the Croatian ije/je spelling.
        def croatian(w):
            if spell(w):
                return w
            for m in re.finditer("e", w):
                for j in ("je", "ije"):
                    v = w[:m.start()] + j + w[m.end():]
                    if v in web and spell(v):
                        return v
            return w
        words = [croatian(w) for w in words]
    return words


def written_only_in_capitals(language, words):
    """Lower-case forms of the words a source writes only in capitals (two
    letters or more): abbreviations, codes and signs (ATM, JPY, UFO)."""
    words = list(words)
    written = {w for w in words if not w.isupper()}
    lower = {language.lower(w) for w in written}
    capitals = {language.lower(w) for w in words if len(w) >= 2 and w.isupper()}
    return {w for w in capitals if w not in lower and language.capitalised(w) not in written}


def abbreviations(language, speller, web_all, names, ranked):
    """Words that are abbreviations, codes or numbers rather than words: the
    sources write them only in capitals or with a trailing dot, or they are
    currency codes that are no word of the language
    (Danish MAD is food): a lower-case headword of the speller, or where
    there is none a ranked word, is a word."""
    found = written_only_in_capitals(language, web_all) | written_only_in_capitals(language, names)
    found |= sources.currency_codes()
    if not isinstance(speller, sources.Hunspell):
        return found - set(ranked)
    heads = [w for w, _ in speller.headwords()]
    found |= written_only_in_capitals(language, heads)
    found |= {language.lower(w[:-1]) for w in heads if w.endswith(".")}
    return found - {w for w in heads if w.islower()}


def is_roman_numeral(word):
    return bool(ROMAN_NUMERAL.fullmatch(word)) and (set(word) <= set("ivx") or "ii" in word)


def build(language, node_modules, lists, shared, names):
    """names: the language's one-word emoji names and keywords, as CLDR writes them."""
    speller = make_speller(language)
    web_all = sources.web_words(language.source.web)
    web = {language.lower(w) for w in web_all if w.islower() or (language.name == "DE" and w.istitle())}
    if language.name == "EN":
        web |= sources.scowl_words(ENGLISH_DICTIONARY_LEVEL)
    keywords = {language.lower(w) for w in names if w.isalpha()}
    spell = judge(language, speller, web | keywords if language.name == "MA" else web, shared)

    def good(w):
        return language.tile(w) is not None and language.has_vowel(w) and spell(w)

    ranked = ranked_candidates(language, node_modules, web, spell)
    words = {w for w in web | set(ranked) | keywords if good(w)}
    if language.source.inflect and speller is not None:
        by_length = collections.defaultdict(list)
        for w in affixes.forms(speller, language.source.inflect, lambda h: h.islower()):
            w = language.lower(w)
            if w not in words:
                by_length[len(w)].append(w)
        for n in sorted(by_length):
            batch = sorted(by_length[n])
            if n > 5 and len(words) + len(batch) > DICTIONARY_CAP:
                break
            words.update(w for w in batch if good(w))
    if language.name in ENDINGS and speller is not None:
        # A large attested list has most forms already: guess from its
        # ranked words only, which keeps the speller's work bounded.
        bases = words if len(words) <= GUESS_FROM_ALL else words & set(ranked)
        guessed = affixes.guessed_forms(sorted(bases), ENDINGS[language.name].split(), MAX_LETTERS, VOWELS)
        words.update(w for w in guessed if good(w))
    short_forms = abbreviations(language, speller, web_all, names, ranked)
    unjudged = set()
    if language.name == "AZ":
        # Its word graph has no J at all, so CLDR's names are its only words
        # with one (JEST, ENERJİ): bonus words that no level takes unjudged.
        unjudged = {w for w in keywords - words - short_forms if language.tile(w) and language.has_vowel(w)}
        words |= unjudged
    dictionary = {language.tile(w) for w in words if not lists.never_accepted(w)}

    naughty = naughty_words(node_modules, language)
    stems = (lambda w: {language.lower(s) for s in speller.stems(w)}) if speller else (lambda w: {w})

    def foreign(w):
        return (language.name != "EN" and w not in keywords and shared.spread[w] >= FOREIGN_SPREAD
                and (w in shared.english or w in shared.names))

    def unfit(w):
        # One letter over and over (AAA, OOO) is a sound, not a word.
        if w in naughty or w in short_forms or w in unjudged or is_roman_numeral(w) or len(set(w)) < 2:
            return True
        if not language.reads_folded(w):
            return True
        s = stems(w)
        return lists.kept_from_levels(w, s) or (bool(s) and s <= naughty)

    common, seen = [], set()
    for w in list(dict.fromkeys(ranked)) + sorted(keywords & words, key=lambda w: (len(w), w)):
        t = language.tile(w)
        if t is None or t in seen or t not in dictionary or w not in words:
            continue
        if not (w in web or w in keywords) or foreign(w) or unfit(w):
            continue
        seen.add(t)
        common.append((t, w in keywords or w in stems(w)))
    return Lexicon(dictionary, common, spell, stems, unfit, keywords)
