#include "core/state/Bootstrap.h"

#include "core/navigation/UINavigation.h"

#include <fmt/format.h>

namespace Tamarind {

void Bootstrap::ResetRun()
{
    IsGameplayLocked = false;
    GameMode = ::Tamarind::GameMode::SinglePlayer;
    CurrentBroker = nullptr;
    Puzzle = nullptr;
    ColorMap = nullptr;
    IsLevelFinished = false;
    CurrentLevel = 0;
    CurrentLanguage = ::Tamarind::Language::AZ;
    ++lockGeneration; // an unlock pending from the last game stays undone
}

bool Bootstrap::IsGameplay()
{
    if (IsLevelFinished) return false;
    auto* nav = UI::UINavigation::Find();
    return nav && nav->IsGamePlay();
}

std::string Bootstrap::CurrentLevelHash() { return fmt::format("{}_{}", LanguageName(CurrentLanguage), CurrentLevel); }

void Bootstrap::LockGameplay()
{
    IsGameplayLocked = true;
    // An unlock still pending would otherwise open input under a popup.
    ++lockGeneration;
}

void Bootstrap::UnlockGameplay()
{
    auto* host = Instance();
    if (!host) return;
    host->StartRoutine(Unlock(lockGeneration));
}

Routine Bootstrap::Unlock(std::uint64_t generation)
{
    co_await Engine::Seconds{UnlockDelay};
    if (generation == lockGeneration) IsGameplayLocked = false;
}

} // namespace Tamarind
