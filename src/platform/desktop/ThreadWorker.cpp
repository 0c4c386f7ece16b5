#include "platform/desktop/ThreadWorker.h"

#include <utility>

namespace platform::desktop {

ThreadWorker::~ThreadWorker() {
    // Otherwise the short lane would go on with what waits while the long one is being joined.
    stop();
}

void ThreadWorker::post(std::function<void()> job) {
    short_.post([job = std::move(job)](const std::stop_token& /*stop*/) { job(); });
}

void ThreadWorker::postLong(LongJob job) {
    long_.post(std::move(job));
}

void ThreadWorker::stop() {
    short_.stop();
    long_.stop();
}

void ThreadWorker::Lane::post(LongJob job) {
    const std::lock_guard lock(mutex_);
    if (!jobs_) return;
    jobs_->push_back(std::move(job));
    posted_.notify_one();
}

void ThreadWorker::Lane::stop() {
    // What waited goes at the end, outside the lock, as what a job holds may post as it goes.
    std::optional<std::deque<LongJob>> dropped;
    {
        const std::lock_guard lock(mutex_);
        dropped = std::exchange(jobs_, std::nullopt);
    }
    // Wakes the lane, and tells a long job under way.
    thread_.request_stop();
}

void ThreadWorker::Lane::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // Ends once the queue is gone, whatever was posted.
    while (posted_.wait(lock, stop, [this] { return !jobs_ || !jobs_->empty(); }) && jobs_) {
        const auto job = std::move(jobs_->front());
        jobs_->pop_front();
        lock.unlock();
        job(stop);
        lock.lock();
    }
}

}  // namespace platform::desktop
