/*
 * Attaches the score and multiplayer components to the node that carries the services. Server time
 * is added first and the multiplayer score service last.
 */
#include "online/scores/ScoreServices.h"

#include "engine/Node.h"
#include "online/scores/BrillianceScoreService.h"
#include "online/scores/MultiplayerScoreService.h"
#include "online/scores/MultiplayerService.h"
#include "online/scores/ServerTimeService.h"

namespace Tamarind {

void AddScoreServices(Engine::Node& services)
{
    services.AddComponent<ServerTimeService>();
    services.AddComponent<MultiplayerService>();
    services.AddComponent<BrillianceScoreService>();
    services.AddComponent<MultiplayerScoreService>();
}

} // namespace Tamarind
