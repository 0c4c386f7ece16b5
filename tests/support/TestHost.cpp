#include "support/TestHost.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/Worker.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/LibPngCodec.h"
#include "platform/desktop/LoggedJavaBridge.h"
#include "platform/desktop/PangoTypesetter.h"
#include "platform/desktop/SdlDisplay.h"

/// Fontconfig keeps what it has read of the fonts until the process ends, which the leak checker
/// of the sanitizer builds would otherwise report after every test that sets a text.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace support {
namespace {

using namespace platform;
namespace fs = std::filesystem;

/// Mesa leaves some memory behind when SDL unloads it, and once it is gone the leak checker can
/// neither name the library nor tell its memory from ours. Kept loaded, what it holds stays
/// reachable.
void keepGraphicsDriversLoaded() {
    // The names are gathered first and opened after the walk, because the loader holds a lock of
    // its own while it goes through its list.
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t /*size*/, void* found) {
            const std::string_view name = info->dlpi_name;
            if (name.find("/dri/") != name.npos || name.find("libEGL_mesa") != name.npos ||
                name.find("libGLX_mesa") != name.npos) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(name);
            }
            // Zero tells the loader to go on to the next library.
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) {
        // RTLD_NOLOAD keeps this from loading anything new, and RTLD_NODELETE makes a later unload
        // leave the library mapped. The handle is not needed for that, so it is dropped.
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

// Accepts all drawing and keeps none of it. Its `showsPictures` is what enableDrawing asks to
// learn whether a real display is already there.
class NullDisplay : public Display {
public:
    bool showsPictures() const override { return false; }
    float pixelScale() const override { return 1; }
    std::unique_ptr<Texture> createTexture(const Bitmap& /*bitmap*/) override {
        return std::make_unique<Texture>();
    }
    void beginFrame(Color /*background*/) override {}
    void setClip(const Rect& /*clip*/) override {}
    void drawQuads(const Texture* /*texture*/, std::span<const Vertex> /*corners*/,
                   Color /*tint*/) override {}
    Bitmap capture() override { return {int(screenSize.x), int(screenSize.y)}; }
    void present() override {}
};

/// Does its jobs at the start of the next frame, so that every run is the same.
class FrameWorker : public Worker {
public:
    void post(std::function<void()> job) override { jobs_.push_back(std::move(job)); }
    void poll() override {
        // The queue is emptied before its jobs run, so a job that posts another does not change
        // the list being walked. The new one waits for the next poll.
        for (const auto& job : std::exchange(jobs_, {})) job();
    }

private:
    std::vector<std::function<void()>> jobs_;
};

struct NamedSound : Sound {
    std::string name;
};

struct SilentVoice : Voice {
    void setVolume(float /*volume*/) override {}
};

// The predicate keeps a view and not a copy, so it must not outlive the text it was made from.
auto containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

// Both clocks move together here, whereas shiftWallClock moves the wall clock alone.
void VirtualClock::advance(double seconds) {
    wallSeconds_ += seconds;
    steadySeconds_ += seconds;
}

int RecordingAudio::timesPlayed(const std::string& name) const {
    return int(std::ranges::count(played, name));
}

std::shared_ptr<Sound> RecordingAudio::load(const std::string& file) {
    auto sound = std::make_shared<NamedSound>();
    // Only the bare name is kept: "sounds/pop.ogg" is recorded as "pop".
    sound->name = fs::path(file).stem();
    return sound;
}

std::unique_ptr<Voice> RecordingAudio::play(std::shared_ptr<Sound> sound, bool /*loop*/,
                                            float /*volume*/) {
    // The cast is unchecked, so play may be given only sounds that came from load above.
    played.push_back(static_cast<const NamedSound&>(*sound).name);
    return std::make_unique<SilentVoice>();
}

void FlakyFiles::write(const std::string& path, std::string_view bytes) {
    if (!fails(path)) return DiskFiles::write(path, bytes);
    // The half is rounded down: of 9 bytes, the first 4 reach the disk before the error is thrown.
    DiskFiles::write(path, bytes.substr(0, bytes.size() / 2));
    const auto reason = failsWith == FileError::Cause::full     ? "No space left on device"
                        : failsWith == FileError::Cause::denied ? "Permission denied"
                                                                : "Not a directory";
    throw FileError("cannot write " + path + ": " + reason, failsWith);
}

void FlakyFiles::rename(const std::string& from, const std::string& to) {
    // Only the old name is asked about. The error comes before the disk is touched, so the file
    // keeps that name.
    if (fails(from)) throw FileError("cannot rename " + from + ": Input/output error");
    DiskFiles::rename(from, to);
}

void FlakyFiles::remove(const std::string& path) {
    if (fails(path)) throw FileError("cannot remove " + path + ": Input/output error");
    DiskFiles::remove(path);
}

RecordedLog::RecordedLog(bool echoes) {
    // The sink keeps `this`, which is why the class cannot be copied. Lines may come from other
    // threads, so both lists are changed under the lock.
    setLogSink([this, echoes](LogLevel level, const std::string& line) {
        constexpr const char* levels[] = {"info", "warning", "error"};
        if (echoes) fmt::print(stderr, "{}: {}\n", levels[int(level)], line);
        const std::lock_guard lock(mutex_);
        lines_.push_back(line);
        if (level == LogLevel::error) errors_.push_back(line);
    });
}

RecordedLog::~RecordedLog() {
    // Takes the sink away before the lists and the mutex that it uses are destroyed.
    setLogSink({});
}

void RecordedLog::clear() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
    errors_.clear();
}

