"""Themes for hinted levels, from CLDR's emoji names: each emoji of a theme's
groups is one concept with its English name and its name in the language.
The theme names (hint texts) are ours, in resources/words/themes.json."""

import collections
import os
import re
import xml.etree.ElementTree as ElementTree

CLDR = os.path.join("/usr/share", "unicode", "cldr", "common")


def read_annotations(locales):
    """(emoji, kind) -> names, kind "tts" for the short name and None for the
    keywords; later locales overlay earlier ones."""
    table = {}
    for locale in locales:
        for node in ElementTree.parse(os.path.join(CLDR, "annotations", f"{locale}.xml")).iter("annotation"):
            if node.text and node.text != "↑↑↑":
                table[node.get("cp"), node.get("type")] = [t.strip() for t in node.text.split("|") if t.strip()]
    return table


def expand_set(text):
    """The single characters of a labels.txt set such as [🐀-🐈🐎]."""
    text = re.sub(r"\{.*?\}|\s", "", text)
    return re.sub("(.)-(.)", lambda m: "".join(map(chr, range(ord(m[1]), ord(m[2]) + 1))), text)


def emoji_groups():
    """Emoji -> its CLDR subgroup (animal-mammal, food-fruit, ...)."""
    groups = {}
    with open(os.path.join(CLDR, "properties", "labels.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("["):
                chars, _, group = [p.strip() for p in line.rsplit(";", 2)]
                for c in expand_set(chars[1:-1]):
                    groups[c] = group
    return groups


def keywords(annotations):
    """Every one-word name and keyword, as CLDR writes it."""
    return {w for names in annotations.values() for w in names if " " not in w}


def concepts(theme_table, english, native, lower):
    """Theme id -> [(English name, name in the language)] for the emoji of
    the theme whose short name is one word in the language. A theme takes
    the emoji of its groups, or only those it lists under "emoji", less those
    under "exclude"."""
    groups = emoji_groups()
    found = collections.defaultdict(dict)
    for emoji, group in sorted(groups.items()):
        for theme, entry in theme_table.items():
            if not re.match(entry["groups"], group) or emoji in entry.get("exclude", ""):
                continue
            if "emoji" in entry and emoji not in entry["emoji"]:
                continue
            mine = native.get((emoji, "tts"))
            theirs = english.get((emoji, "tts"))
            if mine and theirs and " " not in mine[0] and "-" not in mine[0]:
                found[theme].setdefault(lower(mine[0]), theirs[0].upper())
    return {theme: [(en, word) for word, en in words.items()] for theme, words in found.items()}
