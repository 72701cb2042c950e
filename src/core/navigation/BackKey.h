#pragma once
// The back key (a phone's back button, Escape on the desktop) presses
// whichever back control is showing: the general close button while popups
// are open, else a screen header's back button, else nothing.

#include "engine/Ref.h"

namespace Tamarind::Engine {
class Button;
}

namespace Tamarind::UI {

class UINavigation;

namespace BackKey {

// A header back button; it counts while it is active and can be tapped.
void Register(Engine::Button& button);
void Press(UINavigation& navigation);

} // namespace BackKey
} // namespace Tamarind::UI
