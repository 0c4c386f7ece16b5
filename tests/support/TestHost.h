#pragma once

#include <functional>
#include <mutex>
#include <utility>

#include "platform/AudioOut.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Geometry.h"
#include "platform/Links.h"
#include "platform/Log.h"
#include "platform/desktop/DiskFiles.h"
#include "support/TestHttp.h"

namespace support {

/// Moves only when it is told to. It starts on 2 March 2026 at 10:00, nine hours ahead of UTC.
class VirtualClock : public platform::Clock {
public:
    std::int64_t unixMillis() const override { return std::int64_t(wallSeconds_ * 1000); }
    int utcOffsetSeconds() const override { return 9 * 3600; }
    double steadySeconds() const override { return steadySeconds_; }

    void advance(double seconds);
    /// The player sets the wall clock on or back.
    void shiftWallClock(double seconds) { wallSeconds_ += seconds; }

private:
    double wallSeconds_ = 1'772'413'200;
    double steadySeconds_ = 0;
};

class TestDevice : public platform::Device {
public:
    platform::DeviceFacts details;
    bool online = true;
    int movesToBackground = 0;
    std::string clipboard;

    const platform::DeviceFacts& facts() const override { return details; }
    bool isNetworkReachable() const override { return online; }
    void moveToBackground() override { ++movesToBackground; }
    void copyToClipboard(const std::string& text) override { clipboard = text; }
};

class RecordingLinks : public platform::Links {
public:
    std::vector<std::string> opened;
    std::vector<std::string> incoming;

    std::vector<std::string> takeIncoming() override { return std::exchange(incoming, {}); }

private:
    void launch(const std::string& url) override { opened.push_back(url); }
};

class RecordingAudio : public platform::AudioOut {
public:
    /// The name of every clip that was started, in order.
    std::vector<std::string> played;

    int timesPlayed(const std::string& name) const;

    std::shared_ptr<platform::Sound> load(const std::string& file) override;
    std::unique_ptr<platform::Voice> play(std::shared_ptr<platform::Sound> sound, bool loop,
                                          float volume) override;
    void setPaused(bool /*paused*/) override {}
};

/// Real files whose changes can be made to fail.
class FlakyFiles : public platform::desktop::DiskFiles {
public:
    FlakyFiles() : DiskFiles(false) {}

    /// Asked before every write, rename and removal. A write that fails leaves half its bytes.
    std::function<bool(const std::string& path)> shouldFail;
    /// Why a write fails.
    platform::FileError::Cause failsWith = platform::FileError::Cause::full;

    void write(const std::string& path, std::string_view bytes) override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;

private:
    bool fails(const std::string& path) const { return shouldFail && shouldFail(path); }
};

/// Keeps the developer log for as long as it lives.
class RecordedLog {
public:
    explicit RecordedLog(bool echoes);
    RecordedLog(const RecordedLog&) = delete;
    RecordedLog& operator=(const RecordedLog&) = delete;
    ~RecordedLog();

    /// Every line, of any level, that contains `text`.
    std::vector<std::string> linesWith(std::string_view text) const;
    /// The errors that nobody has taken.
    std::vector<std::string> errors() const;
    /// Takes the errors that contain `text`, and returns how many there were.
    int takeErrors(std::string_view text);
    /// Forgets every line so far, as between the runs of one test. Untaken errors go too.
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
};

/// A fresh folder that is removed with all in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// A host that shows nothing, sends nothing and does the same every time.
/// It outlasts the applications that run on it, as a device does.
class TestHost {
public:
    /// `echoesLog` also prints the log, as does setting POYORIN_LOG in the environment.
    explicit TestHost(bool echoesLog = false);

    /// Draws for real, without a window. Call it before the application starts.
    void enableDrawing(platform::Vec2 pixels = platform::screenSize);
    /// Keeps saves in this folder in place of a temporary one.
    void useDataFolder(const std::string& folder);

    RecordedLog log;
    TemporaryFolder temporaryFolder;
    /// Provide more here before the application starts; they take the place of its stand-ins.
    platform::Services services;
    VirtualClock& clock;
    TestDevice& device;
    FlakyFiles& files;
    RecordingLinks& links;
    RecordingAudio& audio;
    TestHttp& http;
};

}  // namespace support
