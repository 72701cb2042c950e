/*
 * Wraps a level's content with its number and answers questions about its words. The two measures
 * start at -1, meaning not computed yet; the getters fill them on first use, which is why they are
 * not const. Words are exposed read-only, so the cached values stay valid.
 */
#include "content/blocks/BlocksLevelData.h"

#include "engine/ui/RichText.h"

#include <unicode/coll.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace Tamarind {

BlocksLevelData::BlocksLevelData(int levelNumber, BlocksRemoteLevelData remoteLevelData)
    : remoteLevelData(std::move(remoteLevelData)), levelNumber(levelNumber)
{}

int BlocksLevelData::NumLettersInLevel()
{
    // A level without words caches 0, which differs from -1, so it is not counted again.
    if (numLettersInLevel == -1) SetLettersInLevel();
    return numLettersInLevel;
}

int BlocksLevelData::MaxWordLength()
{
    if (maxWordLength == -1) SetMaxWordLength();
    return maxWordLength;
}

void BlocksLevelData::SetLettersInLevel()
{
    numLettersInLevel = 0;
    for (const auto& word : Words()) numLettersInLevel += static_cast<int>(Engine::DecodeUtf8(word).size());
}

void BlocksLevelData::SetMaxWordLength()
{
    // Stays INT_MIN when there are no words; that also differs from -1, so the empty result is
    // cached.
    maxWordLength = INT_MIN;
    for (const auto& word : Words())
        maxWordLength = std::max(maxWordLength, static_cast<int>(Engine::DecodeUtf8(word).size()));
}

bool BlocksLevelData::IsWordInLevel(std::string_view word) const
{
    return std::find(Words().begin(), Words().end(), word) != Words().end();
}

std::string BlocksLevelData::Serialize() const
{
    // Sorts a copy, because the level's own word order must stay as stored.
    auto words = Words();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_SUCCESS(status) && collator) {
        // Bytes break collation ties, so the order never depends on the sort.
        std::sort(words.begin(), words.end(), [&](const std::string& a, const std::string& b) {
            UErrorCode compareStatus = U_ZERO_ERROR;
            const auto order = collator->compareUTF8(a, b, compareStatus);
            return order == UCOL_EQUAL ? a < b : order == UCOL_LESS;
        });
    } else {
        // Without a collator the words fall back to byte order.
        std::sort(words.begin(), words.end());
    }
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) text += (i > 0 ? "|" : "") + words[i];
    return text;
}

} // namespace Tamarind
