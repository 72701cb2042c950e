#pragma once
// WordQuizTable: the plain rules of the word quiz, with no scene. It reads
// the two forms a language's questions come in (the built-in array of
// records, the cloud's object from numbers to records), lays the questions
// on the quiz levels, and finds and widens the blank of a sentence.
//
// Questions are laid by falling LevelNo: the highest number goes on the first
// quiz level, the next on the level one interval on, and so on. The cloud's
// questions come from other hands, so a record without a blank is dropped
// when they are read; the built-in ones are checked when the game is built.

#include "online/repositories/WordQuizQuestion.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamarind::UI {

using WordQuizTableData = std::map<int, WordQuizQuestion>;

namespace WordQuizTable {

// Where a sentence's blank lies, in code points.
struct Blank {
    int Start = 0;
    int Length = 0;
};

// The first run of four or more underscores; a shorter run counts only when
// the sentence ends in it. None when there is no such run.
std::optional<Blank> FindBlank(std::u32string_view sentence);
std::optional<Blank> FindBlank(std::string_view utf8Sentence);
// The widened blank's length for answers whose longer one has longest code
// points: always odd, 4 or 5 more than that.
int WidenedLength(int longest);

// The built-in JSON array of records, keyed by LevelNo (a later record with
// a number already there replaces it). Throws nlohmann::json::exception when
// the text is not such an array.
WordQuizTableData ReadBuiltIn(std::string_view json);
// The cloud's JSON object from integer names to records, in the file's
// order; records without a blank are left out. Throws
// nlohmann::json::exception when the text is not such an object.
std::vector<WordQuizQuestion> ReadRemote(std::string_view json);

// The questions laid on the levels startLevel, startLevel + interval, ...
// by falling LevelNo (equal numbers keep their order), each with its LevelNo
// set to its level.
WordQuizTableData LayOut(std::vector<WordQuizQuestion> questions, int startLevel, int interval);

} // namespace WordQuizTable
} // namespace Tamarind::UI
