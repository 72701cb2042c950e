/*
 * Draws the countdown ring around the wheel, with a mark for each letter, and reports the elapsed
 * time to a callback. Configure sets the time, the step count and the callback; StartDraw then
 * plays the opening, fills Steps with the marks and enables the start button; StartTimer runs the
 * countdown, which each frame moves the ring and spark, retires passed marks and calls back with
 * the elapsed fraction. Configure stops all running routines, so it has to come before the other
 * two. Restart puts the look back for a new game, while Remove and Hide take the timer off the
 * screen.
 */
#include "gameplay/crossword/mini/MiniGameTimer.h"

#include "content/crossword/CrosswordPuzzle.h"
#include "core/audio/AudioService.h"
#include "core/config/Config.h"
#include "core/localisation/TextNames.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/controls/Button.h"
#include "gameplay/crossword/CrosswordDrawer.h"
#include "gameplay/crossword/CrosswordLayout.h"
#include "gameplay/crossword/LetterBox.h"
#include "gameplay/crossword/mini/MiniGameBroker.h"
#include "gameplay/crossword/mini/MiniGameTimerHintStep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
constexpr const char* RingSprite = "UI/Sprites/Ring";
constexpr float HaloGrow = 36; // the tinted halo reaches past the ring by this much
constexpr float HaloAlpha = 0.55f;
constexpr Vec2 StartButtonSize{440, 150};
constexpr float SparkSize = 64;

void Play(Audio id)
{
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(id);
}

// With 40 sparks a second living about 0.5 s, some 20 are alive at once. Zero gravity lets them
// spread evenly from the moving spark instead of falling.
ParticleSettings Sparks()
{
    ParticleSettings s;
    s.sprite = Theme::CircleSprite;
    s.rate = 40;
    s.lifetime = 0.5f;
    s.lifetimeSpread = 0.15f;
    s.speed = 120;
    s.speedSpread = 60;
    s.gravity = {0, 0};
    s.startSize = 18;
    s.endSize = 4;
    s.startColor = Theme::SparkleGold;
    s.endColor = Theme::SparkleGold.WithAlpha(0);
    return s;
}

// The cells in column order, held weakly: the board may be torn down while
// the drawing runs.
std::vector<Ref<LetterBox>> ByColumn(std::vector<LetterBox*> boxes)
{
    // Nulls go first because the sort reads each box's position. The word is a single row, so
    // ordering by X makes index i the cell of letter i, matching the gems by column.
    boxes.erase(std::remove(boxes.begin(), boxes.end(), nullptr), boxes.end());
    std::sort(boxes.begin(), boxes.end(), [](LetterBox* a, LetterBox* b) { return a->Position().X < b->Position().X; });
    std::vector<Ref<LetterBox>> refs;
    for (auto* box : boxes) refs.push_back(box->Weak<LetterBox>());
    return refs;
}
} // namespace

