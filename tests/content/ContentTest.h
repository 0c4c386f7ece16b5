/*
 * Gives the content tests access to the shipped tables, languages and sprites. A test loads a
 * table for the language in force, or repeats its checks in all the listed languages through one
 * callback.
 */
#pragma once

#include "VornelliLangManager/loaders/langResoucesLoader.h"
#include "core/data/tables.h"
#include "support/EngineTest.h"
#include "support/Languages.h"

namespace poyorin {

/// Reads the shipped content as the game does.
class ContentTest : public support::EngineTest {
protected:
    using SystemLanguage = Vornelli::lang::SystemLanguage;

    static constexpr std::array languages{SystemLanguage::English,
                                          SystemLanguage::Japanese,
                                          SystemLanguage::Korean,
                                          SystemLanguage::ChineseSimplified,
                                          SystemLanguage::ChineseTraditional,
                                          SystemLanguage::Thai};

    /// The table of the current language.
    template <class T>
    static T table(const std::string& target) {
        // A missing table throws, as there would be no value to return. The caller gets its own
        // copy.
        const auto loaded = Vornelli::lang::langResoucesLoader<T>(target).load();
        if (!loaded) throw std::runtime_error("There is no table " + target);
        return *loaded;
    }

    // The check must load its tables itself, because one loaded beforehand keeps its old language.
    // The last language stays picked afterwards.
    static void inEveryLanguage(const Action& check) {
        for (const SystemLanguage language : languages) {
            SCOPED_TRACE(Vornelli::lang::SystemLanguageEx::getName(language));
            support::pickLanguage(language);
            check();
        }
    }

    // A missing sprite does not end the test, so one run reports them all.
    static void expectSprite(const std::string& path) {
        EXPECT_TRUE(assets().findSprite(path)) << "The sprite " << path << " is missing";
    }
};

}  // namespace poyorin
