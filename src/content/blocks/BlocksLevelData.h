#pragma once
// BlocksLevelData: one campaign level as the blocks board uses it, its
// content with the level number and two measures computed on first read and
// cached (the letters in all its words, which the brilliance reward counts,
// and its longest word). Lengths count letters, not bytes.

#include "content/blocks/BlocksRemoteLevelData.h"

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace Tamarind {

class BlocksLevelData {
public:
    BlocksLevelData(int levelNumber, BlocksRemoteLevelData remoteLevelData);

    const std::vector<std::string>& Words() const { return remoteLevelData.Words; }
    const std::optional<std::string>& Hint() const { return remoteLevelData.Hint; }
    int LevelNumber() const { return levelNumber; }
    int NumLettersInLevel();
    // INT_MIN for a level without words.
    int MaxWordLength();
    void SetLettersInLevel();
    void SetMaxWordLength();

    // Ordinal comparison with each word.
    bool IsWordInLevel(std::string_view word) const;
    // The words sorted by the default collation and joined by "|" (no hint).
    std::string Serialize() const;

private:
    BlocksRemoteLevelData remoteLevelData;
    int levelNumber;
    int numLettersInLevel = -1;
    int maxWordLength = -1;
};

} // namespace Tamarind
