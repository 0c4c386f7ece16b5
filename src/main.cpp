#include <CLI/CLI.hpp>
#include <cstdio>
#include <limits>

#include "VnAds/info/VornelliInfo.h"
#include "engine/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "platform/Http.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/Heap.h"
#include "scenes/Install.h"

namespace {

using namespace platform;
using namespace platform::desktop;

struct GameOptions {
    std::string firstScene = poyorin::firstSceneName();
    std::optional<int> appId;
};

void play(DesktopHost& host, const GameOptions& options) {
    engine::Application game(host.services());
    poyorin::installGame();
    if (options.appId) Vornelli::Info::VornelliInfo::Info().AppID = *options.appId;
    game.scenes().load(options.firstScene);

    while (!host.isClosing() && !game.isQuitting()) {
        const auto events = host.pollEvents();
        game.setPaused(host.isInBackground());
        if (game.isPaused()) continue;
        for (const InputEvent& event : events) engine::input().post(event);
        game.playFrame(host.awaitFrame(game.targetFrameRate));
        if (game.frameCount() == 1) logInfo("Poyorin {} is on screen", POYORIN_VERSION);
    }
    game.setPaused(true);
}

void playOrHandOver(const DesktopOptions& options, const GameOptions& game) {
    const std::string folder = dataFolderFor(options);
    const DataFolderLock lock(folder);
    if (lock.isHeld()) {
        DesktopHost host(options, lock);
        play(host, game);
    } else if (lock.handOver(options.link)) {
        logInfo("Poyorin is already running on {}", folder);
    } else {
        throw FatalError(fmt::format("The game running on {} did not take the link", folder));
    }
}

int run(int argc, char** argv) {
    DesktopOptions options;
    GameOptions game;
    std::string platformName = "desktop";
    const std::map<std::string, Platform> platforms{
        {"desktop", Platform::desktop}, {"android", Platform::android}, {"ios", Platform::ios}};

    CLI::App commandLine("Poyorin, a cosy idle game.", "poyorin");
    commandLine.set_version_flag("--version", POYORIN_VERSION);
    commandLine.add_option("--data-dir", options.dataFolder, "Where saves and settings are kept");
    commandLine.add_option("--scene", game.firstScene, "The scene to start in");
    commandLine
        .add_option("--platform", platformName, "The platform that the game takes itself to be on")
        ->check(CLI::IsMember(platforms));
    commandLine.add_option("--servers", options.servers, "The base address of the maker's servers")
        ->check(CLI::Validator(
            [](const std::string& url) {
                // Empty, there are no servers to ask.
                if (url.empty() || isWebUrl(url)) return std::string();
                return url + " is not an http:// or https:// address";
            },
            "URL"));
    commandLine.add_option("--app-id", game.appId, "Pose as another of the maker's apps")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    commandLine.add_flag("--offline", options.offline, "Behave as if there were no network");
    commandLine.add_option("link", options.link, "A link to hand to the game");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    }

    options.platform = platforms.at(platformName);
    playOrHandOver(options, game);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    prepareHeap();
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "poyorin: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
