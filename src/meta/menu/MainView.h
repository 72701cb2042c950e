#pragma once
// MainView: the main-menu screen. Until the menu itself is laid out it shows
// the app background behind it.

#include "core/navigation/PopupView.h"

namespace Tamarind::UI {

class MainView : public GameView<MainView> {};
// The offline screen: registered with the others; nothing makes it current.
class RequireInternetConnectionView : public GameView<RequireInternetConnectionView> {};

} // namespace Tamarind::UI
