#pragma once

#include "devserver/DevServer.h"
#include "playtest/gallery/Gallery.h"

namespace gallery {

/// What a tour is written in. It lends the player a device of its own for as long as it lives.
class Guide {
public:
    Guide(Player& guest, Look look);
    Guide(const Guide&) = delete;
    Guide& operator=(const Guide&) = delete;
    ~Guide();

    Player& player;

    /// Runs the maker's servers. Call it before the game starts.
    devserver::DevServer& openServers();
    /// Starts on the field, or starts again, from such a save and with the menu bar folded out.
    void begin(const Player::SaveEdit& edit, const poyorin::systemData& clocks = {});

    /// Taps each in turn, once it is there and has settled.
    void tap(std::initializer_list<std::string_view> paths);
    void tap(std::string_view path) { tap({path}); }
    /// Waits for the object at `path`, lets it settle and shows it to the player as `sight`.
    void see(const std::string& sight, std::string_view path = "hud");
    /// Shows the player the screen as it is this moment.
    void glance(const std::string& sight) const { look_(sight); }
    /// Sees the dialog, and closes it with this button.
    void answer(const std::string& sight, std::string_view button = "dialog/yes");

private:
    void await(std::string_view path);

    Look look_;
    platform::DeviceFacts ownDevice_;
    support::TemporaryFolder saves_;
    std::optional<devserver::DevServer> server_;
};

}  // namespace gallery
