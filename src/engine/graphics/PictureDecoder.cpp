/*
 * Runs posted jobs on a fixed set of threads, which take them from one locked queue in order of
 * arrival.
 */
#include "engine/graphics/PictureDecoder.h"

#include <algorithm>

namespace engine {

PictureDecoder::PictureDecoder() {
    // The frame and the sound have the other cores.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
    // `threads_` is declared last, so the mutex and the queue exist before a thread uses them.
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    {
        // Without the lock, a worker between its check and its wait could miss the wake-up, and
        // join() would hang.
        const std::lock_guard lock(mutex_);
        stop_.request_stop();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void PictureDecoder::post(std::shared_ptr<DecodingJob> job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void PictureDecoder::work() {
    for (;;) {
        std::shared_ptr<DecodingJob> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_.stop_requested() || !jobs_.empty(); });
            if (stop_.stop_requested()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs outside the lock, so other threads can take jobs meanwhile.
        job->run(stop_.get_token());
    }
}

}  // namespace engine
