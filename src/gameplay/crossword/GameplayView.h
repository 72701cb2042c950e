#pragma once
// GameplayView: the screen of the crossword board with its letter wheel,
// played alone (SinglePlayer) or as the timed mini game (MiniGame); the
// match mode comes with the match service, and until then the screen refuses
// to open in it. Opening it picks the broker of Bootstrap::GameMode, brings
// the location's picture in, initialises the broker and the mode's
// components in a fixed order, draws the board and shows the wheel. Closing
// it switches the components off; back hands over to the broker.
//
// The screen is one file: its layout (Build), then its handlers. What it asks
// of the menu above this room goes out through its signals (app/ connects
// them).

#include "core/navigation/PopupView.h"
#include "core/state/AppState.h"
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
    static constexpr float ForcedDownloadSeconds = 6;
    static constexpr float CatchUpWait = 0.2f;
    static constexpr float PictureFadeSeconds = 0.6f;
    static constexpr float LevelStartWait = 0.5f;
    static constexpr float TitleSeconds = 0.5f;
    static constexpr float ButtonsSeconds = 0.5f;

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
    // The brokers of the modes, by Bootstrap::GameMode.
    Engine::Ref<GameBroker> singlePlayerBroker;
    Engine::Ref<GameBroker> miniGameBroker;
    // The next background change happens without its transition.
    bool Instant = false;

    // The player's progress is about to matter to the cloud copy: opening and
    // closing the screen ask for it to be sent (the cloud backup listens).
    static inline Engine::Signal<> ProgressFlushRequested;
    // The header's states the board asks for: every button hidden (a state
    // pushed), only the back button, or the header hidden outright.
    enum class HeaderState { AllHidden, BackOnly, HideAll };
    static inline Engine::Signal<HeaderState> HeaderRequested;
    // The menu's actions may run again (the board opened or was left).
    static inline Engine::Signal<> MenuUnlockRequested;
    // A mini game opens: the progress strip sets itself up for its end.
    static inline Engine::Signal<> ProgressStripSetupRequested;

    // The modes the screen plays so far.
    static bool Plays(GameMode mode) { return mode != GameMode::MultiPlayer; }

    // Lays the screen out on its node (which fills the screen) and creates
    // each part of the board.
    void Build(Engine::Node& content);

    void OnViewOpen() override;
    void OnViewClose() override;
    void OnBackClick() override;

    Routine ConfigureSinglePlayerGame();
    Routine ConfigureMiniGame();
    Routine AdjustBackground();
    void InitializeManagers();

    GameBroker* Broker() const { return gameBroker.Get(); }
    const std::vector<IGameplayComponent*>& Managers() const { return managers; }

private:
    void Initialize(GameBroker& broker);
    void BuildManagers();
    // Publishes the broker's puzzle and its location's colours.
    void PublishLevel();
    void MoveTitle(Engine::Node* to, float seconds);

    Engine::Ref<GameBroker> gameBroker;
    std::vector<IGameplayComponent*> managers;
};

} // namespace Tamarind::Gameplay
