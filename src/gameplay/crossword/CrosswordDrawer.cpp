/*
 * Moves the crossword's buttons, wheel and cells on and off the screen. SetBroker comes before the
 * Show methods: it records the resting positions and picks the small or large layout, which they
 * then follow. Buttons travel sideways through Slide, which keeps one tween per button, while the
 * wheel scales or fades. The Remove methods store the broker and start a coroutine that clears
 * buttons, wheel and cells and calls afterRemove at its end. Work that spans frames holds weak
 * references, since cells and nodes may be destroyed in between.
 */
#include "gameplay/crossword/CrosswordDrawer.h"

#include "core/audio/AudioService.h"
#include "core/background/BackgroundView.h"
#include "core/storage/LSh.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "gameplay/crossword/CrosswordLayout.h"
#include "gameplay/crossword/GameBroker.h"
#include "gameplay/crossword/LetterBox.h"
#include "gameplay/crossword/LetterBoxManager.h"
#include "gameplay/crossword/WheelLetterView.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
// The sum of a cell's X and Y covered per second: a farthest sum of 16 gives 0.4 seconds.
constexpr float CellStagger = 40;
constexpr float LetterLead = 0.2f;
constexpr float ShuffleGrowSeconds = 0.3f;
constexpr float LettersSettle = 0.4f;
constexpr float RemoveTail = 0.1f;
constexpr float BackgroundSeconds = 0.3f;
constexpr float EndButtonsSeconds = 0.2f;
constexpr float EndWheelSeconds = 0.02f;
constexpr float RewardRowGap = 0.1f;
constexpr float RewardTail = 0.05f;
constexpr float BrillienceSpread = 0.8f;
constexpr float BrillienceWait = 1.3f;
constexpr int ChimeAt = 2;

float CellSum(const LetterBox& cell) { return static_cast<float>(cell.Position().X + cell.Position().Y); }

// The broker's cells as weak handles, in ascending key, ties in list order.
template <class Key>
std::vector<Ref<LetterBox>> Ordered(const std::vector<LetterBox*>& cells, Key key)
{
    // Sorts indices rather than pointers because std::sort is not stable; the index breaks ties
    // and so keeps list order. Null cells are dropped here.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i]) order.push_back(i);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const float ka = key(*cells[a]);
        const float kb = key(*cells[b]);
        return ka != kb ? ka < kb : a < b;
    });
    std::vector<Ref<LetterBox>> out;
    for (auto i : order) out.push_back(cells[i]->Weak<LetterBox>());
    return out;
}

std::vector<Ref<LetterBox>> ByDiagonal(const std::vector<LetterBox*>& cells) { return Ordered(cells, CellSum); }

Node& Marker(Node& parent, const std::string& name, Vec2 anchor, Vec2 position)
{
    auto& node = parent.AddChild(name);
    node.Rect().Place(anchor, {0, 0}, position);
    return node;
}

// One slide at a time per button.
std::string SlideId(const Node& button)
{
    // The node's address makes the id distinct among living buttons, so killing one slide leaves
    // the others running.
    return fmt::format("CrosswordDrawer.slide.{}", static_cast<const void*>(&button));
}

void Call(const std::function<void()>& fn)
{
    // Calling an empty std::function throws; the test lets callers pass none.
    if (fn) fn();
}
} // namespace

CrosswordDrawer& CrosswordDrawer::Create(Node& parent)
{
    using namespace CrosswordLayout;
    auto& node = parent.AddChild("crosswordDrawer");
    node.Rect().Stretch();
    auto& drawer = node.AddComponent<CrosswordDrawer>();
    // The left side's x: a button on the right shows at -x of it.
    drawer.targetPosition = Marker(node, "targetPosition", {0.5f, 0}, {-SideButtonX, MiddleButtonY}).Weak();
    drawer.wandLargeLayoutPosition =
        Marker(node, "wandLargeLayoutPosition", {0.5f, 0}, {SideButtonX, LargeLayoutButtonY}).Weak();
    drawer.bonusButtonLargeLayoutPosition =
        Marker(node, "bonusButtonLargeLayoutPosition", {0.5f, 0}, {-SideButtonX, LargeLayoutButtonY}).Weak();
    drawer.wheelCenterLargeLayoutPosition =
        Marker(node, "wheelCenterLargeLayoutPosition", {0.5f, 0}, {0, WheelCenterLargeY}).Weak();
    return drawer;
}

