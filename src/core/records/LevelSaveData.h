#pragma once
// LevelSaveData: the stored progress of one blocks level — the words found,
// the hints shown and the board as it stands — so that leaving the level, or
// the app, and coming back resumes it exactly.
//
// Stored as JSON with the fields in the order below (sets as arrays of
// strings in the order they grew, maps as objects, the board's rows as
// arrays of one-letter strings with U+0000 for an empty cell). Reading
// accepts missing fields, so a value written by another version still reads,
// but refuses wrong types and board cells that are not one letter.

#include "core/records/BoardData.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamarind {

struct LevelSaveData {
    // Kept for the stored form; nothing fills it.
    std::vector<std::string> wordsInLevel;
    // Sets: each word once, in the order found.
    std::vector<std::string> foundLevelWords;
    std::vector<std::string> foundExtraWords;
    // Per level word, the index of the last letter hinted in the word list
    // and on the grid.
    std::map<std::string, int> letterHints;
    std::map<std::string, int> tileHints;
    std::optional<Blocks::BoardData> boardData;

    static bool Contains(const std::vector<std::string>& set, std::string_view word);
    // False when the word was there already.
    static bool Add(std::vector<std::string>& set, std::string_view word);

    bool operator==(const LevelSaveData&) const = default;
};

void to_json(nlohmann::json& json, const LevelSaveData& value);
void from_json(const nlohmann::json& json, LevelSaveData& value);
// The stored text, fields in their fixed order.
std::string ToOrderedJsonText(const LevelSaveData& value);

} // namespace Tamarind
