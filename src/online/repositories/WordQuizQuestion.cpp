/*
 * Converts quiz questions to and from JSON through the two free functions that nlohmann::json
 * finds by argument type. Both sides must use the same keys.
 */
#include "online/repositories/WordQuizQuestion.h"

#include <nlohmann/json.hpp>

namespace Tamarind {

void to_json(nlohmann::json& json, const WordQuizQuestion& question)
{
    json = {{"QuestionNo", question.QuestionNo},   {"LevelNo", question.LevelNo},
            {"Question", question.Question},       {"CorrectAnswer", question.CorrectAnswer},
            {"WrongAnswer", question.WrongAnswer}, {"Language", static_cast<int>(question.Language)}};
}

// Fields are filled in turn, so a throw part-way leaves question with the earlier ones already
// overwritten.
void from_json(const nlohmann::json& json, WordQuizQuestion& question)
{
    json.at("QuestionNo").get_to(question.QuestionNo);
    json.at("LevelNo").get_to(question.LevelNo);
    json.at("Question").get_to(question.Question);
    json.at("CorrectAnswer").get_to(question.CorrectAnswer);
    json.at("WrongAnswer").get_to(question.WrongAnswer);
    int language = json.at("Language").get<int>();
    // Checked before the cast, so an unknown number never becomes a Language value; valid ones run
    // from 0 to LanguageCount - 1.
    if (language < 0 || language >= LanguageCount)
        throw nlohmann::json::out_of_range::create(
            401, "the language number " + std::to_string(language) + " is outside the table", &json);
    question.Language = static_cast<Tamarind::Language>(language);
}

} // namespace Tamarind