void CrosswordDrawer::OnCreated()
{
    SetInstance();
    for (auto* button :
         {bonusButton.Get(), hintButton.Get(), targetedHintButton.Get(), wandButton.Get(), luckyWheelButton.Get()})
        if (button) HideButton(*button, 0);
}

void CrosswordDrawer::SetBroker(GameBroker& gameBroker)
{
    // Recorded only once, since later calls may find the nodes moved by slides or by the large
    // layout.
    if (!originalRecorded) {
        originalRecorded = true;
        if (auto* n = wandButton.Get()) wandOriginalPosition = n->Rect().AnchoredPosition();
        if (auto* n = luckyWheelButton.Get()) luckyWheelOriginalPosition = n->Rect().AnchoredPosition();
        if (auto* n = bonusButton.Get()) bonusButtonOriginalPosition = n->Rect().AnchoredPosition();
        if (auto* n = wheelTransform.Get()) wheelOriginalPosition = n->Rect().AnchoredPosition();
    }
    largeLayout = LSh::CurrentLevel() > 1;
    broker = gameBroker.Weak<GameBroker>();
}

float CrosswordDrawer::HalfScreen() const
{
    const auto& metrics = GetScene().Metrics();
    // Half the width in canvas units: 1500 pixels at scale 2 give 375. Without a positive scale
    // the result is 0 and HideButton shifts nothing.
    return metrics.scale > 0 ? metrics.pixels.x * 0.5f / metrics.scale : 0;
}

float CrosswordDrawer::TargetX() const
{
    auto* marker = targetPosition.Get();
    return marker ? marker->Rect().AnchoredPosition().x : 0;
}

void CrosswordDrawer::Slide(Node& button, float x, float duration)
{
    const std::string id = SlideId(button);
    Tweens::KillById(id, true);
    if (duration <= 0) {
        button.Rect().SetAnchoredPosition({x, button.Rect().AnchoredPosition().y});
        return;
    }
    Tweens::AnchorPosX(button, x, duration).SetId(id);
}

void CrosswordDrawer::HideButton(Node& button, float duration)
{
    // The old slide is ended before x is read for the offset. With half a screen of 560, a button
    // at -400 goes to -960 and one at 400 to 960; the sign survives, so ShowButton can still tell
    // the side.
    Tweens::KillById(SlideId(button), true);
    const float x = button.Rect().AnchoredPosition().x;
    const float offset = HalfScreen();
    Slide(button, x < 0 ? x - offset : x + offset, duration);
}

void CrosswordDrawer::ShowButton(Node& button, float duration)
{
    Tweens::KillById(SlideId(button), true);
    const float target = TargetX();
    // The goal is absolute, so hiding a button several times does not change where it comes back.
    // With a TargetX of -400, a button right of the middle goes to 400.
    Slide(button, button.Rect().AnchoredPosition().x > 0 ? -target : target, duration);
}

void CrosswordDrawer::ShowLuckyWheelButton(Node& button, float duration, float wait)
{
    try {
        // An earlier entry still waiting would otherwise slide the button in on its own schedule.
        seq.Kill();
    } catch (const std::exception& e) {
        Log::Warning("[CrosswordDrawer] The lucky-wheel entry could not be stopped: {}", e.what());
    }
    seq = Tweens::NewSequence();
    seq.AppendInterval(wait);
    Ref<Node> ref = button.Weak();
    Ref<CrosswordDrawer> self = Weak<CrosswordDrawer>();
    // The layout is read at the call, not after the wait. In the large layout the button is scaled
    // to 0 and the callback leaves it there.
    const bool hidden = largeLayout;
    if (hidden) button.Rect().SetLocalScale(0);
    seq.AppendCallback([ref, self, duration, hidden] {
        auto* node = ref.Get();
        auto* drawer = self.Get();
        if (!node || !drawer || hidden) return;
        node->Rect().SetLocalScale(1);
        drawer->ShowButton(*node, duration);
    });
    seq.SetLink(GetNode());
}

void CrosswordDrawer::ShowBonusButton(float duration)
{
    auto* button = bonusButton.Get();
    if (!button) return;
    if (auto* marker = bonusButtonLargeLayoutPosition.Get(); largeLayout && marker)
        SlideToMarker(*button, *marker, duration);
    else Slide(*button, TargetX(), duration);
}

