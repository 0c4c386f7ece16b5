#include "engine/assets/BundleRequest.h"

#include "engine/Application.h"
#include "platform/Files.h"

namespace engine {

using platform::BundleError;
using platform::FileError;
using platform::Files;

BundleRequest::BundleRequest(std::string url, std::string hash)
    : url_(std::move(url)), hash_(std::move(hash)) {
    if (readCache()) return;
    response_ = app().service<platform::Http>().send(
        {.url = url_, .maxAnswerBytes = platform::maxPackedBundleBytes});
}

bool BundleRequest::isDone() {
    if (response_ && response_->isDone) receive(*std::exchange(response_, nullptr));
    return !response_;
}

// A folder for each bundle, so that a new version can clear the old one away. Its name is a hash
// because the bundle's comes from a server.
std::string BundleRequest::cacheFolder() const {
    return fmt::format("{}/bundles/{}", app().facts().cacheFolder,
                       platform::bundleHash(bundleName()).substr(0, 16));
}

bool BundleRequest::readCache() {
    const auto& files = app().service<Files>();
    const std::string file = cacheFolder() + "/" + hash_;
    if (!platform::isBundleHash(hash_) || !files.exists(file)) return false;
    try {
        open(files.read(file));
    } catch (const std::runtime_error& error) {
        logWarning("The cached copy of {} is of no use: {}", url_, error.what());
    }
    return bundle_ != nullptr;
}

void BundleRequest::writeCache(const std::string& zip) const {
    auto& files = app().service<Files>();
    const std::string folder = cacheFolder();
    try {
        for (const std::string& outdated : files.list(folder))
            files.remove(fmt::format("{}/{}", folder, outdated));
        files.writeAtomically(folder + "/" + hash_, zip);
    } catch (const FileError& error) {
        logWarning("{} is not cached: {}", url_, error.what());
    }
}

void BundleRequest::receive(const platform::HttpResponse& response) {
    constexpr int ok = 200;
    if (response.status != ok || !response.error.empty()) {
        error_ = response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error;
        // The bundle had begun to arrive, so it is cut off or too long, unless the server went
        // quiet, which is no fault of what it sent.
        isDamaged_ = response.status == ok && !response.isTimedOut;
        return;
    }
    try {
        open(response.body);
    } catch (const BundleError& error) {
        error_ = error.what();
        isDamaged_ = true;
        return;
    }
    if (!hash_.empty()) writeCache(response.body);
}

void BundleRequest::open(const std::string& zip) {
    if (!hash_.empty() && platform::bundleHash(zip) != hash_) {
        throw BundleError("it does not match its hash");
    }
    bundle_ = std::make_shared<AssetBundle>(bundleName(), platform::unpackBundle(zip));
}

}  // namespace engine
