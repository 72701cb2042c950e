#pragma once
// TinyBrillinaceSpawnPoint: a marker whose position is a brilliance
// particle's birthplace. A finished board leaves one where each letter tile
// dissolved; the next BrillianceManager to be shown makes a particle there.

#include "engine/Component.h"

namespace Tamarind::UI {

class TinyBrillinaceSpawnPoint : public Engine::Component {};

} // namespace Tamarind::UI
