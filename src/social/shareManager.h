#pragma once

#include "social/share/Result.h"
#include "social/shareChooseBox.h"

namespace poyorin {

/// The one way to share a picture with a text. An empty text or path means that there is none.
/// A callback may come after its scene has gone, so it holds its owner by `Ref`.
class shareManager : public Component {
public:
    using shareType = shareChooseBox::shareType;

    static shareManager& Create(Ref<Object> wrapObj, std::string defaultTxt);

    /// The chooser, while one is open. No share starts meanwhile.
    Ref<shareChooseBox> chooseBoxScript;

    /// Opens the share sheet. Offline it shows an alert instead and never calls back.
    void share(const std::string& txt, const std::string& imgName, social::ResultCallback callback,
               bool useDefaultTxt);
    /// Shares the screen, always with the default text. False when it does not start.
    bool share_screenShot(const std::string& txt, social::ResultCallback callback);
    /// Gives one target a text and a picture of its own, until a share has ended.
    void setDifferentContents(shareType type, std::string txt, std::string imgName);
    /// Replaces the text that later shares add.
    void changeDefaultTxt(std::string txt) { defaultTxt = std::move(txt); }
    /// Sends the pending share to a target.
    void shareChooser(shareType type);

private:
    struct Contents {
        std::string txt;
        std::string imgName;
    };
    struct Pending {
        Contents contents;
        social::ResultCallback callback;
    };
    struct Alternative {
        shareType type;
        Contents contents;
    };

    bool canStart() const;
    std::string withDefaultTxt(const std::string& txt) const;
    void send(shareType type, const Contents& contents);
    void handleResult(const social::Result& result);
    void reset();

    Ref<Object> wrapObj;
    std::string defaultTxt;
    std::optional<Pending> shareContents;
    std::vector<Alternative> shareDifferentContents;
};

}  // namespace poyorin