MiniGameTimer& MiniGameTimer::Create(Node& parent)
{
    // The component stays on an active holder, so that it is found while the
    // frame is switched off between games.
    auto& holder = parent.AddChild("miniGameTimer");
    holder.Rect().Stretch();
    auto& timer = holder.AddComponent<MiniGameTimer>();
    auto& node = holder.AddChild("timeContainer");
    // The halo stretches over this whole frame, so the added 2 x 36 makes it reach 36 units past
    // the ring on each side.
    node.Rect().Place({0.5f, 0}, {RingDiameter + 2 * HaloGrow, RingDiameter + 2 * HaloGrow},
                      {0, CrosswordLayout::WheelCenterY});
    node.SetActive(false);
    timer.timeContainer = node.Weak();

    auto& haloNode = node.AddChild("img");
    haloNode.Rect().Stretch();
    auto& halo = haloNode.AddComponent<Image>();
    halo.SetSprite(RingSprite);
    halo.SetColor(timer.color1.WithAlpha(HaloAlpha));
    halo.SetRaycastTarget(false);
    timer.img = halo.Weak<Image>();

    auto& trackNode = node.AddChild("track");
    trackNode.Rect().Place({0.5f, 0.5f}, {RingDiameter, RingDiameter});
    auto& track = trackNode.AddComponent<Image>();
    track.SetSprite(RingSprite);
    track.SetColor(Theme::NavyPill);
    track.SetRaycastTarget(false);
    timer.track = track.Weak<Image>();

    auto& ringNode = node.AddChild("timerImage");
    ringNode.Rect().Place({0.5f, 0.5f}, {RingDiameter, RingDiameter});
    auto& ring = ringNode.AddComponent<Image>();
    ring.SetSprite(RingSprite);
    ring.SetType(ImageType::Filled);
    ring.SetFillMethod(FillMethod::Radial360);
    // What is left runs from the spark back to the top: the spark goes clockwise.
    ring.SetFillClockwise(false);
    ring.SetFillAmount(0);
    ring.SetColor(Theme::White);
    ring.SetRaycastTarget(false);
    timer.timerImage = ring.Weak<Image>();

    auto& dots = node.AddChild("dotsTransform");
    dots.Rect().Stretch();
    timer.dotsTransform = dots.Weak();
    // The mark at the top stands for the last letter. It lives outside dotsTransform, so Draw can
    // clear the other marks without losing it, and its position is what Draw later reads the wheel
    // radius from.
    auto& zero = MiniGameTimerHintStep::Create(node, "timerHintStepZero");
    zero.Rect().SetAnchoredPosition(StepPosition(0, 1, timer.localWheelRadius, MarkRadiusFactor));
    timer.timerHintStepZero = zero.Weak<MiniGameTimerHintStep>();

    auto& sparkNode = node.AddChild("particleTransform");
    sparkNode.Rect().Place({0.5f, 0.5f}, {SparkSize, SparkSize}, StepPosition(0, 1, timer.localWheelRadius, 1));
    auto& glow = sparkNode.AddComponent<Image>();
    glow.SetSprite(Theme::CircleSprite);
    glow.SetColor(timer.color1);
    glow.SetRaycastTarget(false);
    timer.img2 = glow.Weak<Image>();
    auto& core = Ui::Icon(sparkNode, "spark", Theme::SparkleIcon, {SparkSize * 0.8f, SparkSize * 0.8f});
    core.SetRaycastTarget(false);
    sparkNode.SetActive(false);
    timer.particleTransform = sparkNode.Weak();
    auto& trailNode = sparkNode.AddChild("particleTransform2");
    trailNode.Rect().Place({0.5f, 0.5f}, {0, 0});
    auto& trail = trailNode.AddComponent<ParticleEmitter>();
    trail.SetSettings(Sparks());
    trail.SetEmitting(true);
    trail.SetRaycastTarget(false);
    timer.particleTransform2 = trailNode.Weak();

    auto& buttonHolder = node.AddChild("startButton");
    buttonHolder.Rect().Place({0.5f, 0.5f}, StartButtonSize);
    auto& group = buttonHolder.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    timer.startButton = group.Weak<CanvasGroup>();
    auto& button =
        Ui::PrimaryButton(buttonHolder, "miniGameStartButton", TextNames::StartText, {0, 0}, StartButtonSize);
    timer.miniGameStartButton = button.Weak<Button>();
    timer.SetStartButtonTappable(false);
    return timer;
}

// Step 0 is at the top (90 degrees) and higher steps go clockwise: for n = 5, k = 1 gives 90 - 72
// = 18 degrees, in radians. k may be fractional, which lets the spark glide between marks. An n of
// 0 counts as 1 to avoid dividing by zero.
float MiniGameTimer::Angle(float k, int n)
{
    return std::numbers::pi_v<float> / 2 - 2 * std::numbers::pi_v<float> * k / static_cast<float>(std::max(1, n));
}

// The offset from the ring's centre; factor 1 is on the wheel radius itself, where the spark runs.
// With n = 5, k = 1 and radius 100 that is about (95, 31).
Vec2 MiniGameTimer::StepPosition(float k, int n, float radius, float factor)
{
    const float theta = Angle(k, n);
    return {radius * std::cos(theta) * factor, radius * std::sin(theta) * factor};
}

