#include "platform/Device.h"

namespace platform {

void DeviceFacts::useFolders(const std::string& assets, const std::string& data) {
    assetFolder = assets;
    streamingFolder = assets + "/streaming";
    internalFolder = data + "/files";
    persistentFolder = data;
    cacheFolder = data + "/cache";
    picturesFolder = data + "/pictures";
}

std::string DeviceFacts::platformName() const {
    switch (platform) {
        case Platform::android: return "Android";
        case Platform::ios: return "iOS";
        case Platform::desktop: break;
    }
    return "Linux";
}

}  // namespace platform
