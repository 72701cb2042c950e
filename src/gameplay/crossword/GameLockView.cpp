/*
 * Runs the waiting and countdown overlay from one small set of state: the number on display, the
 * numbers already used, and the last number that sounded. Lock clears that state and switches the
 * overlay on, Count and Go then drive the box, and Unlock undoes the blur and the input lock.
 * Hiding the overlay clears the countdown as well.
 */
#include "gameplay/crossword/GameLockView.h"

#include "core/audio/AudioService.h"
#include "core/background/BackgroundView.h"
#include "core/localisation/TextLocalisation.h"
#include "core/state/Bootstrap.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/crossword/CrosswordDrawer.h"

#include <algorithm>
#include <string>

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
constexpr Vec2 BoxSize{420, 420};
constexpr float BoxY = 120;
constexpr float NumberSize = 210;
constexpr int LoadingDots = 3;
constexpr float DotSize = 54;
constexpr float DotGap = 90;
constexpr float DotPulseSeconds = 0.45f;

void Play(Audio id)
{
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(id);
}
} // namespace

GameLockView& GameLockView::Create(Node& parent)
{
    auto& node = parent.AddChild("GameLockView");
    node.SetActive(false);
    node.Rect().Stretch();
    // A clear face over the whole board that takes every touch.
    auto& shield = node.AddComponent<Image>();
    shield.SetColor(Theme::NoColor);
    shield.SetRaycastTarget(true);
    auto& view = node.AddComponent<GameLockView>();

    auto& loading = node.AddChild("loadingAnimation");
    loading.Rect().Place({0.5f, 0.5f}, {DotGap * LoadingDots, DotSize * 2}, {0, BoxY});
    for (int i = 0; i < LoadingDots; ++i) {
        // Centres the row on its parent: with three dots, (i - 1) * 90 puts them at x = -90, 0 and
        // 90.
        auto& dot = Ui::Icon(loading, "dot" + std::to_string(i), Theme::CircleSprite, {DotSize, DotSize},
                             {(i - (LoadingDots - 1) / 2.0f) * DotGap, 0});
        dot.SetColor(Theme::Cream);
        dot.SetRaycastTarget(false);
    }
    view.loadingAnimation = loading.Weak();

    auto& box = node.AddChild("countDown");
    box.Rect().Place({0.5f, 0.5f}, BoxSize, {0, BoxY});
    auto& disc = box.AddComponent<Image>();
    disc.SetSprite(Theme::CircleSprite);
    disc.SetColor(Theme::NavyPill);
    disc.SetRaycastTarget(false);
    auto& number = Ui::Text(box, "countDownText", "", NumberSize, BoxSize);
    number.SetWeight(Theme::TitleWeight);
    number.SetColor(Theme::White);
    number.SetWrap(false);
    // The same label later carries the start word from Go, so the text may shrink to fit the box
    // instead of wrapping.
    number.SetAutoSize(true, Theme::TitleSize, NumberSize);
    view.countDownText = number.Weak<Label>();
    box.SetActive(false);
    return view;
}

Node* GameLockView::Box() const
{
    auto* label = countDownText.Get();
    return label ? label->GetNode().Parent() : nullptr;
}

void GameLockView::OnShown()
{
    TamSingleton<GameLockView>::OnShown();
    // The first number sounds only if it is below this value, so a count of 10 or more is silent.
    last = NoSoundYet;
}

void GameLockView::OnHidden()
{
    StopAllRoutines();
    RemoveCountDown();
    TamSingleton<GameLockView>::OnHidden();
}

void GameLockView::RemoveCountDown()
{
    // Zero means no number is on display, which makes Go do nothing; emptying the list lets the
    // same numbers show again.
    countDown = 0;
    shown.clear();
    if (auto* box = Box()) {
        Tweens::Kill(box);
        box->SetActive(false);
    }
}

void GameLockView::HardLock(bool showLoadingAnimation)
{
    // Lock leaves the dots as they are, so both branches have to set them.
    Lock();
    if (showLoadingAnimation) PlayLoadingAnimation();
    else StopLoadingAnimation();
}

