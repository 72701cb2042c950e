#pragma once
// Gameplay components: the parts of the crossword board that serve a broker.
// The gameplay screen binds each one to the broker of the mode with
// Initialize before it switches the component's object on; a component
// keeps the broker, its level and that level's puzzle as they were then, so
// the broker's level must be set first.

#include "core/component/TamSingleton.h"
#include "gameplay/crossword/GameBroker.h"

namespace Tamarind::Gameplay {

class IGameplayComponent {
public:
    virtual ~IGameplayComponent() = default;
    virtual void Initialize(GameBroker& broker) = 0;
    // The component's own scene object, which the screen switches on and off.
    virtual Engine::Node& ObjectSelf() = 0;
};

template <class T>
class GameplayObject : public TamSingleton<T>, public IGameplayComponent {
public:
    void Initialize(GameBroker& broker) override
    {
        gameBroker = broker.template Weak<GameBroker>();
        levelInformation = &broker.GetLevelInformation();
        puzzle = broker.Puzzle();
    }
    Engine::Node& ObjectSelf() override { return this->GetNode(); }

protected:
    Engine::Ref<GameBroker> gameBroker;
    LevelInformation* levelInformation = nullptr;
    CrosswordPuzzle* puzzle = nullptr;
};

} // namespace Tamarind::Gameplay
