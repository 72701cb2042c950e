/*
 * Builds a card with a word list, a gem jar and collect buttons, and runs it through each opening.
 * OnOpenStart refills the list, puts the jar in its starting state, locks gameplay and connects
 * the buttons; OnOpenEnd pops in the description and plays the jar's fill. Both ways of collecting
 * take the payout from the cache service first and then meet in Collected, which shows the jar
 * empty and hands over to the gem reward. When that reward reports back, AfterReward closes the
 * popup. Widgets are held as weak references and tested before they are touched.
 */
#include "meta/rewards/BonusWordsPopupView.h"

#include "core/background/BackgroundView.h"
#include "core/economy/BonusCacheService.h"
#include "core/localisation/TextLocalisation.h"
#include "core/state/Bootstrap.h"
#include "core/ui/ProgressAnimator.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "gameplay/blocks/WordBlocksGameService.h"
#include "gameplay/buttons/BonusWordsButton.h"
#include "gameplay/crossword/reports/ReportData.h"
#include "gameplay/crossword/reports/ReportMissingWordPopupView.h"
#include "meta/rewards/BonusWord.h"
#include "meta/rewards/GemRewardPopupView.h"
#include "online/ads/AdsService.h"

#include <fmt/format.h>

namespace Tamarind::UI {

using namespace Engine;
using Gameplay::BonusWordsButton;

namespace {
constexpr Vec2 CardSize{960, 1400};
constexpr Ui::Column Stack{.gap = 35, .top = 45, .bottom = 45};
constexpr float ListHeight = 640;
constexpr Vec2 RowCell{244, 84};
constexpr Vec2 RowGap{18, 16};
// Three cells of 244 and two gaps of 18 make a row 768 wide, which has to fit in the list: 960
// less the card padding on both sides.
constexpr int Columns = 3;
constexpr Vec2 JarGemSize{150, 150};
constexpr float JarTrackWidth = 480;
constexpr float JarTrackHeight = 56;
constexpr Vec2 CollectSize{380, 150};
constexpr float JarFillSpeed = 0.8f; // of the jar a second

// Looked up on each call instead of being kept. It can be null, and callers then treat the jar as
// not full.
BonusCacheService* Cache() { return BonusCacheService::Find(); }

Label& ButtonText(Button& button)
{
    auto& label = Ui::ButtonLabel(button);
    label.GetNode().SetName("text");
    return label;
}

// Positions are offsets from the jar's centre: the gem spans -425 to -275, the track -260 to 220
// and the amount 235 to 405. Changing one width means checking its neighbours.
void Jar(BonusWordsPopupView& view, Node& card)
{
    auto& jar = card.AddChild("jar");
    jar.Rect().Place({0.5f, 0.5f}, {CardSize.x - 2 * Theme::CardPadding, JarGemSize.y});
    auto& gem = Ui::Icon(jar, "gem", Theme::GemIcon, JarGemSize, {-(JarTrackWidth / 2) - 110, 0});
    view.gem = gem.GetNode().Weak();

    auto& bar = jar.AddChild("progress");
    bar.Rect().Place({0.5f, 0.5f}, {JarTrackWidth, JarTrackHeight}, {-20, 0});
    auto& slider = Ui::ProgressBar(bar, Theme::CreamShade);
    auto& animator = bar.AddComponent<ProgressAnimator>();
    animator.SetSlider(slider);
    animator.SetSpeedFactor(JarFillSpeed);
    view.progressAnimator = animator.Weak<ProgressAnimator>();

    auto& cap = Ui::Text(jar, "goldAmountText", "", Theme::HeaderSize, {170, 110}, {JarTrackWidth / 2 + 80, 0});
    cap.SetWeight(Theme::TitleWeight);
    cap.SetColor(Theme::OrangeDeep);
    // One line only: a long amount shrinks towards SmallSize instead of breaking.
    cap.SetWrap(false);
    cap.SetAutoSize(true, Theme::SmallSize, Theme::HeaderSize);
    view.goldAmountText = cap.Weak<Label>();
}
} // namespace

void BonusWordsPopupView::Build(Node& content)
{
    settings.popupSize = PopupSize::Large;
    auto& card = Ui::Card(content, CardSize, Stack);
    verticalLayoutGroup = card.Weak();
    Ui::Title(card, TextNames::ingame272);

    // The words, three to a line, scrolling when there are many.
    auto& list = card.AddChild("bonusWordsView");
    list.Rect().Place({0.5f, 0.5f}, {CardSize.x - 2 * Theme::CardPadding, ListHeight});
    auto& listBack = list.AddComponent<Image>();
    listBack.SetSprite(Ui::SlicedSprite(Theme::ButtonSprite));
    listBack.SetType(ImageType::Sliced);
    listBack.SetColor(Theme::CreamShade.WithAlpha(0.45f));
    auto& scroll = list.AddComponent<ScrollView>();
    scroll.SetHorizontal(false);
    auto& rows = list.AddChild("bonusWordsLayout");
    // Stretched across the list's width and hung from its top edge with the pivot at the top, so
    // added rows extend the content downwards.
    rows.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0});
    auto& grid = rows.AddComponent<GridLayoutGroup>();
    grid.SetCellSize(RowCell);
    grid.SetSpacing(RowGap);
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, Columns);
    grid.SetChildAlignment(Alignment::UpperCenter);
    grid.SetPadding({.top = 24, .bottom = 24});
    // The content's height follows the grid. Six rows need 6 * 84 + 5 * 16 + 48 = 632, which fits
    // in ListHeight; a seventh makes it 732, so the list scrolls from the 19th word on.
    rows.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&rows);
    bonusWordsLayout = rows.Weak();
    // Rows are made through this function, so OnOpenStart can be given another row maker; an empty
    // one leaves the list blank.
    bonusWordTemplate = BonusWord::Create;

    Jar(*this, card);
    auto& description =
        Ui::Text(card, "bonusCacheDescriptionText", "", Theme::BodySize, {CardSize.x - 2 * Theme::CardPadding, 120});
    description.SetColor(Theme::CocoaSoft);
    description.SetAutoSize(true, Theme::SmallSize * 0.7f, Theme::BodySize);
    bonusCacheDescriptionText = description.Weak<Label>();

    // The collect buttons when the jar is full, else an empty space as tall:
    // one of the two is shown.
    auto& buttons = card.AddChild("collectButtons");
    buttons.Rect().Place({0.5f, 0.5f}, {CardSize.x, CollectSize.y});
    collectButtons = buttons.Weak();
    // The two buttons stand at -210 and 210, which leaves 40 between them.
    auto& collect = Ui::SecondaryButton(buttons, "collectButton", {-CollectSize.x / 2 - 20, 0}, CollectSize);
    collectButton = collect.Weak<Button>();
    collectText = ButtonText(collect).Weak<Label>();
    auto& twice = Ui::PrimaryButton(buttons, "collectX2Button", {CollectSize.x / 2 + 20, 0}, CollectSize);
    collectX2Button = twice.Weak<Button>();
    x2collectText = ButtonText(twice).Weak<Label>();
    auto& buffer = card.AddChild("notFullBuffer");
    buffer.Rect().Place({0.5f, 0.5f}, {CardSize.x, CollectSize.y});
    notFullBuffer = buffer.Weak();

    // The report flag in the corner across from the close button.
    float s = Theme::CloseButtonSize;
    auto& report = Ui::RoundIconButton(card, "reportPopupButton", Theme::ReportIcon, s, {}, Theme::Navy);
    // Its centre lies 0.6 of its size in from the card's top left corner; OutsideLayout keeps the
    // column from stacking it as one more row.
    report.GetNode().Rect().Place({0, 1}, {s, s}, {s * 0.6f, -s * 0.6f});
    Ui::OutsideLayout(report.GetNode());
    reportButton = report.Weak<Button>();
}

