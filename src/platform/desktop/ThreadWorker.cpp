#include "platform/desktop/ThreadWorker.h"

namespace platform::desktop {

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
    if (thread_.get_stop_token().stop_requested()) return;
    jobs_.push_back(std::move(job));
    posted_.notify_one();
}

void ThreadWorker::Lane::stop() {
    thread_.request_stop();
    const std::lock_guard lock(mutex_);
    jobs_.clear();
}

void ThreadWorker::Lane::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The wait ends with true while jobs are left after a stop, which must not run them.
    while (posted_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job(stop);
        lock.lock();
    }
}

}  // namespace platform::desktop
