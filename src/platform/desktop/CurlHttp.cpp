#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cmath>

#include "platform/desktop/Owned.h"

namespace platform::desktop {

struct CurlHttp::Session {
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
};

class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, double now)
        : multi_(multi),
          maxBytes_(request.maxAnswerBytes),
          deadline_(request.timeoutSeconds > 0 ? now + request.timeoutSeconds : INFINITY) {
        setLimits();
        checkCertificates();
        describe(request);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK)
            fail("The request cannot start");
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

    const std::shared_ptr<HttpResponse> response = std::make_shared<HttpResponse>();

    CURL* handle() const { return easy_.get(); }
    bool isOver() const { return response->isDone || response.use_count() == 1; }

    void finish(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) {
            return fail(fmt::format("The answer is too long, over {} bytes", maxBytes_));
        }
        if (result == CURLE_PARTIAL_FILE) return fail("The answer was cut off");
        if (result == CURLE_OPERATION_TIMEDOUT) {
            response->isTimedOut = true;
            return fail("The server went silent");
        }
        if (result != CURLE_OK) return fail(curl_easy_strerror(result));
        readStatus();
        response->body = std::move(body_);
        response->isDone = true;
    }

    void checkDeadline(double now) {
        if (response->isDone || now < deadline_) return;
        response->isTimedOut = true;
        fail("The request timed out");
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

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
        // The socket is read only once a frame.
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
            headers_.reset(
                curl_slist_append(headers_.release(), fmt::format("{}: {}", name, value).c_str()));
        }
        set(CURLOPT_HTTPHEADER, headers_.get());
        if (!request.body) return;
        set(CURLOPT_POSTFIELDSIZE, long(request.body->size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body->c_str());
    }

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
        auto& self = *static_cast<Transfer*>(target);
        if (self.body_.size() + count > self.maxBytes_) return 0;
        self.body_.append(bytes, count);
        return count;
    }

    void readStatus() {
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        response->status = int(status);
    }

    void fail(std::string reason) {
        readStatus();
        response->error = std::move(reason);
        response->isDone = true;
    }

    CURLM* multi_;
    std::size_t maxBytes_;
    double deadline_;
    std::string body_;
    Owned<curl_slist, curl_slist_free_all> headers_;
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

CurlHttp::CurlHttp(const Clock& clock) : clock_(clock) {}

CurlHttp::~CurlHttp() = default;

std::shared_ptr<const HttpResponse> CurlHttp::send(const HttpRequest& request) {
    if (!isWebUrl(request.url)) return failedResponse("There is no server to ask");
    // Made late, so that a game without servers never sets the library up.
    if (!session_) session_ = std::make_unique<Session>();
    transfers_.push_back(
        std::make_unique<Transfer>(session_->multi.get(), request, clock_.steadySeconds()));
    return transfers_.back()->response;
}

void CurlHttp::poll() {
    if (!isBusy()) return;
    int count = 0;
    curl_multi_perform(session_->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(session_->multi.get(), &count)) {
        for (const auto& transfer : transfers_) {
            if (transfer->handle() == message->easy_handle) transfer->finish(message->data.result);
        }
    }
    for (const auto& transfer : transfers_) transfer->checkDeadline(clock_.steadySeconds());
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->isOver(); });
}

void CurlHttp::awaitActivity(int milliseconds) {
    if (isBusy()) curl_multi_poll(session_->multi.get(), nullptr, 0, milliseconds, nullptr);
}

}  // namespace platform::desktop
