#pragma once
// AdObject: the common base of the ad executors (one per ad format; only
// rewarded videos are shown by this game).

#include "core/component/TamBehaviour.h"

namespace Tamarind::Services {

class AdObject : public TamBehaviour {};

} // namespace Tamarind::Services
