#pragma once

#include "platform/JavaBridge.h"

namespace platform::desktop {

/// There is no Java here, so every call is only logged, as in `Java: Class.method(Activity#1, 3)`.
class LoggedJavaBridge : public JavaBridge {
public:
    JavaObject currentActivity() override { return {"Activity", 1}; }
    JavaObject create(const std::string& className) override { return {className, ++lastId_}; }
    void call(const JavaObject& object, const std::string& method,
              const JavaArguments& arguments) override;
    void callStatic(const std::string& className, const std::string& method,
                    const JavaArguments& arguments) override;

private:
    int lastId_ = 1;
};

}  // namespace platform::desktop
