#pragma once
// MiniGameTimer: the mini game's clock, a ring around the letter wheel that
// empties as the time runs out, with a spark travelling along it and one
// mark per letter of the word. The marks vanish at the elapsed fractions
// 1/n, 2/n, ... and the top one at the end, in step with the reveals of the
// mini-game broker, which receives the elapsed fraction every frame.
//
// The start button sits in the ring's centre. It takes no tap until the
// drawing has shown it: a game started earlier would lose its countdown to
// the Configure that follows the drawing's start.
//
// Drawing order for a game: Restart, Configure, then the routine Draw on
// this component (StartDraw), then StartTimer when play begins. Hide ends a
// game on screen; Remove takes the timer away at once (the back action).

#include "core/component/TamSingleton.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace Tamarind::Engine {
class Button;
class CanvasGroup;
class Image;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class LetterBox;
class MiniGameTimerHintStep;

class MiniGameTimer : public TamSingleton<MiniGameTimer> {
public:
    static constexpr float RingDiameter = 1000;
    static constexpr float TintSeconds = 30; // whatever the game's length
    static constexpr float RestartTimerScale = 0.8f;
    static constexpr float RestartButtonScale = 0.3f;
    static constexpr float DrawButtonScale = 0.6f;
    static constexpr float FillSeconds = 0.4f;
    static constexpr float GrowSeconds = 0.5f;
    static constexpr float DrawWait = 1;
    static constexpr float MarkRadiusFactor = 1.01f;
    static constexpr float FiveLetterGemScale = 0.8f;
    static constexpr float GemScale = 0.7f;
    static constexpr float GemGrowSeconds = 0.4f;
    static constexpr float GemGrowDelay = 0.1f;
    static constexpr float LastGemGrowSeconds = 0.3f;
    static constexpr float StepWait = 0.15f;
    static constexpr float LastStepWait = 0.2f;
    static constexpr float ButtonFadeSeconds = 0.3f;
    static constexpr float ButtonGrowSeconds = 0.6f;
    static constexpr float HideSeconds = 2;
    static constexpr float HideMarksAfter = 0.3f;
    static constexpr float CounterEvery = 1;
    static constexpr int FewCellsLeft = 2;

    // Scene settings.
    std::vector<MiniGameTimerHintStep*> Steps;
    Engine::Ref<Engine::Node> timeContainer; // the frame of everything below
    Engine::Ref<Engine::CanvasGroup> startButton;
    Engine::Ref<Engine::Button> miniGameStartButton;
    Engine::Ref<Engine::Image> timerImage;
    Engine::Ref<Engine::Image> track; // the ring's empty part
    Engine::Ref<MiniGameTimerHintStep> timerHintStepZero;
    Engine::Ref<Engine::Node> dotsTransform;
    Engine::Ref<Engine::Node> particleTransform;
    Engine::Ref<Engine::Node> particleTransform2;
    Engine::Ref<Engine::Image> img;
    Engine::Ref<Engine::Image> img2;
    Engine::Color color1 = Engine::Color::Rgb(0x4DBA3A);
    Engine::Color color2 = Engine::Color::Rgb(0xE5533D);

    // The timer ("miniGameTimer") and its frame ("timeContainer", inactive)
    // with its ring, marks, spark and start button, centred on the wheel;
    // made after the wheel, so the start button lies over it.
    static MiniGameTimer& Create(Engine::Node& parent);

    // Ring geometry for step k (a float) out of n: the angle from the right,
    // counter-clockwise, so k = 0 is the top and the marks run clockwise.
    static float Angle(float k, int n);
    static Engine::Vec2 StepPosition(float k, int n, float radius, float factor);
    static float StepRotation(float k, int n);

    void Restart();
    void Configure(int totalSteps, std::function<void(float)> callback);
    // The drawing; start it on this component (StartDraw), as Configure
    // stops this component's routines. Cells and gems are taken in column
    // order.
    Routine Draw(std::vector<Engine::Ref<Engine::Node>> gems, std::vector<LetterBox*> letterBoxViews);
    void StartDraw(std::vector<Engine::Ref<Engine::Node>> gems, std::vector<LetterBox*> letterBoxViews);
    void StartTimer();
    void RemoveCallback();
    void Remove();
    void Hide();

    // The step of that number, or null (the flight of a reveal starts at one).
    MiniGameTimerHintStep* StepWithIdx(int idx) const;
    // True once the drawing has shown the start button; false from Restart.
    bool StartButtonShown() const { return startButtonShown; }
    float TotalTime() const { return totalTime; }
    float CurrentTime() const { return currentTime; }
    int StepCount() const { return stepCount; }
    bool Running() const { return countdown.IsRunning(); }
    float LocalWheelRadius() const { return localWheelRadius; }

private:
    Routine Countdown();
    Routine Hiding();
    void SetParticles(bool on);
    void SetStartButtonTappable(bool on);

    float totalTime = 30;
    float currentTime = 30;
    float localWheelRadius = RingDiameter / 2;
    int stepCount = 0;
    std::function<void(float)> percentageChangeCallback;
    float perStepPercentage = 1;
    Engine::Tween tween1;
    Engine::Tween tween2;
    Engine::RoutineHandle countdown;
    bool startButtonShown = false;
};

} // namespace Tamarind::Gameplay