void BonusWordsPopupView::OnOpenStart()
{
    // Clearing comes before filling, or a repeated opening would add to the rows already there.
    ClearRows();
    // The bonus words of the blocks level in play, in the order they were found.
    using Blocks::WordBlocksGameService;
    if (auto* layout = bonusWordsLayout.Get(); layout && bonusWordTemplate && WordBlocksGameService::Exists())
        for (const auto& word : WordBlocksGameService::Instance()->FoundExtraWords())
            bonusWordTemplate(*layout).Configure(word, false);
    DrawCache();
    Bootstrap::LockGameplay();
    // Asked for at opening so that a video has time to load before the player chooses the double
    // collection.
    if (auto* ads = Services::AdsService::Find()) ads->LoadRewardedAd();
    // The handlers capture this, so the connections are members: they end with the view at the
    // latest, and OnCloseEnd drops them earlier.
    if (auto* b = collectButton.Get()) collectConnection = b->OnClick.ConnectScoped([this] { Collect(); });
    if (auto* b = collectX2Button.Get()) collectX2Connection = b->OnClick.ConnectScoped([this] { CollectX2(); });
    if (auto* b = reportButton.Get()) {
        b->GetNode().SetActive(Bootstrap::Puzzle != nullptr);
        reportConnection = b->OnClick.ConnectScoped([this] { ReportPopup(); });
    }
}

