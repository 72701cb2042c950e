#pragma once
// CoreHooks: what the core's services ask of the rooms above them (the
// wallet of the lucky wheel, the level reward of the crossword board, the
// menu's texts after a language change), one set that app/ and the menu fill
// as they assemble the game and RunState::Reset empties. An empty hook does
// what its line says. The start-up's own set is StartupHooks.

#include <functional>
#include <optional>

namespace Tamarind {

struct CoreHooks {
    // Wallet: the lucky wheel's launch control is let go after a payment that
    // found too little gold. Empty: there is none to let go.
    std::function<void()> ClearWheelLaunchControl;

    // GoldConfig: the seed letters of the last single-player crossword, and
    // the letters on the board's wheel. Empty: no puzzle, no wheel.
    std::function<int()> LastPuzzleLetterCount;
    std::function<std::optional<int>()> WheelLetterCount;

    // LanguageChangeService, after each change of the stored language, in
    // this order: the settings popup's language button (run only while the
    // settings popup is registered), the main menu's play button label, its
    // notification carousel, its progress strip, its brilliance display.
    // Empty: that refresh is skipped.
    std::function<void()> RefreshSettingsLanguageButton;
    std::function<void()> RefreshMainButtonText;
    std::function<void()> RebuildNotificationCarousel;
    std::function<void()> RebuildProgressStrip;
    std::function<void()> RefreshMenuBrilliance;

    // The one set the core uses.
    static CoreHooks& Current();
};

} // namespace Tamarind
