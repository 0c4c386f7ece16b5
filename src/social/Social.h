#pragma once

#include "engine/Application.h"
#include "engine/scene/Object.h"

namespace social {
using namespace engine;  // NOLINT(google-build-using-namespace): sharing is written in its terms.
}
