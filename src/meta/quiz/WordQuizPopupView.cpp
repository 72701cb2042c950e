/*
 * Runs the quiz popup as a small state machine: the continue button moves it from the title card
 * to the question and on to the verdict, while skip leaves early. Opening fetches the question and
 * hides what an earlier opening left behind; the title card follows once the opening has ended.
 * Confirming an answer starts a timed routine that ends by bringing the continue button back. The
 * ways out meet in ToGame, and the closing flag keeps repeated taps from starting a second exit. A
 * button's taps are switched separately from its alpha, so the order of the appear and disappear
 * helpers matters.
 */
#include "meta/quiz/WordQuizPopupView.h"

#include "content/pictures/AppBackground.h"
#include "core/audio/AudioService.h"
#include "core/background/BackgroundView.h"
#include "core/economy/GemConfig.h"
#include "core/localisation/TextLocalisation.h"
#include "core/navigation/UINavigation.h"
#include "core/storage/LSh.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "meta/menu/HeaderView.h"
#include "meta/menu/MenuActionUtility.h"
#include "meta/menu/MenuView.h"
#include "meta/menu/strip/InGameProgressService.h"
#include "meta/menu/strip/ProgressItem.h"
#include "meta/quiz/FinalStateContainer.h"
#include "meta/quiz/QuestionContainer.h"
#include "meta/quiz/WordQuizService.h"
#include "meta/rewards/GemRewardPopupView.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr Vec2 CardSize{960, 1500};
constexpr float CardY = 60;
constexpr float HolderTop = 560;
constexpr float Button1Y = -40;
constexpr float Button2Y = -230;
constexpr Vec2 FinalSize{880, 460};
constexpr float FinalY = -70;
constexpr float ContinueY = -560;
// Measured from the centre of the content: 60 - 750 - 100 = -790, which is 100 below the card's
// lower edge.
constexpr float SkipY = CardY - CardSize.y / 2 - 100;
constexpr Vec2 SkipSize{360, 110};
constexpr Vec2 GemSize{300, 300};
constexpr Vec2 ShineSize{560, 560};
constexpr float GemY = 190;
constexpr float SubTitleY = -230;
constexpr Vec2 SubTitleBox{820, 240};
// The rim is 44 larger than the button each way, so 22 of it shows on every side.
constexpr Vec2 PromptSize{Theme::ButtonWidth + 44, Theme::ButtonHeight + 44};

void Play(Audio sound)
{
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(sound);
}

// A button that cannot be seen takes no tap: it takes them from the moment
// it starts to fade in.
void TakeTaps(CanvasGroup& group, bool on)
{
    group.SetInteractable(on);
    group.SetBlocksRaycasts(on);
}

// Gives null both for a null button and for one without a CanvasGroup, so callers can fetch the
// group first and check afterwards. Build adds the group to both buttons; without it the helpers
// below would do nothing.
CanvasGroup* GroupOf(Button* button) { return button ? button->GetNode().GetComponent<CanvasGroup>() : nullptr; }
} // namespace

