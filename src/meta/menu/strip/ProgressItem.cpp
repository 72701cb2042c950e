/*
 * Draws one item of the progress strip and carries out its step. Setup stores the type, level and
 * state, looks up what was acted on before and draws the look that fits. A tap on the item shows
 * its tooltip, while the strip calls Act, which leads through ForwardProgress to a quiz, a mini
 * game, a gift, a change of place or the next level. The records in ProgressActed help decide
 * which of these is still due. Gifts are paid by GiveRewards, whose callback goes on to the next
 * step, through FollowUp while the item is shown.
 */
#include "meta/menu/strip/ProgressItem.h"

#include "content/pictures/BackgroundImages.h"
#include "content/tour/Country.h"
#include "content/tour/Location.h"
#include "content/tour/WorldTourData.h"
#include "core/abtest/AB.h"
#include "core/abtest/ABTests.h"
#include "core/audio/AudioService.h"
#include "core/background/BackgroundView.h"
#include "core/background/CanvasService.h"
#include "core/errors/DescriptiveError.h"
#include "core/localisation/TextLocalisation.h"
#include "core/toast/ToastMessageGlobal.h"
#include "core/ui/Theme.h"
#include "core/ui/TweenShortcuts.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "meta/MetaHooks.h"
#include "meta/menu/MenuActionUtility.h"
#include "meta/menu/strip/InGameProgressService.h"
#include "meta/menu/strip/ProgressStripPlan.h"
#include "meta/rewards/GemRewardPopupView.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tamarind::UI {

using namespace Engine;
using Service = InGameProgressService;

namespace {
void Play(Audio id)
{
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(id);
}
// The gift's gold; the default before the A/B tests have started.
int GiftAmount()
{
    try {
        return AB::Value<GoldAmount>();
    } catch (const std::exception&) {
        return GoldAmount::DefaultGems;
    }
}
bool IsChange(ProgressItemType type)
{
    return type == ProgressItemType::CountryChange || type == ProgressItemType::LocationChange;
}

// The face colour of each type and state; the faces are one white disc tinted.
Color Face(ProgressItemType type, bool current)
{
    switch (type) {
    case ProgressItemType::WordQuiz: return current ? Theme::StripQuizActive : Theme::StripQuiz;
    case ProgressItemType::MiniGame: return current ? Theme::StripQuizActive : Theme::StripQuiz;
    case ProgressItemType::CountryChange:
    case ProgressItemType::LocationChange: return current ? Theme::StripChangeActive : Theme::StripChange;
    default: return current ? Theme::StripLevelActive : Theme::StripLevel;
    }
}
} // namespace

void ProgressItem::Setup(ProgressItemType itemType, int level, bool isCurrent, bool passed, int idx,
                         std::function<void()> layout)
{
    ItemType = itemType;
    Level = level;
    IsCurrent = isCurrent;
    IsPassed = passed;
    Idx = idx;
    Layout = std::move(layout);
    // The level and type must be stored before this call, which looks up the record by both.
    SetNotActed();
    // A change already acted on that stays current is drawn as a plain level.
    if (IsChange(ItemType) && IsCurrent && IsActed) ItemType = ProgressItemType::Normal;
    Draw();
}

// Sets IsActed to true when the level's record holds the type, and to false otherwise.
void ProgressItem::SetNotActed() { IsActed = ProgressActed::Has(Level, ItemType); }

void ProgressItem::SetScale(float scale) { GetNode().Rect().SetLocalScale({scale, scale, scale}); }

// Sets at once the look that Passed reaches by fading, for items built when their level was
// already behind.
void ProgressItem::DrawPassed()
{
    SetScale(SmallScale);
    if (auto* final = finalImage.Get()) final->SetColor(Theme::StripPassed);
    if (auto* base = baseImage.Get()) base->SetColor(Theme::StripPassed);
    if (auto* text = levelText.Get()) text->SetAlpha(0);
    if (auto* check = passedCheck.Get()) check->SetColor(Theme::White);
    SetGifts(false);
}

