#pragma once

#include "core/Game.h"

namespace poyorin {

/// A dialog that asks where to share.
class shareChooseBox : public Component {
public:
    /// `OTHER` is the platform's share sheet.
    enum class shareType { TWITTER, FACEBOOK, LINE, OTHER };

    static constexpr const char* templateName = "chooseShareBtn";

    Event<shareType> clickEvent;
    /// By `shareType`.
    std::array<Ref<Button>, 4> targetBtns;
    Ref<Button> closeBtn;
    Ref<Object> loadingIndicator;

    /// While it is loading, the box can be neither used nor closed.
    void nowLoading(bool isStart);
    void close();

private:
    void onCreate() override;

    bool isLoading_ = false;
};

}  // namespace poyorin
