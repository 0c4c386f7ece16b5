#pragma once

// What every file of the house-ads library needs of the engine.

#include "VornelliLangManager/SystemLanguage.h"
#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace Vornelli::Info {
using namespace engine;  // NOLINT(google-build-using-namespace): it is written in its terms.
using lang::SystemLanguage;
}  // namespace Vornelli::Info

namespace Vornelli::Ads {
using namespace engine;  // NOLINT(google-build-using-namespace): it is written in its terms.
using lang::SystemLanguage;
}  // namespace Vornelli::Ads
