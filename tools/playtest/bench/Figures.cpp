#include "Figures.h"

#include <deque>
#include <filesystem>
#include <numeric>
#include <random>
#include <thread>

#include "BareSdl.h"
#include "BusyGame.h"
#include "Measuring.h"
#include "Tour.h"
#include "devserver/Content.h"
#include "devserver/DevServer.h"
#include "engine/assets/BundleRequest.h"
#include "engine/graphics/Renderer.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/Heap.h"
#include "platform/desktop/LibPngCodec.h"
#include "platform/desktop/ThreadWorker.h"

namespace playtest {
namespace {

using engine::app;
using platform::Display;
using platform::desktop::SdlDisplay;

constexpr int framesPerSecond = 60;

/// Has `measure` start and play a busy game, in a process of its own.
Samples inFreshGame(const BenchOptions& options, const std::function<Samples(BusyGame&)>& measure) {
    return inFreshProcess([&] {
        platform::desktop::prepareHeap();
        BusyGame game;
        game.host.device.details.locale = options.locale;
        Samples samples = measure(game);
        game.expectNoErrors();
        return samples;
    });
}

/// The least that each sample came to in several runs. Every run does the same work, so the rest
/// is what other programs took.
Samples leastOf(int runs, const std::function<Samples()>& measure) {
    Samples least = measure();
    for (int run = 1; run < runs; ++run) {
        std::ranges::transform(least, measure(), least.begin(), std::ranges::min);
    }
    return least;
}

double meanStepMicros(const BenchOptions& options, int crowd) {
    constexpr int seconds = 30;
    const auto timeEachSecond = [crowd](BusyGame& game) {
        game.crowd = crowd;
        game.warmUp();
        Samples taken;
        for (int second = 0; second < seconds; ++second) {
            game.serve();
            taken.push_back(secondsTaken(threadSeconds, [&] { game.step(framesPerSecond); }));
        }
        return taken;
    };
    const Samples least = leastOf(3, [&] { return inFreshGame(options, timeEachSecond); });
    return std::reduce(least.begin(), least.end()) / (seconds * framesPerSecond) * 1e6;
}

double settlingMicros(const BenchOptions& options, double secondsAway) {
    const auto timeReturn = [secondsAway](BusyGame& game) {
        game.warmUp();
        app().setPaused(true);
        game.host.clock.advance(secondsAway);
        return Samples{secondsTaken(threadSeconds, [&] {
            app().setPaused(false);
            game.step();
        })};
    };
    return leastOf(7, [&] { return inFreshGame(options, timeReturn); }).at(0) * 1e6;
}

/// Gives the seconds of the game's frame and of its replay, and the draw calls, as medians.
Samples timeFramesAndReplays(BusyGame& game) {
    auto& display = game.host.services.provide<Display, DrawRecorder>();
    game.warmUp();
    const auto timeShown = [&](const std::function<void()>& show) {
        return secondsTaken(wallSeconds, [&] {
            show();
            awaitPixels(display.window());
        });
    };
    const auto playFrame = [&] { game.playFrame(); };
    // The first frames upload every picture of the field.
    for (int frame = 0; frame < framesPerSecond; ++frame) timeShown(playFrame);

    Samples frames;
    Samples replays;
    for (int frame = 0; frame < 10 * framesPerSecond; ++frame) {
        if (frame % framesPerSecond == 0) game.serve();
        frames.push_back(timeShown(playFrame));
        display.record();
        replays.push_back(timeShown([&] {
            display.replay();
            display.present();
        }));
    }

    display.replay();
    if (const auto replayed = display.capture(); replayed.pixels != app().captureScreen().pixels) {
        throw std::runtime_error("the replay does not draw what the game draws");
    }
    return {median(frames), median(replays), double(display.drawCalls())};
}

/// Shows each frame as a window would, at the pace of one, and tells `timed` its seconds, for as
/// long as it lives.
class Pacing {
public:
    Pacing(BusyGame& game, SdlDisplay& display, std::function<void(double seconds)> timed)
        : game_(game), display_(display), timed_(std::move(timed)) {
        game_.afterFrame = [this] { showFrame(); };
    }
    Pacing(const Pacing&) = delete;
    Pacing& operator=(const Pacing&) = delete;
    ~Pacing() { game_.afterFrame = nullptr; }

private:
    void showFrame() {
        engine::render(display_, engine::Lateness::allowed);
        timed_(wallSeconds() - start_);
        display_.present();
        awaitPixels(display_.window());
        // Other threads get as long to work ahead as they would behind a real window.
        const double rest = start_ + BusyGame::frameSeconds - wallSeconds();
        std::this_thread::sleep_for(std::chrono::duration<double>(rest));
        start_ = wallSeconds();
    }