// Sets the state seen while the popup opens: no description yet, the jar reset, and either the
// buttons or the buffer. Without a cache service it shows "x0" and the buffer. OnOpenEnd adds the
// moving parts.
void BonusWordsPopupView::DrawCache()
{
    auto* cache = Cache();
    bool full = cache && cache->IsFull();
    if (auto* label = bonusCacheDescriptionText.Get()) label->SetText("");
    if (auto* label = goldAmountText.Get()) label->SetText(fmt::format("x{0}", cache ? cache->CacheBoxMaxGold() : 0));
    auto collect = TextLocalisation::Text(TextNames::CollectText);
    if (auto* label = collectText.Get()) label->SetText(collect);
    if (auto* label = x2collectText.Get()) label->SetText(collect + " X2");
    if (auto* node = collectButtons.Get()) node->SetActive(full);
    if (auto* node = notFullBuffer.Get()) node->SetActive(!full);
    if (auto* animator = progressAnimator.Get()) animator->ResetState();
}

void BonusWordsPopupView::OnOpenEnd()
{
    auto* cache = Cache();
    bool full = cache && cache->IsFull();
    if (auto* label = bonusCacheDescriptionText.Get()) {
        label->SetText(TextLocalisation::Text(full ? TextNames::ingame270 : TextNames::ingame269));
        // Starts at 0.6 of its size and grows to full; OutBack overshoots a little before it
        // settles.
        label->Rect().SetLocalScale(DescriptionStartScale);
        Tweens::Scale(label->GetNode(), 1, DescriptionPopSeconds).SetEase(Ease::OutBack);
    }
    if (auto* animator = progressAnimator.Get(); animator && cache)
        animator->Play(cache->FinalGoldAmount(), cache->CacheBoxMaxGold(), 0, false);
}

// Pairs with the lock in OnOpenStart, and lets go as closing begins, not when it ends.
void BonusWordsPopupView::OnCloseStart() { Bootstrap::UnlockGameplay(); }

void BonusWordsPopupView::OnCloseEnd()
{
    ClearRows();
    collectConnection = {};
    collectX2Connection = {};
    reportConnection = {};
    if (auto* jar = BonusWordsButton::Find()) jar->Lower();
}

void BonusWordsPopupView::ClearRows()
{
    if (auto* layout = bonusWordsLayout.Get())
        for (const auto& child : layout->Children()) child->Destroy();
}

