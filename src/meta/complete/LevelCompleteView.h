#pragma once
// LevelCompleteView: the popup a finished level opens. It shows the panel of
// the running game mode and lets it run: the campaign's panel turns the
// word list into brilliance, advances the stored level, lets the sun
// collect the brilliance, brings the menu's lower group and the strip up over
// the finished board, slides the strip on and closes itself. The popup does
// not shade the board: the player stays on the game screen, from where the
// strip's play action starts the next level. The mini-game panel answers
// PanelRequested for its mode; the match panel comes with its board, and
// until then opening the popup in that mode only raises the signal.

#include "core/navigation/PopupView.h"
#include "core/state/AppState.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <vector>

namespace Tamarind::UI {

class ICompleteView;
class MiniGameCompleteView;
class SinglePlayerCompleteView;

class LevelCompleteView : public PopupView<LevelCompleteView> {
public:
    // Scene settings.
    Engine::Ref<SinglePlayerCompleteView> singlePlayerCompleteView;
    Engine::Ref<MiniGameCompleteView> minigameCompletedView;
    std::vector<ICompleteView*> completeViews;
    ICompleteView* current = nullptr;

    // A mode whose panel is not built into the popup: its panel takes it.
    static inline Engine::Signal<GameMode> PanelRequested;

    void Build(Engine::Node& content);

    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;
    void Run();

private:
    Engine::ScopedConnection miniGamePanel;
};

} // namespace Tamarind::UI
