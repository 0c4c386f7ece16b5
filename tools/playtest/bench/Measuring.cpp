/*
 * Reads clocks and memory counters, and runs measurements in forked copies of this process. A
 * Child has one stream led into a pipe: inFreshProcess gets its samples back as a line of JSON on
 * stdout, while secondsUntilLogged turns the copy into another program and watches its stderr.
 * Both block in readUntil, and Child's destructor then ends the process.
 */
#include "Measuring.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/desktop/Descriptor.h"

namespace playtest {
namespace {

using platform::desktop::Descriptor;

double secondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double statusMB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The field is in kB, so 51200 gives 50. The conversion skips the padding and stops at the
        // unit.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("the system does not tell how much memory is used");
}

/// A copy of this process that runs `body` with one of its streams led back here.
class Child {
public:
    Child(int stream, const std::function<void()>& body) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
        output_ = Descriptor(ends[0]);
        const Descriptor input(ends[1]);
        id_ = fork();
        if (id_ < 0) throw std::runtime_error("cannot start a process");
        // The parent leaves with the child's id; the child goes on below.
        if (id_ > 0) return;

        dup2(input.get(), stream);
        try {
            body();
        } catch (const std::exception& error) {
            fmt::print(stderr, "playtest: {}\n", error.what());
        }
        // _exit does not flush, so a result still in the buffer would be lost.
        std::fflush(stdout);
        // What it inherited is the parent's to clean up.
        _exit(0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    ~Child() {
        // A throwing constructor skips this destructor, so a failed fork's -1, which would signal
        // every process, does not get here.
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }

    /// All that it has written, once that includes `awaited`.
    std::string readUntil(std::string_view awaited) const {
        std::string text;
        // The whole text is searched, as `awaited` may be split between two reads.
        for (char chunk[4096]; text.find(awaited) == std::string::npos;) {
            const ssize_t count = read(output_.get(), chunk, sizeof chunk);
            if (count <= 0) throw std::runtime_error("a measurement ended early\n" + text);
            text.append(chunk, std::size_t(count));
        }
        return text;
    }

private:
    Descriptor output_;
    pid_t id_ = 0;
};

}  // namespace

double wallSeconds() {
    return secondsOn(CLOCK_MONOTONIC);
}

double threadSeconds() {
    return secondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double secondsTaken(double (&clock)(), const std::function<void()>& work) {
    const double start = clock();
    work();
    return clock() - start;
}

double median(Samples samples) {
    std::ranges::sort(samples);
    // An even count gives the upper middle: 1, 2, 3, 4 gives 3. No samples at all throws.
    return samples.at(samples.size() / 2);
}

double residentMB() {
    return statusMB("VmRSS:");
}

double peakResidentMB() {
    return statusMB("VmHWM:");
}

Samples inFreshProcess(const std::function<Samples()>& measure) {
    const Child child(STDOUT_FILENO, [&] { fmt::print("{}\n", nlohmann::json(measure()).dump()); });
    return nlohmann::json::parse(child.readUntil("\n")).get<Samples>();
}

double secondsUntilLogged(const std::vector<std::string>& command, std::string_view awaited) {
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);

    const double start = wallSeconds();
    const Child child(STDERR_FILENO, [&] {
        execv(words[0], words.data());
        // Reached when execv fails. The message goes into the pipe, and readUntil quotes it in its
        // own error.
        throw std::runtime_error("cannot run " + command[0]);
    });
    child.readUntil(awaited);
    return wallSeconds() - start;
}

}  // namespace playtest
