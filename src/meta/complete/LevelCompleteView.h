#pragma once
// LevelCompleteView: the popup a finished level opens. It shows the panel of
// the running game mode and lets it run: the campaign's panel turns the
// word list into brilliance, advances the stored level, lets the sun
// collect the brilliance, brings the menu's lower group and the strip up over
// the finished board, slides the strip on and closes itself. The popup does
// not shade the board: the player stays on the game screen, from where the
// strip's play action starts the next level. The match and mini-game panels
// come with their boards; until then opening the popup in those modes only
// raises PanelRequested.

#include "core/navigation/PopupView.h"
#include "core/state/AppState.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <vector>

namespace Tamarind::UI {

class ICompleteView;
class SinglePlayerCompleteView;

class LevelCompleteView : public PopupView<LevelCompleteView> {
public:
    // Scene settings.
    Engine::Ref<SinglePlayerCompleteView> singlePlayerCompleteView;
    std::vector<ICompleteView*> completeViews;
    ICompleteView* current = nullptr;

    // A mode whose panel is not in the game yet.
    static inline Engine::Signal<GameMode> PanelRequested;

    void Build(Engine::Node& content);

    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;
    void Run();
};

} // namespace Tamarind::UI
