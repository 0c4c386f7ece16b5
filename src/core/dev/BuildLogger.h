#pragma once

#include <fmt/core.h>

#include <memory>
#include <string>

namespace poyorin {

/// Collects lines during development and writes them to a dated file in the player's folder.
class BuildLogger {
public:
    /// For the loggers made from now on. With `isOverRide`, a day's second log gets its own file.
    static void setting(std::string filePrfx, bool isOverRide);
    /// Makes a logger, which receives every line from now on.
    static std::shared_ptr<BuildLogger> New();

    static void AddLog(const std::string& text);
    /// Logs the text and the values on one line, with spaces between.
    template <class... Values>
    static void AddChainLog(const std::string& text, const Values&... values) {
        std::string chain;
        ((chain += fmt::format(" {}", values)), ...);
        AddLog(chain == " " ? text : text + chain);
    }

    /// Appends the lines to the file.
    void Dispose() const;

private:
    std::string buff;
    std::string filePath;
    std::string fileName;
    bool guardsOldFile_ = true;
};

}  // namespace poyorin
