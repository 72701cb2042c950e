#pragma once
// WordBlocksGameView: the screen of the word-blocks board (the campaign).
// The board is laid on it by the gameplay; until then it shows the app
// background.

#include "core/navigation/PopupView.h"

namespace Tamarind::Blocks {

class WordBlocksGameView : public UI::GameView<WordBlocksGameView> {};

} // namespace Tamarind::Blocks
