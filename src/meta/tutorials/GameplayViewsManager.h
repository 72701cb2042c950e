#pragma once
// GameplayViewsManager: the one popup, at most, that greets the player when
// a campaign level has been set up — the first-word tutorial on level 1, a
// button's tutorial on the level that button first appears, the rating
// prompt on its levels, or else the lucky wheel (the gems-for-video offer
// when no spin is left). The first one due wins.
//
// The first-word tutorial is played on the live board, so gameplay unlocks
// with it; behind every other popup the board stays locked until that popup
// closes and unlocks it. The lucky-wheel condition is read last, so its
// first reading of a run is spent only when nothing earlier is due.
// Main thread only.

#include "core/component/TamSingleton.h"

#include <string>

namespace Tamarind::Gameplay {

enum class GameplayViews {
    None = 0,
    GameplayTutorial = 1,
    ShuffleTutorial = 2,
    HintTutorial = 3,
    Hint2Tutorial = 4,
    WandTutorial = 5,
    AskRatingPopup = 6,
    LuckyWheel = 7,
    WelcomeGift = 8,
    DailyGift = 9,
};

class GameplayViewsManager : public TamSingleton<GameplayViewsManager> {
public:
    static constexpr float GameplayTutorialWait = 0.05f;
    static constexpr float LuckyWheelWait = 0.6f;
    // The general close button comes back this long after a locking popup opened.
    static constexpr float CloseButtonReturn = 0.4f;

    // Scene setting: the wait before a tutorial of a button or the rating prompt.
    float wait = 0.1f;

    // At the end of a level's set-up: schedules the popup that is due; false
    // when there is none (gameplay is unlocked at once then).
    bool ShowGameStartView();
    // No start popup for the rest of the run (pictures for the store).
    void NoPopups() { noPopups = true; }
    bool PopupsSuppressed() const { return noPopups; }

    // Opens the popup of that view id now (wait <= 0) or after the wait,
    // unlocking gameplay with it when asked.
    void Show(const std::string& viewId, float waitSeconds, bool unlockGameplay);
    GameplayViews GetToBeShowed();

    // Each reads the stored current level and holds only in single-player mode.
    bool ShouldShowGameplayTutorial();
    bool ShouldShowShuffleTutorial();
    bool ShouldShowHintTutorial();
    bool ShouldShowHint2Tutorial();
    bool ShouldShowAskRatingPopup();
    // Reads the wheel's offer buffer, which its first reading of a run spends.
    bool ShouldShowLuckyWheel();
    // Not asked by the chooser; nothing opens that gift.
    bool ShouldShowWelcomeGift();

private:
    void Open(const std::string& viewId, bool unlockGameplay);
    Routine ShowLater(std::string viewId, float waitSeconds, bool unlockGameplay);
    int ReadLevel();

    int levelId = 0;
    bool noPopups = false;
};

} // namespace Tamarind::Gameplay
