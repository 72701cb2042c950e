#pragma once
// LetterGlideHint2: the tile hint of the blocks board. It marks on the grid
// the tile of the next letter of a remaining word; like the letter hint it
// is paid for only when a tile was marked.

#include "gameplay/buttons/GameplayActionButton.h"

namespace Tamarind::Blocks {

class LetterGlideHint2 : public Gameplay::GameplayActionButton<LetterGlideHint2> {
public:
    void SetEnabled(bool enabled) override;
    void Act() override;
};

} // namespace Tamarind::Blocks
