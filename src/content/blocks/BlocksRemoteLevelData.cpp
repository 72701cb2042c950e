#include "content/blocks/BlocksRemoteLevelData.h"

#include "content/blocks/BoardCreator.h"
#include "content/levels/CharsLookup.h"
#include "engine/ui/RichText.h"
#include "platform/DataDir.h"

#include <fmt/format.h>

namespace Tamarind {
namespace {

constexpr std::string_view NoHint = "null";
// The check's board repeats, so a level is judged the same on every read.
constexpr int BoardCheckSeed = 1;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Trims ASCII white space and the no-break space (U+00A0, as typed in
// spreadsheets of words) from both ends.
std::string_view Trim(std::string_view text)
{
    for (;;) {
        if (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
        else if (text.starts_with("\xC2\xA0")) text.remove_prefix(2);
        else break;
    }
    for (;;) {
        if (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
        else if (text.ends_with("\xC2\xA0")) text.remove_suffix(2);
        else break;
    }
    return text;
}

} // namespace

std::string BlocksRemoteLevelData::Serialize() const
{
    std::string text;
    for (std::size_t i = 0; i < Words.size(); ++i) {
        if (i > 0) text += '|';
        text += Words[i];
    }
    text += '*';
    text += Hint && !Hint->empty() ? std::string_view(*Hint) : NoHint;
    return text;
}

BlocksRemoteLevelData BlocksRemoteLevelData::Deserialize(std::string_view data)
{
    if (data.size() > MaxTextBytes)
        throw BlocksLevelTextError(
            fmt::format("a blocks level text of {} bytes is over the limit of {}", data.size(), MaxTextBytes));
    const auto star = data.find('*');
    if (star == std::string_view::npos) throw BlocksLevelTextError("a blocks level text needs a \"*\" before its hint");

    BlocksRemoteLevelData level;
    const auto words = data.substr(0, star);
    std::size_t start = 0;
    for (;;) {
        const auto bar = words.find('|', start);
        const auto word = Trim(words.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (!word.empty()) level.Words.emplace_back(word);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }

    // Pieces after a second "*" are ignored; "null" is compared untrimmed.
    auto hint = data.substr(star + 1);
    hint = hint.substr(0, hint.find('*'));
    if (hint != NoHint) level.Hint = std::string(Trim(hint));
    return level;
}

BlocksRemoteLevelData BlocksRemoteLevelData::WriteLevelFile(Language language, const std::filesystem::path& path,
                                                            std::string_view data)
{
    auto level = Deserialize(data);
    if (auto why = level.WhyUnplayable(language)) throw BlocksLevelTextError(*why + "; it is not written");
    Platform::DataDir::WriteFileAtomically(path, data);
    return level;
}

std::optional<std::string> BlocksRemoteLevelData::WhyUnplayable(Language language) const
{
    if (Words.empty()) return "the level has no word to find";
    for (const auto& word : Words) {
        auto letters = Engine::DecodeUtf8(word);
        if (letters.size() > static_cast<std::size_t>(Blocks::BoardCreator::MaxSide))
            return fmt::format("the word {} is longer than a board can hold", word);
        // A tile shows only letters of the language's alphabet.
        for (char32_t letter : letters)
            if (!CharsLookup::Contains(language, letter))
                return fmt::format("the word {} has the letter U+{:04X}, which is not in the {} alphabet", word,
                                   static_cast<std::uint32_t>(letter), LanguageName(language));
    }
    // A level that reads may still fit no board (far too many words): the
    // board is built as the game will build it.
    if (!Blocks::BoardCreator::CreateForLevel(Words, BoardCheckSeed)) return "no board holds its words";
    return std::nullopt;
}

} // namespace Tamarind
