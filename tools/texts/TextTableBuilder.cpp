// tamarind-texts: writes one FlexBuffers text table per language.
//
//     tamarind-texts TEXTS_DIR OUT_DIR
//
// TEXTS_DIR holds keys.txt (the key names in value order) and <LANG>.json
// (key name to text). Each table OUT_DIR/LanguageData/<LANG>/strings.bytes is
// a vector with one string per key; a key a language lacks takes the English
// text, and the languages nobody may choose carry English throughout. A file
// that is not an object of strings, a key that is not in keys.txt, or an
// English file that misses a key stops the build with a one-line reason.

#include "core/language/Language.h"
#include "core/localisation/TextNames.h"

#include <flatbuffers/flexbuffers.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace Tamarind;

namespace {

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> ReadKeys(const fs::path& path)
{
    std::istringstream in(ReadFile(path));
    std::vector<std::string> keys;
    for (std::string key; in >> key;) keys.push_back(key);
    if (static_cast<int>(keys.size()) != TextNameCount)
        throw std::runtime_error(path.string() + ": " + std::to_string(keys.size()) + " keys, the game has " +
                                 std::to_string(TextNameCount));
    for (int i = 0; i < TextNameCount; ++i)
        if (TextName(static_cast<TextNames>(i)) != keys[i])
            throw std::runtime_error(path.string() + ": key " + std::to_string(i) + " is " + keys[i] +
                                     ", the game's is " + std::string(TextName(static_cast<TextNames>(i))) +
                                     " (regenerate TextNames)");
    return keys;
}

// Key name to text; an absent file is an empty language.
std::map<std::string, std::string> ReadTexts(const fs::path& path)
{
    std::map<std::string, std::string> texts;
    if (!fs::exists(path)) return texts;
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(ReadFile(path));
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
    if (!json.is_object()) throw std::runtime_error(path.string() + ": not an object");
    for (auto& [key, text] : json.items()) {
        if (!ParseTextName(key)) throw std::runtime_error(path.string() + ": " + key + " is no text key");
        if (!text.is_string()) throw std::runtime_error(path.string() + ": " + key + " is not a string");
        texts[key] = text.get<std::string>();
    }
    return texts;
}

std::vector<std::uint8_t> Table(const std::vector<std::string>& keys, const std::map<std::string, std::string>& own,
                                const std::map<std::string, std::string>& english)
{
    flexbuffers::Builder builder;
    builder.Vector([&] {
        for (const auto& key : keys) {
            auto it = own.find(key);
            builder.String(it != own.end() ? it->second : english.at(key));
        }
    });
    builder.Finish();
    return builder.GetBuffer();
}

void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    fs::create_directories(path.parent_path());
    auto partial = path;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error(partial.string() + ": cannot be written");
    }
    fs::rename(partial, path);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: tamarind-texts TEXTS_DIR OUT_DIR\n";
        return 2;
    }
    try {
        fs::path texts = argv[1], out = argv[2];
        auto keys = ReadKeys(texts / "keys.txt");
        auto english = ReadTexts(texts / "EN.json");
        for (const auto& key : keys)
            if (!english.contains(key)) throw std::runtime_error("EN.json: " + key + " missing");
        for (int i = 0; i < LanguageCount; ++i) {
            auto language = static_cast<Language>(i);
            auto name = std::string(LanguageName(language));
            std::map<std::string, std::string> none;
            auto own = IsOffered(language) ? ReadTexts(texts / (name + ".json")) : none;
            Write(out / "LanguageData" / name / "strings.bytes", Table(keys, own, english));
        }
    } catch (const std::exception& e) {
        std::cerr << "tamarind-texts: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
