/*
 * Builds the campaign's level-end panel and runs the sequence that turns a finished level into
 * brilliance and stored progress. Animate starts Sequence, which counts the letters, sets the
 * tiles dissolving, clears the save and advances the level before its first wait; the timed steps
 * after that are for show, except for the strip's move. The stripMoveDue flag ties Sequence to
 * ShutDown: whichever comes first makes the move through MoveStrip, so closing early neither loses
 * it nor repeats it.
 */
#include "meta/complete/SinglePlayerCompleteView.h"

#include "content/blocks/BlocksLevelData.h"
#include "content/crossword/CrosswordPuzzle.h"
#include "core/audio/AudioService.h"
#include "core/common/Common.h"
#include "core/errors/DescriptiveError.h"
#include "core/localisation/TextLocalisation.h"
#include "core/navigation/UINavigation.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/SinglePlayerProgress.h"
#include "gameplay/blocks/BlocksBoardView.h"
#include "gameplay/blocks/WordBlocksGameService.h"
#include "gameplay/blocks/WordBlocksGameView.h"
#include "gameplay/blocks/words/WordLetterTile.h"
#include "gameplay/blocks/words/WordListHandler.h"
#include "meta/menu/HeaderView.h"
#include "meta/menu/MenuView.h"
#include "meta/menu/strip/InGameProgressService.h"
#include "meta/sun/BrillianceManager.h"

#include <exception>

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr Vec2 RibbonSize{860, 330};
constexpr float RibbonY = -1000; // below the sun, over the sky
constexpr Vec2 TrophySize{150, 150};
constexpr float TrophyX = -300;
constexpr Vec2 TextSize{560, 100};
constexpr float TitleY = 48;
constexpr float RibbonTextY = -52;

// Sized by RibbonTexts, which is also the bound of the random pick in OnShown. Raising that
// constant without adding texts here would leave zero-valued entries that can be drawn.
const TextNames Ribbons[SinglePlayerCompleteView::RibbonTexts] = {
    TextNames::RibbonText1, TextNames::RibbonText2, TextNames::RibbonText3, TextNames::RibbonText4,
    TextNames::RibbonText5, TextNames::RibbonText6, TextNames::RibbonText7, TextNames::RibbonText8};

// Does nothing when there is no audio service, so the sequence can run without sound.
void Play(Audio id, bool second = false)
{
    if (!Services::AudioService::Exists()) return;
    if (second) Services::AudioService::Instance()->PlaySound2(id);
    else Services::AudioService::Instance()->PlaySound(id);
}

// Null when the game screen, its board or the word list is absent; the caller then skips the tile
// effect.
Blocks::WordListHandler* WordList()
{
    auto* screen = Blocks::WordBlocksGameView::Find();
    auto* board = screen ? screen->board.Get() : nullptr;
    return board ? board->wordListHandler.Get() : nullptr;
}
} // namespace

SinglePlayerCompleteView& SinglePlayerCompleteView::Create(Node& parent)
{
    auto& node = parent.AddChild("singlePlayerCompleteView");
    node.Rect().Stretch();
    node.SetActive(false);
    auto& view = node.AddComponent<SinglePlayerCompleteView>();

    auto& content = node.AddChild("Content");
    content.Rect().Place({0.5f, 1}, RibbonSize, {0, RibbonY});
    auto& ribbon = content.AddComponent<Image>();
    ribbon.SetSprite(Ui::SlicedSprite(Theme::CardSprite));
    ribbon.SetType(ImageType::Sliced);
    ribbon.SetColor(Theme::Cream.WithAlpha(0.94f));
    ribbon.SetRaycastTarget(false);
    Ui::Icon(content, "trophy", Theme::TrophyIcon, TrophySize, {TrophyX, 0});
    // Both text boxes sit 150 / 2 = 75 right of the centre. At 560 wide they start at 75 - 280 =
    // -205, clear of the trophy, whose right edge is at -300 + 75 = -225.
    auto& title =
        Ui::Text(content, "titleText", TextNames::ingametext17, Theme::TitleSize, TextSize, {TrophySize.x / 2, TitleY});
    title.SetWeight(Theme::TitleWeight);
    title.SetColor(Theme::Cocoa);
    title.SetWrap(false);
    title.SetAutoSize(true, Theme::BodySize, Theme::TitleSize);
    view.titleText = title.Weak<Label>();
    auto& cheer = Ui::Text(content, "ribbonText", "", Theme::HeaderSize, TextSize, {TrophySize.x / 2, RibbonTextY});
    cheer.SetWeight(Theme::TitleWeight);
    cheer.SetColor(Theme::OrangeDeep);
    cheer.SetWrap(false);
    cheer.SetAutoSize(true, Theme::BodySize, Theme::HeaderSize);
    view.ribbonText = cheer.Weak<Label>();
    // A child of the panel's node beside Content, so it cannot be active while the panel is off.
    view.brillianceManager = BrillianceManager::Create(node).Weak<BrillianceManager>();
    return view;
}

