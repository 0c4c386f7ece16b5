/*
 * Reads the command line, sets up one simulated player from it and runs the chosen subcommand.
 * Each subcommand adds its findings to one JSON report, which goes to standard output as the last
 * step. The exit status tells whether errors were logged, so scripts can rely on it without
 * reading the report.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "Script.h"
#include "Watchdog.h"
#include "bench/Bench.h"
#include "bot/Playthrough.h"
#include "gallery/Gallery.h"
#include "monkey/MonkeyRun.h"

namespace {

using platform::Platform;

int run(int argc, char** argv) {
    const std::map<std::string, Platform> platforms{
        {"desktop", Platform::desktop}, {"android", Platform::android}, {"ios", Platform::ios}};
    // Made before the command line is read, because --seed and --servers write straight into its
    // device facts.
    playtest::Player player(true);
    platform::DeviceFacts& facts = player.host.device.details;
    std::string dataFolder;
    std::string language = "English";
    std::string platformName = "desktop";
    std::string scene;
    std::string scriptFile;
    std::string pictureFolder;
    std::vector<std::string> tours;
    std::string style = "steady";
    int lastLevel = 0;
    bool drawn = false;

    CLI::App commandLine("Plays the real game on a virtual clock, as a player would.", "playtest");
    // Exactly one subcommand has to be given, and fallthrough lets the common options stand after
    // its name as well.
    commandLine.require_subcommand(1)->fallthrough();
    commandLine.add_option("--data-dir", dataFolder,
                           "Where saves are kept (else nowhere for long)");
    commandLine.add_option("--lang", language, "The system language")
        ->check(CLI::IsMember(support::localesByLanguage()));
    commandLine.add_option("--seed", facts.randomSeed, "The seed of the random numbers");
    commandLine.add_option("--platform", platformName)->check(CLI::IsMember(platforms));
    commandLine.add_option("--servers", facts.servers, "The base address of the maker's servers");
    commandLine.add_option("--scene", scene, "The scene to start in");
    commandLine.add_flag("--drawn", drawn,
                         "Draw every frame of run, bot and monkey, and let go at once of each "
                         "picture that a frame leaves out");
    CLI::App* script = commandLine.add_subcommand("run", "Follow a script");
    script->add_option("script", scriptFile, "A file, or - for standard input")->required();
    script->footer(playtest::scriptHelp());
    int steps = 0;
    CLI::App* monkey = commandLine.add_subcommand("monkey", "Play at random, on many devices");
    monkey->add_option("--steps", steps)->required()->check(CLI::PositiveNumber);
    monkey->footer("The seed picks the platform, the language, the servers and the save.");
    CLI::App* pictures = commandLine.add_subcommand("gallery", "Picture every screen and dialog");
    pictures->add_option("folder", pictureFolder, "Where the PNG files go")->required();
    pictures->add_option("tours", tours, "Only these")->check(CLI::IsMember(gallery::tourNames()));
    CLI::App* bot = commandLine.add_subcommand("bot", "Play from the first start to the end");
    bot->add_option("--style", style)->check(CLI::IsMember(playtest::stylesByName));
    // Stays 0 when the option is left out, a value that the check keeps anyone from typing.
    bot->add_option("--until-level", lastLevel, "Stop once this level is reached")
        ->check(CLI::PositiveNumber);
    playtest::BenchOptions benchOptions;
    CLI::App* bench = commandLine.add_subcommand("bench", "Measure the performance figures");
    bench->add_option("figure", benchOptions.figures, "Only these")
        ->check(CLI::IsMember(playtest::benchFigures()));
    bench->add_option("--hours", benchOptions.hours, "The simulated play for the memory figure")
        ->check(CLI::PositiveNumber);
    // Returns from run() on --help or a mistake in the arguments, so nothing below has happened by
    // then.
    CLI11_PARSE(commandLine, argc, argv);

    // The bench plays in processes of its own, which a watchdog's thread does not follow into;
    // here one would only time the waits for them.
    std::optional<playtest::Watchdog> watchdog;
    // A subcommand converts to true if it was given.
    if (!*bench) watchdog.emplace(playtest::frameLimits, playtest::outsideLimits);
    if (!dataFolder.empty()) player.host.useDataFolder(dataFolder);
    player.drawsEveryFrame = drawn;
    // Has to come before benchOptions.locale is copied from it further down.
    facts.locale = support::localesByLanguage().at(language);
    facts.platform = platforms.at(platformName);

    nlohmann::ordered_json report = nlohmann::ordered_json::object();
    // Since just one subcommand is given, at most one of these branches runs.
    if (*script) playtest::runScript(player, scriptFile, scene, report);
    if (*pictures) report["pictures"] = gallery::takePictures(player, pictureFolder, tours);
    if (*bot) playtest::playThrough(player, playtest::stylesByName.at(style), report, lastLevel);
    benchOptions.locale = facts.locale;
    if (*bench) playtest::runBench(benchOptions, report);

    // The monkeys hand back their own errors; for the others, the player's log counts. A tour that
    // stopped was logged there, so the gallery fails even if it made pictures.
    const auto errors = *monkey ? playtest::runMonkeys(steps, facts.randomSeed, drawn, report)
                                : player.host.log.errors();
    report["errors"] = errors;
    // One line of JSON. Bytes that are not valid UTF-8 are replaced, where the default would throw
    // and lose the report.
    std::puts(report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // An exception that gets this far leaves no report on standard output, just the message and a
    // failing status.
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
