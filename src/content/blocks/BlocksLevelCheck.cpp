/*
 * Gathers the problems of one level as sentences, so one run can report several. The overload
 * taking text parses it and hands the result to the overload taking a parsed level, which goes
 * through the words first and tries a board last.
 */
#include "content/blocks/BlocksLevelCheck.h"

#include "content/blocks/BoardCreator.h"
#include "content/blocks/WordDictionary.h"
#include "content/levels/CharsLookup.h"
#include "engine/ui/RichText.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Tamarind {

std::vector<std::string> BlocksLevelCheck::Problems(Language language, const BlocksRemoteLevelData& level,
                                                    const WordDictionary* dictionary, int seed)
{
    std::vector<std::string> problems;
    if (level.Words.empty()) problems.emplace_back("it has no words");
    // Holds views into level.Words, which outlives the set, so no word is copied.
    std::set<std::string_view> seen;
    std::size_t longest = 0;
    for (const auto& word : level.Words) {
        if (!seen.insert(word).second) problems.push_back(fmt::format("\"{}\" is listed twice", word));
        const auto letters = Engine::DecodeUtf8(word);
        longest = std::max(longest, letters.size());
        for (char32_t letter : letters) {
            if (CharsLookup::Contains(language, letter)) continue;
            problems.push_back(fmt::format("\"{}\" has the letter '{}' (U+{:04X}), which is not in the {} alphabet",
                                           word, Engine::EncodeUtf8(std::u32string_view(&letter, 1)),
                                           static_cast<std::uint32_t>(letter), LanguageName(language)));
            // One foreign letter is enough to report a word; the next word is still checked.
            break;
        }
        if (dictionary && !dictionary->Contains(word))
            problems.push_back(fmt::format("\"{}\" is not in the dictionary", word));
    }
    // The generator runs only when nothing else is wrong, so it gets a non-empty list without
    // repeats. CAT and HORSE pass 3 and 6. Seed 0 becomes 1 because 0 would seed from the clock
    // and the check would not repeat.
    if (problems.empty() && !Blocks::BoardCreator::Create(level.Words, static_cast<int>(level.Words.size()) + 1,
                                                          static_cast<int>(longest) + 1, seed == 0 ? 1 : seed))
        problems.emplace_back("no board holds its words");
    return problems;
}

std::vector<std::string> BlocksLevelCheck::Problems(Language language, std::string_view text,
                                                    const WordDictionary* dictionary, int seed)
{
    try {
        return Problems(language, BlocksRemoteLevelData::Deserialize(text), dictionary, seed);
    } catch (const BlocksLevelTextError& e) {
        return {fmt::format("it does not read as a blocks level: {}", e.what())};
    }
}

} // namespace Tamarind
