#pragma once
// GemAnimation: the steps a reward picture's animation calls at set moments:
// the gem shakes, the level's tiny brilliance leaves a picture shown outside
// the campaign, and the gem is revealed: it grows in, and a copy of its
// picture flies into the header's gem counter. GemAnimationNoGem is the same
// picture without a gem, whose reveal only lets the sparkles go.

#include "core/component/TamBehaviour.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Tamarind::Engine {
class Image;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class GemAnimation : public TamBehaviour {
public:
    static constexpr float ShakeSeconds = 1.5f;
    static constexpr float ShakeStrength = 25;
    static constexpr int ShakeVibrato = 25;
    static constexpr float ShakeRandomness = 90;
    static constexpr float GrowSeconds = 1;
    static constexpr float GemFadeInSeconds = 0.8f;
    static constexpr float GemFadeOutSeconds = 1;
    static constexpr float BlinkOutSeconds = 0.2f;
    static constexpr float BlinkInSeconds = 0.3f;
    static constexpr float FlightScaleSeconds = 0.8f;
    static constexpr float FlightSeconds = 0.7f;

    // Scene settings: the gem the reveal makes (its image is faded in), the
    // picture that flies to the counter, the sparkles around the gem and the
    // level's tiny brilliance.
    std::function<Engine::Image&(Engine::Node& parent)> gemTemplate;
    Engine::Ref<Engine::Image> gemImage;
    Engine::Ref<Engine::Node> sparkles;
    Engine::Ref<Engine::Node> tinyBrilliance;
    Engine::Sequence sequence;

    void ShakeGem();
    // Outside the campaign there is no brilliance to collect.
    void TinyBrilliance();
    virtual void GemRevealAnimation();

private:
    void FlyToCounter();
};

class GemAnimationNoGem : public GemAnimation {
public:
    static constexpr float SparklesSeconds = 2;
    void GemRevealAnimation() override;
};

} // namespace Tamarind::UI