void WordQuizPopupView::Build(Node& content)
{
    auto& card = Ui::Card(content, CardSize);
    card.Rect().SetAnchoredPosition({0, CardY});

    auto& title = Ui::Title(card, TextNames::lhminileveltext5);
    header = title.GetNode().Weak();

    // The title card: a gem in its shine, and what the quiz asks.
    auto& sight = card.AddChild("firstSigthContainer");
    sight.Rect().Stretch();
    auto& glow = Ui::Glow(sight, "shines", GemSize, ShineSize, Theme::Orange.WithAlpha(0.3f));
    glow.Rect().SetAnchoredPosition({0, GemY});
    shines = glow.Weak();
    gemIcon = Ui::Icon(glow, "gemIcon", Theme::GemIcon, GemSize).GetNode().Weak();
    auto& sub =
        Ui::Text(sight, "subTitle", TextNames::lhminileveltext2, Theme::HeaderSize, SubTitleBox, {0, SubTitleY});
    sub.SetColor(Theme::Cocoa);
    sub.SetWrap(true);
    sub.SetAutoSize(true, Theme::BodySize * 0.8f, Theme::HeaderSize);
    subTitle = sub.Weak<Engine::Label>();
    firstSigthContainer = sight.Weak();

    // The container is 80 narrower than the card, 880 wide, and takes its full height.
    auto& questions = QuestionContainer::Create(card, {CardSize.x - 80, CardSize.y}, HolderTop, Button1Y, Button2Y);
    questionContainer = questions.Weak<QuestionContainer>();
    auto& finals = FinalStateContainer::Create(card, FinalSize, {0, FinalY});
    finalStateContainer = finals.Weak<FinalStateContainer>();
    gem = finals.gem;

    // The prompt to confirm: a warm rim that pulses around the continue button.
    auto& prompt = card.AddChild("areYouSure");
    prompt.Rect().Place({0.5f, 0.5f}, PromptSize, {0, ContinueY});
    auto& rim = prompt.AddComponent<Engine::Image>();
    rim.SetSprite(Ui::SlicedSprite(Theme::ButtonSprite));
    rim.SetType(ImageType::Sliced);
    rim.SetColor(Theme::Orange.WithAlpha(0.55f));
    rim.SetRaycastTarget(false);
    questions.areYouSure = prompt.Weak();

    // Added after the rim at the same spot, so the button lies over it and the rim shows only
    // around the edge.
    auto& next = Ui::PrimaryButton(card, "continueButton", {0, ContinueY});
    next.GetNode().AddComponent<CanvasGroup>();
    continueButton = next.Weak<Button>();
    // A child of the content rather than the card, since it sits below the card.
    auto& skip = Ui::SecondaryButton(content, "cancelButton", {0, SkipY}, SkipSize);
    skip.GetNode().AddComponent<CanvasGroup>();
    cancelButton = skip.Weak<Button>();

    next.OnClick.Connect([this] { Continue(); });
    skip.OnClick.Connect([this] { Cancel(); });
    // Runs when an answer is chosen: the continue button returns as the confirmation, labelled
    // Yes. Continue finds the state still at Question and records the answer then.
    questions.onChosen = [this] {
        ContinueAppear(false);
        SetContinueLabel(ContinueText::Yes);
    };
}

void WordQuizPopupView::OnOpenStart()
{
    MenuActionUtility::MenuLocked = false;
    auto* nav = Navigation();
    // Turned back on in OnCloseEnd, or in OnViewClose when navigation takes the view off; a new
    // way out has to do the same.
    if (nav) nav->DisableBodyClose();
    closing = false;
    const int level = LSh::CurrentLevel();
    ProgressItem::AddActed(ProgressItemType::WordQuiz, level);
    auto* service = WordQuizService::Find();
    // Stays empty when there is no service or it has no question. Continue then does nothing on
    // the title card, and skip is the way out.
    question = service ? service->GetQuestion() : std::nullopt;
    if (auto* group = GetNode().GetComponent<CanvasGroup>()) group->SetAlpha(1);
    currentState = WordQuizPopupState::Initial;
    if (auto* menu = MenuView::Find()) menu->Gameplay();
    if (auto* top = HeaderView::Find()) top->ToState(false, false, false, false);
    // The routine is started on the background, not on this view, so it does not hang on the
    // popup's own lifetime.
    if (auto* background = BackgroundView::Find())
        background->StartRoutine(background->AdjustForGameplay(AppBackground::GetForSinglePlayerLevel(0).ImageTexture,
                                                               true, BackgroundSeconds));
    ResetPrevious();
}

// Puts the scene back to its hidden start, as the view may still show the parts and labels of an
// earlier run. HideButton also turns taps off, which ContinueAppear and SkipAppear count on.
void WordQuizPopupView::ResetPrevious()
{
    if (auto* node = firstSigthContainer.Get()) node->SetActive(false);
    if (auto* questions = questionContainer.Get()) questions->GetNode().SetActive(false);
    if (auto* finals = finalStateContainer.Get()) finals->GetNode().SetActive(false);
    if (auto* prompt = questionContainer ? questionContainer->areYouSure.Get() : nullptr) prompt->SetActive(false);
    HideButton(continueButton.Get());
    HideButton(cancelButton.Get());
    SetContinueLabel(ContinueText::Continue);
    if (auto* skip = cancelButton.Get()) Ui::SetButtonText(*skip, TextLocalisation::Text(TextNames::skipText, true));
}