void ProgressItem::Draw()
{
    // Read again because Setup may have turned the type into Normal, and the record is kept per
    // type.
    SetNotActed();
    if (Level <= 0) return;
    if (auto* base = baseImage.Get()) base->SetColor(Face(ItemType, IsCurrent));
    // The special parts start from NoColor, and the branches below bring back what the type and
    // state need; a redraw thus keeps nothing of an earlier look.
    for (auto* overlay : {nextImage.Get(), finalImage.Get()})
        if (overlay) overlay->SetColor(Theme::NoColor);
    if (auto* picture = locationImage.Get()) picture->SetColor(Theme::NoColor);
    if (auto* check = passedCheck.Get()) check->SetColor(Theme::NoColor);
    if (auto* flag = countryImage.Get()) flag->SetColor(Theme::NoColor);
    if (auto* text = levelText.Get()) {
        text->SetText(fmt::format("{}", Level));
        text->SetAlpha(ItemType == ProgressItemType::Normal ? 1.0f : 0.0f);
    }
    if (auto* quiz = GetNode().Find("quizMark")) quiz->SetActive(ItemType == ProgressItemType::WordQuiz);

    // Passed is tested first, so a passed change shows the check and no flag, picture or gift.
    if (IsPassed) {
        DrawPassed();
    } else if (IsChange(ItemType)) {
        location = &WorldTourData::GetLocationForLevel(Level);
        if (ItemType == ProgressItemType::CountryChange) {
            if (auto* flag = countryImage.Get()) {
                flag->SetSprite(fmt::format("UI/LocationFlags/{}", location->CountryOrder()));
                flag->SetColor(Theme::White);
            }
        } else if (auto* picture = locationImage.Get()) {
            picture->SetTexture(BackgroundImages::GetThumb(location->BackgroundId()));
            picture->SetColor(Theme::White);
            checkLocation = true;
            StartThumbnailCheck();
        }
        SetGifts(true);
    } else if (ItemType != ProgressItemType::WordQuiz && ItemType != ProgressItemType::MiniGame) {
        SetScale(SmallScale);
    }
    if (auto* particle = activeParticle.Get()) particle->SetActive(IsCurrent);
}

void ProgressItem::SetGifts(bool isActive)
{
    if (!IsChange(ItemType)) return;
    auto* badge = gemRewardObject.Get();
    if (!badge) return;
    // All three must hold: an item not yet passed whose Gift is already on record hides its badge
    // even when isActive is true.
    const bool shown = !IsPassed && isActive && !ProgressActed::Has(Level, ProgressItemType::Gift);
    if (shown) {
        if (auto* text = gemRewardText.Get()) text->SetText(fmt::format("{}", GiftAmount()));
        // GiveRewards fades the group to 0, so a badge shown again needs its full alpha back.
        if (auto* group = badge->GetComponent<CanvasGroup>()) group->SetAlpha(1);
    }
    badge->SetActive(shown);
}

bool ProgressItem::GiftShown() const
{
    auto* badge = gemRewardObject.Get();
    return badge && badge->ActiveSelf();
}

void ProgressItem::Passed()
{
    if (IsPassed) return;
    if (auto* particle = activeParticle.Get()) particle->SetActive(false);
    IsCurrent = false;
    IsPassed = true;
    if (auto* final = finalImage.Get()) {
        final->SetColor(Theme::StripPassed.WithAlpha(0));
        TweenShortcuts::FadeTo(*final, 1, PassSeconds);
    }
    if (auto* check = passedCheck.Get()) {
        check->SetColor(Theme::White.WithAlpha(0));
        TweenShortcuts::FadeTo(*check, 1, PassSeconds);
    }
    for (Graphic* graphic : {static_cast<Graphic*>(baseImage.Get()), static_cast<Graphic*>(nextImage.Get()),
                             static_cast<Graphic*>(levelText.Get()), static_cast<Graphic*>(locationImage.Get()),
                             static_cast<Graphic*>(countryImage.Get())})
        if (graphic) TweenShortcuts::FadeTo(*graphic, 0, PassSeconds);
    TweenShortcuts::ScaleTo(GetNode(), SmallScale, PassSeconds, Layout);
    SetGifts(false);
    Play(Audio::CollectStars);
}

void ProgressItem::UpdateToActive()
{
    if (auto* next = nextImage.Get()) {
        next->SetColor(Face(ItemType, true).WithAlpha(0));
        TweenShortcuts::FadeTo(*next, 1, ActivateSeconds);
    }
    Play(Audio::Positive4);
    if (auto* particle = activeParticle.Get()) particle->SetActive(true);
}

// An empty string means that ToolTip shows no bubble: plain levels have none, nor do locations
// from FirstChallengeBackground on. A location with order 3 reads as the country's name, a dash
// and 3.
std::string ProgressItem::ToolTipText() const
{
    switch (ItemType) {
    case ProgressItemType::MiniGame: return TextLocalisation::Text(TextNames::vqminileveltext1);
    case ProgressItemType::WordQuiz: return TextLocalisation::Text(TextNames::lhminileveltext5);
    case ProgressItemType::CountryChange:
        return WorldTourData::GetCountryName(WorldTourData::GetLocationForLevel(Level).Country());
    case ProgressItemType::LocationChange: {
        const auto& place = WorldTourData::GetLocationForLevel(Level);
        if (place.BackgroundId() >= FirstChallengeBackground) return {};
        return fmt::format("{} - {}", WorldTourData::GetCountryName(place.Country()), place.LocationOrder());
    }
    default: return {};
    }
}

