/*
 * Runs the lucky wheel from opening to hand-over: the choreography, the draw, the turn to the
 * drawn slot and the flight of the gems. OnOpenStart resets the state and Enter animates the parts
 * that Build collected. A tap leads to Spin, directly when the spin is free and through a video
 * otherwise; the reward is drawn and committed there, before the wheel moves. isSpinning is the
 * shared switch: while it is set, taps are ignored, the idle turn stays off and the lamp,
 * indicator and vibration routines keep going. OnViewClose clears what an interrupted opening
 * leaves.
 */
#include "meta/wheel/LuckyWheelPopupView.h"

#include "core/audio/AudioService.h"
#include "core/economy/FreeGoldConfig.h"
#include "core/economy/GemConfig.h"
#include "core/localisation/TextLocalisation.h"
#include "core/navigation/UINavigation.h"
#include "core/platform/VibrationService.h"
#include "core/state/Bootstrap.h"
#include "core/state/RunState.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "core/toast/ToastMessageService.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "meta/rewards/GemRewardPopupView.h"
#include "meta/wheel/LuckyWheelSpin.h"
#include "meta/wheel/WheelLayout.h"
#include "online/ads/AdsService.h"

#include <cmath>
#include <string>

namespace Tamarind::UI {

using namespace Engine;
namespace L = WheelLayout;

namespace {
// Filled on first use by Rewards and shared by all openings. The slots also carry the scene nodes
// that UpdateRewardPositions assigns to them.
std::optional<std::vector<Config::SpinnerConfig::SpinnerReward>> rewards;
const RunState::Part wheelStatics{[] {
    LuckyWheelPopupView::Button.Reset();
    LuckyWheelPopupView::BackupRequested.Clear();
    rewards.reset();
}};

// The choreography of the opening and closing, in seconds.
constexpr float FadeInSeconds = 0.25f;
constexpr float GrowMoveSeconds = 0.499f;
constexpr float GrowSeconds = 0.5f;
constexpr float GrownScale = 0.9f;
constexpr float StartScale = 0.25f;
constexpr float TopShowDelay = 0.35f;
// Added to TopShowDelay: the bottom part starts at 0.35 + 0.15 = 0.5 s, just as the growing ends.
constexpr float BottomShowDelay = 0.15f;
constexpr float PartMoveSeconds = 0.2f;
constexpr float TopBackSeconds = 0.1f;
constexpr float BottomBackDelay = 0.1f;
constexpr float ShrinkDelay = 0.2f;
constexpr float ShrinkMoveSeconds = 0.4999f;
constexpr float ShrunkScale = 0.2f;
constexpr float ShrinkOvershoot = 0.9f;
// Counted from the start of the shrinking, so the fade runs from 0.4 s to 0.6 s of a closing that
// lasts 0.7 s.
constexpr float FadeOutDelay = 0.2f;
constexpr float FadeOutSeconds = 0.2f;
// The whole closing, which the popup motion waits for before it leaves.
constexpr float ExitSeconds = ShrinkDelay + GrowSeconds;

// The lamps while the wheel rests: three slow breaths.
constexpr int LampBreaths = 3;
constexpr float LampFadeInSeconds = 2;
// Counted from the start of the fade in, so with 2 s for both the lamps begin to dim as soon as
// they are full. The off time also includes its fade: one breath takes 2 + 1.5 = 3.5 s and its
// last 0.6 s are dark.
constexpr float LampOnSeconds = 2;
constexpr float LampFadeOutSeconds = 0.9f;
constexpr float LampOffSeconds = 1.5f;
// While it turns: a running line of seven lamps, then odd and even blinks.
constexpr int RunningLine = 6;
constexpr float RunningStepSeconds = 0.07f;
constexpr float RunningPauseSeconds = 0.14f;
constexpr int Blinks = 5;
constexpr float BlinkSeconds = 0.2f;
// And after it: off, on, off.
constexpr float EndOffSeconds = 0.1f;
constexpr float EndOnSeconds = 0.2f;
constexpr float EndHoldSeconds = 0.4f;

constexpr float MillisecondsPerSecond = 1000;

void Play(Audio sound)
{
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(sound);
}
} // namespace

// Hands out the shared list itself, not a copy, so what a caller writes into a slot is there for
// the next one.
std::vector<LuckyWheelPopupView::SpinnerReward>& LuckyWheelPopupView::Rewards()
{
    if (!rewards) rewards = GemConfig::SpinnerRewards();
    return *rewards;
}

void LuckyWheelPopupView::Build(Node& content)
{
    settings.popupSize = PopupSize::None;
    // The wheel has a choreography of its own: the motion only blurs the
    // background and waits for the closing to end.
    settings.disableMoveUpDown = true;
    settings.disableFadeInOut = true;
    // 0.2 + 0.5 = 0.7 s, the length of the sequence in Exit. A shorter value would take the wheel
    // away while it is still shrinking.
    settings.openCloseDuration = ExitSeconds;
    auto parts = WheelLayout::Build(content);
    spinButton = parts.spinButton;
    cameraIcon = parts.cameraIcon;
    wheelTransform = parts.wheel;
    spinCountIndicatorsImages = parts.indicators;
    peripheralLamps = parts.lamps;
    timer = parts.timer;
    timerText = parts.timerText;
    top = parts.top;
    topTarget = parts.topTarget;
    bottom = parts.bottom;
    bottomTarget = parts.bottomTarget;
    bottomStart = parts.bottomStart;
    innerContent = parts.innerContent;
    topAlpha = parts.topAlpha;
    bottomAlpha = parts.bottomAlpha;
    // OnOpenStart divides 360 degrees by this, so it must not be zero and has to agree with the
    // slots on the wheel.
    rewardCount = L::SlotCount;
    // Fast at first, then slowing down: at half the time the wheel has covered 1 - 0.5^4 = 0.9375
    // of its way.
    animationCurve = [](float t) { return Evaluate(Ease::OutQuart, t); };
}

// Records the resting look before an opening changes it: the angle each opening returns to and the
// lamp colour, taken from the first lamp for all of them. The dark colour differs from it only in
// alpha, so a fade never shifts the hue.
void LuckyWheelPopupView::OnCreated()
{
    GamePopupView<LuckyWheelPopupView>::OnCreated();
    startEulerAngles = WheelAngle();
    if (!peripheralLamps.empty())
        if (auto* lamp = peripheralLamps.front().Get()) lambsStartColor = lamp->GetColor();
    lambsNoColor = lambsStartColor.WithAlpha(0);
}

// Draws without touching currentReward, unlike SelectReward. The pointer leads into the shared
// list and is null when there are no slots.
LuckyWheelPopupView::SpinnerReward* LuckyWheelPopupView::GetRandomReward()
{
    auto& slots = Rewards();
    if (slots.empty()) return nullptr;
    return &slots[LuckyWheelSpin::Draw(slots)];
}

int LuckyWheelPopupView::GetRewardGold(const SpinnerReward& reward) { return LuckyWheelSpin::RewardGold(reward); }

// Stores an index and not a pointer, so CurrentReward can check it against the list as it stands
// when asked. With no slots the choice is cleared, and Spin then gives up.
void LuckyWheelPopupView::SelectReward()
{
    auto& slots = Rewards();
    if (slots.empty()) currentReward.reset();
    else currentReward = LuckyWheelSpin::Draw(slots);
}

void LuckyWheelPopupView::UpdateRewardAfterVideo(AdViewResult result)
{
    if (result != AdViewResult::Viewed) UnsetReward();
}

const LuckyWheelPopupView::SpinnerReward* LuckyWheelPopupView::CurrentReward() const
{
    if (!currentReward || *currentReward >= Rewards().size()) return nullptr;
    return &Rewards()[*currentReward];
}

float LuckyWheelPopupView::WheelAngle() const
{
    auto* wheel = wheelTransform.Get();
    return wheel ? wheel->Rect().LocalRotationZ() : 0;
}

void LuckyWheelPopupView::SetWheelAngle(float degrees)
{
    if (auto* wheel = wheelTransform.Get()) wheel->Rect().SetLocalRotationZ(degrees);
}

// ---- Opening and closing

void LuckyWheelPopupView::OnOpenStart()
{
    // Lets OnBackClick through again, once for this opening.
    exited = false;
    if (auto* ads = Services::AdsService::Find()) ads->LoadRewardedAd();
    isSpinning = false;
    trial = 0;
    currentReward.reset();
    // The wheel's angle and the slot width have to be set before UpdateRewardPositions, which
    // works out the rotation of the labels from both.
    SetWheelAngle(startEulerAngles);
    anglePerItem = 360.0f / static_cast<float>(rewardCount);
    if (auto* spin = spinButton.Get()) spinConnection = spin->OnClick.ConnectScoped([this] { OnSpinButtonClick(); });
    UpdateRewardPositions();
    UpdateSpinCountIndicator();
    StartTimer();
    LS::Set(SKe::LuckyWheelShowTime, DateTime::LocalNow(GetScene().GetClock()));
    Bootstrap::LockGameplay();
    Enter();
}

// Puts the parts at their starting places, then runs one sequence: the wheel fades in and grows
// from 0 s, the top slides out at 0.35 s, the bottom and the lamps follow at 0.5 s. When one of
// the four nodes is missing the sequence is skipped, but the lamps are already dark and the idle
// turn has been started.
void LuckyWheelPopupView::Enter()
{
    LightLamps([](int) { return false; });
    // Ends an idle turn that may be left from before, so that two routines don't set the wheel's
    // angle.
    StopIdle();
    idleRoutine = StartRoutine(SpinTheWheelIdle(0));
    auto* content = GetNode().Find("Content");
    auto* inner = innerContent.Get();
    auto* topNode = top.Get();
    auto* bottomNode = bottom.Get();
    if (!content || !inner || !topNode || !bottomNode) return;
    // What a hand-over to the offer shrank comes back whole.
    content->Rect().SetLocalScale(1.0f);
    auto* group = content->GetComponent<CanvasGroup>();
    if (group) group->SetAlpha(0);
    if (auto* a = topAlpha.Get()) a->SetAlpha(0);
    if (auto* a = bottomAlpha.Get()) a->SetAlpha(0);
    // The top waits unseen at the wheel's centre and so seems to come out of the wheel.
    topNode->Rect().SetAnchoredPosition(L::WheelCentre);
    inner->Rect().SetLocalScale(StartScale);
    if (auto* start = bottomStart.Get()) bottomNode->Rect().SetAnchoredPosition(start->Rect().AnchoredPosition());

    auto* launch = Button.Get();
    // Without a visible launch button the wheel grows on the spot and no copy is made, which also
    // leaves the closing without a place to fly back to.
    if (launch && launch->ActiveInHierarchy()) {
        inner->Rect().SetPosition(launch->Rect().Position());
        CopyLaunchButton(*launch);
    } else {
        inner->Rect().SetAnchoredPosition({0, 0});
    }

    auto sequence = Tweens::NewSequence();
    if (group) sequence.Insert(0, Tweens::Fade(*group, 1, FadeInSeconds));
    sequence.Insert(0, Tweens::AnchorPos(*inner, {0, 0}, GrowMoveSeconds));
    // InBack dips below its starting value before it rises, so the wheel shrinks slightly from
    // 0.25 and then grows to 0.9.
    sequence.Insert(0, Tweens::Scale(*inner, GrownScale, GrowSeconds).SetEase(Ease::InBack, 1));
    Ref<LuckyWheelPopupView> self = Weak<LuckyWheelPopupView>();
    sequence.InsertCallback(TopShowDelay, [self] {
        auto* view = self.Get();
        if (!view) return;
        // The bottom part becomes visible here, 0.15 s before it moves. The spin button is off for
        // that gap and returns with the move.
        if (auto* spin = view->spinButton.Get()) spin->GetNode().SetActive(false);
        if (auto* a = view->topAlpha.Get()) a->SetAlpha(1);
        if (auto* a = view->bottomAlpha.Get()) a->SetAlpha(1);
        if (auto* t = view->top.Get(); t && view->topTarget)
            Tweens::AnchorPos(*t, view->topTarget->Rect().AnchoredPosition(), PartMoveSeconds);
    });
    sequence.InsertCallback(TopShowDelay + BottomShowDelay, [self] {
        auto* view = self.Get();
        if (!view) return;
        // Kept in a member so that StopIdle can end it.
        view->lambsRoutine = view->StartRoutine(view->LambsRoutine(0));
        if (auto* spin = view->spinButton.Get()) spin->GetNode().SetActive(true);
        if (auto* b = view->bottom.Get(); b && view->bottomTarget)
            Tweens::AnchorPos(*b, view->bottomTarget->Rect().AnchoredPosition(), PartMoveSeconds);
    });
    sequence.SetLink(GetNode());
}

// Lays a look-alike over the launch button, sized by the shorter side of its bounds: 120 by 140
// gives 120. It belongs to Content and fades along with it. Exit flies the wheel back to the
// copy's position and then destroys it.
void LuckyWheelPopupView::CopyLaunchButton(Node& launch)
{
    auto* content = GetNode().Find("Content");
    if (!content) return;
    auto bounds = launch.Rect().WorldBounds();
    float size = std::min(bounds.width, bounds.height);
    auto& copy = Ui::RoundIconButton(*content, "launchButtonCopy", Theme::LuckyWheelIcon, size, {}, Theme::Cream);
    copy.Rect().SetPosition(launch.Rect().Position());
    newButton = copy.GetNode().Weak();
    // The copy closes the wheel, but not while it turns.
    copyConnection = copy.OnClick.ConnectScoped([this] {
        if (!isSpinning) OnBackClick();
    });
}

// The first call closes the wheel and later ones are swallowed until the next opening, so a double
// tap doesn't start the closing twice.
void LuckyWheelPopupView::OnBackClick()
{
    if (exited) return;
    exited = true;
    GamePopupView<LuckyWheelPopupView>::OnBackClick();
}

void LuckyWheelPopupView::Hide(const std::string& id)
{
    // The gems fly over the wheel, which stays in view under them.
    if (id == "GemRewardPopupView") return;
    GamePopupView<LuckyWheelPopupView>::Hide(id);
}

void LuckyWheelPopupView::OnCloseStart() { Exit(); }

// Plays the opening in reverse: the top returns to the wheel's centre at once, the bottom to its
// start after 0.1 s, and from 0.2 s the wheel shrinks towards the copied button.
void LuckyWheelPopupView::Exit()
{
    StopIdle();
    if (auto* nav = Navigation()) nav->EnableBodyClose(false);
    auto* inner = innerContent.Get();
    auto* topNode = top.Get();
    auto* bottomNode = bottom.Get();
    auto* content = GetNode().Find("Content");
    if (!inner || !topNode || !bottomNode || !content) return;
    auto sequence = Tweens::NewSequence();
    sequence.Insert(0, Tweens::AnchorPos(*topNode, L::WheelCentre, TopBackSeconds));
    if (auto* start = bottomStart.Get())
        sequence.Insert(BottomBackDelay,
                        Tweens::AnchorPos(*bottomNode, start->Rect().AnchoredPosition(), TopBackSeconds));
    Ref<LuckyWheelPopupView> self = Weak<LuckyWheelPopupView>();
    sequence.InsertCallback(ShrinkDelay, [self] {
        auto* view = self.Get();
        if (!view) return;
        if (auto* a = view->topAlpha.Get()) a->SetAlpha(0);
        if (auto* a = view->bottomAlpha.Get()) a->SetAlpha(0);
        auto* copy = view->newButton.Get();
        // The copy's position is read before the copy is destroyed below. Without a copy the wheel
        // shrinks where it stands.
        if (auto* i = view->innerContent.Get(); i && copy) Tweens::Move(*i, copy->Rect().Position(), ShrinkMoveSeconds);
        if (copy) copy->Destroy();
        view->newButton.Reset();
    });
    sequence.Insert(ShrinkDelay,
                    Tweens::Scale(*inner, ShrunkScale, GrowSeconds).SetEase(Ease::OutBack, ShrinkOvershoot));
    if (auto* group = content->GetComponent<CanvasGroup>())
        sequence.Insert(ShrinkDelay + FadeOutDelay, Tweens::Fade(*group, 0, FadeOutSeconds));
    sequence.SetLink(GetNode());
}

void LuckyWheelPopupView::OnCloseEnd()
{
    spinConnection.Reset();
    copyConnection.Reset();
    Button.Reset();
    auto* nav = Navigation();
    auto* screen = nav ? nav->CurrentScreen() : nullptr;
    // Gameplay stays locked only when MainView is the current screen. With no navigation or no
    // screen to ask, it is unlocked.
    if (!screen || screen->ViewId() != "MainView") Bootstrap::UnlockGameplay();
}

void LuckyWheelPopupView::OnViewClose()
{
    // However the wheel left (closed, handed over, taken off by
    // navigation), nothing of this opening stays behind.
    Button.Reset();
    spinConnection.Reset();
    copyConnection.Reset();
    if (auto* copy = newButton.Get()) copy->Destroy();
    newButton.Reset();
    if (auto* nav = Navigation()) {
        // A trial above zero means a video request was still open, and its progress bar would
        // otherwise stay on the screen.
        if (trial > 0) nav->HideProgressBar();
        // Gone before its spin's gems landed (taken off while it turned, or
        // handed over to the offer): the close button it put away serves
        // whatever comes next.
        if (closeAway) nav->EnableBodyClose(false);
    }
    closeAway = false;
    trial = 0;
    isSpinning = false;
    GamePopupView<LuckyWheelPopupView>::OnViewClose();
}

// ---- The slots, the indicators and the countdown

void LuckyWheelPopupView::UpdateRewardPositions()
{
    auto* wheel = wheelTransform.Get();
    if (!wheel) return;
    auto& slots = Rewards();
    float angle = WheelAngle();
    for (auto& child : wheel->Children()) {
        const auto& name = child->Name();
        if (!name.starts_with("Reward")) continue;
        auto bar = name.find('_');
        if (bar == std::string::npos) continue;
        int n = 0;
        try {
            // stoi throws when no number follows the bar or the number is too large; such a child
            // is skipped and the loop goes on.
            n = std::stoi(name.substr(bar + 1));
        } catch (const std::exception&) {
            continue;
        }
        for (auto& slot : slots) {
            if (slot.WheelIndex() != n - 1) continue;
            slot.SetRewardObject(child->Weak());
            if (auto* label = child->GetComponentInChildren<Label>(true)) {
                label->SetText(std::to_string(GetRewardGold(slot)));
                // Turns the label to the middle of its slot. With slots of 45 degrees, the wheel
                // at 0 and n = 3, that is 45 * (0.5 - 3) = -112.5 degrees.
                label->GetNode().Rect().SetLocalRotationZ(angle + anglePerItem * (0.5f - static_cast<float>(n)));
            }
        }
    }
}

void LuckyWheelPopupView::UpdateSpinCountIndicator()
{
    int used = FreeGoldConfig::SpinCount();
    // The indicators stand for the spins left: with two used, the first two go off and the others
    // stay on.
    for (std::size_t i = 0; i < spinCountIndicatorsImages.size(); ++i)
        if (auto* indicator = spinCountIndicatorsImages[i].Get()) indicator->SetActive(static_cast<int>(i) >= used);
    if (auto* spin = spinButton.Get()) {
        bool usable = used < FreeGoldConfig::MaxDailySpinCount;
        spin->SetInteractable(usable);
        if (auto* group = spin->GetNode().GetComponent<CanvasGroup>()) group->SetAlpha(usable ? 1 : L::DisabledAlpha);
    }
    // Only the first spin of a period is free, so the camera icon appears from the second one on.
    isFreeSpin = used == 0;
    if (auto* camera = cameraIcon.Get()) camera->SetActive(!isFreeSpin);
}

// Stops a countdown that is already running before it may start another, so it can be called after
// each change of the spin count. The timer shows only when the spins are used up.
void LuckyWheelPopupView::StartTimer()
{
    StopRoutine(countdownRoutine);
    bool spent = FreeGoldConfig::SpinCount() >= FreeGoldConfig::MaxDailySpinCount;
    if (auto* t = timer.Get()) t->SetActive(spent);
    if (spent) countdownRoutine = StartRoutine(Countdown());
}

Routine LuckyWheelPopupView::Countdown()
{
    for (;;) {
        if (FreeGoldConfig::SpinCount() < FreeGoldConfig::MaxDailySpinCount) {
            // The period renewed while the wheel is open.
            UpdateSpinCountIndicator();
            SelectReward();
            StartTimer();
            co_return;
        }
        if (auto* text = timerText.Get())
            text->SetText(
                LuckyWheelSpin::TimeLeft(DateTime::LocalNow(GetScene().GetClock()), FreeGoldConfig::RenewalTime()));
        co_await Seconds(1);
    }
}

// ---- A spin

void LuckyWheelPopupView::OnSpinButtonClick()
{
    if (isSpinning) return;
    // Checked here as well as through the button's state, since that state is only as fresh as the
    // last UpdateSpinCountIndicator.
    if (FreeGoldConfig::SpinCount() >= FreeGoldConfig::MaxDailySpinCount) return;
    // Set before the video is requested and not just when the wheel turns, so a second tap during
    // the ad does nothing. Paths that end without a turn have to clear it again, as Spin and
    // AfterVideoResult do.
    isSpinning = true;
    if (isFreeSpin) Spin();
    else ShowRewardedVideo();
}

// One tap may lead here several times, because AfterVideoResult calls it again for a retry. trial
// counts these tries and also tells OnViewClose that the progress bar is up.
void LuckyWheelPopupView::ShowRewardedVideo()
{
    ++trial;
    if (auto* nav = Navigation()) nav->ShowProgressBar();
    auto* ads = Services::AdsService::Find();
    Ref<LuckyWheelPopupView> self = Weak<LuckyWheelPopupView>();
    auto answer = [self](AdViewResult result) {
        // Only a view that is still on screen goes on with the answer.
        if (auto* view = self.Get(); view && view->GetNode().ActiveInHierarchy())
            view->StartRoutine(view->AfterVideoResult(result));
    };
    if (!ads) {
        // A missing ads service is treated like a video that couldn't be shown, so the same
        // retries and the same message follow.
        answer(AdViewResult::NotDisplayed);
        return;
    }
    ads->ShowRewardedAd(answer, AdsPlacement::LuckyWheelRewarded, false);
}

// Sorts the answer three ways: a video that wasn't displayed is tried again until trial reaches
// MaxVideoTries, a watched one starts the spin, and the rest frees the button without a reward.
// The toast appears only when the last try wasn't displayed either; breaking off a video brings no
// message.
Routine LuckyWheelPopupView::AfterVideoResult(AdViewResult result)
{
    co_await Seconds(VideoAnswerSeconds);
    // Requested ahead of a possible retry, so the ad can use the pause below to load.
    if (auto* ads = Services::AdsService::Find()) ads->LoadRewardedAd();
    if (result == AdViewResult::NotDisplayed && trial < MaxVideoTries) {
        co_await Seconds(VideoRetrySeconds);
        ShowRewardedVideo();
        co_return;
    }
    // Reached only when no retry follows, so the progress bar stays up between the tries.
    if (auto* nav = Navigation()) nav->HideProgressBar();
    trial = 0;
    if (result == AdViewResult::Viewed) {
        Spin();
        co_return;
    }
    currentReward.reset();
    isSpinning = false;
    if (result == AdViewResult::NotDisplayed && ToastMessageService::Exists())
        ToastMessageService::Instance()->Show(TextLocalisation::Text(TextNames::ingametext1), NoVideoToastSeconds, {},
                                              ToastPosition::Bottom);
}

void LuckyWheelPopupView::Spin()
{
    if (auto* nav = Navigation()) nav->DisableBodyClose();
    // Notes that the close button is put away, until the gems have landed or OnViewClose brings
    // things back in order.
    closeAway = true;
    SelectReward();
    auto* reward = CurrentReward();
    // With nothing to draw, the flags and the close button are put back before Commit, so no spin
    // is used.
    if (!reward) {
        isSpinning = false;
        closeAway = false;
        if (auto* nav = Navigation()) nav->EnableBodyClose(true);
        return;
    }
    // The spin and its gold are the player's from this moment on.
    LuckyWheelSpin::Commit(*reward);
    // Has to follow Commit: if this was the last spin, the timer then appears while the wheel is
    // still turning.
    StartTimer();
    // The idle turn also sets the wheel's angle and would work against the spin.
    StopIdle();
    StartRoutine(SpinTheWheel(SpinSeconds, LuckyWheelSpin::MaxAngle(reward->WheelIndex(), anglePerItem)));
}

// Turns the wheel from where it stands through the computed travel, with animationCurve deciding
// how much of it is done at each moment. The reward is already fixed; this only makes the wheel
// end on its slot.
Routine LuckyWheelPopupView::SpinTheWheel(float time, float maxAngle)
{
    isSpinning = true;
    StartSpinningInteractions();
    float start = LuckyWheelSpin::Normalised(WheelAngle());
    float travel = LuckyWheelSpin::Travel(start, maxAngle);
    Play(Audio::UITight2);
    float lastClick = start;
    float elapsed = 0;
    while (elapsed < time) {
        float angle = start + travel * (animationCurve ? animationCurve(elapsed / time) : elapsed / time);
        // Clicks once more than two slot widths have passed since the last click, so after more
        // than 90 degrees with slots of 45. The test runs once a frame, so a fast frame gives one
        // click however far it turned.
        if (std::fabs(angle - lastClick) > 2 * anglePerItem) {
            Play(Audio::UITight2);
            lastClick = angle;
        }
        SetWheelAngle(angle);
        co_await NextFrame{};
        elapsed += GetScene().Time().deltaTime;
    }
    // The loop stops before its progress reaches 1, so the exact end is set here; otherwise the
    // wheel could rest short of its slot.
    SetWheelAngle(start + travel);
    GiveRewards();
    // The lamp, indicator and vibration loops see this at their next check and end by themselves.
    isSpinning = false;
}

// Pays nothing itself, because Spin has already committed the reward. If that was the last spin
// and unlimited rewarded videos are on, the switch to the offer is started alongside the flight.
void LuckyWheelPopupView::GiveRewards()
{
    auto* reward = CurrentReward();
    if (!reward) return;
    CoinAnimation(GetRewardGold(*reward));
    if (!FreeGoldConfig::HasSpin() && Config::HasUnlimitedRewarded()) StartRoutine(SwitchToHundo());
}

void LuckyWheelPopupView::CoinAnimation(int amount)
{
    BackupRequested();
    auto* reward = CurrentReward();
    Node* icon = nullptr;
    // The slot knows its node from UpdateRewardPositions. If the node or its "Icon" child is
    // missing, the flight is given a null start.
    if (auto* slot = reward ? reward->RewardObject().Get() : nullptr) icon = slot->Find("Icon");
    Ref<LuckyWheelPopupView> self = Weak<LuckyWheelPopupView>();
    // The gold was stored as the spin began: the flight only shows it.
    GemRewardPopupView::GiveStoredGemReward(
        amount,
        [self] {
            auto* view = self.Get();
            // The wheel may have been closed or handed over during the flight; then its close
            // button and its idle turn are left alone.
            if (!view || view->Closed() || !view->GetNode().ActiveInHierarchy()) return;
            view->closeAway = false;
            if (auto* nav = view->Navigation()) nav->EnableBodyClose(true);
            // With no spins left the close button comes back, but the wheel and its lamps stay
            // still.
            if (FreeGoldConfig::HasSpin()) {
                view->StopIdle();
                view->idleRoutine = view->StartRoutine(view->SpinTheWheelIdle(IdleDelayAfterReward));
                view->lambsRoutine = view->StartRoutine(view->LambsRoutine(0));
            }
        },
        GemStartScale, icon, true);
}

Routine LuckyWheelPopupView::SwitchToHundo()
{
    co_await Seconds(OfferDelaySeconds);
    bool shrunk = false;
    // Disappear reports its end through a callback; the flag turns that into something the routine
    // can wait for, so the popups are swapped only after the wheel is out of view.
    TamBehaviour::Disappear([&shrunk] { shrunk = true; });
    co_await Until([&shrunk] { return shrunk; });
    auto* nav = Navigation();
    if (!nav) co_return;
    // Off the stack without its closing: gameplay stays locked until the
    // offer closes.
    nav->ClosePopup(ViewId());
    nav->OpenPopupByName("HundoRewardedPopupView", nullptr, false);
}

// ---- The wheel at rest, the lamps and the feel of the turn

void LuckyWheelPopupView::StopIdle()
{
    StopRoutine(idleRoutine);
    StopRoutine(lambsRoutine);
    for (auto& lamp : peripheralLamps)
        if (auto* l = lamp.Get()) Tweens::Kill(l);
}

// The angle is worked out from the starting angle and the time gone by, not added up step by step,
// so uneven waits don't change the speed.
Routine LuckyWheelPopupView::SpinTheWheelIdle(float delay)
{
    if (delay > 0) co_await Seconds(delay);
    float from = WheelAngle();
    double since = GetScene().Time().time;
    while (!isSpinning) {
        co_await Seconds(IdleStepSeconds);
        // A spin may have begun during the wait; setting the angle now would pull the wheel away
        // from it.
        if (isSpinning) break;
        SetWheelAngle(from - IdleDegreesPerSecond * static_cast<float>(GetScene().Time().time - since));
    }
}

Routine LuckyWheelPopupView::LambsRoutine(float)
{
    LightLamps([](int) { return false; });
    for (int breath = 0; breath < LampBreaths; ++breath) {
        // FadeLamps only starts the tweens and returns, so the wait after it is what gives them
        // time to run.
        FadeLamps(lambsStartColor.a, LampFadeInSeconds);
        co_await Seconds(LampOnSeconds);
        FadeLamps(0, LampFadeOutSeconds);
        co_await Seconds(LampOffSeconds);
    }
}

// Asks lit about each lamp's index and sets the full or the transparent colour at once. A running
// fade is killed first, as it would soon overwrite the new colour.
void LuckyWheelPopupView::LightLamps(const std::function<bool(int)>& lit)
{
    for (std::size_t i = 0; i < peripheralLamps.size(); ++i)
        if (auto* lamp = peripheralLamps[i].Get()) {
            Tweens::Kill(lamp);
            lamp->SetColor(lit(static_cast<int>(i)) ? lambsStartColor : lambsNoColor);
        }
}

void LuckyWheelPopupView::FadeLamps(float alpha, float seconds)
{
    for (auto& lamp : peripheralLamps)
        if (auto* l = lamp.Get()) Tweens::Fade(*l, alpha, seconds);
}

// The three routines loop on isSpinning, so it must be set before this call; otherwise they would
// leave their loops at the first check.
void LuckyWheelPopupView::StartSpinningInteractions()
{
    LightLamps([](int) { return false; });
    StartRoutine(ExecuteBulpPattern());
    StartRoutine(ExecuteSpingCountBulpPattern(IndicatorChaseSeconds));
    StartRoutine(ExecutePointClickSound(VibrationFactor));
}

Routine LuckyWheelPopupView::ExecuteBulpPattern()
{
    int count = static_cast<int>(peripheralLamps.size());
    while (isSpinning) {
        // p is the head of the line and lamps p - 6 to p are lit, so the line grows in at lamp 0
        // and runs out past the last one. With 20 lamps p goes up to 26, where only lamps 20 to 26
        // would be lit and the ring is dark.
        for (int p = 0; p <= count + RunningLine && isSpinning; ++p) {
            LightLamps([p](int i) { return i >= p - RunningLine && i <= p; });
            co_await Seconds(RunningStepSeconds);
        }
        if (!isSpinning) break;
        co_await Seconds(RunningPauseSeconds);
        for (int blink = 0; blink < Blinks && isSpinning; ++blink) {
            LightLamps([](int i) { return i % 2 == 0; });
            co_await Seconds(BlinkSeconds);
            if (!isSpinning) break;
            LightLamps([](int i) { return i % 2 == 1; });
            co_await Seconds(BlinkSeconds);
        }
    }
    // The last pattern stays for 0.1 s after the loop, then the ring is dark for 0.2 s, fully lit
    // for 0.4 s and dark again.
    co_await Seconds(EndOffSeconds);
    LightLamps([](int) { return false; });
    co_await Seconds(EndOnSeconds);
    LightLamps([](int) { return true; });
    co_await Seconds(EndHoldSeconds);
    LightLamps([](int) { return false; });
}

// Borrows the spin indicators for a chase with one of them lit at a time. A round that has begun
// is finished even if the wheel stops meanwhile, and the update at the end makes them show the
// spins left again.
Routine LuckyWheelPopupView::ExecuteSpingCountBulpPattern(float wait)
{
    while (isSpinning) {
        for (std::size_t shown = 0; shown < spinCountIndicatorsImages.size(); ++shown) {
            for (std::size_t i = 0; i < spinCountIndicatorsImages.size(); ++i)
                if (auto* indicator = spinCountIndicatorsImages[i].Get()) indicator->SetActive(i == shown);
            co_await Seconds(wait);
        }
        co_await Seconds(wait);
    }
    UpdateSpinCountIndicator();
}

// Gives a vibration whenever more than a slot width has gone by. Its length is the time since the
// last one multiplied by the factor: at a factor of 0.1, 200 ms give 20. The pulses therefore grow
// longer as the wheel slows down.
Routine LuckyWheelPopupView::ExecutePointClickSound(float vibrationFactor)
{
    float previous = LuckyWheelSpin::Normalised(WheelAngle());
    // Starts with a part of a slot already counted: at 100 degrees with slots of 45, the remainder
    // of 260 by 45 is 35.
    float accumulated = std::fmod(std::fabs(previous - 360.0f), anglePerItem);
    float milliseconds = 0;
    while (isSpinning) {
        co_await NextFrame{};
        float current = LuckyWheelSpin::Normalised(WheelAngle());
        // The wrap from 0 to 360 degrees counts as the small step it is.
        accumulated += std::min(std::fabs(previous - current), 360.0f - current);
        previous = current;
        milliseconds += GetScene().Time().deltaTime * MillisecondsPerSecond;
        if (accumulated > anglePerItem) {
            VibrationService::Vibrate(static_cast<std::int64_t>(std::nearbyint(vibrationFactor * milliseconds)));
            // Starts over from zero and drops what went beyond the slot, so a frame that passes
            // several slots gives a single pulse.
            accumulated = 0;
            milliseconds = 0;
        }
    }
}

} // namespace Tamarind::UI
