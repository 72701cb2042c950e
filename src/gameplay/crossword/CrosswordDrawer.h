#pragma once
// CrosswordDrawer: stages everything around the crossword grid: the power-up
// buttons that slide in from the screen's edges and out again, the wheel
// that grows in with its letters, the standard and the large-wheel layouts,
// the opening of a mini game and the three animated removals of the board,
// each of which ends by calling its broker back.
//
// The large-wheel layout is on whenever the stored campaign level is above 1
// as a board opens: the wheel is larger and centred on its own marker, the
// wand and bonus buttons take their large-layout places and the lucky-wheel
// button stays hidden. TargetWheelScale keeps the larger scale for the rest
// of the run once a board has been shown that way.
//
// The drawer only moves what the screen hands it: a button, marker or wheel
// part that is not there is skipped. The mini game's parts and the drag
// line answer its signals.

#include "core/component/TamSingleton.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Tamarind::Engine {
class CanvasGroup;
class Image;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class GameBroker;

class CrosswordDrawer : public TamSingleton<CrosswordDrawer> {
public:
    static constexpr float LuckyWheelDelay = 5;
    static constexpr float BigWheelScale = 1.2f;
    static constexpr float WheelGrowSeconds = 0.3f;
    static constexpr float DiscAlpha = 0.8f;
    static constexpr float DiscFadeSeconds = 0.1f;
    static constexpr float MiniGameDiscScale = 1.075f;
    static constexpr float MiniGameStartDelay = 0.4f;
    static constexpr float MiniGameLetterGap = 0.2f;

    // The drawer with its markers (the side buttons' shown x and the
    // large-wheel layout's three places) from CrosswordLayout; the screen
    // hands it the buttons and the wheel.
    static CrosswordDrawer& Create(Engine::Node& parent);

    // Scene settings.
    Engine::Ref<Engine::CanvasGroup> wheelCanvasGroup;
    Engine::Ref<Engine::Node> bonusButton;
    Engine::Ref<Engine::Node> shuffleButton;
    Engine::Ref<Engine::Node> hintButton;
    Engine::Ref<Engine::Node> targetedHintButton;
    Engine::Ref<Engine::Node> luckyWheelButton;
    Engine::Ref<Engine::Node> wandButton;
    Engine::Ref<Engine::Node> wheelTransform;
    Engine::Ref<Engine::Node> targetPosition;
    Engine::Ref<Engine::Image> wheelImage;
    Engine::Ref<Engine::Node> miniGameHeader;
    Engine::Ref<Engine::Node> miniGameTimer;
    Engine::Ref<Engine::Node> miniGameBroker;
    Engine::Ref<Engine::Node> wandLargeLayoutPosition;
    Engine::Ref<Engine::Node> bonusButtonLargeLayoutPosition;
    Engine::Ref<Engine::Node> wheelCenterLargeLayoutPosition;
    float bigWheelScale = BigWheelScale;

    // Raised for the parts that are not the drawer's: the drag line takes
    // the wheel's scale; the mini game's timer restarts, its header comes
    // in, and 0.4 s later its broker configures the game and the timer
    // draws its marks.
    Engine::Signal<float> LineScaleChanged;
    Engine::Signal<> MiniGameTimerRestart;
    Engine::Signal<> MiniGameHeaderAppear;
    Engine::Signal<> MiniGameStart;

    void OnCreated() override;

    // The screenshot tool's switch: the wheel letters come in without waits.
    void Instant() { instant = true; }
    void SetBroker(GameBroker& gameBroker);
    GameBroker* Broker() const { return broker.Get(); }
    bool LargeLayout() const { return largeLayout; }
    float TargetWheelScale() const { return targetWheelScale; }

    void ShowButtons(float duration);
    void HideButtons(float duration);
    void HideButton(Engine::Node& button, float duration);
    void ShowButton(Engine::Node& button, float duration);
    void ShowLuckyWheelButton(Engine::Node& button, float duration, float wait);
    void ShowBonusButton(float duration);
    void ShowWandButton(float duration);

    void ShowWheel();
    Routine ShowWheelRoutine();
    void DrawMiniGame();
    void HideWheel(float duration);
    void HideWheel2(float duration);

    Routine RemovePuzzle(std::function<void()> afterRemove, bool removeBG);
    Routine RemoveWithReward(std::function<void()> afterRemove);
    Routine RemovePuzzleSinglePlayer(std::function<void()> afterRemove);
    void Remove(GameBroker& broker, std::function<void()> afterRemove, bool removeBG);
    void RemoveMultiplayerEnd(GameBroker& broker, std::function<void()> afterRemove);
    void RemoveSinglePlayer(GameBroker& broker, std::function<void()> afterRemove);
    void ShowLettersForMiniGame();

    // The pause between two wheel letters coming in, so that they arrive
    // while the grid's cells still appear.
    static float LetterStep(float largestCellSum, int letterCount);

private:
    // A slide of the button's local x; a slide still running is finished
    // first, so the next one starts from where it would have ended.
    void Slide(Engine::Node& button, float x, float duration);
    // The button's y jumps to the marker's and it slides under it.
    void SlideToMarker(Engine::Node& button, Engine::Node& marker, float duration);
    float HalfScreen() const;
    float TargetX() const;
    Routine LettersEntry();
    Routine LettersForMiniGame();

    Engine::Ref<GameBroker> broker;
    bool instant = false;
    bool originalRecorded = false;
    Engine::Vec2 wandOriginalPosition{};
    Engine::Sequence seq;
    float targetWheelScale = 1;
    bool largeLayout = false;
    Engine::Vec2 luckyWheelOriginalPosition{};
    Engine::Vec2 bonusButtonOriginalPosition{};
    Engine::Vec2 wheelOriginalPosition{};
};

} // namespace Tamarind::Gameplay
