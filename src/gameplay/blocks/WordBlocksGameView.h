#pragma once
// WordBlocksGameView: the screen of the campaign. Every campaign level is
// played here: opening it brings the location's picture in (fetching it
// first, for at most ForcedDownloadSeconds, when it is not on disk yet),
// sets the level up through the blocks service, slides the level title in,
// grows the power-up buttons in and lets the level-start chooser greet the
// player. Back returns to the main screen and keeps the level's progress, so
// the next opening resumes the same board.
//
// The screen is one file: its layout (Build), then its handlers. The board's
// moving parts (grid, word list, label, hint panel, flying letters) are
// wired to the service by BlocksBoardView.

#include "core/navigation/PopupView.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace Tamarind::Engine {
class Label;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::Blocks {

class BlocksBoardView;

class WordBlocksGameView : public UI::GameView<WordBlocksGameView> {
public:
    static constexpr float ForcedDownloadSeconds = 6;
    static constexpr float PictureFadeSeconds = 0.6f;
    static constexpr float CatchUpWait = 0.2f;
    static constexpr float TitleSeconds = 0.5f;
    static constexpr float BackgroundReturnSeconds = 0.3f;

    // Scene settings.
    Engine::Ref<Engine::Label> levelNameText;
    Engine::Ref<Engine::Node> levelNameHiddenPosition;
    Engine::Ref<Engine::Node> levelNamePosition;
    Engine::Ref<BlocksBoardView> board;
    // The next background change happens without its transition; cleared at each level start.
    bool Instant = false;

    // The player's progress is about to matter to the cloud copy: opening and
    // leaving the screen ask for it to be sent (the cloud backup listens).
    static inline Engine::Signal<> ProgressFlushRequested;
    // The level's course, for the menu, its header and the level-start
    // popups above this room (app/ connects them). LevelOpened: the screen
    // opens (the menu's locks come off, the header hides). LevelStarted: the
    // board is set up and its title in (the header shows its back button and
    // the level-start chooser greets the player; with nobody listening the
    // board unlocks at once). LevelClosed: the player went back to the menu.
    // LevelFinished: the last word was found (the header hides).
    static inline Engine::Signal<> LevelOpened;
    static inline Engine::Signal<> LevelStarted;
    static inline Engine::Signal<> LevelClosed;
    static inline Engine::Signal<> LevelFinished;

    // Lays the screen out on its node (which fills the screen).
    void Build(Engine::Node& content);

    void OnStarted() override;
    void OnViewOpen() override;
    void OnViewClose() override;
    void OnBackClick() override;
    void OnPauseChanged(bool paused) override;

    Routine ConfigureSinglePlayerGame();
    Routine AdjustBackground();
    void OnLevelComplete();

private:
    void MoveTitle(Engine::Node* to, float seconds);
    Engine::ScopedConnection levelComplete;
};

} // namespace Tamarind::Blocks
