/*
 * Resolves a requested language to a position in `allLangs`, then loads that language's texts,
 * settings and sprites together. Both forms of `changeLanguage` end in `loadResourcesData`, and
 * the getters and component updaters read what it stored. A language therefore has to be loaded
 * before the first text is asked for.
 */
#include "VornelliLangManager/languageLoader.h"

#include <algorithm>

#include "VornelliLangManager/langChangeController.h"
#include "engine/widgets/Text.h"

namespace Vornelli::lang {
namespace {

std::optional<int> positionOf(SystemLanguage language) {
    const auto& all = VornelliLangManager::allLangs();
    const auto found = std::ranges::find(all, language);
    if (found == all.end()) return std::nullopt;
    return int(found - all.begin());
}

int bestPositionFor(SystemLanguage wanted) {
    for (const SystemLanguage candidate :
         {wanted, langGrobalSetting::DEFAULT_LANG, langGrobalSetting::DEFAULT_LANG_SECOND}) {
        if (const auto position = positionOf(candidate)) return *position;
    }
    // With none of the three in the list the first entry is taken. The list must not be empty, or
    // the caller's `at` would throw.
    return 0;
}

}  // namespace

void languageLoader::changeLanguage(int allLangIdx) {
    const auto& all = VornelliLangManager::allLangs();
    // The device's locale counts only for `systemChoice`. Other indexes must lie within
    // `allLangs`, since `at` throws on the rest.
    languageIdx = bestPositionFor(allLangIdx == systemChoice
                                      ? SystemLanguageEx::fromLocale(app().facts().locale)
                                      : all.at(std::size_t(allLangIdx)));
    language = all.at(std::size_t(languageIdx));
    loadResourcesData();
}

bool languageLoader::changeLanguage(const langChangeObject& pick) {
    const int position = positionOf(pick.lang).value_or(systemChoice);
    // With position 2 shown, a pick at 2 ends here without a reload. A pick that is not in the
    // list has become -1, so it goes on to the fallback and still reports false if that leads to 2
    // again.
    if (position == languageIdx) return false;
    // A language that does not ship may well fall back on the one that is shown already.
    const int before = languageIdx;
    changeLanguage(position);
    return languageIdx != before;
}

void languageLoader::loadResourcesData() {
    const auto path = [this](langContentType type) {
        return SystemLanguageEx::getResoucesPath(language, type);
    };
    txtContents = assets().requiredData<langTxtContents>(path(langContentType::txt));
    // Copied out of the shared asset, because an empty font name is filled in below.
    langageSetting = *assets().requiredData<langSetting>(path(langContentType::setting));
    if (langageSetting.defaultFont.empty()) {
        langageSetting.defaultFont = langGrobalSetting::DEFAULT_FONT;
    }
    spriteContents.sprites = assets().sprites(path(langContentType::sprite));

    // For the texts that code fills, which have no font of their own.
    textLocale() = {langageSetting.defaultFont, SystemLanguageEx::getTag(language)};
}

std::optional<std::string> languageLoader::getTxt(langMeta meta) const {
    for (const langTxtContent& line : txtContents->contents) {
        // The first line with the id wins.
        if (line.meta.isSameObj(meta)) return line.txt;
    }
    return std::nullopt;
}

SpriteRef languageLoader::getSprite(const std::string& name) const {
    return spriteNamed(spriteContents.sprites, name);
}

void languageLoader::ChangeTxtLoader(IAutolangTxtLoader& component) const {
    const std::string text = getTxt(component.Meta()).value_or("");
    // An empty text in the table counts as a missing one.
    if (!text.empty()) component.changeLang(language, text);
}

void languageLoader::ChangeSpriteSpriteLoader(IAutolangSpriteLoader& component) const {
    if (SpriteRef sprite = getSprite(component.spriteName())) {
        component.changeLang(language, std::move(sprite));
    }
}

}  // namespace Vornelli::lang
