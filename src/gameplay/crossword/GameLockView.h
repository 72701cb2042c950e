#pragma once
// GameLockView: the overlay over the crossword board while a match gets
// ready. It blurs the background, locks gameplay input and swallows every
// touch, shows a loading animation while the opponent's level is read, then
// counts the synchronised start down 3, 2, 1, shows the start word, and
// lifts itself and brings the power-up buttons in. Each number shows once a
// countdown, whatever order the calls come in; disabling the overlay always
// clears the countdown, so the next match counts from a clean state.

#include "core/component/TamSingleton.h"
#include "engine/Ref.h"
#include "engine/ui/input/PointerEvent.h"

#include <vector>

namespace Tamarind::Engine {
class Label;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class GameLockView : public TamSingleton<GameLockView>,
                     public Engine::IPointerDownHandler,
                     public Engine::IDragHandler,
                     public Engine::IPointerUpHandler {
public:
    static constexpr float BoxStartScale = 0.5f;
    static constexpr float CountGrowSeconds = 0.2f;
    static constexpr float CountShrinkSeconds = 0.3f;
    static constexpr float GoScale = 1.5f;
    static constexpr float GoSeconds = 0.2f;
    static constexpr float SoundGap = 0.5f; // engine seconds between two countdown sounds
    static constexpr float ButtonsSeconds = 0.5f;
    static constexpr int NoSoundYet = 10;

    // Scene settings.
    Engine::Ref<Engine::Node> loadingAnimation;
    Engine::Ref<Engine::Label> countDownText; // its parent is the countdown box

    // Builds the overlay (inactive) over the whole of parent.
    static GameLockView& Create(Engine::Node& parent);

    void OnShown() override;
    void OnHidden() override;
    void OnPointerDown(const Engine::PointerEventData&) override {}
    void OnDrag(const Engine::PointerEventData&) override {}
    void OnPointerUp(const Engine::PointerEventData&) override {}

    void HardLock(bool showLoadingAnimation);
    void Lock();
    void Unlock();
    void Count(int remainingSeconds);
    void Go();
    void NoLoading() { StopLoadingAnimation(); }
    void StopLoadingAnimation();
    void PlayLoadingAnimation();
    void Stop();

    int CountDown() const { return countDown; }
    const std::vector<int>& Shown() const { return shown; }

private:
    void RemoveCountDown();
    Engine::Node* Box() const;

    int countDown = 0;
    double lastShown = -1e9;
    int last = NoSoundYet;
    std::vector<int> shown;
};

} // namespace Tamarind::Gameplay