void CrosswordDrawer::ShowWandButton(float duration)
{
    auto* button = wandButton.Get();
    if (!button) return;
    if (auto* marker = wandLargeLayoutPosition.Get(); largeLayout && marker) SlideToMarker(*button, *marker, duration);
    else Slide(*button, -TargetX(), duration);
}

void CrosswordDrawer::SlideToMarker(Node& button, Node& marker, float duration)
{
    auto& rect = button.Rect();
    const Vec2 place = marker.Rect().Position();
    rect.SetPosition({rect.Position().x, place.y});
    // The local x that puts the button over the marker, in its parent's scale.
    const float scale = button.Parent() ? button.Parent()->Rect().WorldMatrix().ScaleX() : 1;
    // World distance divided by the parent's scale is the distance in local units: 300 at scale 2
    // is 150. The current x cancels out, so the goal is the same wherever an earlier slide has
    // brought the button, and the floor on the scale prevents a division by zero.
    Slide(button, rect.AnchoredPosition().x + (place.x - rect.Position().x) / std::max(scale, 1e-6f), duration);
}

void CrosswordDrawer::ShowButtons(float duration)
{
    for (auto* button : {hintButton.Get(), targetedHintButton.Get(), wandButton.Get()})
        if (button) ShowButton(*button, duration);
    if (auto* lucky = luckyWheelButton.Get()) ShowLuckyWheelButton(*lucky, duration, LuckyWheelDelay);
    ShowBonusButton(duration);
    // Supersedes the wand's first slide.
    ShowWandButton(duration);
}

void CrosswordDrawer::HideButtons(float duration)
{
    for (auto* button :
         {hintButton.Get(), targetedHintButton.Get(), wandButton.Get(), luckyWheelButton.Get(), bonusButton.Get()})
        if (button) HideButton(*button, duration);
    try {
        // Without this, a delayed lucky-wheel entry could bring the button back after the hiding.
        seq.Kill();
    } catch (const std::exception& e) {
        Log::Warning("[CrosswordDrawer] The lucky-wheel entry could not be stopped: {}", e.what());
    }
}

float CrosswordDrawer::LetterStep(float largestCellSum, int letterCount)
{
    if (letterCount <= 0) return 0;
    // Spreads the letters over the sum's share of time, less a lead: a sum of 16 and 5 letters
    // give (0.4 - 0.2) / 5 = 0.04 seconds. A sum under 8 gives a negative step, which LettersEntry
    // treats as no wait.
    return (largestCellSum / CellStagger - LetterLead) / static_cast<float>(letterCount);
}

void CrosswordDrawer::ShowWheel()
{
    auto* wheel = wheelTransform.Get();
    if (largeLayout) {
        targetWheelScale = bigWheelScale;
        LineScaleChanged.Emit(targetWheelScale);
        if (wheel && wheelCenterLargeLayoutPosition)
            wheel->Rect().SetPosition(wheelCenterLargeLayoutPosition->Rect().Position());
    }
    // Undoes what HideWheel2 and DrawMiniGame leave behind: a group faded to 0 and a disc at
    // MiniGameDiscScale.
    if (auto* group = wheelCanvasGroup.Get()) group->SetAlpha(1);
    if (auto* disc = wheelImage.Get()) disc->GetNode().Rect().SetLocalScale(1);
    if (wheel) {
        // A shrink from HideWheel may still be running and would work against the growth.
        Tweens::Kill(wheel);
        wheel->Rect().SetLocalScale(0);
        Tweens::Scale(*wheel, targetWheelScale, WheelGrowSeconds);
    }
    StartRoutine(LettersEntry());
    if (auto* disc = wheelImage.Get()) Tweens::Fade(*disc, DiscAlpha, DiscFadeSeconds);
}

