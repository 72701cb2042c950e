#pragma once
// GameplayHooks: what the boards ask of the rooms above them, one set that
// app/ fills as it assembles the game and RunState::Reset empties. An empty
// hook does what its line says, so a board plays alone in its tests.

#include <functional>

namespace Tamarind::Engine {
class Node;
}

namespace Tamarind::Gameplay {

struct GameplayHooks {
    // Marks the node where a dissolving letter tile leaves a grain of
    // brilliance for the sun to collect. Empty: the grain is left unmarked.
    std::function<void(Engine::Node&)> MarkBrillianceSpawnPoint;
    // The brilliance a finished campaign level added. Empty: nobody is told.
    std::function<void(int amount)> BrillianceAdded;
    // The bonus-words count that the jar button shows once a word's flight
    // lands (the crossword puzzle's found bonus words). Empty: the count
    // stays as it was.
    std::function<int()> SolvedBonusWords;
    // Sets or clears the menu's back lock (the wand's effect may not be left
    // half way). Empty: back stays as it is.
    std::function<void(bool locked)> SetBackLocked;

    // The one set the boards use.
    static GameplayHooks& Current();
};

} // namespace Tamarind::Gameplay
