#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <map>

#include "devserver/Content.h"
#include "devserver/HostilePictures.h"
#include "platform/desktop/LibPngCodec.h"

namespace {

/// Blank pictures of the largest size a game takes, which pack into next to nothing.
platform::BundleFiles blankPictures(int count) {
    constexpr int side = 4096;
    if (count == 0) return {};
    const std::string blank = platform::desktop::LibPngCodec().encode({side, side});
    platform::BundleFiles pictures;
    for (int picture = 0; picture < count; ++picture) {
        pictures.emplace("blank" + std::to_string(picture) + ".png", blank);
    }
    return pictures;
}

int run(int argc, char** argv) {
    int port = 8080;
    CLI::App commandLine("Stands in for the maker's servers, on this machine only.", "devserver");
    commandLine.add_option("--port", port, "The port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    std::optional<std::string> shareTxt;
    auto* shareText =
        commandLine.add_option("--share-text", shareTxt,
                               "The title line of the share settings, in place of the shipped one");
    std::string shareTextFile;
    commandLine
        .add_option("--share-text-file", shareTextFile,
                    "The same, read from a file, which may hold what a command line cannot")
        ->check(CLI::ExistingFile)
        ->excludes(shareText);
    int blanks = 0;
    commandLine
        .add_option("--blank-pictures", blanks,
                    "Adds this many blank 4096 × 4096 pictures to the bundle of the share "
                    "settings, which decode to 64 MB each")
        ->check(CLI::Range(0, 999));
    std::string hostile;
    const std::map<std::string, devserver::HostilePicture> hostileKinds{
        {"4gb", devserver::HostilePicture::pixelData4GB},
        {"31gb", devserver::HostilePicture::pixelData31GB},
        {"texts", devserver::HostilePicture::texts400},
    };
    commandLine
        .add_option("--hostile-pictures", hostile,
                    "Adds a 16 × 16 picture whose file holds far more to the bundle of the share "
                    "settings, and puts it in place of a poster and a wall icon of the house ads: "
                    "4gb (4 GB of pixel data past its last row), 31gb (31 GB of it), texts (400 "
                    "compressed texts of 8 MB each before its pixels)")
        ->option_text("KIND")
        ->check(CLI::IsMember(hostileKinds));
    CLI11_PARSE(commandLine, argc, argv);
    if (!shareTextFile.empty()) {
        std::ifstream file(shareTextFile, std::ios::binary);
        shareTxt = std::string(std::istreambuf_iterator<char>(file), {});
        if (!file) throw std::runtime_error("cannot read " + shareTextFile);
    }

    platform::BundleFiles extras = blankPictures(blanks);
    std::optional<std::string> poster;
    if (!hostile.empty()) {
        poster = devserver::hostilePicture(hostileKinds.at(hostile));
        extras.emplace("hostile.png", *poster);
    }

    // Blocked before the server's threads start, so that only the wait below takes them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    devserver::DevServer server(port);
    devserver::serveEverything(server, {.shareTxt = shareTxt, .extras = std::move(extras)}, poster);
    std::puts(server.url().c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&endings, &received);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "devserver: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
