#pragma once

#include "core/Game.h"

namespace poyorin {

/// Registers the stand-ins for the share, message and analytics plug-ins.
void installSocial();

// These need the managers, the field and the HUD.

/// The call button, the flyer panel and the flyers' overlay.
void buildFlyers(Object& scene);
void buildInfoPanel(Object& scene);
/// The screenshot button, and the promotions' balloon and side button.
void buildSharing(Object& scene);

}  // namespace poyorin