    BusyGame& game_;
    SdlDisplay& display_;
    std::function<void(double seconds)> timed_;
    double start_ = wallSeconds();
};

SdlDisplay& provideDisplay(BusyGame& game) {
    return game.host.services.provide<Display, SdlDisplay>(SdlDisplay::Mode::offscreen);
}

/// Gives each frame of the tour as two samples: its stop, then its seconds.
Samples timeTour(BusyGame& game) {
    auto& display = provideDisplay(game);
    game.enableSound();
    game.warmUp();

    Samples samples;
    std::optional<std::size_t> stop;
    const Pacing pacing(game, display, [&](double seconds) {
        if (stop) samples.insert(samples.end(), {double(*stop), seconds});
    });
    game.wait(1);
    for (stop = 0; *stop < tour().size(); ++*stop) tour()[*stop].visit(game);
    return samples;
}

/// Lets the game reach the servers on loopback for real, through a thread of its own.
void useRealNetwork(BusyGame& game) {
    game.host.services.provide<platform::Http, platform::desktop::CurlHttp>(game.host.clock);
    game.host.services.provide<platform::Worker, platform::desktop::ThreadWorker>();
}

/// About 14 MB of pictures that do not pack any smaller.
std::string largeBundle() {
    constexpr int pictures = 16;
    std::mt19937 random(1);
    platform::BundleFiles files;
    for (int picture = 0; picture < pictures; ++picture) {
        platform::Bitmap noise(640, 360);
        std::ranges::generate(noise.pixels, [&] { return std::uint8_t(random()); });
        files.emplace(fmt::format("picture{}.png", picture),
                      platform::desktop::LibPngCodec().encode(noise));
    }
    return platform::packBundle(files);
}

/// Gives the seconds of each of the frames that follow the request of a large bundle, while it
/// arrives, is checked, unpacked and cached.
Samples timeLargeBundle(BusyGame& game) {
    constexpr std::size_t timedFrames = 90;
    const std::string zip = largeBundle();
    devserver::DevServer server;
    server.serve("/bundles/large", zip);

    useRealNetwork(game);
    auto& display = provideDisplay(game);
    game.warmUp();
    Samples frames;
    bool isTiming = false;
    const Pacing pacing(game, display, [&](double seconds) {
        if (isTiming && frames.size() < timedFrames) frames.push_back(seconds);
    });
    // The first frames upload every picture of the field.
    game.wait(1);
    isTiming = true;
    engine::BundleRequest request(server.url() + "/bundles/large", platform::bundleHash(zip));
    while (frames.size() < timedFrames) {
        game.step();
        request.isDone();
    }
    if (!request.bundle()) {
        throw std::runtime_error("the large bundle did not come in time: " + request.error());
    }
    return frames;
}

/// Starts a game whose servers are `server`, and gives the seconds of each frame from just before
/// the start ad opens until `afterwards` is done. The field's first frame is left out, as the start
/// ad may open right after it, and it is timed as the start is.
Samples timeFromTheStartAd(BusyGame& game, const devserver::DevServer& server,
                           const std::function<void()>& afterwards) {
    constexpr std::size_t framesBefore = 3;
    game.host.device.details.servers = server.url();
    useRealNetwork(game);
    auto& display = provideDisplay(game);

    std::deque<double> frames;
    bool hasAdOpened = false;
    bool isTiming = true;
    int fieldFrames = 0;
    const Pacing pacing(game, display, [&](double seconds) {
        if (!isTiming) return;
        hasAdOpened = hasAdOpened || BusyGame::isShown("offerInterstitial") ||
                      BusyGame::isShown("houseInterstitial");
        if (BusyGame::isShown("hud") && ++fieldFrames == 1) return;
        frames.push_back(seconds);
        if (!hasAdOpened && frames.size() > framesBefore) frames.pop_front();
    });
    game.start();
    if (!game.waitUntil([&] { return hasAdOpened; }, 20)) {
        throw std::runtime_error("the start ad did not open");
    }
    afterwards();
    isTiming = false;
    return {frames.begin(), frames.end()};
}

/// The start ad's opening and the second after.
Samples timeStartAd(BusyGame& game) {
    devserver::DevServer server;
    devserver::serveEverything(server);
    return timeFromTheStartAd(game, server, [&game] { game.wait(1); });
}

/// The picture made 2048 pixels on its longer side, or as near as whole steps come: a poster of the
/// house ads then takes 6 MB decoded, an icon 16 MB.
std::string enlarged(const std::string& png) {
    constexpr int side = 2048;
    const platform::desktop::LibPngCodec codec;
    const platform::Bitmap small = codec.decode(png);
    const int times = side / std::max(small.width, small.height);
    if (times <= 1) return png;
    platform::Bitmap large(small.width * times, small.height * times);
    for (int y = 0; y < large.height; ++y) {
        for (int x = 0; x < large.width; ++x) {
            std::copy_n(small.at(x / times, y / times), 4, large.at(x, y));
        }
    }
    return codec.encode(large);
}

/// The start ad, the store, the house ads and the offer wall, in a game whose bundles hold large
/// pictures.
Samples timeLargePictures(BusyGame& game) {
    devserver::DevServer server;
    server.remakePicture = enlarged;
    devserver::serveEverything(server);
    return timeFromTheStartAd(game, server, [&game] {
        const auto look = [&game](std::initializer_list<std::string_view> taps) {
            for (const std::string_view path : taps) {
                game.tap(path);
                game.wait(1);
            }
        };
        game.wait(1);
        game.back();
        game.wait(1);
        look({"hud/menu", "storeBtn", "store/close", "moreGamesBtn", "picks/all"});
        game.back();
        game.wait(1);
        look({"offers/all"});
        game.back();
        game.wait(1);
    });
}

Samples bareWindowMB() {
    showBareWindow();
    return {peakResidentMB()};
}

/// Gives the peak, and what is resident after the first hour and after the last.
Samples watchMemory(BusyGame& game, int hours) {
    game.host.enableDrawing();
    game.enableSound();
    // Often enough for every frame of an animation to be loaded.
    game.afterFrame = [] {
        if (app().frameCount() % 10 == 0) app().captureScreen();
    };
    game.warmUp();
    for (const float spread : {1.0F, 2.2F}) {
        game.pinch(engine::screenRect.center(), spread);
        for (int second = 0; second < 25; ++second) {
            game.serve();
            game.wait(1);
        }
    }
    for (const Stop& stop : tour()) stop.visit(game);
    game.afterFrame = nullptr;

    Samples hourly;
    for (int hour = 0; hour < hours; ++hour) {
        for (int minute = 0; minute < 60; minute += 5) {
            game.fastForward(5 * 60);
            app().captureScreen();
        }
        hourly.push_back(residentMB());
    }
    return {peakResidentMB(), hourly.front(), hourly.back()};
}

}  // namespace

double frameOverFloor(const BenchOptions& options, Details& details) {
    // The best of three runs, as for the other timed figures: what other programs take comes and
    // goes between runs.
    Samples best;
    for (int run = 0; run < 3; ++run) {
        const Samples found = inFreshGame(options, timeFramesAndReplays);
        if (best.empty() || found[0] / found[1] < best[0] / best[1]) best = found;
    }
    details = {{"frame, ms", best[0] * 1e3}, {"replay, ms", best[1] * 1e3}, {"calls", best[2]}};
    return best[0] / best[1];
}

double stepMicros(const BenchOptions& options, Details& /*details*/) {
    return meanStepMicros(options, BusyGame::fullCrowd);
}

double growth(const BenchOptions& options, Details& details) {
    const double full = meanStepMicros(options, BusyGame::fullCrowd);
    const double tenfold = meanStepMicros(options, 10 * BusyGame::fullCrowd);
    details = {{"60 characters, µs", full}, {"600 characters, µs", tenfold}};
    return tenfold / full;
}

double awayRatio(const BenchOptions& options, Details& details) {
    const double minutes = settlingMicros(options, 10 * 60);
    const double days = settlingMicros(options, 30 * 24 * 3600);
    details = {{"10 minutes, µs", minutes}, {"30 days, µs", days}};
    return days / minutes;
}

double worstFrameMillis(const BenchOptions& options, Details& details) {
    const Samples frames = leastOf(3, [&] { return inFreshGame(options, timeTour); });
    for (const Stop& stop : tour()) details.emplace_back(stop.name, 0);
    for (std::size_t i = 0; i < frames.size(); i += 2) {
        double& worst = details.at(std::size_t(frames[i])).second;
        worst = std::max(worst, frames[i + 1] * 1e3);
    }
    using Measure = Samples (*)(BusyGame&);
    constexpr std::pair<const char*, Measure> arrivals[] = {{"large bundle", timeLargeBundle},
                                                            {"start ad", timeStartAd},
                                                            {"large pictures", timeLargePictures}};
    for (const auto& [name, measure] : arrivals) {
        const Samples least = leastOf(3, [&] { return inFreshGame(options, measure); });
        details.emplace_back(name, std::ranges::max(least) * 1e3);
    }
    return std::ranges::max(details, {}, &Details::value_type::second).second;
}

double firstFrameMillis(const BenchOptions& options, Details& details) {
    const auto game = std::filesystem::read_symlink("/proc/self/exe").replace_filename("poyorin");
    setenv("LANGUAGE", options.locale.c_str(), 1);
    Samples starts;
    Samples bareStarts;
    for (int run = 0; run < 9; ++run) {
        const support::TemporaryFolder folder;
        starts.push_back(secondsUntilLogged({game, "--data-dir", folder.path()}, "is on screen"));
        bareStarts.push_back(secondsTaken(wallSeconds, [] { inFreshProcess(bareWindowMB); }));
    }
    details = {{"a bare window alone", median(bareStarts) * 1e3}};
    return median(starts) * 1e3;
}

double memoryOverFloorMB(const BenchOptions& options, Details& details) {
    const double floor = inFreshProcess(bareWindowMB).at(0);
    const Samples found =
        inFreshGame(options, [&](BusyGame& game) { return watchMemory(game, options.hours); });
    details = {{"bare window", floor},
               {"peak", found[0]},
               {"after the first hour", found[1]},
               {"after the last hour", found[2]}};
    return found[0] - floor;
}

}  // namespace playtest
