#pragma once
// Bootstrap: the game being played — its mode, the crossword controller, the
// level, whether it is finished and whether gameplay input is locked. The
// state is static and lives for the run; the scene object only hosts the
// unlock routine. Main thread only.

#include "core/component/TamSingleton.h"
#include "core/state/AppState.h"

#include <string>

namespace Tamarind {

namespace Gameplay {
class GameBroker; // the crossword board's controller
}
class CrosswordPuzzle;  // the puzzle in play
class GameplayColorMap; // colours of the location in play

class Bootstrap : public TamSingleton<Bootstrap> {
public:
    static constexpr float UnlockDelay = 0.2f;

    static inline bool IsGameplayLocked = false;
    static inline ::Tamarind::GameMode GameMode = ::Tamarind::GameMode::SinglePlayer;
    // The crossword game in play, set by its screen when it opens a mode and
    // cleared when it closes: its broker, that broker's puzzle and the colours
    // of its level's location (each null while none is known).
    static inline Gameplay::GameBroker* CurrentBroker = nullptr;
    static inline CrosswordPuzzle* Puzzle = nullptr;
    static inline const GameplayColorMap* ColorMap = nullptr;
    static inline bool IsLevelFinished = false;
    static inline int CurrentLevel = 0;
    static inline ::Tamarind::Language CurrentLanguage = ::Tamarind::Language::AZ;

    static bool IsSinglePlayer() { return GameMode == ::Tamarind::GameMode::SinglePlayer; }
    static bool IsMultiplayer() { return GameMode == ::Tamarind::GameMode::MultiPlayer; }
    static bool IsMiniGame() { return GameMode == ::Tamarind::GameMode::MiniGame; }
    // False when the level is finished; else no popup open and the crossword screen current.
    static bool IsGameplay();
    // "EN_12": the blocks level in play.
    static std::string CurrentLevelHash();

    // The state of a new program (part of RunState::Reset).
    static void ResetRun();

    static void LockGameplay();
    // Clears the lock 0.2 s later; a lock in between cancels the pending unlock.
    static void UnlockGameplay();

private:
    static Routine Unlock(std::uint64_t generation);
    static inline std::uint64_t lockGeneration = 0;
};

} // namespace Tamarind
