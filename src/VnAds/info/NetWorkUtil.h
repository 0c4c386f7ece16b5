#pragma once

#include "VnAds/Library.h"

namespace Vornelli::Info::NetWorkUtil {

/// Gets the body of the answer or, after a failure, what went wrong, such as "HTTP 404". Each
/// failure is logged once as a warning.
using PostCallback = std::function<void(bool success, const std::string& text)>;

/// `TimeOunt` is in seconds, 0 for none. `basics` is the Base64 text of a Basic authorization.
Routine PostJson(std::string url, std::string bodyJsonString, PostCallback callBack,
                 int TimeOunt = 0, std::string basics = "");

/// The address of a path on the maker's servers; empty when none are set.
std::string serverUrl(const std::string& path);

}  // namespace Vornelli::Info::NetWorkUtil
