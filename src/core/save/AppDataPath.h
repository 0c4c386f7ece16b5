#pragma once

#include "platform/Device.h"

namespace Vornelli::Utils::AppDataPath {

/// The folder that is private to the app, which the host looks up once as it starts.
inline const std::string& GetInternal(const platform::DeviceFacts& device) {
    return device.internalFolder;
}

}  // namespace Vornelli::Utils::AppDataPath
