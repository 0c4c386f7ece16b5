#pragma once

#include <map>

#include "core/save/saveData.h"
#include "support/Driver.h"

namespace support {

/// The locale that makes the game choose each of its languages.
const std::map<std::string, std::string>& localesByLanguage();

/// Level 1 with no tutorial: the first story read, the cushion on sale, 13 visitors and no coins.
void tutorialFinished(poyorin::saveData& save);

/// Drives the real game, with its shipped scenes and assets.
class Player : public Driver {
public:
    using Driver::Driver;

    /// Starts in the named scene, or as a normal start does.
    void start(const std::string& scene = "");

    using SaveEdit = std::function<void(poyorin::saveData&)>;
    /// Starts on the field from a save: `tutorialFinished` as `edit` leaves it. The goals of
    /// `nowLevel` + 1 are set up by the game.
    void startWith(const SaveEdit& edit = nullptr, const poyorin::systemData& clocks = {});
    /// Puts such a save on the disk, as this release would have. The game must not be running.
    void writeSave(const SaveEdit& edit = nullptr, const poyorin::systemData& clocks = {});

    /// The records of the running game.
    static poyorin::saveData& saved();
    static poyorin::systemData& savedClocks();

private:
    void checkFrame() override;

    std::vector<std::string> broken_;
};

}  // namespace support
