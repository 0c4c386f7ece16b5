#pragma once

#include "social/share/SharingProxy.h"

namespace social {

/// Shares through the proxy of the platform, which is made on first use.
class Share {
public:
    static SharingProxy& Proxy();

    static void Twitter(const std::string& filePath, const std::string& message,
                        ResultCallback callback) {
        Proxy().Twitter(filePath, message, std::move(callback));
    }

    static void Facebook(const std::string& filePath, const std::string& message,
                         ResultCallback callback) {
        Proxy().Facebook(filePath, message, std::move(callback));
    }

    static void Global(const std::string& filePath, const std::string& message,
                       ResultCallback callback) {
        Proxy().Global(filePath, message, std::move(callback));
    }
};

}  // namespace social
