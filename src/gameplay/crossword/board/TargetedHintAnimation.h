#pragma once
// TargetedHintAnimation: the marker of the targeted hint. Lighting a cell
// puts one on it: a soft target grows in and an arrow waits beside it. When
// the player picks the cell the arrow shoots into the target, stars burst,
// and the marker fades and removes itself; the cell shows its letter when
// the arrow lands.

#include "core/component/TamBehaviour.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Tamarind::Engine {
class Image;
class Node;
class ParticleEmitter;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class TargetedHintAnimation : public TamBehaviour {
public:
    static constexpr float AnimationStartDuration = 0.7f;
    static constexpr float ArrowTravelDuration = 0.5f;
    static constexpr float ArrowAppearSeconds = 0.25f;
    static constexpr float DartAppearSeconds = 0.3f;
    static constexpr float TargetFadeSeconds = 0.5f;
    static constexpr float ArrowFadeSeconds = 0.2f;
    // The marker is removed this long after the arrow has landed.
    static constexpr float RemoveAfter = 0.5f;

    // A marker filling parent, as the cell's second child.
    static TargetedHintAnimation& Create(Engine::Node& parent);

    // Scene settings.
    Engine::Ref<Engine::Node> starParticles;
    Engine::Ref<Engine::Node> arrowObject;
    Engine::Ref<Engine::ParticleEmitter> arrowParticle;
    Engine::Ref<Engine::Image> dart;
    float animationStartDuration = AnimationStartDuration;
    float arrowTravelDuration = ArrowTravelDuration;

    void OnShown() override;
    void OnHidden() override;
    // The arrow flies into the target; callback runs when the arrow has
    // faded on it, and the marker goes half a second later.
    void Shoot(std::function<void()> callback);

private:
    Engine::Sequence sequence;
    Engine::Ref<Engine::Image> targetImage;
    Engine::Ref<Engine::Image> arrowImage;
};

} // namespace Tamarind::Gameplay
