// The screenshot tool's switches, from the build settings. This file alone
// reads them, so a test build can compile it with the switches on.

#include "app/ScreenshotService.h"

#if !defined(TAMARIND_TAKE_SCREENSHOTS) || !defined(TAMARIND_TAKE_SCREENSHOTS_MENU)
#error "TAMARIND_TAKE_SCREENSHOTS and TAMARIND_TAKE_SCREENSHOTS_MENU come from the build settings"
#endif

namespace Tamarind::App {

ScreenshotSwitches ScreenshotSwitches::OfThisBuild()
{
    return {.takeScreenShots = TAMARIND_TAKE_SCREENSHOTS != 0,
            .takeScreenShotsMenu = TAMARIND_TAKE_SCREENSHOTS_MENU != 0};
}

} // namespace Tamarind::App
