/*
 * Lends a tour its device and paces its steps. tap(), see() and answer() all pass through await(),
 * so a missing object ends the tour with an exception instead of a wrong picture.
 */
#include "playtest/gallery/Guide.h"

#include "devserver/Content.h"

namespace gallery {
namespace {

constexpr double settlingSeconds = 0.4;

}  // namespace

Guide::Guide(Player& guest, Look look)
    : player(guest), look_(std::move(look)), ownDevice_(guest.host.device.details) {
    player.host.useDataFolder(saves_.path());
}

// The game ends before the device gets its own details back. Being online is reset apart from
// them, since a tour may have switched it off.
Guide::~Guide() {
    player.kill();
    player.host.device.details = ownDevice_;
    player.host.device.online = true;
}

devserver::DevServer& Guide::openServers() {
    devserver::serveEverything(server_.emplace());
    player.host.device.details.servers = server_->url();
    return *server_;
}

void Guide::begin(const Player::SaveEdit& edit, const poyorin::systemData& clocks) {
    player.kill();
    player.startWith(edit, clocks);
    // Servers given on the command line show the same ad at the start as the tour's own.
    const bool hasServers = !player.host.device.details.servers.empty();
    // The ad lies over the field at the start, so it has to go before the menu can be tapped.
    if (hasServers && player.host.device.online) tap("houseInterstitial/close");
    tap("hud/menu");
}

void Guide::tap(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        await(path);
        player.tap(path);
    }
}

void Guide::see(const std::string& sight, std::string_view path) {
    await(path);
    glance(sight);
}

void Guide::answer(const std::string& sight, std::string_view button) {
    see(sight, button);
    tap(button);
}

// An object can be shown while the loading screen or a comic's fade still covers it, so both must
// be gone too.
void Guide::await(std::string_view path) {
    constexpr double patienceSeconds = 40;
    const auto isInView = [path] {
        return Player::isShown(path) && !Player::isShown("loadingScreen") &&
               !Player::isShown("comic/fade");
    };
    if (!player.waitUntil(isInView, patienceSeconds)) {
        throw std::runtime_error(fmt::format("{} never came into view", path));
    }
    player.wait(settlingSeconds);
}

}  // namespace gallery
