/*
 * Builds the ribbon panel for the end of a mini game and runs its timed exit. Create leaves the
 * panel switched off with empty labels; Animate takes the result from the broker, fills the labels
 * through ShowResult, switches the panel on and starts Sequence, and ShutDown switches it off
 * again. Header, menu, strip and navigation are looked up at the moment of use, so an absent one
 * loses its own step while the others still run.
 */
#include "meta/complete/MiniGameCompleteView.h"

#include "core/localisation/TextLocalisation.h"
#include "core/navigation/UINavigation.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/crossword/mini/MiniGameBroker.h"
#include "meta/menu/HeaderView.h"
#include "meta/menu/MenuView.h"
#include "meta/menu/strip/InGameProgressService.h"

#include <fmt/format.h>

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr Vec2 RibbonSize{860, 400};
constexpr float RibbonY = -1000; // below the sun, over the sky, where the campaign's ribbon sits
constexpr Vec2 TextSize{760, 100};
constexpr float TitleY = 110;
constexpr float WordY = 0;
constexpr float RewardY = -110;
constexpr Vec2 GemSize{90, 90};
constexpr float WordSize = 96;
} // namespace

MiniGameCompleteView& MiniGameCompleteView::Create(Node& parent)
{
    auto& node = parent.AddChild("minigameCompletedView");
    node.Rect().Stretch();
    node.SetActive(false);
    auto& view = node.AddComponent<MiniGameCompleteView>();

    auto& content = node.AddChild("Content");
    content.Rect().Place({0.5f, 1}, RibbonSize, {0, RibbonY});
    auto& ribbon = content.AddComponent<Image>();
    ribbon.SetSprite(Ui::SlicedSprite(Theme::CardSprite));
    ribbon.SetType(ImageType::Sliced);
    ribbon.SetColor(Theme::Cream.WithAlpha(0.94f));
    // The ribbon is only a backdrop, so it does not take touches meant for what lies behind it.
    ribbon.SetRaycastTarget(false);

    auto& title = Ui::Text(content, "titleText", "", Theme::TitleSize, TextSize, {0, TitleY});
    title.SetWeight(Theme::TitleWeight);
    title.SetColor(Theme::OrangeDeep);
    title.SetWrap(false);
    // With wrapping off, a long translation shrinks from TitleSize towards BodySize instead of
    // breaking into a second line.
    title.SetAutoSize(true, Theme::BodySize, Theme::TitleSize);
    view.titleText = title.Weak<Label>();

    auto& word = Ui::Text(content, "wordText", "", WordSize, TextSize, {0, WordY});
    word.SetWeight(Theme::TitleWeight);
    word.SetColor(Theme::Cocoa);
    word.SetWrap(false);
    word.SetAutoSize(true, Theme::BodySize, WordSize);
    view.wordText = word.Weak<Label>();

    auto& gold = content.AddChild("reward");
    gold.Rect().Place({0.5f, 0.5f}, TextSize, {0, RewardY});
    Ui::Icon(gold, "gem", Theme::GemIcon, GemSize, {-GemSize.x, 0});
    auto& amount = Ui::Text(gold, "rewardText", "", Theme::HeaderSize, {240, 100}, {GemSize.x / 2 + 20, 0});
    amount.SetWeight(Theme::TitleWeight);
    amount.SetColor(Theme::GreenDeep);
    amount.SetWrap(false);
    view.rewardText = amount.Weak<Label>();
    view.reward = gold.Weak();
    return view;
}

void MiniGameCompleteView::OnShown()
{
    TamBehaviour::OnShown();
    if (auto* strip = InGameProgressService::Find()) strip->ToGameEndPosition(0);
    Appear();
}

void MiniGameCompleteView::ShowResult(bool won, const std::string& word, int gold)
{
    if (auto* label = titleText.Get())
        label->SetText(TextLocalisation::Text(won ? TextNames::ingametext35 : TextNames::Mptext33));
    if (auto* label = wordText.Get()) label->SetText(word);
    // The row needs both a win and a positive amount. A win that paid 0 still writes "+0" below,
    // but into a hidden row.
    if (auto* node = reward.Get()) node->SetActive(won && gold > 0);
    if (auto* label = rewardText.Get()) label->SetText(fmt::format("+{}", gold));
}

void MiniGameCompleteView::Animate()
{
    // Without a broker the game counts as lost with no reward. The word is a static member, so it
    // can be shown either way.
    if (auto* broker = Gameplay::MiniGameBroker::Find())
        ShowResult(broker->Won(), Gameplay::MiniGameBroker::MiniGameWord, broker->Reward());
    else ShowResult(false, Gameplay::MiniGameBroker::MiniGameWord, 0);
    // Switched on only after the labels are filled, so neither empty text nor an earlier result
    // shows.
    GetNode().SetActive(true);
    StartRoutine(Sequence());
}

void MiniGameCompleteView::ShutDown() { GetNode().SetActive(false); }

// Counted from the start: header buttons away and logo in at 0 s, lower group and back button at
// 0.1 + 0.5 = 0.6 s, strip and close at 1.6 s.
Routine MiniGameCompleteView::Sequence()
{
    if (auto* header = HeaderView::Find()) header->ToState(false, false, false, false);
    if (auto* menuView = MenuView::Find()) menuView->ShowLogo();
    co_await Seconds{AfterLogo};

    co_await Seconds{NextButtonBuffer};
    // Looked up again rather than kept from above, since the menu may have gone during the waits.
    if (auto* menuView = MenuView::Find()) menuView->EndGame();
    if (auto* header = HeaderView::Find()) header->ToState(true, false, false, false);
    co_await Seconds{BeforeStripMove};
    if (auto* strip = InGameProgressService::Find()) strip->Move();
    if (auto* nav = Navigation()) nav->ClosePopup("LevelCompleteView");
}

} // namespace Tamarind::UI