float MiniGameTimer::StepRotation(float k, int n) { return Angle(k, n) * 360 - 180; }

void MiniGameTimer::SetParticles(bool on)
{
    if (auto* spark = particleTransform.Get()) spark->SetActive(on);
    if (auto* trail = particleTransform2.Get()) trail->SetActive(on);
}

// Governs input only; the button's alpha and scale are set separately, so callers that hide the
// button must do both.
void MiniGameTimer::SetStartButtonTappable(bool on)
{
    startButtonShown = on;
    if (auto* group = startButton.Get()) {
        group->SetInteractable(on);
        group->SetBlocksRaycasts(on);
    }
}

void MiniGameTimer::Restart()
{
    // Around the wheel, wherever the layout of this board puts it.
    const auto* drawer = CrosswordDrawer::Find();
    const bool large = drawer && drawer->LargeLayout();
    auto* frame = timeContainer.Get();
    if (!frame) return;
    frame->Rect().SetAnchoredPosition({0, large ? CrosswordLayout::WheelCenterLargeY : CrosswordLayout::WheelCenterY});
    SetStartButtonTappable(false);
    if (auto* group = startButton.Get()) {
        group->SetAlpha(0);
        group->GetNode().Rect().SetLocalScale(RestartButtonScale);
    }
    frame->Rect().SetLocalScale(RestartTimerScale);
    // Hide fades the ring, track and halo to nothing. Any fade still running is killed before the
    // colour is set, or it would pull the alpha down again.
    if (auto* ring = timerImage.Get()) {
        Tweens::Kill(ring);
        ring->SetFillAmount(0);
        ring->SetColor(Theme::White);
    }
    if (auto* back = track.Get()) {
        Tweens::Kill(back);
        back->SetColor(Theme::NavyPill);
    }
    if (auto* halo = img.Get()) {
        Tweens::Kill(halo);
        halo->SetColor(color1.WithAlpha(HaloAlpha));
    }
    // These are the tints begun by Countdown. The spark's glow is not recoloured here, since
    // Countdown sets its first colour when it starts.
    tween1.Kill();
    tween2.Kill();
}

void MiniGameTimer::Configure(int totalSteps, std::function<void(float)> callback)
{
    SetParticles(false);
    GetNode().SetActive(true); // whoever switched the timer off after the last game
    if (auto* frame = timeContainer.Get()) frame->SetActive(true);
    totalTime = currentTime = static_cast<float>(Config::MiniGameTime());
    stepCount = totalSteps;
    percentageChangeCallback = std::move(callback);
    perStepPercentage = 1.0f / static_cast<float>(std::max(1, totalSteps));
    // A countdown left from the last game reads the callback member each frame, so it would go on
    // reporting into the new game's callback.
    StopAllRoutines();
}

void MiniGameTimer::StartDraw(std::vector<Ref<Node>> gems, std::vector<LetterBox*> letterBoxViews)
{
    StartRoutine(Draw(std::move(gems), std::move(letterBoxViews)));
}

