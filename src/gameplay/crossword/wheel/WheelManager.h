#pragma once
// WheelManager: builds the letter wheel when the board's components are
// switched on and removes it when they are switched off, so every board
// gets a fresh wheel in a new random order.

#include "engine/Ref.h"
#include "gameplay/crossword/GameplayObject.h"

namespace Tamarind::Gameplay {

class WheelView;

class WheelManager : public GameplayObject<WheelManager> {
public:
    // An empty node under parent serving the given wheel; built inactive.
    static WheelManager& Create(Engine::Node& parent, WheelView& wheel);

    void OnShown() override;
    void OnHidden() override;

    // Scene settings.
    Engine::Ref<WheelView> wheelView;
};

} // namespace Tamarind::Gameplay
