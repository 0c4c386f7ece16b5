#include "support/Player.h"

#include "engine/scene/Scenes.h"
#include "scenes/Install.h"

namespace support {

const std::map<std::string, std::string>& localesByLanguage() {
    static const std::map<std::string, std::string> locales{
        {"English", "en_US"},           {"Japanese", "ja_JP"},           {"Korean", "ko_KR"},
        {"ChineseSimplified", "zh_CN"}, {"ChineseTraditional", "zh_TW"}, {"Thai", "th_TH"}};
    return locales;
}

void Player::start(const std::string& scene) {
    launch([scene] {
        poyorin::installGame();
        engine::app().scenes().load(scene.empty() ? poyorin::firstSceneName() : scene);
    });
}

}  // namespace support
