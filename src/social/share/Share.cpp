/*
 * Picks the sharing proxy for the current platform on the first call and keeps it in the app's
 * state, so later calls reach the same one.
 */
#include "social/share/Share.h"

namespace social {
namespace {

struct ChosenProxy {
    Ref<SharingProxy> proxy;
};

SharingProxy& createProxy() {
    switch (app().facts().platform) {
        case platform::Platform::ios:
            return newPersistentObject("IOSShareManager").add<IOSShareManager>();
        case platform::Platform::android:
            return newPersistentObject("AndroidShareManager").add<AndroidShareManager>();
        case platform::Platform::desktop: break;
    }
    if (app().service<platform::SharePlugin>().isAvailable(Composer::sheet)) {
        return newPersistentObject("DesktopShareManager").add<PluginShareManager>();
    }
    return newPersistentObject("OtherShareManager").add<OtherShareManager>();
}

}  // namespace

SharingProxy& Share::Proxy() {
    Ref<SharingProxy>& proxy = app().state<ChosenProxy>().proxy;
    if (!proxy) proxy = createProxy();
    return *proxy;
}

}  // namespace social