// The vectors are taken by value because the routine outlives the call that starts it. The raw
// cell pointers become weak references before the first wait, after which any cell may be gone.
Routine MiniGameTimer::Draw(std::vector<Ref<Node>> gems, std::vector<LetterBox*> letterBoxViews)
{
    const int n = stepCount;
    const auto boxes = ByColumn(std::move(letterBoxViews));
    SetStartButtonTappable(false);
    if (auto* group = startButton.Get()) {
        group->SetAlpha(0);
        group->GetNode().Rect().SetLocalScale(DrawButtonScale);
    }
    auto* frame = timeContainer.Get();
    if (!frame) co_return;
    auto& self = *frame;
    self.Rect().SetLocalScale(RestartTimerScale);
    // The share of time left, 1 for a freshly configured game. The ring fills up to it, and only
    // when full does the frame grow to its normal size.
    const float p = totalTime > 0 ? currentTime / totalTime : 1;
    if (auto* ring = timerImage.Get()) {
        ring->SetFillAmount(0);
        const auto frame = self.Weak();
        Tweens::FillAmount(*ring, p, FillSeconds).SetLink(self).OnComplete([frame] {
            if (auto* node = frame.Get()) Tweens::Scale(*node, 1, GrowSeconds).SetEase(Ease::InOutBack);
        });
    }
    if (auto* dots = dotsTransform.Get())
        for (auto& child : dots->Children()) child->Destroy();
    // Steps holds plain pointers to the marks, so it is emptied along with them, before the wait
    // lets another routine run.
    Steps.clear();
    if (auto* zero = timerHintStepZero.Get()) zero->Rect().SetLocalScale(0);
    co_await Seconds{DrawWait};

    // The zero mark sits at radius x MarkRadiusFactor from the centre, so dividing its distance by
    // the factor gives back the radius the other marks and the spark use.
    if (auto* zero = timerHintStepZero.Get())
        localWheelRadius =
            std::hypot(zero->Rect().AnchoredPosition().x, zero->Rect().AnchoredPosition().y) / MarkRadiusFactor;
    const float gemScale = n == 5 ? FiveLetterGemScale : GemScale;
    // This lookup and the next give null for an index out of range or an object already destroyed,
    // and the steps below then skip it.
    const auto cell = [&boxes](int i) -> LetterBox* {
        return i >= 0 && i < static_cast<int>(boxes.size()) ? boxes[i].Get() : nullptr;
    };
    const auto gem = [&gems](int i) -> Node* {
        return i >= 0 && i < static_cast<int>(gems.size()) ? gems[i].Get() : nullptr;
    };
    // Only the first n - 1 letters get a new mark; the nth falls at the full turn, where the zero
    // mark already stands.
    for (int k = 1; k <= n - 1; ++k) {
        auto* dots = dotsTransform.Get();
        if (!dots) break;
        auto& mark = MiniGameTimerHintStep::Create(*dots);
        mark.Rect().SetAnchoredPosition(StepPosition(static_cast<float>(k), n, localWheelRadius, MarkRadiusFactor));
        mark.Rect().SetLocalRotationZ(StepRotation(static_cast<float>(k), n));
        // The share of time left at which the mark is passed: for n = 5 the marks get 0.8, 0.6,
        // 0.4 and 0.2. If 0.7 of the time were left, the first would already be past and be added
        // without its entrance or a wait.
        const float t = 1 - static_cast<float>(k) / static_cast<float>(n);
        if (t > p) {
            // That moment has passed already.
            mark.Configure(k, t);
            Steps.push_back(&mark);
            continue;
        }
        if (auto* box = cell(k - 1)) box->OnNotFoundBoxAppear();
        if (auto* g = gem(k - 1))
            Tweens::Scale(*g, gemScale, GemGrowSeconds).SetDelay(GemGrowDelay).SetEase(Ease::OutBack);
        mark.Appear(k, t);
        co_await Seconds{StepWait};
        Steps.push_back(&mark);
    }
    if (auto* box = cell(n - 1)) box->OnNotFoundBoxAppear();
    if (auto* g = gem(n - 1)) Tweens::Scale(*g, gemScale, LastGemGrowSeconds).SetEase(Ease::OutBack);
    if (auto* zero = timerHintStepZero.Get()) {
        // A target of 0 keeps this mark until the ring is empty.
        zero->Appear(n, 0);
        Steps.push_back(zero);
    }
    co_await Seconds{LastStepWait};

    if (auto* group = startButton.Get()) {
        Tweens::Fade(*group, 1, ButtonFadeSeconds);
        Tweens::Scale(group->GetNode(), 1, ButtonGrowSeconds).SetEase(Ease::OutBack);
    }
    // Taps are accepted only now that Steps is complete, though the button is still fading in.
    SetStartButtonTappable(true);
}

void MiniGameTimer::StartTimer()
{
    // Stopping the old routine first keeps two countdowns from running together. The new one goes
    // on from currentTime, not from the full time.
    countdown.Stop();
    countdown = StartRoutine(Countdown());
}

