#include "platform/desktop/DesktopLinks.h"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>

#include <system_error>

#include "platform/Log.h"
#include "platform/desktop/SystemClock.h"

namespace platform::desktop {
namespace {

/// A link to an app that is not installed has to open nothing, but xdg-open would fall back on the
/// browser, and the offer wall sends such links whenever the player comes back.
std::vector<char*> openerEnvironment(const std::string& url) {
    static char noBrowser[] = "BROWSER=true";
    const bool isForApp = strncasecmp(url.c_str(), "http", 4) != 0;
    std::vector<char*> environment;
    for (char** entry = environ; *entry; ++entry) {
        // A game that was started by such a link has inherited the setting.
        const std::string_view setting = *entry;
        if (setting == noBrowser || (isForApp && setting.starts_with("BROWSER="))) continue;
        environment.push_back(*entry);
    }
    if (isForApp) environment.push_back(noBrowser);
    environment.push_back(nullptr);
    return environment;
}

}  // namespace

DesktopLinks::DesktopLinks(const DataFolderLock& lock, const std::string& firstLink) : lock_(lock) {
    if (!firstLink.empty()) incoming_.push_back(firstLink);
}

std::vector<std::string> DesktopLinks::takeIncoming() {
    return std::exchange(incoming_, {});
}

void DesktopLinks::poll() {
    constexpr std::size_t mostWaiting = 64;
    for (std::string& link : lock_.receive()) {
        hasArrival_ = true;
        if (!link.empty() && incoming_.size() < mostWaiting) incoming_.push_back(std::move(link));
    }
    std::erase_if(openers_, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
}

bool DesktopLinks::takeArrival() {
    return std::exchange(hasArrival_, false);
}

bool DesktopLinks::hasJustOpened() const {
    constexpr double slowBrowserStart = 20;
    return SystemClock().steadySeconds() - openedAt_ < slowBrowserStart;
}

void DesktopLinks::launch(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    const std::vector<char*> environment = openerEnvironment(url);
    pid_t opener = 0;
    if (const int error =
            posix_spawnp(&opener, arguments[0], nullptr, nullptr, arguments, environment.data())) {
        return logError("{} cannot be opened with xdg-open: {}", url,
                        std::generic_category().message(error));
    }
    openers_.push_back(opener);
    openedAt_ = SystemClock().steadySeconds();
}

}  // namespace platform::desktop
