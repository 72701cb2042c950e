#pragma once
// ContentHooks: what the content's rules ask of the boards above them, one
// set that the boards fill while they are in play and RunState::Reset
// empties. An empty hook does what its line says.

#include "content/crossword/SearchSecretWord.h"

#include <functional>

namespace Tamarind {

struct ContentHooks {
    // The crossword board in play: its puzzle and cell views, for the secret
    // word's search. Empty: no board, and the search finds no run.
    std::function<SecretWordBoard()> CurrentBoard;

    // The one set the content uses.
    static ContentHooks& Current();
};

} // namespace Tamarind
