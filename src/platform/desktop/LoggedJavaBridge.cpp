/*
 * Writes calls meant for Java to the log, reducing a call on an object to a static one and turning
 * the arguments into text with a visitor.
 */
#include "platform/desktop/LoggedJavaBridge.h"

#include <fmt/format.h>

#include "platform/Log.h"

namespace platform::desktop {
namespace {

struct Describe {
    std::string operator()(const JavaObject& object) const {
        return object ? fmt::format("{}#{}", object.className, object.id) : "null";
    }
    // The quotes tell the text "3" from the number 3.
    std::string operator()(const std::string& text) const { return fmt::format("\"{}\"", text); }
    // The exact matches above win over this template, so it gets only the other kinds of value.
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

}  // namespace

void LoggedJavaBridge::call(const JavaObject& object, const std::string& method,
                            const JavaArguments& arguments) {
    // The description takes the place of the class name: object 2 of class View gives
    // `View#2.method()`, and a null object `null.method()`.
    callStatic(Describe()(object), method, arguments);
}

void LoggedJavaBridge::callStatic(const std::string& className, const std::string& method,
                                  const JavaArguments& arguments) {
    std::vector<std::string> described;
    for (const JavaValue& value : arguments) described.push_back(std::visit(Describe(), value));
    logInfo("Java: {}.{}({})", className, method, fmt::join(described, ", "));
}

}  // namespace platform::desktop
