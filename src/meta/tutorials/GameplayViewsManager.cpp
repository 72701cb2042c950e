/*
 * Chooses at most one popup for the start of a level and opens it by view id. ShowGameStartView
 * asks GetToBeShowed, which runs the ShouldShow checks in a fixed order, and passes the answer to
 * Show; that calls Open at once, or by way of the ShowLater routine when there is a wait. Gameplay
 * is unlocked here if no popup is due, if the view is not registered or if the popup is played on
 * the live board.
 */
#include "meta/tutorials/GameplayViewsManager.h"

#include "core/config/Config.h"
#include "core/economy/FreeGoldConfig.h"
#include "core/navigation/UINavigation.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "engine/Log.h"

namespace Tamarind::Gameplay {

using Engine::Seconds;

namespace {
// The tutorials are opened by their view ids; this room does not include them.
const std::string GameplayTutorialId = "GameplayTutorialView2";
const std::string ShuffleTutorialId = "ShuffleTutorialView2";
const std::string HintTutorialId = "HintTutorialView2";
const std::string Hint2TutorialId = "Hint2TutorialView2";
const std::string AskRatingId = "AskRatingView";
const std::string LuckyWheelId = "LuckyWheelPopupView";
const std::string VideoOfferId = "HundoRewardedPopupView";
} // namespace

int GameplayViewsManager::ReadLevel()
{
    levelId = LSh::CurrentLevel();
    return levelId;
}

bool GameplayViewsManager::ShouldShowGameplayTutorial()
{
    return Bootstrap::IsSinglePlayer() && ReadLevel() == 1 &&
           !LS::HasMilestoneReached(Milestone::GameplayTutorialCompleted);
}

bool GameplayViewsManager::ShouldShowShuffleTutorial()
{
    // The level must match exactly, so a tutorial left unseen is not offered on a later level.
    // Outside single-player mode the stored level is not even read.
    return Bootstrap::IsSinglePlayer() && ReadLevel() == Config::BlocksShuffleEnabledLevel() &&
           !LS::HasMilestoneReached(Milestone::ShuffleTutorialCompleted);
}

bool GameplayViewsManager::ShouldShowHintTutorial()
{
    return Bootstrap::IsSinglePlayer() && ReadLevel() == Config::BlocksHintEnableLevel() &&
           !LS::HasMilestoneReached(Milestone::HintTutorialCompleted);
}

bool GameplayViewsManager::ShouldShowHint2Tutorial()
{
    return Bootstrap::IsSinglePlayer() && ReadLevel() == Config::BlocksHint2EnabledLevel() &&
           !LS::HasMilestoneReached(Milestone::Hint2TutorialCompleted);
}

bool GameplayViewsManager::ShouldShowAskRatingPopup()
{
    if (!Bootstrap::IsSinglePlayer()) return false;
    int level = ReadLevel();
    int start = Config::AskRatingStartLevel();
    int buffer = Config::AskRatingBuffer();
    if (level == start) return true;
    // Multiples count from level zero, not from the start level: with start 7 and buffer 5 the
    // prompt is due on 7, 10 and 15. The buffer > 0 test also keeps the remainder from dividing by
    // zero.
    return level > start && buffer > 0 && level % buffer == 0;
}

bool GameplayViewsManager::ShouldShowLuckyWheel()
{
    if (!Bootstrap::IsSinglePlayer()) return false;
    // Read before the level, so the first reading of a run is spent here
    // even on a level below the wheel's.
    bool due = FreeGoldConfig::ShouldShowLuckyWheel();
    return due && ReadLevel() >= Config::LuckyWheelButtonEnableLevel();
}

bool GameplayViewsManager::ShouldShowWelcomeGift()
{
    // True on the level just before the rating prompt starts: with a start of 7, on level 6.
    return Config::AskRatingStartLevel() == ReadLevel() + 1 &&
           !LS::HasMilestoneReached(Milestone::WelcomeGiftCompleted);
}

// If two buttons share a level, the earlier check wins, and the other tutorial gets its turn at a
// later start of that level, once the first one's milestone is set.
GameplayViews GameplayViewsManager::GetToBeShowed()
{
    if (ShouldShowGameplayTutorial()) return GameplayViews::GameplayTutorial;
    if (ShouldShowShuffleTutorial()) return GameplayViews::ShuffleTutorial;
    if (ShouldShowHintTutorial()) return GameplayViews::HintTutorial;
    if (ShouldShowHint2Tutorial()) return GameplayViews::Hint2Tutorial;
    if (ShouldShowAskRatingPopup()) return GameplayViews::AskRatingPopup;
    if (ShouldShowLuckyWheel()) return GameplayViews::LuckyWheel;
    return GameplayViews::None;
}

bool GameplayViewsManager::ShowGameStartView()
{
    ReadLevel();
    if (noPopups) {
        Bootstrap::UnlockGameplay();
        return false;
    }
    switch (GetToBeShowed()) {
    case GameplayViews::GameplayTutorial: Show(GameplayTutorialId, GameplayTutorialWait, true); return true;
    case GameplayViews::ShuffleTutorial: Show(ShuffleTutorialId, wait, false); return true;
    case GameplayViews::HintTutorial: Show(HintTutorialId, wait, false); return true;
    case GameplayViews::Hint2Tutorial: Show(Hint2TutorialId, wait, false); return true;
    case GameplayViews::AskRatingPopup: Show(AskRatingId, wait, false); return true;
    case GameplayViews::LuckyWheel:
        // The spin is checked when the popup is scheduled, not when it opens after the wait.
        Show(FreeGoldConfig::HasSpin() ? LuckyWheelId : VideoOfferId, LuckyWheelWait, false);
        return true;
    default: Bootstrap::UnlockGameplay(); return false;
    }
}

void GameplayViewsManager::Show(const std::string& viewId, float waitSeconds, bool unlockGameplay)
{
    if (waitSeconds <= 0) {
        Open(viewId, unlockGameplay);
        return;
    }
    StartRoutine(ShowLater(viewId, waitSeconds, unlockGameplay));
}

// The id is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Routine GameplayViewsManager::ShowLater(std::string viewId, float waitSeconds, bool unlockGameplay)
{
    auto* nav = Navigation();
    // The close button goes before the wait, so with a wait of 0.1 it is off for about 0.5
    // seconds. The live-board tutorial is left out: it turns the button off itself when shown, and
    // the call at the end would bring it back too early.
    if (!unlockGameplay && nav) nav->DisableBodyClose();
    co_await Seconds{waitSeconds};
    Open(viewId, unlockGameplay);
    co_await Seconds{CloseButtonReturn};
    if (!unlockGameplay)
        if (auto* n = Navigation()) n->EnableBodyClose(true);
}

void GameplayViewsManager::Open(const std::string& viewId, bool unlockGameplay)
{
    auto* nav = Navigation();
    if (!nav || !nav->IsRegistered(viewId)) {
        // Nothing would ever unlock a board left locked for a popup that
        // is not there.
        Engine::Log::Warning("[GameplayViewsManager] {} is not in the scene", viewId);
        Bootstrap::UnlockGameplay();
        return;
    }
    nav->OpenPopupByName(viewId, nullptr, false);
    // Otherwise the popup must unlock the board itself, as ButtonTutorialView does when it closes
    // or is taken off.
    if (unlockGameplay) Bootstrap::UnlockGameplay();
}

} // namespace Tamarind::Gameplay