std::vector<std::string> RecordedLog::linesWith(std::string_view text) const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> found;
    std::ranges::copy_if(lines_, std::back_inserter(found), containing(text));
    return found;
}

std::vector<std::string> RecordedLog::errors() const {
    const std::lock_guard lock(mutex_);
    return errors_;
}

int RecordedLog::takeErrors(std::string_view text) {
    const std::lock_guard lock(mutex_);
    // The lines go from `errors_` only, so linesWith still finds them.
    return int(std::erase_if(errors_, containing(text)));
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "poyorin-XXXXXX") {
    // mkdtemp writes the name it chose over the six X's, in the string's own buffer.
    if (!mkdtemp(path_.data())) throw FileError("cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code to fill, remove_all does not throw for a file system error, which would
    // end the process in a destructor.
    fs::remove_all(path_, ignored);
}

// Members are set up in the order the class declares them: `services` has to come before the
// references into it, and `clock` before `http`, which reads it.
TestHost::TestHost(bool echoesLog)
    : log(echoesLog || std::getenv("POYORIN_LOG") != nullptr),
      clock(services.provide<Clock, VirtualClock>()),
      device(services.provide<Device, TestDevice>()),
      files(services.provide<Files, FlakyFiles>()),
      links(services.provide<Links, RecordingLinks>()),
      audio(services.provide<AudioOut, RecordingAudio>()),
      http(services.provide<Http, TestHttp>(clock)) {
    services.provide<Worker, FrameWorker>();
    services.provide<JavaBridge, desktop::LoggedJavaBridge>();
    services.provide<Display, NullDisplay>();
    services.provide<PngCodec, desktop::LibPngCodec>();
    services.provide<Typesetter, desktop::PangoTypesetter>();
    device.details.operatingSystem = "Test OS 1.0";
    // A fixed seed gives each run the same random numbers.
    device.details.randomSeed = 1;
    useDataFolder(temporaryFolder.path());
}

void TestHost::enableDrawing(platform::Vec2 pixels) {
    // A second call changes nothing, its `pixels` included.
    if (services.find<Display>()->showsPictures()) return;
    services.provide<Display, desktop::SdlDisplay>(desktop::SdlDisplay::Mode::offscreen, pixels);
    // This finds only libraries that are already loaded, so it has to follow the making of the
    // display.
    keepGraphicsDriversLoaded();
}

void TestHost::useDataFolder(const std::string& folder) {
    device.details.useFolders(desktop::findAssetFolder(), folder);
}

}  // namespace support
