#pragma once
// BlocksRemoteLevelData: the words and optional hint of one blocks level, and
// the one-line blocks level text that carries them everywhere: the built-in
// level table, the cloud levelsets and the downloaded level files.
//
//     WORD|WORD|WORD*hint      or      WORD|WORD*null
//
// Reading keeps the words in order, trimmed, and drops empty ones ("A||B"
// reads as A and B) so that every level can be finished. A text without "*",
// or longer than MaxTextBytes, is refused with BlocksLevelTextError; nothing
// else about the input is trusted (it may come from the cloud).

#include "core/language/Language.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tamarind {

class BlocksLevelTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BlocksRemoteLevelData {
    // A level's text is a line of a few words; anything far longer is damage.
    static constexpr std::size_t MaxTextBytes = 64 * 1024;

    std::vector<std::string> Words;
    // Empty optional: the level has no hint.
    std::optional<std::string> Hint;

    // The words joined by "|", "*", then the hint ("null" when none or empty).
    std::string Serialize() const;
    static BlocksRemoteLevelData Deserialize(std::string_view data);

    // Why a board could never be made or finished from this level in that
    // language (no word, a word longer than a board can hold, a letter
    // outside the language's level alphabet, or no board the generator builds
    // at the game's size holds the words); nothing when it can.
    std::optional<std::string> WhyUnplayable(Language language) const;

    // Parses data first and only then writes it, under a temporary name that
    // is renamed over path, so a reader never meets a damaged or half-written
    // level file. Throws BlocksLevelTextError (nothing written) for a text that
    // does not read or is unplayable in the language, or the data folder's
    // DataPathError.
    static BlocksRemoteLevelData WriteLevelFile(Language language, const std::filesystem::path& path,
                                                std::string_view data);

    bool operator==(const BlocksRemoteLevelData&) const = default;
};

} // namespace Tamarind
