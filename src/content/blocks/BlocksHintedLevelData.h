#pragma once
// BlocksHintedLevelData: a level built around a hint ("Animals"), with each
// word's English form beside its translation, as the hinted-level resource
// "BlocksHintedLevelData/{LANG}" and the levelset tool's "Hints" files hold
// them: a JSON object of level number to
//
//     {"Id": 7, "Language": 7, "Hint": "...", "HintEnglish": "...",
//      "Words": {"1": {"Number": 1, "EnglishWord": "CAT", "Translation": "CAT"}}}
//
// "Language" is the language's number. Words keep the order of the file.

#include "core/language/Language.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tamarind {

class HintedLevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BlockLevelWord {
    int Number = 0;
    std::string EnglishWord;
    std::string Translation;
    bool operator==(const BlockLevelWord&) const = default;
};

struct BlocksHintedLevelData {
    int Id = 0;
    Tamarind::Language Language = Tamarind::Language::AZ;
    std::string Hint;
    std::string HintEnglish;
    std::vector<std::pair<int, BlockLevelWord>> Words;

    // The translations in the order stored: the level's words.
    std::vector<std::string> Translations() const;

    // The whole table; throws HintedLevelError for text that is not such an
    // object (a number key that is not a number, a field of the wrong kind,
    // a language outside the table).
    static std::map<int, BlocksHintedLevelData> ParseTable(std::string_view json);
    static std::string WriteTable(const std::map<int, BlocksHintedLevelData>& table);
    bool operator==(const BlocksHintedLevelData&) const = default;
};

} // namespace Tamarind
