#pragma once
// WordQuizQuestion: one question of the word quiz as the cloud keeps it
// under "questions/<language>": JSON keys are the field names, the language
// as its number.

#include "core/language/Language.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Tamarind {

struct WordQuizQuestion {
    int QuestionNo = 0;
    int LevelNo = 0;
    std::string Question;
    std::string CorrectAnswer;
    std::string WrongAnswer;
    Tamarind::Language Language = Tamarind::Language::AZ;
};

void to_json(nlohmann::json& json, const WordQuizQuestion& question);
// Throws nlohmann::json::exception for a missing or mistyped field, or a
// language number outside the table.
void from_json(const nlohmann::json& json, WordQuizQuestion& question);

} // namespace Tamarind
