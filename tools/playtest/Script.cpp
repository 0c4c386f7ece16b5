/*
 * Plays a script of one command a line in the game and reports how far it came. runScript reads
 * all the lines, starts the game and hands each line to perform, which looks up the first word in
 * the commands table; the command then takes its arguments from the same Words. A missing or
 * malformed argument and an unknown command both throw, which ends the script but not the report.
 */
#include "Script.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "SaveReport.h"
#include "engine/FrameProgress.h"
#include "engine/widgets/Text.h"

namespace playtest {
namespace {

using namespace engine;

/// The words of one line.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    template <class T>
    T next() {
        T value{};
        if (!(stream_ >> value)) throw std::runtime_error("a value is missing or malformed");
        return value;
    }

    // Skips blanks before it looks, so trailing spaces do not pass for another argument. Commands
    // with an optional argument rely on this.
    bool isAtEnd() { return (stream_ >> std::ws).eof(); }
    std::string word() { return next<std::string>(); }
    double number() { return next<double>(); }

    /// Scripts count from the top left, as screenshots do.
    Vec2 point() {
        const auto x = next<float>();
        // The game's y grows upwards: on a screen 720 high, 20 from the top becomes 700.
        return {x, screenSize.y - next<float>()};
    }

private:
    std::istringstream stream_;
};

// Indents by two spaces a level. An inactive child is left out with everything below it, while the
// object first passed in is printed whether it is active or not.
void printTree(const Object& object, int depth) {
    const auto* text = object.get<Text>();
    fmt::print("{:{}}{}{}\n", "", 2 * depth, object.name, text ? " \"" + text->text + "\"" : "");
    for (const auto& child : object.children()) {
        if (child->isActive()) printTree(*child, depth + 1);
    }
}

// A plain function pointer takes only lambdas that capture nothing, so a command has to work
// through its two parameters.
struct Command {
    std::string_view name;
    std::string_view arguments;
    void (*perform)(Player&, Words&);
};

constexpr Command commands[] = {
    {"wait", "SECONDS", [](Player& p, Words& w) { p.wait(w.number()); }},
    {"await", "PATH",
     [](Player& p, Words& w) {
         const std::string path = w.word();
         p.waitUntil([&] { return Player::isShown(path); }, 120);
         Player::shown(path);
     }},
    {"tap", "PATH [TIMES]",
     [](Player& p, Words& w) {
         const std::string path = w.word();
         // The count is read once, before the first tap: it is one when left out, and zero or less
         // taps nothing.
         for (int left = w.isAtEnd() ? 1 : w.next<int>(); left > 0; --left) p.tap(path);
     }},
    {"click", "X Y", [](Player& p, Words& w) { p.tapAt(w.point()); }},
    {"drag", "X Y TO_X TO_Y",
     [](Player& p, Words& w) {
         // Read in a statement of its own, because C++ does not fix the order in which call
         // arguments are evaluated, and the two ends could swap.
         const Vec2 from = w.point();
         p.drag(from, w.point());
     }},
    {"pinch", "X Y FACTOR",
     [](Player& p, Words& w) {
         const Vec2 center = w.point();
         p.pinch(center, w.next<float>());
     }},
    {"back", "", [](Player& p, Words&) { p.back(); }},
    {"away", "SECONDS", [](Player& p, Words& w) { p.away(w.number()); }},
    {"restart", "[SECONDS]", [](Player& p, Words& w) { p.restart(w.isAtEnd() ? 0 : w.number()); }},
    {"network", "on|off", [](Player& p, Words& w) { p.host.device.online = w.word() == "on"; }},
    {"link", "URL", [](Player& p, Words& w) { p.host.links.incoming.push_back(w.word()); }},
    {"shot", "FILE", [](Player& p, Words& w) { p.screenshot(w.word()); }},
    {"tree", "PATH", [](Player&, Words& w) { printTree(Player::shown(w.word()), 0); }},
};

// A # marks a comment only at the start of the first word. Words that a command does not ask for
// are ignored, but "tap PATH # note" fails, as the # is read as the count.
void perform(Player& player, const std::string& line) {
    Words words(line);
    if (words.isAtEnd()) return;
    const std::string name = words.word();
    if (name.starts_with('#')) return;
    const auto* command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands)) throw std::runtime_error("there is no such command");
    command->perform(player, words);
}

}  // namespace

std::vector<std::string> readScript(const std::string& file) {
    // A script piped in from a program that takes its time, or typed, is no hang.
    const engine::FramePhaseScope waiting(engine::FramePhase::waiting);
    std::ifstream stream(file == "-" ? "/dev/stdin" : file);
    if (!stream) throw std::runtime_error("cannot read the script " + file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::string scriptHelp() {
    std::string help = "One command a line; points count from the top left of 1280 x 720:\n";
    for (const Command& command : commands) {
        help += fmt::format("  {} {}\n", command.name, command.arguments);
    }
    return help;
}

void runScript(Player& player, const std::string& file, const std::string& scene,
               nlohmann::ordered_json& report) {
    const auto lines = readScript(file);
    // Matches anywhere in the line, so a comment or a path that contains the word turns drawing on
    // as well.
    const auto takesShot = [](const std::string& line) { return line.find("shot") != line.npos; };
    if (std::ranges::any_of(lines, takesShot)) player.host.enableDrawing();

    player.start(scene);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // The first runtime error ends the script, and the play time and the saves are still
        // reported. Exceptions of other types leave the function.
        try {
            perform(player, lines[index]);
        } catch (const std::runtime_error& error) {
            // Blank lines and comments stay in the list, so the index plus one is the line's
            // number in the file.
            logError("{}:{}: {}: {}", file, index + 1, lines[index], error.what());
            break;
        }
    }
    report["playSeconds"] = app().time();
    quitAndReportSaves(player, report);
}

}  // namespace playtest
