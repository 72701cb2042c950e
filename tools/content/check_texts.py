#!/usr/bin/env python3
"""Checks language text files against resources/texts/keys.txt.

Every file must parse as a JSON object of text key to string and name only
keys of keys.txt. With --complete, a file must also hold every key in value
order, and every text except those of the UnusedN slots must be non-empty.

Usage: tools/content/check_texts.py [--complete] LANG...   (e.g. EN)
"""

import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
TEXTS = ROOT / "resources/texts"


def check(lang, keys, complete):
    path = TEXTS / f"{lang}.json"
    errors = []
    try:
        pairs = json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=list)
    except (OSError, ValueError) as e:
        return [f"{path.name}: {e}"]
    if not isinstance(pairs, list):
        return [f"{path.name}: not an object"]
    value = {k: i for i, k in enumerate(keys)}
    seen = set()
    last = -1
    for key, text in pairs:
        if key in seen:
            errors.append(f"{path.name}: {key} twice")
        seen.add(key)
        if key not in value:
            errors.append(f"{path.name}: {key} is no text key")
            continue
        if complete and value[key] < last:
            errors.append(f"{path.name}: {key} out of value order")
        last = max(last, value[key])
        if not isinstance(text, str):
            errors.append(f"{path.name}: {key} is not a string")
        elif complete and not text.strip() and not key.startswith("Unused"):
            errors.append(f"{path.name}: {key} is empty")
    if complete:
        errors += [f"{path.name}: {k} missing" for k in keys if k not in seen]
    return errors


def main():
    args = sys.argv[1:]
    complete = "--complete" in args
    langs = [a for a in args if not a.startswith("--")]
    if not langs:
        sys.exit(__doc__)
    keys = (TEXTS / "keys.txt").read_text(encoding="utf-8").split()
    errors = [e for lang in langs for e in check(lang, keys, complete)]
    for e in errors:
        print(e, file=sys.stderr)
    sys.exit(1 if errors else 0)


if __name__ == "__main__":
    main()