void WordQuizPopupView::OnOpenEnd()
{
    MenuActionUtility::MenuLocked = false;
    if (auto* node = header.Get()) {
        node->Rect().SetLocalScale(0.6f);
        if (auto* label = node->GetComponent<Engine::Label>()) {
            label->SetAlpha(0);
            Tweens::Fade(*label, 1, HeaderDuration + 0.3f);
        }
        Tweens::Scale(*node, 1, HeaderDuration).SetEase(Ease::OutBack, HeaderEase);
    }
    // A continue during the opening already went on to the question.
    if (currentState != WordQuizPopupState::Initial) return;
    // From here on the popup waits for a tap; DrawTitleCard brings in both buttons that can move
    // it on.
    currentState = WordQuizPopupState::FirstSight;
    DrawTitleCard();
}

void WordQuizPopupView::DrawTitleCard()
{
    if (auto* node = firstSigthContainer.Get()) node->SetActive(true);
    if (auto* glow = shines.Get()) {
        glow->Rect().SetLocalScale(1.1f);
        // The group is added only when it is missing, so a reopened popup reuses it and the fade
        // below always has one.
        if (auto* group = glow->GetComponent<CanvasGroup>()) group->SetAlpha(0);
        else glow->AddComponent<CanvasGroup>().SetAlpha(0);
        Tweens::Fade(*glow->GetComponent<CanvasGroup>(), 1, 0.3f).SetDelay(0.6f);
        Tweens::Scale(*glow, 1, 0.3f).SetDelay(0.7f).SetEase(Ease::InBack);
    }
    if (auto* icon = gemIcon.Get()) {
        // The icon is a child of the glow, so their scales multiply: it starts at 0.6 * 1.1 = 0.66
        // of its size. Both tweens start after the same 0.7 s.
        icon->Rect().SetLocalScale(0.6f);
        Tweens::Scale(*icon, 1, 0.6f).SetDelay(0.7f).SetEase(Ease::OutBack, 3);
    }
    if (auto* sub = subTitle.Get()) {
        sub->SetAlpha(0);
        sub->GetNode().Rect().SetLocalScale(1.05f);
        Tweens::Fade(*sub, 1, 0.4f).SetDelay(0.3f);
        Tweens::Scale(sub->GetNode(), 1, 2).SetDelay(0.8f);
    }
    SetContinueLabel(ContinueText::Play);
    ContinueAppear(true);
    SkipAppear(true);
}

// Shrinks the glow and icon and fades the subtitle together, each over 0.5 s after a 0.15 s delay.
// The whole card goes inactive when the icon's tween ends, 0.65 s in. DrawTitleCard sets the
// scales and alpha afresh, so nothing is restored here.
void WordQuizPopupView::HideTitleCard()
{
    auto* node = firstSigthContainer.Get();
    if (!node) return;
    if (auto* glow = shines.Get()) Tweens::Scale(*glow, 0, 0.5f).SetDelay(0.15f).SetEase(Ease::InBack);
    if (auto* sub = subTitle.Get()) Tweens::Fade(*sub, 0, 0.5f).SetDelay(0.15f);
    if (auto* icon = gemIcon.Get())
        Tweens::Scale(*icon, 0.5f, 0.5f).SetDelay(0.15f).SetEase(Ease::InBack, 3).OnComplete([weak = node->Weak()] {
            if (auto* n = weak.Get()) n->SetActive(false);
        });
}

// Handles each tap on the continue button according to the state. Each step hides the button
// before the next one brings it back, so one tap cannot count for two steps.
void WordQuizPopupView::Continue()
{
    if (closing) return;
    switch (currentState) {
    case WordQuizPopupState::FirstSight:
    case WordQuizPopupState::Initial: {
        if (!question) return;
        if (auto* finals = finalStateContainer.Get()) finals->ResetState();
        ContinueDisappear();
        SkipDisappear();
        HideTitleCard();
        if (auto* questions = questionContainer.Get()) {
            questions->GetNode().SetActive(true);
            questions->Draw(*question);
        }
        currentState = WordQuizPopupState::Question;
        // SkipDisappear has just turned the taps off. This call replaces its fade, hides the
        // button at once and lets it back in after 2 s, when taps return too.
        SkipAppear(false);
        Play(Audio::OpenAlternative);
        break;
    }
    case WordQuizPopupState::Question: {
        auto* questions = questionContainer.Get();
        // An answer can still be changed until this tap; without one there is nothing to confirm.
        if (!questions || !questions->HasChoice()) return;
        Play(Audio::Positive1);
        ProgressItem::AddActed(ProgressItemType::WordQuiz, LSh::CurrentLevel());
        const bool right = questions->Answered();
        ContinueDisappear();
        if (auto* finals = finalStateContainer.Get()) finals->ResetState();
        // Set before the routine starts, so Cancel already refuses to skip a question that has
        // been answered.
        currentState = WordQuizPopupState::Final;
        SkipDisappear();
        verdict = StartRoutine(Verdict(right));
        break;
    }
    case WordQuizPopupState::Final:
        // The same flag picks the Claim label in Verdict, so the label and what the tap does
        // agree.
        if (finalStateContainer && finalStateContainer->GiveReward) GiveReward();
        else ToGame();
        break;
    }
}

