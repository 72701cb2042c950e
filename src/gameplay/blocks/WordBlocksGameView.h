#pragma once
// WordBlocksGameView: the screen of the word-blocks board (the campaign).
// The board is laid on it by the gameplay; opening it moves the app
// background to the picture of the current level's location, fetching it
// first (for at most ForcedDownloadSeconds) when it is not on disk yet.

#include "core/navigation/PopupView.h"

namespace Tamarind::Blocks {

class WordBlocksGameView : public UI::GameView<WordBlocksGameView> {
public:
    static constexpr float ForcedDownloadSeconds = 6;
    static constexpr float PictureFadeSeconds = 0.6f;

    void OnViewOpen() override;

private:
    Routine ShowLevelPicture();
};

} // namespace Tamarind::Blocks
