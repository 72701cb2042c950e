#pragma once
// BlocksLevelCheck: what the content build asks of every blocks level it
// ships: it reads as a blocks level text, has words and no word twice, spells
// them only with its language's level alphabet, finds each in the dictionary
// when one is given, and fits a board from the generator. A level that passes
// can be played to its end.

#include "content/blocks/BlocksRemoteLevelData.h"
#include "core/language/Language.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tamarind {

class WordDictionary;

struct BlocksLevelCheck {
    // The problems of one level, each a short sentence; empty when it is good.
    // The board is generated with the given seed, so a check repeats.
    static std::vector<std::string> Problems(Language language, const BlocksRemoteLevelData& level,
                                             const WordDictionary* dictionary, int seed);
    static std::vector<std::string> Problems(Language language, std::string_view text, const WordDictionary* dictionary,
                                             int seed);
};

} // namespace Tamarind
