/*
 * Fills a drop-down with the languages and keeps its selection in step with switches made
 * elsewhere. The options, `langs` and `languageIdx` share the order of `allLangs`, so one index
 * serves all three.
 */
#include "VornelliLangManager/components/langageDropDown.h"

#include "engine/widgets/Dropdown.h"

namespace Vornelli::lang {

void langageDropDown::ChangeLang() {
    // Does nothing until `onStart` has filled the list.
    if (!langs.empty()) langs.at(std::size_t(chooseIdx)).ChangeLang();
}

void langageDropDown::onStart() {
    langs = VornelliLangManager::changer().GetAllLang();
    std::vector<std::string> names;
    names.reserve(langs.size());
    for (const langChangeObject& pick : langs) names.push_back(pick.langName());

    chooseIdx = VornelliLangManager::languageIdx();
    dropDown = object().get<Dropdown>();
    dropDown->setOptions(std::move(names));
    dropDown->setValue(chooseIdx);
    // Added after the first value is set, so that setting does not reach it.
    dropDown->onValueChanged.add(this, &langageDropDown::valueChange);
    VornelliLangManager::OnChangeLangage().add(this, &langageDropDown::changeLangEvent);
}

void langageDropDown::changeLangEvent(const langArgs& args) {
    dropDown->setValue(args.languageIdx);
}

}  // namespace Vornelli::lang
