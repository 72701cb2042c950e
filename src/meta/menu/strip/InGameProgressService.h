#pragma once
// InGameProgressService: the progress strip on the main menu — one round
// item per coming level, plus an item where a level brings a new country, a
// new location or a word quiz. It shows what the play button will do next,
// carries the gold gift of each new location and country, and slides on
// after every finished level. The strip never runs out: when the stored
// level leaves the window of built items, it is built again around it.

#include "core/component/TamSingleton.h"
#include "core/records/ProgressItemType.h"

namespace Tamarind::Engine {
class Node;
}

namespace Tamarind::UI {

class ProgressItem;

class InGameProgressService : public TamSingleton<InGameProgressService> {
public:
    // Builds the strip across parent (a band on the main menu) and returns it
    // with every scene setting in place.
    static InGameProgressService& Create(Engine::Node& parent);

    void OnStarted() override;

    // Builds the strip again around the stored level.
    void Setup();
    Routine SetupRoutine();
    // The view of the current item of the stored level; null when there is none.
    ProgressItem* Current();
    // The main play action.
    void Continue();
    // The step forward after a finished level.
    void Move();
    // The strip's height on the main menu, and over the level-complete popup.
    void ToMainPosition(float duration);
    void ToGameEndPosition(float duration);
};

} // namespace Tamarind::UI
