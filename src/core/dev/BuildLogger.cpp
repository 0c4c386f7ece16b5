/*
 * Gathers log lines in memory and writes them to a dated file when Dispose is called. New copies
 * the current settings into a logger and makes it the one that AddLog feeds; before the first New,
 * lines are dropped.
 */
#include "core/dev/BuildLogger.h"

#include "core/Game.h"
#include "platform/Files.h"

namespace poyorin {
namespace {

struct Statics {
    std::shared_ptr<BuildLogger> current;
    std::string filePrefix = "log_";
    bool guardsOldFile = true;
};

}  // namespace

void BuildLogger::setting(std::string filePrfx, bool isOverRide) {
    auto& statics = app().state<Statics>();
    statics.filePrefix = std::move(filePrfx);
    statics.guardsOldFile = isOverRide;
}

std::shared_ptr<BuildLogger> BuildLogger::New() {
    auto& statics = app().state<Statics>();
    const auto today = app().clock().localTime();
    auto logger = std::make_shared<BuildLogger>();
    logger->filePath = app().facts().persistentFolder + "/__VORNELLI_LOG";
    logger->fileName = fmt::format("{}_{:02}-{:02}-{:02}", statics.filePrefix, today.year % 100,
                                   today.month, today.day);
    // Copied here, so a later call to setting leaves this logger as it is.
    logger->guardsOldFile_ = statics.guardsOldFile;
    statics.current = logger;
    return logger;
}

void BuildLogger::AddLog(const std::string& text) {
    if (const auto& current = app().state<Statics>().current) current->buff += text + "\n";
}

void BuildLogger::Dispose() const {
    auto& files = app().service<platform::Files>();
    std::string target = fmt::format("{}/{}.csv", filePath, fileName);
    // A guarded log closed at 9:05 gets the ending _0905 if the day's file exists. Should that
    // name be taken too, the lines are added to its end.
    if (guardsOldFile_ && files.exists(target)) {
        const auto now = app().clock().localTime();
        target = fmt::format("{}/{}_{:02}{:02}.csv", filePath, fileName, now.hour, now.minute);
    }
    const std::string earlier = files.exists(target) ? files.read(target) : "";
    files.writeAtomically(target, earlier + buff + "\n");
}

}  // namespace poyorin
