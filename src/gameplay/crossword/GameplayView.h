#pragma once
// GameplayView: the screen of the crossword board with its letter wheel,
// played alone (SinglePlayer) or as the timed mini game (MiniGame); the
// match mode comes with the match service. Opening it picks the broker of
// Bootstrap::GameMode, brings the location's picture in, initialises the
// broker and the mode's components in a fixed order, draws the board and
// shows the wheel. Closing it switches the components off; back hands over
// to the broker.

#include "core/navigation/PopupView.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <vector>

namespace Tamarind::Engine {
class Label;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class CrosswordView;
class DragManager;
class GameBroker;
class GameLockView;
class IGameplayComponent;
class LineManager;
class MiniGameHeader;
class MiniGameTimer;
class SelectedWordView;
class SolutionManager;
class ToastMessageView;
class TrackingManager;
class WheelManager;
class WheelView;

class GameplayView : public UI::GameView<GameplayView> {
public:
    // Scene settings.
    Engine::Ref<LineManager> lineManager;
    Engine::Ref<DragManager> dragManager;
    Engine::Ref<SolutionManager> solutionManager;
    Engine::Ref<TrackingManager> trackingManager;
    Engine::Ref<WheelManager> wheelManager;
    Engine::Ref<WheelView> wheelView;
    Engine::Ref<CrosswordView> crosswordView;
    Engine::Ref<SelectedWordView> selectedWordView;
    Engine::Ref<ToastMessageView> toasMessageView;
    Engine::Ref<GameLockView> gameLockView;
    Engine::Ref<Engine::Node> safeArea;
    Engine::Ref<Engine::Label> levelNameText;
    Engine::Ref<Engine::Label> informationText;
    Engine::Ref<Engine::Node> levelNameHiddenPosition;
    Engine::Ref<Engine::Node> levelNamePosition;
    Engine::Ref<MiniGameTimer> miniGameTimer;
    Engine::Ref<MiniGameHeader> miniGameHeader;
    // The next background change happens without its transition.
    bool Instant = false;

    // The player's progress is about to matter to the cloud copy: opening and
    // closing the screen ask for it to be sent (the cloud backup listens).
    static inline Engine::Signal<> ProgressFlushRequested;

    GameBroker* Broker() const { return gameBroker.Get(); }

private:
    Engine::Ref<GameBroker> gameBroker;
    std::vector<IGameplayComponent*> managers;
};

} // namespace Tamarind::Gameplay