// Children() can still list rows that ClearRows has destroyed, so those are left out: five
// destroyed rows and three new ones count as three.
int BonusWordsPopupView::RowCount() const
{
    int count = 0;
    if (auto* layout = bonusWordsLayout.Get())
        for (const auto& child : layout->Children()) count += child->IsDestroyed() ? 0 : 1;
    return count;
}

void BonusWordsPopupView::Collect()
{
    auto* cache = Cache();
    // Nothing is paid from a missing, empty or partly filled jar, nor once the popup has closed.
    if (!cache || cache->FinalGoldAmount() == 0 || !cache->IsFull() || Closed()) return;
    // The amount the jar holds is credited as the stored jar empties.
    Collected(cache->Collect(1));
}

// Same conditions as Collect, plus one video at a time. The payout is taken only in the ad's
// callback, after the result is known.
void BonusWordsPopupView::CollectX2()
{
    auto* cache = Cache();
    if (!cache || cache->FinalGoldAmount() == 0 || !cache->IsFull() || Closed() || waitingForVideo) return;
    if (!Services::AdsService::Exists()) return;
    // Set before the ad is shown, so that a callback arriving at once still clears it afterwards.
    waitingForVideo = true;
    // The video may outlast the popup, so the callback holds a weak reference, not this.
    Ref<BonusWordsPopupView> self = Weak<BonusWordsPopupView>();
    Services::AdsService::Instance()->ShowRewardedAd(
        [self](AdViewResult result) {
            auto* view = self.Get();
            if (!view) return;
            // Cleared before the result is looked at, so a video that was skipped or failed can be
            // asked for again.
            view->waitingForVideo = false;
            Services::AdsService::Instance()->LoadRewardedAd(); // ready for the next ask
            auto* c = Cache();
            // The service and the popup are checked anew because both may have gone while the
            // video played.
            if (result != AdViewResult::Viewed || !c || view->Closed()) return;
            view->Collected(c->Collect(BonusCache::DoubleCollection));
        },
        AdsPlacement::PiggyBankRewarded, true);
}

void BonusWordsPopupView::ReportPopup()
{
    auto* puzzle = Bootstrap::Puzzle;
    if (!puzzle || Closed()) return;
    using Gameplay::ReportData;
    // The static report data is filled in before the popup that uses it is opened.
    ReportData::TakeSolvedWords(*puzzle);
    ReportData::Puzzle = *puzzle;
    ReportData::LevelEnd = false;
    ReportData::ReportType = Gameplay::ReportType::WordMissing;
    if (auto* nav = Navigation()) nav->OpenPopupByName(Gameplay::ReportMissingWordPopupView::ViewId, nullptr, false);
}

// Common end of both collections. The gems are already credited by the time it runs, so what
// follows is display. A payout of zero or less changes nothing and leaves the popup open.
void BonusWordsPopupView::Collected(int paid)
{
    if (paid <= 0) return;
    if (auto* animator = progressAnimator.Get()) animator->Empty();
    // Hidden before the gems fly, so there is nothing left to press for a second collection; the
    // buffer takes up the same height and the card keeps its layout.
    if (auto* node = collectButtons.Get()) node->SetActive(false);
    if (auto* node = notFullBuffer.Get()) node->SetActive(true);
    Ref<BonusWordsPopupView> self = Weak<BonusWordsPopupView>();
    GemRewardPopupView::GiveStoredGemReward(
        paid,
        [self] {
            if (auto* view = self.Get()) view->AfterReward();
        },
        GemRewardStartScale, gem.Get(), false);
}

// Runs when the gem reward reports its end. The jar button is refreshed even if this popup has
// closed meanwhile, but the step back is taken only while it is still open.
void BonusWordsPopupView::AfterReward()
{
    if (auto* background = BackgroundView::Find()) background->Unblur();
    if (auto* jar = BonusWordsButton::Find()) jar->UpdateCacheSize();
    if (!Closed() && Navigation()) Navigation()->OnBackClick();
}

} // namespace Tamarind::UI
