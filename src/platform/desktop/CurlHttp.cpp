/*
 * Carries out requests on one background thread, which drives all transfers through a single curl
 * multi handle. `send` queues a copy of the request and wakes that thread; `transferAll` runs it
 * and queues the answer; `poll` then moves the answer into the response that the caller holds. Ids
 * tie the three together. Responses are written only in `poll`, never by the transfer thread, so
 * they need no lock. Deadlines and abandoned requests are also found in `poll`, which therefore
 * has to be called regularly.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>

#include "platform/desktop/Owned.h"

namespace platform::desktop {

/// What the two threads hand each other, under `mutex`. Only the transfer thread uses `multi`,
/// but anyone may wake it.
struct CurlHttp::Exchange {
    std::mutex mutex;
    std::condition_variable answered;
    std::vector<std::pair<std::uint64_t, HttpRequest>> added;
    std::vector<std::uint64_t> dropped;
    std::vector<std::pair<std::uint64_t, HttpResponse>> finished;
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
};

// One request under way, owned by the transfer thread. Curl holds its address as the target for
// incoming bytes, so it must neither move nor be copied.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request)
        : multi_(multi), maxBytes_(request.maxAnswerBytes) {
        setLimits();
        checkCertificates();
        describe(request);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // The options have to be set by now, as the transfer belongs to the multi handle from here
        // on.
        isStarted_ = curl_multi_add_handle(multi_, easy_.get()) == CURLM_OK;
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // Runs before the members are destroyed, so the handle leaves `multi_` before it is
        // cleaned up.
        if (isStarted_) curl_multi_remove_handle(multi_, easy_.get());
    }

    CURL* handle() const { return easy_.get(); }
    bool isStarted() const { return isStarted_; }

    // Call it once, as it moves the body out. A 404 that arrived whole is `CURLE_OK` and keeps its
    // body; a broken exchange gets an error and no body, but keeps any status already received.
    HttpResponse finish(CURLcode result) {
        HttpResponse answer{.isDone = true, .status = status()};
        // This is how curl reports that `receive` took fewer bytes than it was given.
        if (result == CURLE_WRITE_ERROR) {
            answer.error = fmt::format("The answer is too long, over {} bytes", maxBytes_);
        } else if (result == CURLE_PARTIAL_FILE) {
            answer.error = "The answer was cut off";
        } else if (result == CURLE_OPERATION_TIMEDOUT) {
            answer.error = "The server went silent";
            answer.isTimedOut = true;
        } else if (result != CURLE_OK) {
            answer.error = curl_easy_strerror(result);
        } else {
            answer.body = std::move(body_);
        }
        return answer;
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    // These limit silence, not the whole duration: a transfer ends after 60 seconds below one byte
    // per second, while a slow but steady one goes on. The request's own time-out is kept by
    // `dropOverdue`. Signals are off because curl runs beside other threads.
    void setLimits() {
        constexpr long longestSilenceSeconds = 60;
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, 5L);
        set(CURLOPT_NOSIGNAL, 1L);
        // Else abandoning a request waits for its name lookup to end.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_CONNECTTIMEOUT, longestSilenceSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, longestSilenceSeconds);
        // Fewer, larger reads for the bundles, which are the long answers.
        set(CURLOPT_BUFFERSIZE, 256L * 1024);
    }

    void checkCertificates() {
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        // The one file of all authorities takes two frames to read, for every connection. From
        // their folder only those that are needed are read.
        if (curl_version_info(CURLVERSION_NOW)->capath) set(CURLOPT_CAINFO, nullptr);
    }

    void describe(const HttpRequest& request) {
        set(CURLOPT_URL, request.url.c_str());
        if (isLoopbackUrl(request.url)) set(CURLOPT_PROXY, "");
        for (const auto& [name, value] : request.headers) {
            // Appending returns the head of the list. The old head is released first, or `reset`
            // would free the list that was just extended.
            headers_.reset(
                curl_slist_append(headers_.release(), fmt::format("{}: {}", name, value).c_str()));
        }
        set(CURLOPT_HTTPHEADER, headers_.get());
        // The size is set before the body, so that curl copies exactly that many bytes, zero bytes
        // included. After the copy the request may go away.
        if (!request.body) return;
        set(CURLOPT_POSTFIELDSIZE, long(request.body->size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body->c_str());
    }

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
        auto& self = *static_cast<Transfer*>(target);
        // With a limit of 100 and 90 bytes held, 20 more make 110, and returning 0 makes curl
        // break off. Exactly 100 still passes.
        if (self.body_.size() + count > self.maxBytes_) return 0;
        self.body_.append(bytes, count);
        return count;
    }

    int status() const {
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        return int(status);
    }

    CURLM* multi_;
    std::size_t maxBytes_;
    bool isStarted_ = false;
    std::string body_;
    // Curl does not copy this list. Being declared before `easy_`, it is destroyed after the
    // handle that uses it.
    Owned<curl_slist, curl_slist_free_all> headers_;
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

// Works on the shared exchange alone and not on the `CurlHttp`. The lock is held only to swap or
// move lists, so the main thread never waits for network work.
void CurlHttp::transferAll(const std::stop_token& stop, const std::shared_ptr<Exchange>& exchange) {
    CURLM* multi = exchange->multi.get();
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers;
    while (!stop.stop_requested()) {
        std::vector<std::pair<std::uint64_t, HttpRequest>> added;
        std::vector<std::uint64_t> dropped;
        {
            const std::lock_guard lock(exchange->mutex);
            added.swap(exchange->added);
            dropped.swap(exchange->dropped);
        }
        std::vector<std::pair<std::uint64_t, HttpResponse>> finished;
        for (auto& [id, request] : added) {
            auto transfer = std::make_unique<Transfer>(multi, request);
            if (transfer->isStarted()) {
                transfers.emplace(id, std::move(transfer));
            } else {
                finished.emplace_back(
                    id, HttpResponse{.isDone = true, .error = "The request cannot start"});
            }
        }
        // Comes after the additions, so that a request that was queued and dropped within one
        // round is found and ended here.
        for (const std::uint64_t id : dropped) transfers.erase(id);

        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            if (message->msg != CURLMSG_DONE) continue;
            for (const auto& [id, transfer] : transfers) {
                if (transfer->handle() == message->easy_handle) {
                    finished.emplace_back(id, transfer->finish(message->data.result));
                }
            }
        }
        // Erased only now, because the loop above still walks `transfers`, and a message from curl
        // is no longer valid once its handle is removed.
        for (const auto& [id, answer] : finished) transfers.erase(id);
        if (!finished.empty()) {
            const std::lock_guard lock(exchange->mutex);
            std::ranges::move(finished, std::back_inserter(exchange->finished));
            exchange->answered.notify_all();
        }
        constexpr int napMillis = 1000;
        // Sleeps until a socket has something, a wake-up comes or the time is over. A wake-up sent
        // before the sleep begins still ends it, so a request queued just now does not wait.
        curl_multi_poll(multi, nullptr, 0, napMillis, nullptr);
    }
}

CurlHttp::CurlHttp(const Clock& clock) : clock_(clock) {}

CurlHttp::~CurlHttp() {
    if (!exchange_) return;
    // The stop has to be set before the wake-up. The other way round, the thread could wake, see
    // no stop and sleep again, holding up the join.
    thread_.request_stop();
    curl_multi_wakeup(exchange_->multi.get());
    thread_.join();
}

std::shared_ptr<const HttpResponse> CurlHttp::send(const HttpRequest& request) {
    if (!isWebUrl(request.url)) return failedResponse("There is no server to ask");
    // The thread starts with the first valid request; until then there is nothing for the
    // destructor to end.
    if (!exchange_) {
        exchange_ = std::make_shared<Exchange>();
        thread_ = std::jthread(
            [exchange = exchange_](const std::stop_token& stop) { transferAll(stop, exchange); });
    }
    const double now = clock_.steadySeconds();
    // The deadline counts from here, not from the start of the transfer. Infinity is never
    // reached, so such a request has no time-out of its own.
    pending_.push_back({++lastId_,
                        request.timeoutSeconds > 0 ? now + request.timeoutSeconds : INFINITY,
                        std::make_shared<HttpResponse>()});
    {
        const std::lock_guard lock(exchange_->mutex);
        exchange_->added.emplace_back(lastId_, request);
    }
    curl_multi_wakeup(exchange_->multi.get());
    return pending_.back().response;
}

void CurlHttp::poll() {
    if (!isBusy()) return;
    std::vector<std::pair<std::uint64_t, HttpResponse>> finished;
    {
        const std::lock_guard lock(exchange_->mutex);
        finished.swap(exchange_->finished);
    }
    // Answers go first, so one that has already arrived is not lost to a deadline that passed
    // before this poll.
    for (auto& [id, answer] : finished) deliver(id, std::move(answer));
    dropOverdue();
}

void CurlHttp::deliver(std::uint64_t id, HttpResponse answer) {
    const auto found = std::ranges::find(pending_, id, &Pending::id);
    // The request may have been dropped while its answer was on the way; that answer is then
    // ignored.
    if (found == pending_.end()) return;
    *found->response = std::move(answer);
    pending_.erase(found);
}

void CurlHttp::dropOverdue() {
    const double now = clock_.steadySeconds();
    std::vector<std::uint64_t> dropped;
    std::erase_if(pending_, [&](const Pending& pending) {
        // A count of 1 means that only `pending_` still holds the response, so nobody can read it.
        const bool isAbandoned = pending.response.use_count() == 1;
        // Sent at second 10 with a time-out of 5, a request is dropped by the first poll at second
        // 15 or later.
        if (!isAbandoned && now < pending.deadline) return false;
        if (!isAbandoned) *pending.response = *timedOutResponse();
        dropped.push_back(pending.id);
        return true;
    });
    if (dropped.empty()) return;
    {
        const std::lock_guard lock(exchange_->mutex);
        std::ranges::copy(dropped, std::back_inserter(exchange_->dropped));
    }
    curl_multi_wakeup(exchange_->multi.get());
}

void CurlHttp::awaitActivity(int milliseconds) {
    if (!isBusy()) return;
    std::unique_lock lock(exchange_->mutex);
    // The condition also catches an answer that came before the wait, and wake-ups without cause.
    // Answers are only awaited here; `poll` delivers them.
    exchange_->answered.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                 [this] { return !exchange_->finished.empty(); });
}

}  // namespace platform::desktop
