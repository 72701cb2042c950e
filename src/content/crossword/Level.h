#pragma once
// Level: one crossword level as stored: the language whose alphabet codes it,
// the seed letters (the letter wheel), the grid size and the words, placed
// and bonus words mixed in level order.
//
// Levels travel as compact bytes in two versions, and as base64 text:
//
//   version 1: W H n seed[n] entries...        a letter is a 4-bit seed index
//   version 2: 255 W H n seed[n] entries...    a letter is an alphabet code
//   entry:     position (1 byte when W*H <= 126, else 2, little-endian; all
//              bits set: no position; else the cell index x + W*y, its top
//              bit set for a horizontal word), then the letters
//   text:      "base64encoded|BASE64[|...]"  or  "BASE64|..."
//
// ToBytes picks version 1 when every letter of every word is a seed letter
// and the 4-bit fields can hold the level, else version 2. Reading refuses,
// with LevelFormatError, anything that does not describe a sound grid: an
// empty grid, data that ends inside the header or an entry, an index beyond
// the seed letters or the alphabet, a word that runs off the grid. Levels
// reach us from other players in a match, so nothing in them is trusted.

#include "content/crossword/Word.h"
#include "core/language/Language.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tamarind {

class LevelFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Level {
public:
    static constexpr std::uint8_t Version2Marker = 255;
    static constexpr std::string_view Base64Prefix = "base64encoded|";
    // Grids of more cells than this take 2-byte positions.
    static constexpr int OneBytePositionCells = 126;
    // A level is a few dozen bytes; a file far larger is damage, not a level.
    static constexpr std::uintmax_t MaxFileBytes = 64 * 1024;

    // letters: UTF-8, upper-cased here by the language's casing rules.
    // Throws std::invalid_argument for a width or height outside 0..255.
    Level(::Tamarind::Language language, std::string_view letters, int width, int height);

    // Appends a word, without checks.
    void Add(Word word) { words.push_back(std::move(word)); }

    const std::vector<Word>& Words() const { return words; }
    // The seed letters as UTF-8 text.
    std::string Letters() const;
    const std::u32string& SeedLetters() const { return letters; }
    std::uint8_t Width() const { return width; }
    std::uint8_t Height() const { return height; }
    ::Tamarind::Language Language() const { return language; }

    // The bytes the level was read from (empty optional for a level made in
    // code); the level hash is their digest.
    const std::optional<std::vector<std::uint8_t>>& ByteArray() const { return byteArray; }
    void SetByteArray(std::vector<std::uint8_t> bytes) { byteArray = std::move(bytes); }
    const std::optional<std::string>& LevelsetName() const { return levelsetName; }
    void SetLevelsetName(std::optional<std::string> name) { levelsetName = std::move(name); }

    // Throw LevelFormatError when a word cannot be written: a letter outside
    // the alphabet, a word longer than 255 letters, a word off the grid, or a
    // grid too large for 2-byte positions.
    std::vector<std::uint8_t> ToBytes() const;
    std::vector<std::uint8_t> ToBytesV2() const;
    // "Width: 5, Height: 4\nLetters: ABCD\nWords: 3"
    std::string ToString() const;

    // Throw LevelFormatError for malformed bytes.
    static Level FromBytes(::Tamarind::Language language, std::span<const std::uint8_t> bytes);
    static Level FromBytesV2(::Tamarind::Language language, std::span<const std::uint8_t> bytes);
    // One of the two text forms; a text without "|" is no level. Never
    // throws: a failure is reported to the crash reporter and gives nothing.
    static std::optional<Level> FromText(::Tamarind::Language lang, std::string_view text,
                                         std::optional<std::string> levelsetName);
    // A file holding either text form or the raw bytes. A missing file gives
    // nothing silently; every other failure, a missing folder included, is
    // reported and gives nothing.
    static std::optional<Level> FromFile(::Tamarind::Language lang, const std::filesystem::path& path,
                                         std::optional<std::string> levelsetName);

    // The bytes of a text form ("base64encoded|B64..." or "B64|..."), double
    // quotes around the base64 removed; nothing when the text has neither form
    // or the base64 is bad.
    static std::optional<std::vector<std::uint8_t>> DecodeText(std::string_view text);
    static std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view base64);
    static std::string EncodeBase64(std::span<const std::uint8_t> bytes);

private:
    bool FitsVersion1() const;

    std::optional<std::vector<std::uint8_t>> byteArray;
    ::Tamarind::Language language;
    std::optional<std::string> levelsetName;
    std::u32string letters;
    std::uint8_t width;
    std::uint8_t height;
    std::vector<Word> words;
    // Seed letter -> its position; a letter given twice keeps its last.
    std::unordered_map<char32_t, std::uint8_t> charLookup;
};

} // namespace Tamarind
