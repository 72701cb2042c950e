"""All word data of one language, written under an output folder. Runs in a
process of its own per language (see stages/words.py)."""

import json
import os
import time

from . import blocklist, checks, levels, lexicon, themes
from .languages import offered

SOURCE_CONFIGURATIONS = (2, 3)  # the levelset tool's configurations
# The two cloud levelsets of every language: name, weight, economy profile,
# and how often a themed level comes.
CLOUD_LEVELSETS = (("everyday", 3.0, 0, 10), ("themes", 1.0, 1, 5))


def write(out, relative, text):
    path = os.path.join(out, *relative.split("/"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".partial", "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    os.replace(path + ".partial", path)


def as_json(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def level_table(made):
    return {str(n): level.text() for n, level in made.items()}


def distinct_from(made, builtin, maker):
    """Levels that equal the built-in level of their number are drawn again."""
    for number, level in made.items():
        for _ in range(20):
            if level.text() != builtin[number].text():
                break
            level = maker.plain(number)
        else:
            raise ValueError(f"level {number}: too few words to differ from the built-in level")
        made[number] = level
    return made


def make_language(name, root, node_modules, out):
    started = time.monotonic()
    language = offered(root)[name]
    lists = blocklist.read_all(os.path.join(root, "resources", "words"))[name]
    with open(os.path.join(root, "resources", "words", "themes.json"), encoding="utf-8") as f:
        theme_table = json.load(f)["themes"]
    shared = lexicon.Shared(node_modules)
    native = themes.read_annotations(language.source.cldr)
    english = native if name == "EN" else themes.read_annotations(("en",))
    lex = lexicon.build(language, node_modules, lists, shared, themes.keywords(native))

    # Theme words: one-word emoji names that are level words of the language.
    found = themes.concepts(theme_table, english, native, language.lower)
    concepts = []
    for theme in theme_table:
        words, seen = [], set()
        for en, word in found.get(theme, ()):
            tile = language.tile(word)
            if tile and tile in lex.dictionary and tile not in seen and not lex.unfit(word):
                seen.add(tile)
                words.append((en, tile))
        concepts.append((theme, theme_table[theme]["names"][name], words))
    maker_themes = [(hint, [w for _, w in words]) for _, hint, words in concepts]

    pool = levels.level_pool(lex.common)
    builtin = levels.Maker(pool, maker_themes, f"{name}-builtin").levels()
    hinted = levels.hinted_levels(language.number, concepts, {t: v["names"]["EN"] for t, v in theme_table.items()},
                                  f"{name}-hinted")

    write(out, f"BlocksWordsData/{name}/all_words.txt", "".join(f"{w}|1\n" for w in sorted(lex.dictionary)))
    write(out, f"BlockLocalLevels/{name}.json", as_json(level_table(builtin)))
    write(out, f"BlocksHintedLevelData/{name}.json", as_json(hinted))
    mini = {n: levels.mini_words(lex.common, n) for n in levels.MINI_LENGTHS}
    write(out, f"MiniLevels/{name}.txt", "".join(w + "\n" for n in levels.MINI_LENGTHS for w in mini[n]))
    write(out, f"Content/Words/{name}/common.txt", "".join(w + "\n" for w in levels.common_words(lex.common)))
    for c in SOURCE_CONFIGURATIONS:
        plain = {str(n): "\r\n".join(level.words) for n, level in builtin.items()}
        write(out, f"Content/LevelSources/{c}/Levels/{name}.txt", as_json(plain))
        write(out, f"Content/LevelSources/{c}/Hints/{name}.txt", as_json(hinted))

    metas, cloud = [], {}
    for set_name, weight, gold, every in CLOUD_LEVELSETS:
        maker = levels.Maker(pool, maker_themes, f"{name}-cloud-{set_name}")
        made = distinct_from(maker.levels(theme_every=every), builtin, maker)
        cloud[set_name] = made
        metas.append({"levelsetName": set_name, "weight": weight, "levelCount": len(made), "goldConfig": gold})
        write(out, f"CloudSeed/database/levelSetBlocks/{name}/{set_name}.json", as_json(level_table(made)))
    write(out, f"CloudSeed/database/levelSetBlocks/{name}/meta.json", as_json(metas))

    checks.check_alphabet(language, lex.dictionary)
    for label, made in [("built-in", builtin)] + [(f"cloud {k}", v) for k, v in cloud.items()]:
        checks.check_levels(language, lex.dictionary, level_table(made), label, lists)
    checks.check_hinted(language, lex.dictionary, hinted, lists)
    checks.check_mini(language, lex.dictionary, mini, lists)
    return {
        "language": name, "dictionary": len(lex.dictionary), "levels": len(builtin),
        "themed": sum(1 for level in builtin.values() if level.hint), "hinted": len(hinted),
        "common": len(lex.common), "mini": {n: len(w) for n, w in mini.items()}, "seconds": round(time.monotonic() - started, 1),
    }