void GameLockView::Lock()
{
    if (auto* background = BackgroundView::Find()) background->Blur({});
    Bootstrap::LockGameplay();
    RemoveCountDown();
    GetNode().SetActive(true);
}

void GameLockView::Unlock()
{
    if (auto* background = BackgroundView::Find()) background->Unblur();
    if (auto* drawer = CrosswordDrawer::Find()) drawer->ShowButtons(ButtonsSeconds);
    RemoveCountDown();
    Bootstrap::UnlockGameplay();
    GetNode().SetActive(false);
    // Works through the stored reference although the overlay is already off, so the dots are not
    // left pulsing for the next Lock.
    StopLoadingAnimation();
}

void GameLockView::Count(int remainingSeconds)
{
    // After 3 and 2, another 3 is dropped because it is in the list, and a repeated 2 because it
    // is on display.
    if (remainingSeconds <= 0 || remainingSeconds == countDown ||
        std::find(shown.begin(), shown.end(), remainingSeconds) != shown.end())
        return;
    StopLoadingAnimation();
    if (auto* box = Box()) {
        // Only the first number starts from half size; later ones grow from whatever scale the
        // killed pulse had reached.
        if (countDown == 0 || !box->ActiveSelf()) {
            box->Rect().SetLocalScale(BoxStartScale);
            box->SetActive(true);
        }
        Tweens::Kill(box);
        Tweens::NewSequence()
            .Append(Tweens::Scale(*box, 1, CountGrowSeconds))
            .Append(Tweens::Scale(*box, BoxStartScale, CountShrinkSeconds))
            .SetLink(*box);
    }
    countDown = remainingSeconds;
    shown.push_back(remainingSeconds);
    if (auto* label = countDownText.Get()) label->SetText(std::to_string(remainingSeconds));
    const double now = GetScene().Time().time;
    // A number inside the gap is shown silently and does not lower last. If 3 sounds at 0 s and 2
    // comes at 0.4 s, the 2 is silent, and 1 at 1.4 s sounds.
    if (remainingSeconds < last && now - lastShown > SoundGap) {
        lastShown = now;
        last = remainingSeconds;
        Play(Audio::NewCountdown);
    }
}

void GameLockView::Go()
{
    if (countDown == 0 || std::find(shown.begin(), shown.end(), 0) != shown.end()) return;
    // Count rejects 0, so a 0 in the list can only mean the start word was shown. The box stays up
    // until RemoveCountDown hides it.
    shown.push_back(0);
    countDown = 0;
    if (auto* box = Box()) {
        Tweens::Kill(box);
        Tweens::NewSequence()
            .Append(Tweens::Scale(*box, GoScale, GoSeconds))
            .Append(Tweens::Scale(*box, 1, GoSeconds))
            .SetLink(*box);
    }
    if (auto* label = countDownText.Get()) label->SetText(TextLocalisation::Text(TextNames::ingame173));
    Play(Audio::NewCountdownGO);
}

void GameLockView::StopLoadingAnimation()
{
    if (auto* loading = loadingAnimation.Get()) {
        for (auto& dot : loading->Children()) Tweens::Kill(dot.get());
        loading->SetActive(false);
    }
}

void GameLockView::PlayLoadingAnimation()
{
    auto* loading = loadingAnimation.Get();
    if (!loading) return;
    loading->SetActive(true);
    const auto& dots = loading->Children();
    for (std::size_t i = 0; i < dots.size(); ++i) {
        auto& dot = *dots[i];
        Tweens::Kill(&dot);
        dot.Rect().SetLocalScale(BoxStartScale);
        // Each dot starts a third of a pulse after the one before, at 0, 0.15 and 0.3 s, and
        // swings until StopLoadingAnimation kills it.
        Tweens::Scale(dot, 1, DotPulseSeconds)
            .SetDelay(static_cast<float>(i) * DotPulseSeconds / LoadingDots)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine)
            .SetLink(dot);
    }
}

// Hides the overlay only; lifting the blur and the gameplay lock is left to Unlock.
void GameLockView::Stop() { GetNode().SetActive(false); }

} // namespace Tamarind::Gameplay
