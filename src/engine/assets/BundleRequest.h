#pragma once

#include "engine/assets/AssetBundle.h"
#include "platform/Http.h"

namespace engine {

/// The download of one bundle, which starts at once. Checking, unpacking and caching it are done
/// on the worker, so that a large bundle costs the frames nothing.
class BundleRequest {
public:
    /// With a hash, the bundle has to match it and comes from the cache whenever it can. Without
    /// one, as for a manifest, it is always downloaded and never cached.
    explicit BundleRequest(std::string url, std::string hash = "");

    const std::string& url() const { return url_; }
    /// Takes in the answer, if it has come. The results below hold once this is true.
    bool isDone();

    /// Null after a failure.
    const std::shared_ptr<AssetBundle>& bundle() const { return bundle_; }
    /// Empty after a success. Nothing is logged: that is up to the caller.
    const std::string& error() const { return error_; }
    /// The failure lies in what the server sent, and not in reaching it.
    bool isDamaged() const { return isDamaged_; }

private:
    struct Opening;

    std::string bundleName() const { return url_.substr(url_.rfind('/') + 1); }
    std::string cacheFolder() const;
    void download();
    void receive(std::shared_ptr<const platform::HttpResponse> answer);
    /// Has the worker open the bundle, from the cache when there is no `answer`.
    void open(std::shared_ptr<const platform::HttpResponse> answer);
    void takeOpened();

    std::string url_;
    std::string hash_;
    std::shared_ptr<const platform::HttpResponse> response_;
    std::shared_ptr<Opening> opening_;
    std::shared_ptr<AssetBundle> bundle_;
    std::string error_;
    bool isDamaged_ = false;
};

}  // namespace engine
