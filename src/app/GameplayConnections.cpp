/*
 * Ties the events and hooks of gameplay to the menu around it: the header, the menu locks, the
 * progress strip, the quiz and the wheel popup. Event handlers go into the caller's vector and
 * stay connected as long as their entries there live. Hooks are instead assigned to shared
 * objects, so they do not end with that vector, and a second call replaces them. The handlers
 * capture nothing and look up views and services when they run, so none of these need exist while
 * connecting.
 */
#include "app/GameplayConnections.h"

#include "content/crossword/CrosswordPuzzle.h"
#include "core/state/Bootstrap.h"
#include "engine/Node.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/blocks/WordBlocksGameView.h"
#include "gameplay/buttons/LuckyWheelButton.h"
#include "gameplay/crossword/GameplayView.h"
#include "gameplay/crossword/mini/MiniGameBroker.h"
#include "meta/MetaHooks.h"
#include "meta/menu/HeaderView.h"
#include "meta/menu/MenuActionUtility.h"
#include "meta/menu/strip/InGameProgressService.h"
#include "meta/menu/strip/ProgressItem.h"
#include "meta/quiz/WordQuizService.h"
#include "meta/rewards/RewardPopups.h"
#include "meta/sun/TinyBrillinaceSpawnPoint.h"
#include "meta/tutorials/GameplayViewsManager.h"
#include "multiplayer/scores/BrillianceScoreService.h"

namespace Tamarind::App {

namespace {
// True asks for the same header state as GameplayView's BackOnly; false turns all four flags off.
// Without a header it does nothing.
void HeaderTo(bool back)
{
    if (auto* header = UI::HeaderView::Find()) header->ToState(back, false, false, false);
}

void ConnectMiniGame(std::vector<Engine::ScopedConnection>& connections)
{
    using Gameplay::MiniGameBroker;
    connections.push_back(MiniGameBroker::GameStarted.ConnectScoped([] { HeaderTo(true); }));
    connections.push_back(MiniGameBroker::GameFinished.ConnectScoped([] { HeaderTo(false); }));
    connections.push_back(MiniGameBroker::ItemActed.ConnectScoped(
        [](int level) { UI::ProgressItem::AddActed(ProgressItemType::MiniGame, level); }));
    // The strip is set up again only if the game had been started; the header goes back either
    // way.
    connections.push_back(MiniGameBroker::GameLeft.ConnectScoped([](bool started) {
        if (started)
            if (auto* strip = UI::InGameProgressService::Find()) strip->Setup();
        HeaderTo(false);
    }));
}
} // namespace

void ConnectGameplay(std::vector<Engine::ScopedConnection>& connections)
{
    using Blocks::WordBlocksGameView;
    connections.push_back(WordBlocksGameView::LevelOpened.ConnectScoped([] {
        UI::MenuActionUtility::MenuLocked = false;
        HeaderTo(false);
    }));
    // Without a greeter there is no start view to show, so gameplay is unlocked at once. With one,
    // this handler unlocks nothing itself.
    connections.push_back(WordBlocksGameView::LevelStarted.ConnectScoped([] {
        HeaderTo(true);
        if (auto* greeter = Gameplay::GameplayViewsManager::Find()) greeter->ShowGameStartView();
        else Bootstrap::UnlockGameplay();
    }));
    // Closing clears the menu lock as opening does, so a level that closes without LevelOpened
    // having fired does not leave the menu locked.
    connections.push_back(
        WordBlocksGameView::LevelClosed.ConnectScoped([] { UI::MenuActionUtility::MenuLocked = false; }));
    connections.push_back(WordBlocksGameView::LevelFinished.ConnectScoped([] { HeaderTo(false); }));

    using Gameplay::GameplayView;
    connections.push_back(GameplayView::HeaderRequested.ConnectScoped([](GameplayView::HeaderState state) {
        auto* header = UI::HeaderView::Find();
        if (!header) return;
        // HideAll needs its own call; of the remaining states BackOnly sets the first flag and any
        // other clears all four.
        if (state == GameplayView::HeaderState::HideAll) header->HideAll();
        else header->ToState(state == GameplayView::HeaderState::BackOnly, false, false, false);
    }));
    connections.push_back(
        GameplayView::MenuUnlockRequested.ConnectScoped([] { UI::MenuActionUtility::MenuLocked = false; }));
    connections.push_back(GameplayView::ProgressStripSetupRequested.ConnectScoped([] {
        if (auto* strip = UI::InGameProgressService::Find()) strip->Setup();
    }));

    // With no puzzle loaded the count is 0, so the caller need not check for one.
    Gameplay::GameplayHooks::Current().SolvedBonusWords = [] {
        return Bootstrap::Puzzle ? Bootstrap::Puzzle->NumberOfSolvedBonusWords() : 0;
    };
    Gameplay::GameplayHooks::Current().MarkBrillianceSpawnPoint = [](Engine::Node& point) {
        point.AddComponent<UI::TinyBrillinaceSpawnPoint>();
    };
    Gameplay::GameplayHooks::Current().SetBackLocked = [](bool locked) { UI::MenuActionUtility::BackLocked = locked; };
    auto& menu = UI::MetaHooks::Current();
    menu.ReadBrilliance = [] { return BrillianceScoreService::Current(); };
    menu.AddToBrilliance = [](int amount) { BrillianceScoreService::AddBrilliance(amount); };
    // Both quiz hooks answer false when there is no quiz service, which a caller cannot tell from
    // having no question.
    menu.HasQuizQuestion = [](int level) {
        auto* quiz = UI::WordQuizService::Find();
        return quiz && quiz->HasQuestion(level);
    };
    menu.QuizQuestionWaiting = [] {
        auto* quiz = UI::WordQuizService::Find();
        return quiz && quiz->GetQuestion().has_value();
    };
    ConnectMiniGame(connections);
    // Button is static and outlasts this event, so it takes a weak handle instead of the
    // reference, which would dangle once the node is destroyed. The ClearWheelLaunchControl hook
    // set in GameApp empties it again.
    connections.push_back(Gameplay::LuckyWheelButton::WheelOpening.ConnectScoped(
        [](Engine::Node& origin) { UI::LuckyWheelPopupView::Button = origin.Weak(); }));
}

} // namespace Tamarind::App
