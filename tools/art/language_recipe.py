"""The sprites that exist once for each language. The game swaps them by name."""

import svg
from comic_recipe import TITLES
from festive_recipe import level_page
from world import rect

CHEERS = {
    "English": "Go, go!",
    "Japanese": "ファイト！",
    "Korean": "파이팅!",
    "ChineseSimplified": "加油！",
    "ChineseTraditional": "加油！",
    "Thai": "สู้ ๆ นะ",
}


def sticker(words, font):
    type_ = {"font_family": font, "font_size": 19, "font_weight": 700, "text_anchor": "middle"}
    lettering = svg.element("text", words, y=7, fill=svg.COCOA, stroke="none", **type_)
    return rect(-56, -18, 112, 36, "#ffd766", 18, 2.5) + lettering


def pictures():
    for language, words in CHEERS.items():
        _, font = TITLES[language]
        cheer = svg.place(sticker(words, font), 190, -221, rotate=-6)
        yield f"languageData/sprite/{language}/page", level_page(cheer)
