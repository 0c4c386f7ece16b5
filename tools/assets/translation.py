"""Turns tables that hold all languages side by side into one table per language.

`assets/translated/NAME.json` becomes `languageData/NAME/English.json` and its five siblings.
A folder `NAME/` serves as well: the lists of its files are joined in the order of their names.
Wherever a table holds an object keyed by the language codes, each language gets its own entry.
"""

import json

LANGUAGES = {
    "en": "English",
    "ja": "Japanese",
    "ko": "Korean",
    "zh-Hans": "ChineseSimplified",
    "zh-Hant": "ChineseTraditional",
    "th": "Thai",
}


def read(source):
    if source.is_dir():
        joined = {}
        for piece in sorted(source.glob("*.json")):
            for key, rows in read(piece).items():
                joined.setdefault(key, []).extend(rows)
        return joined
    try:
        return json.loads(source.read_text(encoding="utf-8"))
    except json.JSONDecodeError as error:
        raise ValueError(f"{source}: {error}") from error


def pick(value, code, table):
    if isinstance(value, list):
        return [pick(item, code, table) for item in value]
    if not isinstance(value, dict):
        return value
    if not value.keys() & LANGUAGES.keys():
        return {key: pick(item, code, table) for key, item in value.items()}
    if value.keys() != LANGUAGES.keys():
        raise ValueError(f"{table}: {value} must have exactly the keys {', '.join(LANGUAGES)}")
    return value[code]


def split(folder):
    """Yields (asset file name, content) for every table and language."""
    for source in sorted(folder.glob("*")):
        table = read(source)
        for code, language in LANGUAGES.items():
            text = json.dumps(pick(table, code, source.stem), ensure_ascii=False)
            yield f"languageData/{source.stem}/{language}.json", text.encode()