// The constants are times from the start of the routine, so each wait is the difference between
// two of them and they must rise in order. The containers are fetched again after a wait, as they
// may have gone meanwhile. The continue button returns 0.5 s after CountsAt.
Routine WordQuizPopupView::Verdict(bool right)
{
    co_await Seconds{VerdictAt};
    if (auto* finals = finalStateContainer.Get()) finals->Draw(right);
    co_await Seconds{VerdictSoundAt - VerdictAt};
    Play(right ? Audio::WQSuccess : Audio::WQFail);
    co_await Seconds{CountsAt - VerdictSoundAt};
    auto* finals = finalStateContainer.Get();
    if (finals) finals->UpdateTexts(right);
    if (auto* questions = questionContainer.Get()) questions->UpdateTextForResult();
    // Copied before the last wait, so the label does not need the container to be there
    // afterwards.
    const bool reward = finals && finals->GiveReward;
    if (reward)
        if (auto* top = HeaderView::Find()) top->ToState(false, false, false, false);
    co_await Seconds{0.5f};
    SetContinueLabel(reward ? ContinueText::Claim : ContinueText::Continue);
    ContinueAppear(false);
}

// Works on the title card and during the question, even with an answer chosen but not confirmed;
// that still counts as skipped.
void WordQuizPopupView::Cancel()
{
    if (closing || currentState == WordQuizPopupState::Final) return;
    Skip();
}

void WordQuizPopupView::Skip()
{
    if (auto* strip = InGameProgressService::Find()) strip->Setup();
    // Reported before ToGame, and only when a question was actually fetched.
    if (auto* service = WordQuizService::Find(); service && question) service->QuestionSkipped(*question);
    ToGame();
}

void WordQuizPopupView::GiveReward()
{
    if (closing) return;
    // Blocks further taps while the reward plays, so it cannot be paid twice.
    closing = true;
    // The reward is paid before the animation, and the amount returned is what the reward popup is
    // given.
    const int gold = WordQuizService::PayReward(GemConfig::WordQuizReward());
    HideButton(continueButton.Get());
    const auto self = Weak<WordQuizPopupView>();
    GemRewardPopupView::GiveStoredGemReward(
        gold,
        [self] {
            if (auto* view = self.Get()) {
                // ToGame returns at once while closing is set, so the flag must be cleared first
                // or the popup would stay open.
                view->closing = false;
                view->ToGame();
            }
        },
        RewardStartScale, gem.Get(), false);
}

// The one exit by the popup's own choice. A second call is stopped by either flag.
void WordQuizPopupView::ToGame()
{
    if (closing || Closed()) return;
    closing = true;
    if (auto* strip = InGameProgressService::Find()) strip->Setup();
    Play(Audio::GeneralOpen);
    // Marked before Disappear, so OnViewClose can tell this exit from being taken off by
    // navigation.
    SetClosed(true);
    OnCloseStart();
    Disappear(true);
    if (auto* background = BackgroundView::Find()) background->Unblur();
}

void WordQuizPopupView::OnCloseStart()
{
    // A verdict still waiting would otherwise bring the continue button back on a popup that is
    // leaving.
    verdict.Stop();
    HideButton(continueButton.Get());
    HideButton(cancelButton.Get());
}

void WordQuizPopupView::OnCloseEnd()
{
    if (auto* nav = Navigation()) nav->EnableBodyClose(false);
    MenuActionUtility::MenuLocked = false;
    if (auto* menu = MenuActionUtility::Find()) menu->Play();
}

void WordQuizPopupView::OnViewClose()
{
    // Taken off by navigation rather than closed by itself: the general
    // close button it turned off comes back.
    if (!Closed()) {
        verdict.Stop();
        if (auto* nav = Navigation()) nav->EnableBodyClose(false);
    }
    GamePopupView<WordQuizPopupView>::OnViewClose();
}