void SinglePlayerCompleteView::OnShown()
{
    TamBehaviour::OnShown();
    if (auto* strip = InGameProgressService::Find()) strip->ToGameEndPosition(0);
    if (auto* label = ribbonText.Get())
        label->SetText(TextLocalisation::Text(Ribbons[Common::Random().Next(RibbonTexts)]));
    Appear();
}

void SinglePlayerCompleteView::Animate()
{
    GetNode().SetActive(true);
    StartRoutine(Sequence());
}

void SinglePlayerCompleteView::ShutDown()
{
    // Left before the strip's step (the header's back shows half a second
    // earlier): the strip still moves on to the stored level and pays its gift.
    if (stripMoveDue) MoveStrip();
    // Switched off on its own as well as with the panel. Otherwise the next Animate, by switching
    // the panel on, would bring it up at once instead of after the tiles have dissolved.
    if (auto* manager = brillianceManager.Get()) manager->GetNode().SetActive(false);
    GetNode().SetActive(false);
}

Routine SinglePlayerCompleteView::Sequence()
{
    // Stays 0 when neither a crossword puzzle nor active blocks level data is found; the reward is
    // then 0 and the tiles get no stagger.
    int letters = 0;
    // The crossword board's cells went into brilliance as it was removed;
    // the blocks board's word list goes now.
    const bool crossword = Bootstrap::CurrentBroker && Bootstrap::Puzzle;
    if (crossword) {
        letters = Bootstrap::Puzzle->PositionCount();
        if (auto* manager = brillianceManager.Get()) manager->GetNode().SetActive(true);
    } else if (auto* service = Blocks::WordBlocksGameService::Find(); service && service->ActiveLevelData()) {
        auto level = *service->ActiveLevelData();
        letters = level.NumLettersInLevel();
    }
    if (auto* words = crossword ? nullptr : WordList()) {
        const auto tiles = words->AllTiles();
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            if (!tiles[i]) continue;
            // The spread is divided by the letter count: with 20 letters the step is 0.8 / 20 =
            // 0.04 s, so tile 5 starts at 0.2 s and tile 19 at 0.76 s. The test keeps a count of 0
            // out of the division. An empty slot is skipped but still uses up its index, leaving a
            // gap in the rhythm.
            const float delay = letters > 0 ? BrillianceSpread / static_cast<float>(letters) * i : 0;
            tiles[i]->ToBrilliance(delay);
            if (i == ChimeTile) Play(Audio::MagicChimes2, true);
        }
        // Once every tile has dissolved, the grains they left become the
        // sparkles the sun collects.
        if (auto* manager = brillianceManager.Get()) {
            // The callback runs 0.8 + 0.1 = 0.9 s later, when the node may already be gone, so it
            // holds a weak reference.
            const auto ref = manager->GetNode().Weak();
            Tweens::Delay(BrillianceSpread + SpawnAfterLastTile).SetLink(GetNode()).OnComplete([ref] {
                if (auto* node = ref.Get()) node->SetActive(true);
            });
        }
    }
    LS::Set(SKe::SinglePlayerProgress, std::nullopt);
    // The count was taken from the live puzzle or level above, before LevelCompleted moves the
    // stored level on.
    brillianceReward = letters;
    if (Bootstrap::IsSinglePlayer()) {
        try {
            SinglePlayerProgress::LevelCompleted();
        } catch (...) {
            // The sequence and the strip's step go on whatever the store did.
            DescriptiveError::Log(std::current_exception(), "[SinglePlayerCompleteView] LevelCompleted");
        }
    }
    // Set even when LevelCompleted threw. There is no wait between the level's advance and this
    // line, so the panel cannot be closed in between with the move forgotten.
    stripMoveDue = true;
    // Counted from the start: sound at 2 s, collection at 2.6 s, logo at 3.6 s, lower group and
    // back button at 4.3 s, strip at 4.8 s. The grains appear at 0.9 s, well before the sun
    // collects them.
    co_await Seconds{BeforeCollect};
    Play(Audio::Positive3);
    co_await Seconds{AfterPositive};
    if (auto* menuView = MenuView::Find()) menuView->CollectBrilliance(brillianceReward);
    co_await Seconds{AfterCollect};
    if (auto* menuView = MenuView::Find()) menuView->ShowLogo();
    co_await Seconds{AfterLogo};

    co_await Seconds{NextButtonBuffer};
    if (auto* menuView = MenuView::Find()) menuView->EndGame();
    if (auto* header = HeaderView::Find()) header->ToState(true, false, false, false);
    co_await Seconds{BeforeStripMove};
    MoveStrip();
    if (auto* nav = Navigation()) nav->ClosePopup("LevelCompleteView");
}

void SinglePlayerCompleteView::MoveStrip()
{
    // Cleared before the move, so a ShutDown that follows finds nothing due and the strip steps
    // once per level.
    stripMoveDue = false;
    if (auto* strip = InGameProgressService::Find()) strip->Move();
}

} // namespace Tamarind::UI