void ProgressItem::ToolTip()
{
    auto* bubble = toast.Get();
    if (!bubble) return;
    auto* anchor = toastAnchor.Get();
    auto* left = toastPos1.Get();
    auto* right = toastPos2.Get();
    if (auto* space = bubble->GetNode().Parent(); space && space != &GetNode()) {
        // Cancels the item's own scale so that the bubble keeps its size: at 0.8 the parent gets 1
        // / 0.8 = 1.25. A scale of 0 or less would give no usable factor, so 1 is used.
        const float scale = GetNode().Rect().LocalScale().x;
        space->Rect().SetLocalScale(scale > 0 ? 1 / scale : 1.0f);
    }
    // Where the bubble would reach past the screen's right edge, it opens to the left of the item.
    const auto* canvas = CanvasService::Find();
    const float edge = canvas ? canvas->WorldEdge.x : 0;
    const bool nearRight = anchor && CanvasService::CanvasToWorld(anchor->Rect().Position()).x > edge;
    if (auto* at = nearRight ? right : left) {
        auto place = at->Rect().AnchoredPosition();
        // An item at the very edge (the strip runs on past the screen) still
        // keeps its bubble whole on the screen: the bubble slides inwards.
        if (anchor && left && canvas) {
            const float centre = CanvasService::CanvasToWorld(at->Rect().Position()).x;
            // The distance from the left position to the anchor serves as half the bubble's width,
            // once in world units and once in local ones; their ratio turns a world overlap into a
            // local shift.
            const float halfWorld = CanvasService::CanvasToWorld(anchor->Rect().Position()).x -
                                    CanvasService::CanvasToWorld(left->Rect().Position()).x;
            const float halfLocal = anchor->Rect().AnchoredPosition().x - left->Rect().AnchoredPosition().x;
            if (halfWorld > 0 && halfLocal > 0) {
                // Positive past the right edge, negative past the left. With edge 5, centre 4.5
                // and halfWorld 1 the bubble reaches 5.5, so over is 0.5; a halfLocal of 200 then
                // moves it 0.5 * 200 / 1 = 100 to the left.
                const float over =
                    std::max(0.0f, centre + halfWorld - edge) - std::max(0.0f, -edge - (centre - halfWorld));
                place.x -= over * halfLocal / halfWorld;
            }
        }
        bubble->GetNode().Rect().SetAnchoredPosition(place);
    }
    std::vector<ProgressItem*> items;
    GetNode().GetScene().Root().GetComponentsInChildren(items);
    // This closes the item's own bubble too, so it must come before Show; afterwards at most one
    // item's bubble is open.
    for (auto* item : items) item->KillToast();
    auto text = ToolTipText();
    if (!text.empty()) bubble->Show(std::move(text), ToastSeconds, {});
}

void ProgressItem::KillToast()
{
    if (auto* bubble = toast.Get()) bubble->Kill();
}

void ProgressItem::Act()
{
    // The punch plays the button's click.
    if (auto* menu = MenuActionUtility::Find()) menu->PunchPlayButton();
    ForwardProgress();
}

void ProgressItem::AddActed(ProgressItemType type, int level) { ProgressActed::Add(type, level); }

// Returns true when this press was used up by the gift or the change; false lets ForwardProgress
// record the item and open the level.
bool ProgressItem::ChangeItem(ProgressItemType type)
{
    const auto acted = ProgressActed::Read(Level);
    auto has = [&](ProgressItemType t) { return acted && std::find(acted->begin(), acted->end(), t) != acted->end(); };
    // The gift comes before the change itself, and a level without any record counts as unpaid.
    if (!has(ProgressItemType::Gift)) {
        GiveRewards();
        return true;
    }
    if (has(type)) return false;
    const bool country = type == ProgressItemType::CountryChange;
    const auto& due = country ? MetaHooks::Current().ShouldChangeCountry : MetaHooks::Current().ShouldChangeLocation;
    if (!due || !due()) return false;
    // Recorded before the signal, so the next press finds the type and goes on to the level.
    AddActed(type);
    (country ? Service::ChangeCountryRequested : Service::ChangeLocationRequested)();
    return true;
}

void ProgressItem::ForwardProgress()
{
    SetNotActed();
    switch (ItemType) {
    case ProgressItemType::WordQuiz:
        // Leaves without recording the quiz as acted; with no question waiting, the item is
        // recorded and the level opens as usual.
        if (!IsActed && MetaHooks::Current().QuizQuestionWaiting && MetaHooks::Current().QuizQuestionWaiting()) {
            if (auto* menu = MenuActionUtility::Find()) menu->WordQuiz();
            return;
        }
        break;
    case ProgressItemType::CountryChange:
    case ProgressItemType::LocationChange:
        if (ChangeItem(ItemType)) return;
        break;
    case ProgressItemType::MiniGame:
        // An acted mini game counts as a plain step to the level; one not yet acted opens the game
        // and records nothing here.
        if (IsActed) {
            AddActed(ItemType);
            ProgressPlay();
        } else {
            if (auto* menu = MenuActionUtility::Find()) menu->MiniGame();
        }
        return;
    default: break;
    }
    AddActed(ItemType);
    ProgressPlay();
}

