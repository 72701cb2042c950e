#pragma once
// CloseButton: makes a button run the back action. It listens only while its
// object is shown, so a button on a hidden panel does nothing, and a click
// runs the back action exactly once however often the panel was shown.

#include "core/component/TamBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace Tamarind::Engine {
class Button;
}

namespace Tamarind::UI {

class CloseButton : public TamBehaviour {
public:
    // Scene setting: the button it wires.
    Engine::Ref<Engine::Button> button;

    // The general close button at the top-right corner of parent, switched
    // off until navigation shows it.
    static CloseButton& Create(Engine::Node& parent);

    void OnShown() override;
    void OnHidden() override;
    // The navigation's back action.
    void Close();

private:
    Engine::ScopedConnection clickConnection;
};

} // namespace Tamarind::UI
