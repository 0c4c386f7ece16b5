#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/SharePlugin.h"

namespace social {

enum class SuccessType { UNKNOW, TWITTER, FACEBOOK, LINE, EMAIL, MESSAGE, SKYPE, CAMERAROLL };
enum class ErrorType { UNKNOW, NO_ACCOUNT, CHANCEL_ACCESS_ACCOUNT, CHANCEL };

std::string nameOf(SuccessType type);

struct Success {
    int Code = 0;
    std::string Message;

    Success() = default;
    explicit Success(int code) : Code(code) {}
    /// From "code|message". Any other text is of the unknown type.
    explicit Success(std::string_view codeAndMessage);

    SuccessType Type() const;
};

struct Error {
    /// By code.
    static constexpr std::array errorMsg{"投稿失敗", "アカウントがありません",
                                         "アカウントへのアクセスを拒否しました",
                                         "操作がキャンセルされました"};

    int Code = 0;
    std::string Message = "不明なエラー";

    Error() = default;
    explicit Error(int code);
    /// From "code|message". Any other text is of the unknown type.
    explicit Error(std::string_view codeAndMessage);

    ErrorType Type() const;
};

/// How a share ended.
struct Result {
    std::optional<social::Error> Error;
    std::optional<social::Success> Success;

    Result() = default;
    explicit Result(social::Success success) : Success(std::move(success)) {}
    explicit Result(social::Error error) : Error(std::move(error)) {}
    /// A plug-in that cannot tell how it went is taken to have shared.
    Result(platform::SharePlugin::Outcome outcome, SuccessType target);

    bool IsSucceeded() const { return !Error && Success; }
    bool HasError() const { return !IsSucceeded(); }
    bool IsFailed() const { return !IsSucceeded(); }
    bool isCancelled() const { return Error && Error->Type() == ErrorType::CHANCEL; }
};

using ResultCallback = std::function<void(const Result&)>;

/// The number that a text from native code holds, or 0, the unknown type, when it holds none.
int parseCode(std::string_view text);

}  // namespace social