void ProgressItem::GiveRewards()
{
    // The lock makes a second call during the flight end here, before another gift is paid.
    if (MenuActionUtility::MenuLocked) return;
    MenuActionUtility::MenuLocked = true;
    const auto self = Weak<ProgressItem>();
    // Copied up front, because the callback can run inside GiveGemReward or after the item is
    // gone.
    const int level = Level;
    const auto type = ItemType;
    auto* badge = gemRewardObject.Get();
    try {
        GemRewardPopupView::GiveGemReward(
            GiftAmount(),
            [self, type] {
                // The popup unlocks the menu when it closes; a reward paid at
                // once (no popup to show it) never opened one, so unlock here too.
                MenuActionUtility::MenuLocked = false;
                // The wait of FollowUp runs on the item, so it needs one that is alive and active;
                // otherwise the next step starts at once from the copied type.
                if (auto* item = self.Get(); item && item->GetNode().ActiveInHierarchy())
                    item->StartRoutine(item->FollowUp());
                else ProgressPlayAfterGift(type);
            },
            GiftStartScale, badge, false, false);
    } catch (const std::exception& e) {
        // No reward could be shown: the menu must not stay locked.
        MenuActionUtility::MenuLocked = false;
        // Leaving before the gift is recorded keeps it due, so a later press can try again.
        DescriptiveError::Log(e, "[ProgressItem] GiveRewards");
        return;
    }
    // The gold is stored by now, as the flight starts: the gift is recorded
    // in the same step, so a quit during the flight can never pay it twice.
    ProgressActed::Add(ProgressItemType::Gift, level);
    if (badge) {
        auto* group = badge->GetComponent<CanvasGroup>();
        if (!group) group = &badge->AddComponent<CanvasGroup>();
        TweenShortcuts::FadeTo(*group, 0, BadgeFadeSeconds).SetDelay(BadgeFadeDelay).OnComplete([self] {
            if (auto* item = self.Get()) item->SetGifts(false);
        });
    }
}

Routine ProgressItem::FollowUp()
{
    co_await Seconds{FollowUpWait};
    if (auto* background = BackgroundView::Find()) background->Unblur();
    ProgressPlayAfterGift(ItemType);
}

void ProgressPlayAfterGift(ProgressItemType type)
{
    if (type == ProgressItemType::CountryChange && MetaHooks::Current().ShouldChangeCountry &&
        MetaHooks::Current().ShouldChangeCountry())
        Service::ChangeCountryRequested();
    else if (type == ProgressItemType::LocationChange && MetaHooks::Current().ShouldChangeLocation &&
             MetaHooks::Current().ShouldChangeLocation())
        Service::ChangeLocationRequested();
    else ProgressPlay();
}

Routine ProgressItem::CheckThumbnail()
{
    while (location) {
        auto* picture = locationImage.Get();
        // An empty texture name means the thumbnail is not there yet; the loop ends once there is
        // one or the picture is gone.
        if (!picture || !picture->Texture().empty()) co_return;
        co_await Seconds{ThumbRetrySeconds};
        if (auto* again = locationImage.Get()) again->SetTexture(BackgroundImages::GetThumb(location->BackgroundId()));
    }
}

void ProgressItem::OnShown()
{
    if (auto* b = button.Get()) {
        const auto self = Weak<ProgressItem>();
        // Connected at each showing and cleared in OnHidden, so a tap opens one tooltip however
        // often the item was shown.
        b->OnClick.Connect([self] {
            if (auto* item = self.Get()) item->ToolTip();
        });
    }
    StartThumbnailCheck();
}

void ProgressItem::StartThumbnailCheck()
{
    // Draw and OnShown both come here: whichever runs while the item is active starts the loop,
    // and IsRunning keeps a second one from starting.
    if (checkLocation && GetNode().ActiveInHierarchy() && !thumbnailCheck.IsRunning())
        thumbnailCheck = StartRoutine(CheckThumbnail());
}

void ProgressItem::OnHidden()
{
    if (auto* b = button.Get()) b->OnClick.Clear();
    KillToast();
    // Ends the thumbnail loop and a waiting FollowUp alike; OnShown starts the loop again when
    // needed.
    StopAllRoutines();
}

} // namespace Tamarind::UI