Routine MiniGameTimer::Countdown()
{
    auto& scene = GetScene();
    // Time left is measured against this fixed end, so uneven frames add up to no drift.
    const double endTime = scene.Time().time + currentTime;
    SetParticles(true);
    if (auto* halo = img.Get()) {
        halo->SetColor(color1.WithAlpha(HaloAlpha));
        tween1 = Tweens::Colour(*halo, color2.WithAlpha(HaloAlpha), TintSeconds).SetLink(GetNode());
    }
    if (auto* glow = img2.Get()) {
        glow->SetColor(color1);
        tween2 = Tweens::Colour(*glow, color2, TintSeconds).SetLink(GetNode());
    }
    // Set to the present so that the first tick sounds at once.
    double nextCounter = scene.Time().time;
    while (scene.Time().time <= endTime) {
        const double now = scene.Time().time;
        if (now >= nextCounter) {
            // Adding to the due time, not to the present, keeps the ticks on a steady beat. After
            // a long frame the overdue ticks sound one per frame.
            nextCounter += CounterEvery;
            auto* broker = MiniGameBroker::Find();
            auto* puzzle = broker ? broker->Puzzle() : nullptr;
            const bool last = puzzle && static_cast<int>(puzzle->UnsolvedPositions().size()) < FewCellsLeft;
            Play(last ? Audio::Counter2 : Audio::Counter);
        }
        currentTime = static_cast<float>(endTime - now);
        const float r = totalTime > 0 ? std::clamp(currentTime / totalTime, 0.0f, 1.0f) : 0;
        if (auto* ring = timerImage.Get()) ring->SetFillAmount(r);
        // A passed mark still meets this test on later frames, so Disappear is called on it
        // repeatedly. With 60 s and 5 letters, the first mark would go after 12 s.
        for (auto* step : Steps)
            if (step && step->TargetPercentage >= r) step->Disappear();
        // Elapsed share times step count gives a fractional step: halfway through 5 steps is 2.5,
        // the bottom of the ring.
        if (auto* spark = particleTransform.Get())
            spark->Rect().SetAnchoredPosition(
                StepPosition((1 - r) * static_cast<float>(stepCount), stepCount, localWheelRadius, 1));
        // Leaves before the callback, so that the final value of 1 is sent once, after the loop.
        if (r <= 0) break;
        // The callback may end this countdown (RemoveCallback): copy it first.
        if (auto callback = percentageChangeCallback) callback(1 - r);
        // An emptied callback means the game ended during the call; returning here keeps the time
        // left in currentTime and skips the final report.
        if (!percentageChangeCallback) co_return;
        co_await NextFrame{};
    }
    // A frame can jump past endTime and end the loop with a little time still recorded, so the end
    // state is set outright.
    currentTime = 0;
    if (auto callback = percentageChangeCallback) callback(1);
    SetParticles(false);
}

void MiniGameTimer::RemoveCallback()
{
    // Cleared before the stop, so that Countdown finds it empty when this is called from inside
    // the callback. The ring and marks stay as they were.
    percentageChangeCallback = nullptr;
    SetParticles(false);
    countdown.Stop();
}

// Switches off only the frame; the holder stays active and the callback is kept.
void MiniGameTimer::Remove()
{
    countdown.Stop();
    SetParticles(false);
    SetStartButtonTappable(false);
    if (auto* frame = timeContainer.Get()) frame->SetActive(false);
}

void MiniGameTimer::Hide() { StartRoutine(Hiding()); }

Routine MiniGameTimer::Hiding()
{
    if (auto* drawer = CrosswordDrawer::Find()) drawer->HideWheel2(HideSeconds);
    for (auto* ring : {timerImage.Get(), track.Get(), img.Get()})
        if (ring) Tweens::Fade(*ring, 0, HideSeconds);
    // Configure stops this routine too, so a new game set up during the wait leaves these marks to
    // be cleared by Draw.
    co_await Seconds{HideMarksAfter};
    int k = 1;
    for (auto* step : Steps)
        if (step) step->Remove(k++);
}

// Null when no step has that index, as before Draw has added it.
MiniGameTimerHintStep* MiniGameTimer::StepWithIdx(int idx) const
{
    for (auto* step : Steps)
        if (step && step->Idx == idx) return step;
    return nullptr;
}

} // namespace Tamarind::Gameplay
