#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/graphics/Residency.h"

namespace engine {

/// Decodes pictures on a few threads of its own. A thread for each picture would cost the frame
/// that asks for a panel's worth of them more than their decoding does.
class PictureDecoder {
public:
    PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    /// Stops the jobs under way within a few rows; those still waiting are dropped.
    ~PictureDecoder();

    void post(std::shared_ptr<DecodingJob> job);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<DecodingJob>> jobs_;
    std::stop_source stop_;
    std::vector<std::thread> threads_;
};

}  // namespace engine
