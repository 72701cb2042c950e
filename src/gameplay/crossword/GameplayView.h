#pragma once
// GameplayView: the screen of the crossword board (matches and the mini game).

#include "core/navigation/PopupView.h"

namespace Tamarind::Gameplay {

class GameplayView : public UI::GameView<GameplayView> {};

} // namespace Tamarind::Gameplay
