#pragma once
// Shuffle: moves every letter of the wheel to another letter's place, so
// that no letter keeps its own. It is free. Its picture dims while the
// player drags on the wheel and while a shuffle plays; the wheel stays
// locked until 0.65 s of game time after the last press.

#include "engine/Routine.h"
#include "gameplay/buttons/GameplayActionButton.h"

#include <vector>

namespace Tamarind::Engine {
class Image;
}

namespace Tamarind::Gameplay {

class WheelLetterView;

class Shuffle : public GameplayActionButton<Shuffle> {
public:
    static constexpr float LockSeconds = 0.65f;
    static constexpr float RestAlpha = 103.0f / 255;
    static constexpr float DimAlpha = 20.0f / 255;
    static constexpr float FadeSeconds = 0.1f;
    static constexpr float DimSeconds = 0.2f;

    // Scene settings: the button's picture.
    Engine::Ref<Engine::Image> image;

    static constexpr float ButtonSize = 150;

    // A faint picture in the middle of the wheel (parent: the wheel's
    // shuffle place), so it moves and grows with the wheel.
    static Shuffle& Create(Engine::Node& parent);

    void OnStarted() override;
    void SetEnabled(bool enabled) override;
    void Act() override;
    // A drag on the wheel began (true) or ended.
    void ListenDrag(bool isDrag);

private:
    float Now() const;
    void FadeImage(float alpha, float seconds);
    void ListenToDrags();
    Routine UnlockAfter();

    bool executing = false;
    float unlockTime = 0;
    bool listening = false;
    Engine::ScopedConnection dragConnection;
};

} // namespace Tamarind::Gameplay
