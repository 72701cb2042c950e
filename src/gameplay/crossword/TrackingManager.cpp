/*
 * Sends a level's start and close events to analytics: showing the component starts a routine that
 * waits for the level before reporting, while pause changes report at once.
 */
#include "gameplay/crossword/TrackingManager.h"

#include "core/state/Bootstrap.h"
#include "engine/Node.h"
#include "online/analytics/Tracking.h"

namespace Tamarind::Gameplay {

using Services::Tracking;

TrackingManager& TrackingManager::Create(Engine::Node& parent)
{
    auto& node = parent.AddChild("trackingManager");
    node.SetActive(false);
    return node.AddComponent<TrackingManager>();
}

void TrackingManager::Initialize(GameBroker& broker) { GameplayObject<TrackingManager>::Initialize(broker); }

void TrackingManager::OnShown()
{
    GameplayObject<TrackingManager>::OnShown();
    StartRoutine(TrackStart());
}

Routine TrackingManager::TrackStart()
{
    if (auto* broker = gameBroker.Get()) co_await broker->WaitForInformation(GameBroker::LevelReadyKey, ReadyWait);
    // Both tests run after the wait, as the level may have finished or its information arrived
    // meanwhile; without a broker there is no wait.
    if (!Bootstrap::IsLevelFinished && levelInformation) Tracking::TrackGameStart(*levelInformation);
}

void TrackingManager::OnPauseChanged(bool paused)
{
    if (Bootstrap::IsLevelFinished || !levelInformation) return;
    if (paused) Tracking::TrackGameClosed(*levelInformation);
    else Tracking::TrackGameStart(*levelInformation);
}

} // namespace Tamarind::Gameplay
