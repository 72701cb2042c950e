/*
 * Keeps the level number and the finds made in it as text under local-storage keys. Saving
 * flattens the puzzle's solved cells, secret letters and bonus words into strings, and loading
 * splits them back with Split and ReadInt. Writer and reader share their separators, so a change
 * to one needs the same change in the other.
 */
#include "gameplay/SinglePlayerProgress.h"

#include "content/crossword/CrosswordPuzzle.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/ui/RichText.h"
#include "gameplay/GameplayHooks.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Tamarind {

namespace {

// The loop runs one step past the last character to close the final part: "a|b" gives two parts,
// "a|" gives "a" and a blank, and an empty text gives one blank. The parts are views into text,
// which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// Takes the whole text or fails: "12" reads as 12, while "12a" and "" return false. After "12a"
// value has still been changed, so use it only on true.
bool ReadInt(std::string_view text, int& value)
{
    const auto* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && ptr == end;
}

} // namespace

void SinglePlayerProgress::LevelCompleted() { SetLevel(LSh::CurrentLevel() + 1); }

void SinglePlayerProgress::SetLevel(int level)
{
    LS::Set(SKe::Level, level);
    ResetLevelProgress();
}

void SinglePlayerProgress::ResetLevelProgress()
{
    LS::Set(SKe::FoundPositions, std::string());
    LS::Set(SKe::FoundSecretPositions, std::string());
    LS::Set(SKe::FoundBonusWords, std::string());
    LS::Set(SKe::SinglePlayerProgress, std::nullopt);
}

void SinglePlayerProgress::SaveLevelProgress(const CrosswordPuzzle& puzzle)
{
    if (!Bootstrap::IsSinglePlayer()) return;
    LS::Set(SKe::FoundPositions, WriteCells({puzzle.SolvedPositions.begin(), puzzle.SolvedPositions.end()}));
    LS::Set(SKe::FoundBonusWords, fmt::format("{}", fmt::join(puzzle.SolvedBonusWords, "|")));
    LS::Set(SKe::FoundSecretPositions, WriteSecretLetters(puzzle));
}

std::vector<Cell> SinglePlayerProgress::FoundPositions()
{
    if (!Bootstrap::IsSinglePlayer()) return {};
    return ReadCells(LS::Get(SKe::FoundPositions));
}

SinglePlayerProgress::SecretLetters SinglePlayerProgress::FoundSecretPositions()
{
    if (!Bootstrap::IsSinglePlayer()) return {};
    return ReadSecretLetters(LS::Get(SKe::FoundSecretPositions));
}

std::vector<std::string> SinglePlayerProgress::FoundBonusWords()
{
    const auto text = LS::Get(SKe::FoundBonusWords);
    // Without the test for empty text, Split would turn it into one blank word.
    if (!Bootstrap::IsSinglePlayer() || text.empty()) return {};
    std::vector<std::string> words;
    for (auto part : Split(text, '|')) words.emplace_back(part);
    return words;
}

void SinglePlayerProgress::AddBrilliance(int amount)
{
    // Calling an empty std::function throws, hence the test.
    if (auto& added = Gameplay::GameplayHooks::Current().BrillianceAdded) added(amount);
}

std::string SinglePlayerProgress::WriteCells(std::vector<Cell> cells)
{
    // The set has no order of its own; a sorted text stays the same.
    std::sort(cells.begin(), cells.end());
    std::string text;
    for (const auto& cell : cells) text += fmt::format("{}{},{}", text.empty() ? "" : ";", cell.X, cell.Y);
    return text;
}

std::vector<Cell> SinglePlayerProgress::ReadCells(std::string_view text)
{
    std::vector<Cell> cells;
    if (text.empty()) return cells;
    for (auto part : Split(text, ';')) {
        auto numbers = Split(part, ',');
        Cell cell;
        // One bad entry also drops the cells read before it: "1,2;3" gives an empty list, not the
        // cell 1,2.
        if (numbers.size() != 2 || !ReadInt(numbers[0], cell.X) || !ReadInt(numbers[1], cell.Y)) return {};
        cells.push_back(cell);
    }
    return cells;
}

// The bar closes each entry, the last one too, so a letter u of "sun" at 3,4 is stored as
// "sun;3;4;u|" and the reader must pass over a blank final part.
std::string SinglePlayerProgress::WriteSecretLetters(const CrosswordPuzzle& puzzle)
{
    std::string text;
    for (const auto& [word, letters] : puzzle.SolvedSecretWords)
        for (const auto& [cell, letter] : letters)
            text += fmt::format("{};{};{};{}|", word, cell.X, cell.Y, Engine::EncodeUtf8(std::u32string(1, letter)));
    return text;
}

SinglePlayerProgress::SecretLetters SinglePlayerProgress::ReadSecretLetters(std::string_view text)
{
    SecretLetters secrets;
    for (auto part : Split(text, '|')) {
        if (part.empty() || part.find(';') == std::string_view::npos) continue;
        auto pieces = Split(part, ';');
        Cell cell;
        // Unlike in ReadCells, a bad entry costs only itself and the others still load.
        if (pieces.size() != 4 || !ReadInt(pieces[1], cell.X) || !ReadInt(pieces[2], cell.Y)) continue;
        const auto letter = Engine::DecodeUtf8(pieces[3]);
        // Accepts exactly one code point, and not U+FFFD, Unicode's replacement character for
        // bytes that do not decode.
        if (letter.size() != 1 || letter[0] == 0xFFFD) continue;
        secrets[std::string(pieces[0])][cell] = letter[0];
    }
    return secrets;
}

} // namespace Tamarind
