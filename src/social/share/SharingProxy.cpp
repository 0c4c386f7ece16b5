/*
 * Posts to a service and routes the answer back to the caller. The callback waits in a pending
 * slot from post() until an answer takes it out, whether that comes from the plug-in, from native
 * code or from a timer.
 */
#include "social/share/SharingProxy.h"

#include <utility>

namespace social {
namespace {

SuccessType successOf(Composer composer) {
    switch (composer) {
        case Composer::twitter: return SuccessType::TWITTER;
        case Composer::facebook: return SuccessType::FACEBOOK;
        case Composer::sheet: break;
    }
    return SuccessType::UNKNOW;
}

std::string orNull(const std::string& text) {
    return text.empty() ? "NULL" : text;
}

}  // namespace

void PluginShareManager::post(Composer composer, const Post& contents, ResultCallback callback) {
    auto& plugin = app().service<platform::SharePlugin>();
    if (composer != Composer::sheet && !plugin.isAvailable(composer)) return;
    // Stored before show(), so that an answer given during that call finds it. A second post to
    // the same composer replaces the callback.
    pending_[composer] = std::move(callback);
    plugin.show(composer, contents, [self = Ref<PluginShareManager>(this), composer](auto outcome) {
        if (self) self->finish(composer, Result(outcome, successOf(composer)));
    });
}

void PluginShareManager::finish(Composer composer, const Result& result) {
    // The slot is emptied before the call, so a second answer finds nothing, and the callback may
    // post again.
    if (const auto callback = std::exchange(pending_[composer], nullptr)) callback(result);
}

void IOSShareManager::onSucceeded(Composer composer, std::string_view code) {
    finish(composer, Result(Success(parseCode(code))));
}

void IOSShareManager::onFailed(Composer composer, std::string_view code) {
    // The code "3" becomes a cancelled result; text that is no number becomes 0, the unknown
    // error.
    finish(composer, Result(Error(parseCode(code))));
}

void OtherShareManager::post(Composer composer, const Post& contents, ResultCallback callback) {
    pending_ = std::move(callback);
    contents_ = contents;
    run(after(1, [this, composer] { succeed(composer); }));
}

void OtherShareManager::succeed(Composer composer) {
    const auto callback = std::exchange(pending_, nullptr);
    if (!callback) return;
    // Taken out before the callback runs, because a new post from there would overwrite it.
    const Post shared = std::exchange(contents_, {});
    callback(Result(Success(int(successOf(composer)))));
    logInfo("DUMMY SUCCESS\nMSG : {}\nIMG : {}", orNull(shared.text), orNull(shared.imagePath));
}

}  // namespace social
