#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <stop_token>

#include "platform/Display.h"

namespace engine {

/// A bitmap, then copies of half and a quarter of its size.
using Levels = std::vector<platform::Bitmap>;
constexpr std::size_t mostLevels = 3;

/// Pictures of this many pixels or more fill much of the screen: they are never shown much
/// smaller, so they have one level, and they are no frames of an animation.
constexpr int largePicture = 1'500'000;

/// A picture's decoding, done by whichever thread comes to it first.
class DecodingJob {
public:
    /// The work looks at its token every few rows, and throws `platform::DecodingStopped` once it
    /// is set.
    explicit DecodingJob(std::function<Levels(const std::stop_token&)> work)
        : task_(std::move(work)) {}

    std::future<Levels> result() { return task_.get_future(); }
    /// Decodes the picture here, unless another thread has begun.
    void run(const std::stop_token& stop = {}) {
        if (!isTaken_.test_and_set()) task_(stop);
    }

private:
    std::packaged_task<Levels(const std::stop_token&)> task_;
    std::atomic_flag isTaken_;
};

/// What a picture takes up in memory. What each frame reads comes first, and in place, as a full
/// field reads hundreds of pictures a frame.
struct Resident {
    /// One for each level, none before the picture is uploaded; null for the levels that are finer
    /// than anything has asked for.
    std::array<std::unique_ptr<platform::Texture>, mostLevels> textures;
    std::size_t levels = 0;
    /// The pixels across the finest level, once uploaded.
    int width = 0;
    /// When it was last drawn or asked for, in game time.
    double lastWanted = 0;
    /// It was prefetched in order to be there on time, so no frame leaves it out.
    bool isExpected = false;
    bool isLarge = false;
    /// It could not be drawn, and nothing tries again until it is let go.
    bool isUnreadable = false;
    /// What its textures hold.
    std::size_t bytes = 0;
    std::future<Levels> decoding;
    /// The decoding under way on another thread, which a frame that cannot do without the picture
    /// does itself if it has not begun.
    std::shared_ptr<DecodingJob> job;
    /// What it takes of a limit that it shares with others, given back once it is let go.
    std::shared_ptr<const void> share;

    bool isUploaded() const { return levels > 0; }
    /// The level that looks best at that many pixels across: for any width at all, and before
    /// the picture is uploaded as after it was let go.
    std::size_t levelFor(float shownWidth) const;
    /// The texture of that level, or else the nearest coarser one there is, or null.
    const platform::Texture* textureFrom(std::size_t level) const;
};

/// Decides how long a frame waits for pictures, and how long they stay in memory.
class Residency {
public:
    /// A picture that is not decoded by then comes a frame or two later. Without a deadline the
    /// frame waits for all.
    std::optional<std::chrono::steady_clock::time_point> deadline;
    /// Only a finer level may be late, as a picture that was left out would be missed.
    bool forbidsGaps = false;
    /// Lets go of every picture that the frame just drawn did not ask for, so that long test
    /// runs have pictures go and come back all the time.
    bool keepsOnlyTheDrawn = false;

    /// Waits for as long as the frame allows, and tells whether there is still time to upload. A
    /// picture that comes from outside may take any time to decode, so it is waited for only until
    /// the deadline, gaps or not.
    bool awaitDecoding(const Resident& picture, bool isFromOutside = false) const;

    /// Whether the frame still has time for slow work such as setting a text.
    bool hasTimeLeft() const;

    /// For a picture that can be decoded again.
    void releaseWhenIdle(std::weak_ptr<Resident> picture);
    /// Lets go of the pictures that have not been drawn for ten seconds. Of those out of sight for
    /// a second, and of large ones as soon as they are out of sight, it keeps only the most
    /// recently drawn, up to a reserve.
    void releaseIdle();

private:
    std::vector<std::weak_ptr<Resident>> releasable_;
};

Residency& residency();

}  // namespace engine
