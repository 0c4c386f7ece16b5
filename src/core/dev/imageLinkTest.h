#pragma once

#include "core/data/tables.h"

namespace poyorin {

/// Loads the picture of every page of the stories, and logs those that are missing.
class imageLinkTest : public Component {
public:
    std::shared_ptr<const poyorin_main> mainStory;
    /// Shows how the check went; may be null.
    Ref<Text> summary;

private:
    void onStart() override;

    std::string CurrentImgName;
};

}  // namespace poyorin
