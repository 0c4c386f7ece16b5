#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/Services.h"

namespace platform {

/// A handle of an object on the Java side; the default one is null.
struct JavaObject {
    std::string className;
    int id = 0;

    explicit operator bool() const { return id != 0; }
};

using JavaValue = std::variant<bool, int, std::string, JavaObject>;
using JavaArguments = std::vector<JavaValue>;

/// Calls into Android's classes, where the plug-ins of other vendors live. Main thread only.
class JavaBridge : public Service {
public:
    virtual JavaObject currentActivity() = 0;
    virtual JavaObject create(const std::string& className) = 0;
    virtual void call(const JavaObject& object, const std::string& method,
                      const JavaArguments& arguments) = 0;
    virtual void callStatic(const std::string& className, const std::string& method,
                            const JavaArguments& arguments) = 0;
};

}  // namespace platform
