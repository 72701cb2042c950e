#pragma once
// The picture behind a board as its level opens: when the location's picture
// is not on disk yet, the loading bar shows while it is fetched for at most
// downloadSeconds, the earlier locations are caught up, and the picture is
// read again; then the background takes it (or none, when the fetch failed)
// and the level-start sound plays. Both boards' screens run it.

#include "content/pictures/BackgroundImage.h"
#include "core/component/TamBehaviour.h"

#include <functional>

namespace Tamarind::Gameplay {

struct LevelBackgroundTimes {
    float downloadSeconds;
    float catchUpWait;
    float fadeSeconds;
};

// host shows the loading bar and waits; reread gives the picture once fetched.
Routine AdjustLevelBackground(TamBehaviour* host, BackgroundImage image, std::function<BackgroundImage()> reread,
                              bool instant, LevelBackgroundTimes times);

} // namespace Tamarind::Gameplay
