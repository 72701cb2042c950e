#pragma once
// RoutineStarter: runs a routine on a throw-away node, for code
// that has no component of its own to run it on. The node, named "routine",
// sits under the scene's root and is destroyed when the routine ends (also
// when it ends by an exception, which is logged).

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Tamarind {

class RoutineStarter : public Engine::Component {
public:
    // Runs routine to its end on a new node of the current scene.
    static Engine::RoutineHandle Start(Engine::Routine routine);

private:
    static Engine::Routine Run(Engine::Routine routine, Engine::Ref<Engine::Node> host);
};

} // namespace Tamarind
