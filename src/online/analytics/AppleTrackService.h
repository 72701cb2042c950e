#pragma once
// AppleTrackService: the request for the platform's permission to track the
// player across apps, which the start-up asks for before anything else. The
// desktop has no such permission, so the request does nothing here.

#include "core/component/TamSingleton.h"

namespace Tamarind::Services {

class AppleTrackService : public TamSingleton<AppleTrackService> {
public:
    void AskForTracking() {}
};

} // namespace Tamarind::Services
