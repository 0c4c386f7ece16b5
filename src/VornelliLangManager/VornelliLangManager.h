#pragma once

#include <optional>

#include "VornelliLangManager/IAutolangLoader.h"
#include "VornelliLangManager/languageData.h"

namespace Vornelli::lang {

class langChangeController;
class languageLoader;
struct langChangeObject;

struct langArgs {
    SystemLanguage language;
    int languageIdx;
};

/// The language that the game shows, and its texts and sprites. The first use chooses it from the
/// system language; a later pick is not stored.
class VornelliLangManager : public Component {
public:
    static SystemLanguage language();
    /// The position of the language in `allLangs`.
    static int languageIdx();
    static const langSetting& langageSetting();
    /// The languages that ship with the game.
    static const std::vector<SystemLanguage>& allLangs();
    /// The only way to switch language.
    static langChangeController& changer();

    static std::optional<std::string> getTxt(langMeta meta);
    /// Null when the language has no sprite of that name.
    static SpriteRef getSprite(const std::string& name);

    template <class T>
    static std::shared_ptr<const T> loadResouceExecute(const std::string& path) {
        return assets().data<T>(path);
    }

    /// Hands the component its value now and after every switch.
    static void setLoader(IAutolangTxtLoader& component);
    static void setLoader(IAutolangSpriteLoader& component);
    static void removeLoader(IAutolangTxtLoader& component);
    static void removeLoader(IAutolangSpriteLoader& component);

    /// Raised after every switch, once the registered components have their new values.
    static Event<const langArgs&>& OnChangeLangage();

private:
    static languageLoader& loader();
    static void changeLanguage(const langChangeObject& pick);

    void onCreate() override;
    void onDestroy() override;

    static inline Ref<VornelliLangManager> instance;
};

}  // namespace Vornelli::lang
