#pragma once
// The server clock and the score services as the scene holds them: added
// to the services node, the clock first, so that the score services find it
// when they name their boards at start-up.

namespace Tamarind::Engine {
class Node;
}

namespace Tamarind {

void AddScoreServices(Engine::Node& services);

} // namespace Tamarind
