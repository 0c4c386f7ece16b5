/*
 * Gives each phase of the main thread readable words, as views of literals that stay valid for the
 * whole run.
 */
#include "engine/FrameProgress.h"

namespace engine {

std::string_view nameOf(FramePhase phase) {
    switch (phase) {
        case FramePhase::between: return "between frames";
        case FramePhase::waiting: return "waiting";
        case FramePhase::starting: return "starting";
        case FramePhase::loading: return "loading the scene";
        case FramePhase::update: return "update";
        case FramePhase::routines: return "routines";
        case FramePhase::drawing: return "drawing";
        case FramePhase::physics: return "physics";
        case FramePhase::tidying: return "tidying up";
        case FramePhase::saving: return "saving";
    }
    // Only a value outside the enumeration gets here; having no `default` lets compilers warn of
    // an unnamed phase.
    return "unknown";
}

}  // namespace engine
