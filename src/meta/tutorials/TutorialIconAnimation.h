#pragma once
// TutorialIconAnimation: the icon of a power-up that a button tutorial sends
// to the real button once the player has read it. The icon rises to the
// middle of the screen, sparkles, flies to the button and bursts there; only
// then is the button switched on and shown, and a second later its count
// badge grows back. The item destroys itself at the end.
//
// A template sits in the tutorial's card; Copy makes a fresh item at the
// template's place under another parent, so the flight outlives the popup.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>

namespace Tamarind::Engine {
class CanvasGroup;
class Image;
class Node;
class ParticleEmitter;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class IGameplayActionButton;

class TutorialIconAnimation : public Engine::Component {
public:
    // Where the icon rests to sparkle, in world units (the camera is 10 high).
    static constexpr Engine::Vec2 RestPoint{0, 1.3f};
    static constexpr float RiseSeconds = 0.6f;
    static constexpr float RiseScale = 1.5f;
    static constexpr float RiseWait = 0.7f;
    static constexpr float PunchAmount = -0.1f;
    static constexpr float PunchSeconds = 0.3f;
    static constexpr int PunchVibrato = 6;
    static constexpr float PunchElasticity = 1;
    static constexpr float SparkleWait = 1.3f;
    static constexpr float FlySeconds = 0.6f;
    static constexpr float ArrivalScale = 1.1f;
    static constexpr float AirVolume = 0.7f;
    static constexpr float BurstWait = 0.5f;
    static constexpr float ButtonShownWait = 1.0f;
    static constexpr float BadgeWait = 1.0f;
    // From Play to the button being switched on and shown.
    static constexpr float ButtonDelay = RiseWait + SparkleWait + FlySeconds + BurstWait;

    // Scene parts: the effects and the canvas group of the flying icon.
    Engine::Ref<Engine::ParticleEmitter> trail;
    Engine::Ref<Engine::ParticleEmitter> spawn;
    Engine::Ref<Engine::ParticleEmitter> stars;
    Engine::Ref<Engine::CanvasGroup> icon;

    // An item in the middle of parent with its effects and no icon yet.
    static TutorialIconAnimation& Create(Engine::Node& parent);
    // Shows the icon (a resource path) at its size, which the item takes.
    void SetIcon(const std::string& path, Engine::Vec2 size);
    // A new item like this one under parent, at this one's place on screen.
    TutorialIconAnimation& Copy(Engine::Node& parent) const;

    // Hides the button's badge and the trail, then flies to target and
    // brings the button in. The button is only touched while target lives.
    void Play(Engine::Node& target, IGameplayActionButton* button);

private:
    Engine::Routine PlayRoutine(Engine::Ref<Engine::Node> target, IGameplayActionButton* button);
    Engine::Node* IconNode() const;

    Engine::Ref<Engine::Image> picture;
    std::string iconPath;
    Engine::Vec2 iconSize{};
};

} // namespace Tamarind::Gameplay