// Handles the wheel letters one step apart and then grows the shuffle button. The references are
// collected before the first wait, and letters destroyed later are skipped. With no broker there
// are no letters, but the shuffle button still grows.
Routine CrosswordDrawer::LettersEntry()
{
    std::vector<Ref<WheelLetterView>> letters;
    float largest = 0;
    if (auto* b = broker.Get()) {
        for (auto* letter : b->WheelLetters())
            if (letter) letters.push_back(letter->Weak<WheelLetterView>());
        for (auto* cell : b->LetterBoxViews())
            if (cell) largest = std::max(largest, CellSum(*cell));
    }
    const float step = LetterStep(largest, static_cast<int>(letters.size()));
    for (auto& ref : letters) {
        if (!instant && step > 0) co_await Seconds{step};
        if (auto* letter = ref.Get()) letter->SetAlpha(false);
    }
    if (auto* shuffle = shuffleButton.Get()) Tweens::Scale(*shuffle, 1, ShuffleGrowSeconds);
    // Holds the routine open so that a caller awaiting it, such as ShowWheelRoutine, resumes after
    // the shuffle button's 0.3 seconds of growth.
    co_await Seconds{LettersSettle};
}

// Awaitable counterpart of ShowWheel that leaves the wheel's scale and position alone.
Routine CrosswordDrawer::ShowWheelRoutine()
{
    if (auto* disc = wheelImage.Get()) Tweens::Fade(*disc, DiscAlpha, DiscFadeSeconds);
    co_await LettersEntry();
}

void CrosswordDrawer::DrawMiniGame()
{
    auto* wheel = wheelTransform.Get();
    if (largeLayout) {
        LineScaleChanged.Emit(targetWheelScale);
        // ShowWheel may have moved the wheel to the large-layout marker; the mini game uses the
        // place SetBroker recorded.
        if (wheel) wheel->Rect().SetAnchoredPosition(wheelOriginalPosition);
    }
    if (auto* group = wheelCanvasGroup.Get()) group->SetAlpha(1);
    MiniGameTimerRestart.Emit();
    if (auto* disc = wheelImage.Get()) disc->GetNode().Rect().SetLocalScale(MiniGameDiscScale);
    if (wheel) {
        Tweens::Kill(wheel);
        wheel->Rect().SetLocalScale(targetWheelScale);
    }
    Ref<CrosswordDrawer> self = Weak<CrosswordDrawer>();
    auto opening = Tweens::NewSequence();
    opening.AppendCallback([self] {
        if (auto* drawer = self.Get()) drawer->MiniGameHeaderAppear.Emit();
    });
    opening.AppendInterval(MiniGameStartDelay);
    opening.AppendCallback([self] {
        if (auto* drawer = self.Get()) drawer->MiniGameStart.Emit();
    });
    opening.SetLink(GetNode());
}

void CrosswordDrawer::HideWheel(float duration)
{
    if (auto* wheel = wheelTransform.Get()) Tweens::Scale(*wheel, 0, duration);
    if (auto* disc = wheelImage.Get()) Tweens::Fade(*disc, 0, duration);
    if (auto* shuffle = shuffleButton.Get()) Tweens::Scale(*shuffle, 0, duration / 2);
}

// Fades the whole wheel and, only when that has finished, scales it to 0 and switches the timer
// off, so neither vanishes mid-fade. Without a canvas group, a plain delay of the same length
// takes the fade's place.
void CrosswordDrawer::HideWheel2(float duration)
{
    Ref<Node> wheel = wheelTransform;
    Ref<Node> timer = miniGameTimer;
    auto after = [wheel, timer] {
        if (auto* w = wheel.Get()) w->Rect().SetLocalScale(0);
        if (auto* t = timer.Get()) t->SetActive(false);
    };
    if (auto* group = wheelCanvasGroup.Get()) Tweens::Fade(*group, 0, duration).OnComplete(after);
    else Tweens::Delay(duration).SetLink(GetNode()).OnComplete(after);
}

Routine CrosswordDrawer::RemovePuzzle(std::function<void()> afterRemove, bool removeBG)
{
    std::vector<Ref<LetterBox>> cells;
    float largest = 0;
    if (auto* b = broker.Get()) {
        cells = ByDiagonal(b->LetterBoxViews());
        for (auto* cell : b->LetterBoxViews())
            if (cell) largest = std::max(largest, CellSum(*cell));
    }
    // A farthest sum of 16 gives 0.4 + 0.1 = 0.5 seconds for buttons and wheel; the wait below is
    // the 0.4 without the tail. With no cells that wait is 0.
    const float d = largest / CellStagger + RemoveTail;
    HideButtons(d);
    HideWheel(d);
    for (auto& ref : cells)
        if (auto* cell = ref.Get()) cell->DisappearWithAnimation();
    co_await Seconds{d - RemoveTail};
    if (removeBG) {
        if (auto* background = BackgroundView::Find()) background->ReturnToMenu(BackgroundSeconds);
        co_await Seconds{BackgroundSeconds};
    }
    Call(afterRemove);
}

