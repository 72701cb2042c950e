#pragma once
// MiniGameHeader: the mini game's title over the board before the start. It
// rises from the row of hidden cells to its place under the header bar, and
// fades out when the start button is pressed or the game is left.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace Tamarind::Engine {
class CanvasGroup;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class MiniGameHeader : public Engine::Component {
public:
    static constexpr float StartScale = 0.7f;
    static constexpr float FadeInSeconds = 1;
    static constexpr float GrowSeconds = 0.5f;
    static constexpr float GrowOvershoot = 0.6f;
    static constexpr float MoveDelay = 0.4f;
    static constexpr float MoveSeconds = 0.8f;
    static constexpr float FadeOutSeconds = 0.5f;
    static constexpr float ShrinkSeconds = 0.7f;

    // Scene settings.
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    // The title card ("miniGameHeader", inactive) under the header bar.
    static MiniGameHeader& Create(Engine::Node& parent);

    void Appear();
    void Disappear();

    bool PositionSet() const { return positionSet; }
    Engine::Vec2 TargetPosition() const { return targetPosition; }

private:
    bool positionSet = false;
    Engine::Vec2 targetPosition{};
};

} // namespace Tamarind::Gameplay
