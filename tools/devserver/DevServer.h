#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bundles/Bundle.h"

namespace devserver {

struct BundleSource {
    std::string name;
    platform::BundleFiles files;
    std::vector<std::string> dependencies;
};

/// A web server on loopback that runs for as long as it lives. It serves nothing until it is told
/// to; what it serves may change at any time.
class DevServer {
public:
    /// Port 0 takes a free one. Throws when it cannot listen.
    explicit DevServer(int port = 0);
    ~DevServer();

    /// What to give the game as `--servers`.
    const std::string& url() const { return url_; }

    /// Answers a GET of `path`, which starts with "/".
    void serve(const std::string& path, std::string bytes,
               std::string contentType = "application/octet-stream");
    /// Answers a POST with the JSON that `answer` makes of its body, on one of the server's
    /// threads. When it throws, the request was a bad one.
    void answerPosts(const std::string& path,
                     std::function<std::string(const std::string& body)> answer);
    void redirect(const std::string& path, std::string location);
    /// Serves the bundles in `folder`, such as "/bundles/Android", beside a manifest that is named
    /// after it.
    void serveBundles(const std::string& folder, const std::vector<BundleSource>& bundles);

    /// When set, each picture of the bundles served from then on is made over by it first.
    std::function<std::string(const std::string& png)> remakePicture;

private:
    struct Listener;

    std::unique_ptr<Listener> listener_;
    std::string url_;
};

}  // namespace devserver
