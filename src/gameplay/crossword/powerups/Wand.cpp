/*
 * Runs the wand power-up of the crossword wheel, from the press to the revealed letters. Act
 * checks the game and the purchase, takes the locks and draws the cells; the Effect routine then
 * plays the burst, reveals the cells and gives the locks back in two steps. The animating flag
 * spans both, so a second press during the effect does nothing. Each lock Act takes is released in
 * Effect, so a new early exit must not come between the two.
 */
#include "gameplay/crossword/powerups/Wand.h"

#include "content/crossword/CrosswordPuzzle.h"
#include "core/audio/AudioService.h"
#include "core/state/Bootstrap.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/crossword/CrosswordLayout.h"
#include "gameplay/crossword/GameBroker.h"
#include "gameplay/crossword/LetterBox.h"
#include "gameplay/crossword/LetterBoxManager.h"
#include "gameplay/crossword/powerups/PowerUpDraws.h"
#include "online/analytics/GameplayStats.h"

#include <utility>

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
// The effect: a burst of sparkles over the grid that swells, turns and fades.
constexpr float EffectY = CrosswordLayout::GridBottom + 320; // from the bottom
// The burst is anchored by its middle at EffectY above the bottom edge, so half of this height,
// 210, lies below that point.
constexpr Vec2 EffectSize{420, 420};
constexpr float EffectTurn = 200;
constexpr float EffectFadeSeconds = 0.4f;

// Starts at a fifth of its size and swells to full size by the moment of the reveal at 1.5 s,
// while the turn runs on through the tail to 2.0 s. Neither the group nor the icon takes raycasts,
// so the burst never catches a touch. The group is also what Effect fades.
Node& SparkleBurst(Node& parent)
{
    auto& node = parent.AddChild("wandEffect");
    node.Rect().Place({0.5f, 0}, EffectSize, {0, EffectY});
    auto& group = node.AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    Ui::Icon(node, "sparkles", Theme::SparkleIcon, EffectSize).SetRaycastTarget(false);
    node.Rect().SetLocalScale(0.2f);
    Tweens::Scale(node, 1, Wand::RevealDelay).SetEase(Ease::OutBack);
    Tweens::Rotate(node, EffectTurn, Wand::RevealDelay + Wand::EffectTail);
    return node;
}
} // namespace

Wand& Wand::Create(Node& parent)
{
    Ref<AmountIndicatorView> badge;
    auto& node = WheelPowerUpNode(parent, "wandButton", Theme::WandIcon,
                                  {CrosswordLayout::SideButtonX, CrosswordLayout::LowerButtonY}, badge);
    auto& button = node.AddComponent<Wand>();
    button.amounIndicatorView = badge;
    // On from the start: this board never switches its power-ups off.
    button.isEnabled = true;
    // Only the effect is replaceable here: Effect calls the template with animationRoot as parent
    // and skips the show when either is missing, but still reveals the cells.
    button.animationTemplate = SparkleBurst;
    button.animationRoot = parent.Weak();
    return button;
}

void Wand::SetEnabled(bool enabled)
{
    WheelPowerUpButton::SetEnabled(enabled);
    animating = false;
}

// WandPick works on positions and answers with indexes into them. Positions are built one for one
// from cells, in the same order, so index 2 stands for cells[2]; skipping a cell in the first loop
// would shift the result.
std::vector<LetterBox*> Wand::Draw(const CrosswordPuzzle* puzzle, const std::vector<LetterBox*>& cells)
{
    std::vector<Cell> positions;
    for (auto* cell : cells) positions.push_back(cell->Position());
    std::vector<LetterBox*> drawn;
    for (auto i : PowerUpDraws::WandPick(puzzle, positions)) drawn.push_back(cells[i]);
    return drawn;
}

void Wand::Act()
{
    auto* broker = CurrentBroker();
    // CouldBuy is asked last, so a press on a completed board or during a running effect never
    // gets as far as the purchase.
    if (!broker || broker->CheckCompleted() || animating || !broker->CouldBuy(PowerUpType::Wand)) return;
    Spent();
    animating = true;
    if (auto& lock = GameplayHooks::Current().SetBackLocked) lock(true);
    Bootstrap::LockGameplay();
    std::vector<Ref<LetterBox>> cells;
    // The draw is made now, but the reveal comes 1.5 s later, so the cells are kept as weak
    // references and looked up again then.
    for (auto* cell : Draw(broker->Puzzle(), UnrevealedCells(*broker))) cells.push_back(cell->Weak<LetterBox>());
    StartRoutine(Effect(std::move(cells)));
}

// Timeline: the burst at 0 s, reveal, sound and gameplay unlock at 1.5 s, and at 2.0 s the burst
// is removed, back is unlocked and the use is counted. References are resolved after each wait, as
// their targets may have gone meanwhile. A cell found during the wait is skipped.
Routine Wand::Effect(std::vector<Ref<LetterBox>> cells)
{
    Ref<Node> effect;
    if (auto* root = animationRoot.Get(); root && animationTemplate) effect = animationTemplate(*root).Weak();
    co_await Seconds(RevealDelay);
    if (auto* manager = LetterBoxManager::Instance())
        for (auto& cell : cells)
            if (auto* box = cell.Get(); box && !box->IsFound()) manager->Hint(*box);
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(Audio::Special16);
    Bootstrap::UnlockGameplay();
    if (auto* node = effect.Get())
        if (auto* group = node->GetComponent<CanvasGroup>()) Tweens::Fade(*group, 0, EffectFadeSeconds);
    // The tail of 0.5 s outlasts the 0.4 s fade, so the node is destroyed only once it has faded
    // out.
    co_await Seconds(EffectTail);
    if (auto* node = effect.Get()) node->Destroy();
    animating = false;
    if (auto& lock = GameplayHooks::Current().SetBackLocked) lock(false);
    Services::GameplayStats::IncreaseStat(StatName);
}

} // namespace Tamarind::Gameplay