Routine CrosswordDrawer::RemoveWithReward(std::function<void()> afterRemove)
{
    HideButtons(EndButtonsSeconds);
    HideWheel(EndWheelSeconds);
    std::vector<std::vector<LetterBox*>> rows;
    if (auto* b = broker.Get()) {
        for (auto* cell : b->LetterBoxViews()) {
            // A negative Y would turn into a huge index in the cast below.
            if (!cell || cell->Position().Y < 0) continue;
            const auto y = static_cast<std::size_t>(cell->Position().Y);
            // Grows to the highest Y seen, so rows stay in board order whatever the list order; a
            // row without cells still costs its 0.1 second gap.
            if (rows.size() <= y) rows.resize(y + 1);
            rows[y].push_back(cell);
        }
    }
    // Handles first: a cell may go while the rows before it vanish.
    std::vector<std::vector<Ref<LetterBox>>> byRow;
    for (auto& row : rows)
        byRow.push_back(Ordered(row, [](const LetterBox& cell) { return static_cast<float>(cell.Position().X); }));
    for (auto& row : byRow) {
        for (auto& ref : row)
            if (auto* cell = ref.Get()) cell->DisappearBeforeReward();
        co_await Seconds{RewardRowGap};
    }
    co_await Seconds{RewardTail};
    Call(afterRemove);
}

Routine CrosswordDrawer::RemovePuzzleSinglePlayer(std::function<void()> afterRemove)
{
    HideButtons(EndButtonsSeconds);
    HideWheel(EndWheelSeconds);
    std::vector<Ref<LetterBox>> cells;
    if (auto* b = broker.Get()) cells = ByDiagonal(b->LetterBoxViews());
    const float n = static_cast<float>(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // With 20 cells the delays grow by 0.04 seconds, from 0 to 0.76, all inside the 1.3 second
        // wait. With no cells the loop is skipped, so there is no division by an n of 0.
        if (auto* cell = cells[i].Get()) cell->DisappearBeforeBrillience(BrillienceSpread / n * static_cast<float>(i));
        // The sound is requested in the same pass that hands out the delays, and a board with
        // fewer than three cells plays none.
        if (i == ChimeAt)
            if (auto* audio = Services::AudioService::Find()) audio->PlaySound2(Audio::MagicChimes2);
    }
    co_await Seconds{BrillienceWait};
    Call(afterRemove);
}

void CrosswordDrawer::Remove(GameBroker& gameBroker, std::function<void()> afterRemove, bool removeBG)
{
    // The broker passed in replaces the stored one, because the routine reads its cells through
    // the member.
    broker = gameBroker.Weak<GameBroker>();
    StartRoutine(RemovePuzzle(std::move(afterRemove), removeBG));
}

void CrosswordDrawer::RemoveMultiplayerEnd(GameBroker& gameBroker, std::function<void()> afterRemove)
{
    broker = gameBroker.Weak<GameBroker>();
    StartRoutine(RemoveWithReward(std::move(afterRemove)));
}

void CrosswordDrawer::RemoveSinglePlayer(GameBroker& gameBroker, std::function<void()> afterRemove)
{
    broker = gameBroker.Weak<GameBroker>();
    StartRoutine(RemovePuzzleSinglePlayer(std::move(afterRemove)));
}

void CrosswordDrawer::ShowLettersForMiniGame() { StartRoutine(LettersForMiniGame()); }

Routine CrosswordDrawer::LettersForMiniGame()
{
    std::vector<Ref<LetterBox>> cells;
    if (auto* b = broker.Get())
        for (auto* cell : b->LetterBoxViews())
            if (cell) cells.push_back(cell->Weak<LetterBox>());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The first cell is handed over without a wait; after that each cell, even one destroyed
        // meanwhile, takes one gap.
        if (i > 0) co_await Seconds{MiniGameLetterGap};
        auto* cell = cells[i].Get();
        auto* manager = LetterBoxManager::Find();
        if (cell && manager) manager->Created(*cell);
    }
}

} // namespace Tamarind::Gameplay
