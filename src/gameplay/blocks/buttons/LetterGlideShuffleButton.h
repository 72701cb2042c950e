#pragma once
// LetterGlideShuffleButton: rebuilds the blocks board from the remaining
// words. The price is checked before and taken after: a board that could not
// be shuffled (a finished level, or none the generator can make) costs
// nothing.

#include "gameplay/buttons/GameplayActionButton.h"

namespace Tamarind::Blocks {

class LetterGlideShuffleButton : public Gameplay::GameplayActionButton<LetterGlideShuffleButton> {
public:
    void SetEnabled(bool enabled) override;
    void Act() override;
};

} // namespace Tamarind::Blocks
