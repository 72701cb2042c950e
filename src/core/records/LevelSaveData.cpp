/*
 * Turns a level's progress into JSON and back. The same templates build both the plain and the
 * ordered JSON type, so the two forms share their members and differ in member order:
 * nlohmann::json sorts its keys, ordered_json keeps them as inserted. Reading resets the target,
 * then takes the members that are present and not null, passing found words through Add and board
 * cells through ReadCell.
 */
#include "core/records/LevelSaveData.h"

#include "engine/ui/RichText.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Tamarind {

namespace {

template <class Json>
Json BoardJson(const Blocks::BoardData& board)
{
    Json rows = Json::array();
    for (const auto& row : board.Board) {
        Json cells = Json::array();
        // The zero is kept as one real character, since a string made from a "\0" literal would be
        // empty. A row of A, empty, B is stored as three cells, the middle one holding U+0000.
        for (char32_t letter : row)
            cells.push_back(letter == 0 ? std::string(1, '\0') : Engine::EncodeUtf8(std::u32string(1, letter)));
        rows.push_back(std::move(cells));
    }
    Json json = Json::object();
    json["Rows"] = board.Rows;
    json["Cols"] = board.Cols;
    json["Board"] = std::move(rows);
    return json;
}

template <class Json>
Json SaveJson(const LevelSaveData& value)
{
    Json json = Json::object();
    // In the ordered form the order of these assignments is the order of the stored text.
    json["wordsInLevel"] = value.wordsInLevel;
    json["foundLevelWords"] = value.foundLevelWords;
    json["foundExtraWords"] = value.foundExtraWords;
    // Made an object before the loop, so a level without hints stores {} and not null.
    json["letterHints"] = Json::object();
    for (const auto& [word, index] : value.letterHints) json["letterHints"][word] = index;
    json["tileHints"] = Json::object();
    for (const auto& [word, index] : value.tileHints) json["tileHints"][word] = index;
    json["boardData"] = value.boardData ? BoardJson<Json>(*value.boardData) : Json(nullptr);
    return json;
}

[[noreturn]] void Refuse(const nlohmann::json& json, const char* what)
{
    throw nlohmann::json::type_error::create(302, what, &json);
}

std::vector<std::string> ReadSet(const nlohmann::json& json)
{
    if (!json.is_array()) Refuse(json, "a set of words must be an array");
    std::vector<std::string> set;
    // Add keeps the first place of a repeated word: cat, dog, cat reads as cat, dog.
    for (const auto& item : json) LevelSaveData::Add(set, item.get<std::string>());
    return set;
}

char32_t ReadCell(const nlohmann::json& cell)
{
    const auto& text = cell.get_ref<const std::string&>();
    if (text.size() == 1 && text[0] == '\0') return 0;
    const auto letters = Engine::DecodeUtf8(text);
    // Counts code points, so "AB" is refused, and so is a base letter followed by a separate
    // combining accent. U+FFFD, the Unicode replacement character, is refused too.
    if (letters.size() != 1 || letters[0] == 0xFFFD) Refuse(cell, "a board cell must hold one letter");
    return letters[0];
}

} // namespace

bool LevelSaveData::Contains(const std::vector<std::string>& set, std::string_view word)
{
    return std::find(set.begin(), set.end(), word) != set.end();
}

bool LevelSaveData::Add(std::vector<std::string>& set, std::string_view word)
{
    if (Contains(set, word)) return false;
    set.emplace_back(word);
    return true;
}

void to_json(nlohmann::json& json, const LevelSaveData& value) { json = SaveJson<nlohmann::json>(value); }

std::string ToOrderedJsonText(const LevelSaveData& value) { return SaveJson<nlohmann::ordered_json>(value).dump(); }

void from_json(const nlohmann::json& json, LevelSaveData& value)
{
    if (!json.is_object()) Refuse(json, "LevelSaveData must be an object");
    // Clears the target first, so a member missing from the JSON cannot keep progress the value
    // held before.
    value = {};
    if (auto it = json.find("wordsInLevel"); it != json.end() && !it->is_null())
        value.wordsInLevel = it->get<std::vector<std::string>>();
    if (auto it = json.find("foundLevelWords"); it != json.end() && !it->is_null())
        value.foundLevelWords = ReadSet(*it);
    if (auto it = json.find("foundExtraWords"); it != json.end() && !it->is_null())
        value.foundExtraWords = ReadSet(*it);
    if (auto it = json.find("letterHints"); it != json.end() && !it->is_null())
        value.letterHints = it->get<std::map<std::string, int>>();
    if (auto it = json.find("tileHints"); it != json.end() && !it->is_null())
        value.tileHints = it->get<std::map<std::string, int>>();
    if (auto it = json.find("boardData"); it != json.end() && !it->is_null()) {
        // Filled as a local and moved in after the last row, so a refused cell leaves boardData
        // empty. Unlike the outer members, Rows, Cols and Board are required once a board is
        // present: at throws when one is missing.
        Blocks::BoardData board;
        board.Rows = it->at("Rows").get<int>();
        board.Cols = it->at("Cols").get<int>();
        const auto& rows = it->at("Board");
        if (!rows.is_array()) Refuse(rows, "a board must be an array of rows");
        for (const auto& row : rows) {
            if (!row.is_array()) Refuse(row, "a board row must be an array of cells");
            std::u32string cells;
            for (const auto& cell : row) cells.push_back(ReadCell(cell));
            board.Board.push_back(std::move(cells));
        }
        value.boardData = std::move(board);
    }
}

} // namespace Tamarind
