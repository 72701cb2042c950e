#pragma once
// RequireInternetConnectionView: a full screen telling the player that the
// game needs an internet connection. It is registered with the other
// screens; nothing in the game makes it current, and its close button does
// nothing on purpose: only CloseForOnline, once a connection is back, leads
// from it to the main screen (granting a short offline allowance again).

#include "core/navigation/PopupView.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace Tamarind::Engine {
class Button;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class RequireInternetConnectionView : public GameView<RequireInternetConnectionView> {
public:
    static constexpr float WatchSeconds = 0.1f;
    // The offline allowance granted when the connection is back, in seconds.
    static constexpr int AllowedOfflineSecondsAfterReturn = 60;

    // Scene parts; the content is the screen's "Content" child.
    Engine::Ref<Engine::Button> closeButton;

    void Build(Engine::Node& content);
    void OnViewOpen() override;
    void OnViewClose() override;
    void CloseForOnline();

    // How many 0.1 s watches ran while the screen was open (for tests).
    int Watches() const { return watches; }

private:
    Routine Watch();
    RoutineHandle watch;
    Engine::ScopedConnection closeConnection;
    int watches = 0;
};

} // namespace Tamarind::UI
