#pragma once
// RewardedVideoView: the full-screen overlay of the simulated rewarded
// video. A little animation plays behind a countdown of the seconds left
// and a bar of the time watched; the close button is there from the start,
// so a player can leave early (and gets nothing). It only draws and counts:
// the video service decides what the close and the end mean.

#include "engine/Component.h"
#include "engine/Signal.h"

#include <array>

namespace Tamarind::Engine {
class Image;
class Label;
class Button;
} // namespace Tamarind::Engine

namespace Tamarind::Services {

class RewardedVideoView : public Engine::Component {
public:
    static constexpr float BallSize = 260;
    static constexpr float OrbitRadius = 280;

    // Lays the overlay out under its own node, which stays hidden until Play().
    void Build(Engine::Node& content);
    void Play(float seconds);
    void Stop();
    bool IsPlaying() const { return playing; }
    bool HasFinished() const { return playing && left <= 0; }
    float SecondsLeft() const { return left; }

    Engine::Signal<> Finished;       // the countdown reached 0
    Engine::Signal<> CloseRequested; // the close button (or the back key)

    void OnUpdate(float deltaTime) override;

private:
    void Draw();

    Engine::Ref<Engine::Label> countdownText;
    Engine::Ref<Engine::Node> countdownCheck;
    Engine::Ref<Engine::Node> progressFill;
    Engine::Ref<Engine::Node> gem;
    std::array<Engine::Ref<Engine::Node>, 3> balls;
    Engine::Ref<Engine::Button> closeButton;
    float length = 0;
    float left = 0;
    float elapsed = 0;
    bool playing = false;
};

} // namespace Tamarind::Services