void WordQuizPopupView::SetContinueLabel(ContinueText label)
{
    auto* button = continueButton.Get();
    if (!button) return;
    std::string text;
    switch (label) {
    case ContinueText::Play: text = TextLocalisation::Text(TextNames::PlayText); break;
    case ContinueText::Yes: text = TextLocalisation::Text(TextNames::YesText); break;
    case ContinueText::Continue: text = TextLocalisation::Text(TextNames::ingame192, true); break;
    case ContinueText::Claim: text = TextLocalisation::Text(TextNames::ClaimText); break;
    }
    Ui::SetButtonText(*button, text);
}

// Reads the text off the button itself, so it reports what is shown; empty when the button is
// gone.
std::string WordQuizPopupView::ContinueLabel() const
{
    auto* button = continueButton.Get();
    return button ? Ui::ButtonLabel(*button).Text() : std::string{};
}

void WordQuizPopupView::HideButton(Button* button)
{
    if (!button) return;
    // Scale tweens belong to the node and fades to the group, so both are killed. A delayed fade
    // left running would turn the taps back on when it starts: the first ContinueAppear, for one,
    // waits a full second.
    Tweens::Kill(&button->GetNode());
    if (auto* group = GroupOf(button)) {
        Tweens::Kill(group);
        group->SetAlpha(0);
        TakeTaps(*group, false);
    }
}

// Fades and pops the button in. The first time it waits 1 s and grows from 0.8 with a stronger
// overshoot; later it starts at once from 0.5. It does not turn taps off itself, so during the
// wait it relies on an earlier HideButton or ContinueDisappear.
void WordQuizPopupView::ContinueAppear(bool first)
{
    auto* button = continueButton.Get();
    auto* group = GroupOf(button);
    if (!button || !group) return;
    Tweens::Kill(&button->GetNode());
    Tweens::Kill(group);
    group->SetAlpha(0);
    auto& node = button->GetNode();
    node.Rect().SetLocalScale(first ? 0.8f : 0.5f);
    const float delay = first ? 1.0f : 0.0f;
    Tweens::Fade(*group, 1, 0.2f).SetDelay(delay).OnStart([group] { TakeTaps(*group, true); });
    Tweens::Scale(node, 1, 0.5f).SetDelay(delay).SetEase(Ease::OutBack, first ? 3.0f : DefaultOvershoot);
}

void WordQuizPopupView::ContinueDisappear()
{
    auto* button = continueButton.Get();
    auto* group = GroupOf(button);
    if (!button || !group) return;
    Tweens::Kill(&button->GetNode());
    Tweens::Kill(group);
    // Gone for taps at once; the fade is only for the eye.
    TakeTaps(*group, false);
    // A tap can land while the button is still growing; killing that tween would leave it at, say,
    // 0.7, so the punch starts from full size.
    button->GetNode().Rect().SetLocalScale(1);
    Tweens::PunchScale(button->GetNode(), {0.2f, 0.2f, 0}, 0.3f, 2, 1);
    // The punch lasts 0.3 s and the fade starts at 0.4 s, so the button is gone after 0.6 s.
    Tweens::Fade(*group, 0, 0.2f).SetDelay(0.4f);
}

void WordQuizPopupView::SkipAppear(bool first)
{
    auto* button = cancelButton.Get();
    auto* group = GroupOf(button);
    if (!button || !group) return;
    Tweens::Kill(group);
    group->SetAlpha(0);
    button->GetNode().Rect().SetLocalScale(1);
    // Taps come on when the slow fade starts, not when it ends: after 1.5 s the first time, with
    // full alpha at 3 s, and after 2 s later on, with full alpha at 3.5 s.
    Tweens::Fade(*group, 1, 1.5f).SetDelay(first ? 1.5f : 2.0f).OnStart([group] { TakeTaps(*group, true); });
}

void WordQuizPopupView::SkipDisappear()
{
    auto* button = cancelButton.Get();
    auto* group = GroupOf(button);
    if (!button || !group) return;
    // Only the group is cleared, as the skip button has no scale tween of its own. This also stops
    // a waiting SkipAppear from turning the taps back on.
    Tweens::Kill(group);
    TakeTaps(*group, false);
    Tweens::Fade(*group, 0, 0.3f).SetDelay(0.2f);
}

} // namespace Tamarind::UI
