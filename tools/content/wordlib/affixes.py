"""Forms made from a speller's headwords with one affix rule each. They are
candidates only: the speller judges every one before it joins a dictionary.
Only the speller's own rules are read, so a form is one the speller's authors
foresaw; cross products and second affixes are left out, which keeps the
forms common (plurals, cases, simple tenses)."""

import collections
import re

from .sources import read_lines


def parse_flags(text, kind):
    if kind == "long":
        return [text[i:i + 2] for i in range(0, len(text) - 1, 2)]
    if kind == "num":
        return [f for f in text.split(",") if f]
    return list(text)


def condition(pattern, suffix):
    # Hunspell's conditions are character classes and letters; a '-' inside a
    # class is a letter, not a range.
    body = pattern.replace("-", "\\-") if pattern != "." else ""
    return re.compile(body + "$" if suffix else "^" + body).search if body else None


def read_rules(speller):
    """Flag -> [(suffix?, condition, strip, [additions, shortest first])], the
    flag kind and the flag aliases."""
    kind, aliases, raw = "char", [], collections.defaultdict(list)
    for line in read_lines(speller.base + ".aff", speller.encoding):
        parts = line.split()
        if len(parts) < 2:
            continue
        if parts[0] == "FLAG":
            kind = parts[1]
        elif parts[0] == "AF":
            aliases.append(parts[1])  # the first is the count, so aliases[n] is alias n
        elif parts[0] in ("SFX", "PFX") and len(parts) >= 4:
            if len(parts) == 4 and parts[2] in ("Y", "N") and parts[3].isdigit():
                continue  # a rule group's header
            add = parts[3].split("/")[0]
            add = "" if add == "0" else add
            strip = "" if parts[2] == "0" else parts[2]
            if add and not add.isalpha():
                continue
            raw[parts[1]].append((parts[0] == "SFX", parts[4] if len(parts) > 4 else ".", strip, add))
    rules = {}
    for flag, entries in raw.items():
        grouped = collections.defaultdict(list)
        for suffix, cond, strip, add in entries:
            grouped[suffix, cond, strip].append(add)
        rules[flag] = [(suffix, condition(cond, suffix), strip, sorted(adds, key=len))
                       for (suffix, cond, strip), adds in grouped.items()]
    return rules, kind, aliases


def forms(speller, longest, accept_headword):
    """Headwords that `accept_headword` lets through, and their one-affix
    forms, all at most `longest` letters."""
    rules, kind, aliases = read_rules(speller)
    out = set()
    for word, flags in speller.headwords():
        if not word.isalpha() or len(word) > longest + 2 or not accept_headword(word):
            continue
        if len(word) <= longest:
            out.add(word)
        if aliases and flags.isdigit() and int(flags) < len(aliases):
            flags = aliases[int(flags)]
        for flag in parse_flags(flags, kind):
            for suffix, test, strip, adds in rules.get(flag, ()):
                if suffix:
                    if not word.endswith(strip) or (test and not test(word)):
                        continue
                    stem = word[:len(word) - len(strip)]
                else:
                    if not word.startswith(strip) or (test and not test(word)):
                        continue
                    stem = word[len(strip):]
                for add in adds:
                    if len(stem) + len(add) > longest:
                        break
                    out.add(stem + add if suffix else add + stem)
    return out


def guessed_forms(words, endings, longest, vowels):
    """Words with one of `endings` added, or put in place of a final vowel:
    candidates that only a speller can confirm."""
    out = set()
    for w in words:
        stems = {w}
        if w[-1:] in vowels:
            stems.add(w[:-1])
        for stem in stems:
            for e in endings:
                if len(stem) + len(e) <= longest:
                    out.add(stem + e)
    return out - set(words)
