#include "engine/assets/BundleRequest.h"

#include <atomic>

#include "engine/Application.h"
#include "platform/Files.h"
#include "platform/Worker.h"

namespace engine {

using platform::BundleError;
using platform::FileError;
using platform::Files;

/// What the worker finds out. The main thread reads the rest only once `isDone` is set.
struct BundleRequest::Opening {
    bool isFromCache = false;
    std::optional<platform::BundleFiles> files;
    std::string error;
    std::string cacheWarning;
    std::atomic<bool> isDone = false;
};

namespace {

platform::BundleFiles unpackChecked(std::string_view zip, const std::string& hash,
                                    const std::stop_token& stop) {
    if (!hash.empty() && platform::bundleHash(zip) != hash) {
        throw BundleError("it does not match its hash");
    }
    return platform::unpackBundle(zip, stop);
}

/// Keeps only this version of the bundle in its folder.
void writeCache(Files& files, const std::string& folder, const std::string& hash,
                std::string_view zip) {
    for (const std::string& outdated : files.list(folder))
        files.remove(fmt::format("{}/{}", folder, outdated));
    files.writeAtomically(folder + "/" + hash, zip);
}

}  // namespace

BundleRequest::BundleRequest(std::string url, std::string hash)
    : url_(std::move(url)), hash_(std::move(hash)) {
    const bool isCached =
        platform::isBundleHash(hash_) && app().service<Files>().exists(cacheFolder() + "/" + hash_);
    isCached ? open(nullptr) : download();
}

bool BundleRequest::isDone() {
    if (opening_ && opening_->isDone.load(std::memory_order_acquire)) takeOpened();
    if (response_ && response_->isDone) receive(std::exchange(response_, nullptr));
    return !response_ && !opening_;
}

// A folder for each bundle, so that a new version can clear the old one away. Its name is a hash
// because the bundle's comes from a server.
std::string BundleRequest::cacheFolder() const {
    return fmt::format("{}/bundles/{}", app().facts().cacheFolder,
                       platform::bundleHash(bundleName()).substr(0, 16));
}

void BundleRequest::download() {
    response_ = app().service<platform::Http>().send(
        {.url = url_, .maxAnswerBytes = platform::maxPackedBundleBytes});
}

void BundleRequest::receive(std::shared_ptr<const platform::HttpResponse> answer) {
    const platform::HttpResponse& response = *answer;
    constexpr int ok = 200;
    if (response.status != ok || !response.error.empty()) {
        error_ = response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error;
        // The bundle had begun to arrive, so it is cut off or too long, unless the server went
        // quiet, which is no fault of what it sent.
        isDamaged_ = response.status == ok && !response.isTimedOut;
        return;
    }
    open(std::move(answer));
}

void BundleRequest::open(std::shared_ptr<const platform::HttpResponse> answer) {
    auto opening = std::make_shared<Opening>();
    opening->isFromCache = !answer;
    opening_ = opening;
    // The job owns all it needs; the files and the codec are the host's, which outlast the worker.
    // A finished response no longer changes, and the job lets go of its body off the main thread.
    // A stopped job is one that nobody waits for, so it leaves the bundle half done.
    app().service<platform::Worker>().postLong(
        [opening, answer = std::move(answer), hash = hash_, folder = cacheFolder(),
         &files = app().service<Files>()](const std::stop_token& stop) mutable {
            try {
                const std::string zip = answer ? std::string() : files.read(folder + "/" + hash);
                const std::string_view bytes = answer ? std::string_view(answer->body) : zip;
                opening->files = unpackChecked(bytes, hash, stop);
                if (stop.stop_requested()) return;
                if (answer && !hash.empty()) writeCache(files, folder, hash, bytes);
            } catch (const FileError& error) {
                (opening->files ? opening->cacheWarning : opening->error) = error.what();
            } catch (const std::runtime_error& error) {
                opening->error = error.what();
            }
            opening->isDone.store(true, std::memory_order_release);
        });
}

void BundleRequest::takeOpened() {
    const auto opening = std::exchange(opening_, nullptr);
    if (!opening->cacheWarning.empty()) {
        logWarning("{} is not cached: {}", url_, opening->cacheWarning);
    }
    if (opening->files) {
        bundle_ = std::make_shared<AssetBundle>(bundleName(), std::move(*opening->files));
    } else if (opening->isFromCache) {
        logWarning("The cached copy of {} is of no use: {}", url_, opening->error);
        download();
    } else {
        error_ = opening->error;
        isDamaged_ = true;
    }
}

}  // namespace engine
