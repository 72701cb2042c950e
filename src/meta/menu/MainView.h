#pragma once
// MainView: the main screen, the player's home. Its layout is the menu layer
// that lies over every screen (the logo, the sun, the menu character, the
// progress strip, the play button with the wheel and leaderboard buttons
// beside it), so the lower group, the header and the strip can also show over
// a finished board. Opening the screen picks the character of the player's
// test group, brings the menu in and, on a return to it, may offer the wheel.
// Back on the main screen only restores the menu: it never quits the game.

#include "core/navigation/PopupView.h"
#include "engine/Ref.h"

namespace Tamarind::Engine {
class Node;
}

namespace Tamarind::UI {

class MainView : public GameView<MainView> {
public:
    // The wheel is offered on a return to the menu only past this level.
    static constexpr int WheelOfferMinLevel = 6;

    // Scene settings.
    Engine::Ref<Engine::Node> yogaAnimation;
    Engine::Ref<Engine::Node> auntAnimation;
    // The next opening skips bringing the menu in, once.
    bool DontDraw = false;

    // Set at the start of a run; cleared by the first opening that finds the
    // wheel offer due, which offers nothing.
    static bool isFirstOpen; // defined beside its reset (RunState)

    // Builds the menu layer in content, a layer of its own above the screens
    // and below the header, with the menu's singletons on it, and keeps the
    // characters.
    void Build(Engine::Node& content);

    void OnViewOpen() override;
    void OnBackClick() override;

    Routine Draw();
    // The wheel offer of an opening; runs after the draw has started.
    void OfferWheel();
};

} // namespace Tamarind::UI
