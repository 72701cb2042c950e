/*
 * Turns the text of a language's questions into records and deals them out to levels, with no
 * state of its own. ReadBuiltIn or ReadRemote parses first and LayOut then replaces each LevelNo,
 * so up to that point the field is a sorting number and afterwards a campaign level.
 */
#include "meta/quiz/WordQuizTable.h"

#include "engine/ui/RichText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace Tamarind::UI::WordQuizTable {

namespace {
constexpr int FullRun = 4;

bool IsInteger(const std::string& name)
{
    int value = 0;
    const auto* end = name.data() + name.size();
    auto [at, error] = std::from_chars(name.data(), end, value);
    // The whole name has to be used up: "12a" stops at the a and fails, as does a number too large
    // for int.
    return !name.empty() && error == std::errc{} && at == end;
}
} // namespace

std::optional<Blank> FindBlank(std::u32string_view sentence)
{
    Blank run;
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        if (sentence[i] == U'_') {
            if (run.Length == 0) run.Start = static_cast<int>(i);
            ++run.Length;
        } else if (run.Length >= FullRun) {
            // In "a __ b ____ c" the two underscores are dropped at the space after them, and the
            // four give Start 7, Length 4.
            return run;
        } else {
            run = {};
        }
    }
    if (run.Length > 0) return run;
    return std::nullopt;
}

std::optional<Blank> FindBlank(std::string_view utf8Sentence) { return FindBlank(Engine::DecodeUtf8(utf8Sentence)); }

// An even 4 gives 9, and an odd 5 gives 9 too.
int WidenedLength(int longest) { return longest % 2 == 0 ? longest + 5 : longest + 4; }

WordQuizTableData ReadBuiltIn(std::string_view json)
{
    const auto records = nlohmann::json::parse(json);
    if (!records.is_array()) throw nlohmann::json::type_error::create(302, "the questions are not an array", &records);
    WordQuizTableData table;
    for (const auto& record : records) {
        auto question = record.get<WordQuizQuestion>();
        table[question.LevelNo] = std::move(question);
    }
    return table;
}

std::vector<WordQuizQuestion> ReadRemote(std::string_view json)
{
    // Kept in the file's order: equal numbers are laid in that order.
    const auto records = nlohmann::ordered_json::parse(json);
    if (!records.is_object()) throw nlohmann::json::type_error::create(302, "the questions are not an object", nullptr);
    std::vector<WordQuizQuestion> questions;
    for (const auto& [name, record] : records.items()) {
        if (!IsInteger(name))
            throw nlohmann::json::type_error::create(302, "the question name '" + name + "' is not a number", nullptr);
        auto question = nlohmann::json::parse(record.dump()).get<WordQuizQuestion>();
        if (FindBlank(question.Question)) questions.push_back(std::move(question));
    }
    return questions;
}

WordQuizTableData LayOut(std::vector<WordQuizQuestion> questions, int startLevel, int interval)
{
    // By falling number; equal numbers keep their order.
    std::vector<std::size_t> order(questions.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The index breaks ties, since std::sort alone promises no order among equals: numbers 7, 9, 9
    // at indices 0, 1, 2 come out as 1, 2, 0, which the service's constants put on levels 3, 8 and
    // 13.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (questions[a].LevelNo != questions[b].LevelNo) return questions[a].LevelNo > questions[b].LevelNo;
        return a < b;
    });
    WordQuizTableData table;
    int level = startLevel;
    for (std::size_t i : order) {
        auto& question = questions[i];
        question.LevelNo = level;
        table[level] = std::move(question);
        level += interval;
    }
    return table;
}

} // namespace Tamarind::UI::WordQuizTable
