/*
 * Adds the clock and the services that depend on it to one node.
 */
#include "multiplayer/scores/ScoreServices.h"

#include "engine/Node.h"
#include "multiplayer/scores/BrillianceScoreService.h"
#include "multiplayer/scores/MultiplayerScoreService.h"
#include "multiplayer/scores/MultiplayerService.h"
#include "multiplayer/scores/ServerTimeService.h"

namespace Tamarind {

void AddScoreServices(Engine::Node& services)
{
    // The score services wait for the server time at start-up only if this service exists by then;
    // otherwise they name their boards at once.
    services.AddComponent<ServerTimeService>();
    services.AddComponent<MultiplayerService>();
    services.AddComponent<BrillianceScoreService>();
    services.AddComponent<MultiplayerScoreService>();
}

} // namespace Tamarind
