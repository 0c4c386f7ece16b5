#pragma once

#include "engine/Application.h"
#include "engine/scene/Component.h"
#include "social/analytics/Ianaritics.h"

namespace vornelli::common::analytics {

using namespace engine;  // NOLINT(google-build-using-namespace): the adapters are components.

/// What every platform's adapter does: it counts the first openings and remembers the version.
class anaritics_adbrix_base : public Component,
                              public Ianaritics_BasicGame,
                              public Ianaritics_Uniq {
public:
    /// Openings are counted up to this number.
    static constexpr int TAERGET_VIST_TIME = 3;
    static constexpr float COUNT_WAIT_TIME = 600;

protected:
    void onCreate() override;
    void onPause(bool paused) override;

private:
    void beginVisit();

    Routine visitTimer_;
};

}  // namespace vornelli::common::analytics
