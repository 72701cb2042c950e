#include "app/GameplayConnections.h"

#include "core/state/Bootstrap.h"
#include "engine/Node.h"
#include "gameplay/blocks/WordBlocksGameView.h"
#include "gameplay/blocks/words/WordLetterTile.h"
#include "gameplay/buttons/LuckyWheelButton.h"
#include "meta/menu/HeaderView.h"
#include "meta/menu/MenuActionUtility.h"
#include "meta/rewards/RewardPopups.h"
#include "meta/sun/SunAnimationView.h"
#include "meta/sun/TinyBrillinaceSpawnPoint.h"
#include "meta/tutorials/GameplayViewsManager.h"
#include "multiplayer/scores/BrillianceScoreService.h"

namespace Tamarind::App {

namespace {
void HeaderTo(bool back)
{
    if (auto* header = UI::HeaderView::Find()) header->ToState(back, false, false, false);
}
} // namespace

void ConnectGameplay(std::vector<Engine::ScopedConnection>& connections)
{
    using Blocks::WordBlocksGameView;
    connections.push_back(WordBlocksGameView::LevelOpened.ConnectScoped([] {
        UI::MenuActionUtility::MenuLocked = false;
        HeaderTo(false);
    }));
    connections.push_back(WordBlocksGameView::LevelStarted.ConnectScoped([] {
        HeaderTo(true);
        if (auto* greeter = Gameplay::GameplayViewsManager::Find()) greeter->ShowGameStartView();
        else Bootstrap::UnlockGameplay();
    }));
    connections.push_back(
        WordBlocksGameView::LevelClosed.ConnectScoped([] { UI::MenuActionUtility::MenuLocked = false; }));
    connections.push_back(WordBlocksGameView::LevelFinished.ConnectScoped([] { HeaderTo(false); }));

    Blocks::WordLetterTile::MarkBrillianceSpawnPoint = [](Engine::Node& point) {
        point.AddComponent<UI::TinyBrillinaceSpawnPoint>();
    };
    UI::SunAnimationView::ReadBrilliance = [] { return BrillianceScoreService::Current(); };
    UI::SunAnimationView::AddToBrilliance = [](int amount) { BrillianceScoreService::AddBrilliance(amount); };
    connections.push_back(Gameplay::LuckyWheelButton::WheelOpening.ConnectScoped(
        [](Engine::Node& origin) { UI::LuckyWheelPopupView::Button = origin.Weak(); }));
}

} // namespace Tamarind::App
