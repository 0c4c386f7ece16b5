#include "MonkeyRun.h"

#include <csignal>
#include <nlohmann/json.hpp>

#include "Monkey.h"
#include "devserver/Content.h"

// A sanitizer would just exit, and leave no time to tell what the monkey did.
extern "C" const char* __asan_default_options() {
    return "abort_on_error=1";
}

extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}

namespace playtest {
namespace {

constexpr int stepsPerMonkey = 1000;

/// Tells what a monkey did: when asked, or when the program dies while it plays.
class Witness {
public:
    Witness(const Monkey& monkey, std::uint32_t seed, bool draws)
        : monkey_(monkey), seed_(seed), draws_(draws) {
        current = this;
        for (const int signal : fatalSignals) std::signal(signal, onCrash);
    }
    Witness(const Witness&) = delete;
    Witness& operator=(const Witness&) = delete;
    ~Witness() { current = nullptr; }

    void testify() const {
        fmt::print(stderr, "Failed: playtest --seed {}{} monkey --steps {} ({}). Last actions:\n",
                   seed_, draws_ ? " --drawn" : "", stepsPerMonkey, monkey_.beginning());
        for (const std::string& action : monkey_.lastActions()) fmt::print(stderr, "{}\n", action);
    }

private:
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers report a bad access better, and then abort.
    static constexpr std::array fatalSignals{SIGABRT};
#else
    static constexpr std::array fatalSignals{SIGABRT, SIGSEGV, SIGFPE};
#endif

    // Printing is not safe in a handler, but the program has nothing left to lose.
    static void onCrash(int signal) {
        std::signal(signal, SIG_DFL);
        if (current) current->testify();
        std::raise(signal);
    }

    static inline const Witness* current = nullptr;
    const Monkey& monkey_;
    std::uint32_t seed_;
    bool draws_;
};

/// One name for all the cells of a list.
std::string withoutNumbers(std::string path) {
    std::erase_if(path, [](char c) { return c >= '0' && c <= '9'; });
    return path;
}

}  // namespace

std::vector<std::string> runMonkeys(int steps, std::uint32_t firstSeed, bool draw,
                                    nlohmann::ordered_json& report) {
    devserver::DevServer server;
    devserver::serveEverything(server);
    std::vector<std::string> errors;
    std::set<std::string> tapped;
    std::uint32_t seed = firstSeed;
    for (int left = steps; left > 0; left -= stepsPerMonkey, ++seed) {
        Monkey monkey(seed, server.url(), draw);
        const Witness witness(monkey, seed, draw);
        const auto found = monkey.play(std::min(left, stepsPerMonkey));
        if (!found.empty()) witness.testify();
        for (const std::string& error : found) {
            errors.push_back(fmt::format("seed {}: {}", seed, error));
            fmt::print(stderr, "error: {}\n", errors.back());
        }
        for (const std::string& path : monkey.tapped()) tapped.insert(withoutNumbers(path));
    }
    report["steps"] = steps;
    report["monkeys"] = seed - firstSeed;
    report["tapped"] = tapped;
    return errors;
}

}  // namespace playtest
