#pragma once
// MoveToBottomAccordingToSafeArea: pushes its object down by the screen's
// top inset (a notch or status bar), for elements placed from the top of a
// full-screen panel that does not follow the safe area itself. The inset
// already applied is remembered across showings, so the object moves once,
// and again only by a later growth of the inset.

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Tamarind::UI {

class MoveToBottomAccordingToSafeArea : public Engine::Component {
public:
    // A phone may report its final safe area only a few frames after a view appears.
    static constexpr int SettleFrames = 3;

    void OnShown() override;
    Engine::Routine UpdateAccordingToSafeArea();

    // The top inset already applied, in screen pixels.
    float LastY() const { return lastY; }

private:
    float lastY = 0;
};

} // namespace Tamarind::UI
