/*
 * Converts the table of hinted levels between JSON text and a map by level number. Reading is
 * strict: a bad key, field or language number anywhere throws HintedLevelError, and no partial
 * table is returned. Words keep their order from the text through both directions, because the
 * JSON type used here preserves insertion order.
 */
#include "content/blocks/BlocksHintedLevelData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace Tamarind {
namespace {

using Json = nlohmann::ordered_json;

// The same whole-key check serves level numbers and word keys, so a bad word key is reported as a
// level number too.
int NumberKey(const std::string& key)
{
    int value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size())
        throw HintedLevelError(fmt::format("\"{}\" is not a level number", key));
    return value;
}

// A missing field keeps its default; one of the wrong kind is an error.
template <class T>
void Field(const Json& object, const char* name, T& out)
{
    // An explicit null counts as missing, so the default stays as well.
    if (const auto found = object.find(name); found != object.end() && !found->is_null()) out = found->get<T>();
}

BlocksHintedLevelData ReadLevel(const Json& object)
{
    if (!object.is_object()) throw HintedLevelError("a hinted level is not an object");
    BlocksHintedLevelData level;
    Field(object, "Id", level.Id);
    int language = 0;
    Field(object, "Language", language);
    // Checked before the cast, so that the enum only ever holds a value of the table; a missing
    // field leaves 0, which passes.
    if (language < 0 || language >= LanguageCount)
        throw HintedLevelError(fmt::format("language number {} is outside the table", language));
    level.Language = static_cast<Language>(language);
    Field(object, "Hint", level.Hint);
    Field(object, "HintEnglish", level.HintEnglish);
    if (const auto words = object.find("Words"); words != object.end() && !words->is_null()) {
        if (!words->is_object()) throw HintedLevelError("\"Words\" is not an object");
        for (const auto& [key, value] : words->items()) {
            if (!value.is_object()) throw HintedLevelError("a hinted word is not an object");
            BlockLevelWord word;
            Field(value, "Number", word.Number);
            Field(value, "EnglishWord", word.EnglishWord);
            Field(value, "Translation", word.Translation);
            // The key and the word's own "Number" are stored side by side and are not compared.
            level.Words.emplace_back(NumberKey(key), std::move(word));
        }
    }
    return level;
}

} // namespace

// The translations in the order of Words, including empty ones, so an index here is also an index
// into Words.
std::vector<std::string> BlocksHintedLevelData::Translations() const
{
    std::vector<std::string> words;
    for (const auto& [number, word] : Words) words.push_back(word.Translation);
    return words;
}

std::map<int, BlocksHintedLevelData> BlocksHintedLevelData::ParseTable(std::string_view json)
{
    try {
        const auto root = Json::parse(json);
        if (!root.is_object()) throw HintedLevelError("the hinted levels are not a JSON object");
        std::map<int, BlocksHintedLevelData> table;
        // Keys that read as the same number, such as "1" and "01", share one entry, and the later
        // one in the text wins.
        for (const auto& [key, value] : root.items()) table[NumberKey(key)] = ReadLevel(value);
        return table;
    } catch (const Json::exception& e) {
        // Syntax errors and fields of the wrong kind both arrive as the library's exceptions;
        // turning them into HintedLevelError leaves callers one type to catch.
        throw HintedLevelError(e.what());
    }
}

std::string BlocksHintedLevelData::WriteTable(const std::map<int, BlocksHintedLevelData>& table)
{
    Json root = Json::object();
    // The map yields numbers in ascending order and the JSON object keeps it, so level 2 is
    // written before level 10.
    for (const auto& [number, level] : table) {
        Json words = Json::object();
        // Words sharing a key collapse into one member, with the last one's content.
        for (const auto& [key, word] : level.Words)
            words[std::to_string(key)] = {
                {"Number", word.Number}, {"EnglishWord", word.EnglishWord}, {"Translation", word.Translation}};
        root[std::to_string(number)] = {{"Id", level.Id},
                                        {"Language", static_cast<int>(level.Language)},
                                        {"Hint", level.Hint},
                                        {"HintEnglish", level.HintEnglish},
                                        {"Words", std::move(words)}};
    }
    // Text that is not valid UTF-8 makes dump throw the library's own exception, which is not
    // converted here as it is in ParseTable.
    return root.dump();
}

} // namespace Tamarind
