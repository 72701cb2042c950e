/*
 * Shows five stars and two answers, locks gameplay on opening and sends the player on to the store
 * or to the feedback form. Both answers end in OnBackClick; isFeedback, set to true only by OnNo,
 * tells the later close steps which one it was. A close without an answer leaves it false, so the
 * usual sound is kept and no form follows.
 */
#include "meta/rewards/AskRatingView.h"

#include "core/localisation/TextNames.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LS.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "meta/rewards/FeedbackView.h"
#include "online/analytics/Tracking.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr Vec2 CardSize{900, 1000};
constexpr Ui::Column Stack{.gap = 70, .top = 75, .bottom = 75};
constexpr int Stars = 5;
constexpr float StarSize = 120;
constexpr float StarGap = 18;
constexpr Vec2 BodySize{760, 260};
constexpr Vec2 AnswerSize{340, 150};
constexpr float AnswerGap = 48;
constexpr float StarPopSeconds = 0.35f;
constexpr float StarStagger = 0.08f;
constexpr const char* StarIcon = "UI/Icons/star";

Button& Answer(Node& row, const std::string& name, TextNames key, bool primary, float x)
{
    return primary ? Ui::PrimaryButton(row, name, key, {x, 0}, AnswerSize)
                   : Ui::SecondaryButton(row, name, key, {x, 0}, AnswerSize);
}
} // namespace

void AskRatingView::Build(Node& content)
{
    auto& card = Ui::Card(content, CardSize, Stack);
    Ui::Title(card, TextNames::RateUs1Text);
    auto& stars = card.AddChild("stars");
    stars.Rect().Place({0.5f, 0.5f}, {Stars * (StarSize + StarGap), StarSize});
    for (int i = 0; i < Stars; ++i) {
        // Steps of 138 around the middle: the first star is at -276, the third at 0 and the fifth
        // at 276.
        float x = (static_cast<float>(i) - (Stars - 1) / 2.0f) * (StarSize + StarGap);
        Ui::Icon(stars, "star" + std::to_string(i + 1), StarIcon, {StarSize, StarSize}, {x, 0});
    }
    auto& body = Ui::Text(card, "bodyText", TextNames::RateUs2Text, Theme::BodySize, BodySize);
    body.SetColor(Theme::CocoaSoft);
    body.SetAutoSize(true, Theme::SmallSize * 0.7f, Theme::BodySize);
    auto& answers = card.AddChild("answers");
    answers.Rect().Place({0.5f, 0.5f}, {2 * AnswerSize.x + AnswerGap, AnswerSize.y});
    // 194 to either side of the middle, which leaves AnswerGap between two buttons 340 wide.
    float x = (AnswerSize.x + AnswerGap) / 2;
    noButton = Answer(answers, "noButton", TextNames::NoText, false, -x).Weak<Button>();
    yesButton = Answer(answers, "yesButton", TextNames::YesText, true, x).Weak<Button>();
}

void AskRatingView::OnOpenStart()
{
    isFeedback = false;
    Bootstrap::LockGameplay();
    if (auto* yes = yesButton.Get()) yesConnection = yes->OnClick.ConnectScoped([this] { OnYes(); });
    if (auto* no = noButton.Get()) noConnection = no->OnClick.ConnectScoped([this] { OnNo(); });
    // The stars pop in one after another.
    if (auto* stars = GetNode().FindDeep("stars")) {
        float delay = 0;
        for (const auto& star : stars->Children()) {
            // Scaled to 0 at once so that a star stays unseen until its delay is over; the fifth
            // starts at 0.32 s and ends its pop at 0.67 s.
            star->Rect().SetLocalScale(0);
            Tweens::Scale(*star, 1, StarPopSeconds).SetDelay(delay).SetEase(Ease::OutBack);
            delay += StarStagger;
        }
    }
}

void AskRatingView::OnYes()
{
    if (Closed()) return;
    // Both connections go, so a second tap while the content disappears starts nothing.
    yesConnection = {};
    noConnection = {};
    Bootstrap::UnlockGameplay();
    // The callback may come after the view is gone, so it holds a weak reference; with the view
    // gone or already closed it neither opens the store nor counts the answer.
    Ref<AskRatingView> self = Weak<AskRatingView>();
    TamBehaviour::Disappear([self] {
        auto* view = self.Get();
        if (!view || view->Closed()) return;
        if (auto* services = Platform::Services::Current(); services && services->Urls)
            services->Urls->Open(StorePage());
        // Counted even where there was no URL opener to show the page.
        Services::Tracking::TrackRateInAppStore();
        LS::AddEvent(GameEvent::RespondedToAskForRating);
        // The content is already gone; the close only takes the popup off.
        if (auto* group = view->Motion().CanvasGroup()) group->SetAlpha(0);
        view->OnBackClick();
    });
}

void AskRatingView::OnNo()
{
    if (Closed()) return;
    // Set before the close begins, because ClosingSound and OnCloseEnd read it on the way out.
    isFeedback = true;
    OnBackClick();
}

void AskRatingView::ClosingSound()
{
    if (!isFeedback) GamePopupView<AskRatingView>::ClosingSound();
}

void AskRatingView::OnCloseStart()
{
    Bootstrap::UnlockGameplay();
    yesConnection = {};
    noConnection = {};
}

void AskRatingView::OnCloseEnd()
{
    if (isFeedback)
        if (auto* nav = Navigation()) nav->OpenPopup<FeedbackView>();
    isFeedback = false;
}

} // namespace Tamarind::UI
