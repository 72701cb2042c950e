#pragma once
// TrackingManager: tells analytics when a crossword game starts and when it
// is interrupted. It starts its game once the broker says the level is
// ready, or after ReadyWait seconds all the same; going to the background
// closes the game and coming back starts it again. Nothing is sent once the
// level has finished.

#include "gameplay/crossword/GameplayObject.h"

namespace Tamarind::Engine {
class Node;
}

namespace Tamarind::Gameplay {

class TrackingManager : public GameplayObject<TrackingManager> {
public:
    static constexpr float ReadyWait = 3;

    // Builds the component (inactive) under parent.
    static TrackingManager& Create(Engine::Node& parent);

    void Initialize(GameBroker& broker) override;
    void OnShown() override;
    void OnPauseChanged(bool paused) override;

private:
    Routine TrackStart();
};

} // namespace Tamarind::Gameplay
