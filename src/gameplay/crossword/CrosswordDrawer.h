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

#include "core/component/TamSingleton.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <functional>

namespace Tamarind::Engine {
class Node;
}

namespace Tamarind::Gameplay {

class GameBroker;

class CrosswordDrawer : public TamSingleton<CrosswordDrawer> {
public:
    static constexpr float LuckyWheelDelay = 5;
    static constexpr float BigWheelScale = 1.2f;
    static constexpr float WheelGrowSeconds = 0.3f;

    void OnCreated() override;

    // The screenshot tool's switch: the wheel letters come in without waits.
    void Instant() { instant = true; }
    void SetBroker(GameBroker& gameBroker);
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

private:
    Engine::Ref<GameBroker> broker;
    bool instant = false;
    bool largeLayout = false;
    float targetWheelScale = 1;
};

} // namespace Tamarind::Gameplay
