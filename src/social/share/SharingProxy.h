#pragma once

#include <map>

#include "social/Social.h"
#include "social/share/Result.h"

namespace social {

using Composer = platform::SharePlugin::Composer;

/// Shares on one platform. The path and the message may be empty; a callback is called once.
class SharingProxy : public Component {
public:
    void Twitter(const std::string& filePath, const std::string& message, ResultCallback callback) {
        post(Composer::twitter, {message, filePath}, std::move(callback));
    }

    void Facebook(const std::string& filePath, const std::string& message,
                  ResultCallback callback) {
        post(Composer::facebook, {message, filePath}, std::move(callback));
    }

    /// The share sheet.
    void Global(const std::string& filePath, const std::string& message, ResultCallback callback) {
        post(Composer::sheet, {message, filePath}, std::move(callback));
    }

protected:
    using Post = platform::SharePlugin::Post;

private:
    virtual void post(Composer composer, const Post& contents, ResultCallback callback) = 0;
};

/// Shares through the plug-in. A service that the device lacks never calls back.
class PluginShareManager : public SharingProxy {
protected:
    void finish(Composer composer, const Result& result);

private:
    void post(Composer composer, const Post& contents, ResultCallback callback) override;

    std::map<Composer, ResultCallback> pending_;
};

class AndroidShareManager final : public PluginShareManager {};

/// Native code may also answer this one directly, with a code as decimal text.
class IOSShareManager final : public PluginShareManager {
public:
    void onTwitterSucceeded(std::string_view code) { onSucceeded(Composer::twitter, code); }
    void onFacebookSucceeded(std::string_view code) { onSucceeded(Composer::facebook, code); }
    void onGlobalSucceeded(std::string_view code) { onSucceeded(Composer::sheet, code); }
    void onTwitterFailed(std::string_view code) { onFailed(Composer::twitter, code); }
    void onFacebookFailed(std::string_view code) { onFailed(Composer::facebook, code); }
    void onGlobalFailed(std::string_view code) { onFailed(Composer::sheet, code); }

private:
    void onSucceeded(Composer composer, std::string_view code);
    void onFailed(Composer composer, std::string_view code);
};

/// For a host that cannot share at all: it logs the post and reports success a second later.
class OtherShareManager final : public SharingProxy {
private:
    void post(Composer composer, const Post& contents, ResultCallback callback) override;
    void succeed(Composer composer);

    ResultCallback pending_;
    Post contents_;
};

}  // namespace social
