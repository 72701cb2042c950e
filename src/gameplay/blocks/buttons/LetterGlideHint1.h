#pragma once
// LetterGlideHint1: the letter hint of the blocks board. It reveals the next
// letter of a remaining word in the word list and is paid for only once the
// letter shows, from the stock first and then in gold; with too little of
// both the player is offered free gold instead.

#include "gameplay/buttons/GameplayActionButton.h"

namespace Tamarind::Blocks {

class LetterGlideHint1 : public Gameplay::GameplayActionButton<LetterGlideHint1> {
public:
    void SetEnabled(bool enabled) override;
    void Act() override;
};

} // namespace Tamarind::Blocks
