/*
 * Converts levels to and from their two byte layouts. Reading starts in FromBytes, which picks the
 * version by the first byte; both readers then share ReadHeader, ReadPosition and CheckInGrid, and
 * hand their words to Finish, which builds the Level and attaches the input bytes. Writing starts
 * in ToBytes, which falls back to ToBytesV2 when FitsVersion1 says no, and both writers share
 * WritePosition. The width of a position is not stored but worked out from the grid size, so
 * readers and writers must use the same TwoBytePositions rule.
 */
#include "content/crossword/Level.h"

#include "content/levels/CharsLookup.h"
#include "core/language/CultureReference.h"
#include "engine/ui/RichText.h"

#include <fmt/format.h>

namespace Tamarind {
namespace {

// No real word can collide with this value: it would be a horizontal word at cell 127, while a
// grid with one-byte positions ends at cell 125.
constexpr std::uint32_t NoPosition1 = 0xFF;
constexpr std::uint32_t NoPosition2 = 0xFFFF;
constexpr int MaxPackedLength = 15; // a 4-bit length field
constexpr int MaxSeedIndex = 15;    // a 4-bit letter field
constexpr int MaxCellIndex2 = 32766; // 32767 horizontal would read as "no position"

// A 14 x 9 grid has 126 cells and still takes one byte. Changing the limit would make levels
// already written unreadable.
bool TwoBytePositions(int width, int height) { return width * height > Level::OneBytePositionCells; }

// The bytes of a level, read front to back; running out is a format error.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes(bytes) {}
    // The readers test this between entries, where ending is legal; inside an entry they call
    // Next, which throws instead.
    bool AtEnd() const { return position >= bytes.size(); }
    std::uint8_t Next(const char* what)
    {
        if (AtEnd()) throw LevelFormatError(fmt::format("level bytes end inside {} at byte {}", what, position));
        return bytes[position++];
    }

private:
    // Borrowed, so the caller's bytes must outlive the reader.
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

struct Header {
    int width;
    int height;
    // Kept in stored order, repeats included, because a version-1 letter is an index into it.
    std::u32string seeds;
};

// The reader must stand on the width byte, so a version-2 marker has to be consumed beforehand.
Header ReadHeader(Language language, ByteReader& reader)
{
    // Braced initialisers are evaluated left to right, which guarantees that the width is read
    // before the height.
    Header header{reader.Next("the header"), reader.Next("the header"), {}};
    // ReadPosition divides by the width, so a zero must be stopped here.
    if (header.width == 0 || header.height == 0)
        throw LevelFormatError(fmt::format("level grid is {} x {}", header.width, header.height));
    const auto alphabet = CharsLookup::CharsForLanguage(language);
    const int count = reader.Next("the header");
    for (int i = 0; i < count; ++i) {
        const auto code = reader.Next("the seed letters");
        if (code >= alphabet.size())
            throw LevelFormatError(
                fmt::format("seed letter code {} is beyond the {} alphabet", code, LanguageName(language)));
        header.seeds.push_back(alphabet[code]);
    }
    return header;
}

// Reads a position and turns it into a word's start and direction.
Word ReadPosition(ByteReader& reader, const Header& header)
{
    std::uint32_t value = reader.Next("a word position");
    const bool twoBytes = TwoBytePositions(header.width, header.height);
    if (twoBytes) value |= static_cast<std::uint32_t>(reader.Next("a word position")) << 8;
    // Has to come before the split below, which would otherwise take the marker for a horizontal
    // word at the highest cell index.
    if (value == (twoBytes ? NoPosition2 : NoPosition1)) return Word("", Direction::None, -1, -1);
    const std::uint32_t topBit = twoBytes ? 0x8000 : 0x80;
    // In a grid 5 wide, byte 0x87 has its top bit set and cell 7: a horizontal word at x = 7 % 5 =
    // 2, y = 7 / 5 = 1. The row may still lie below the grid; CheckInGrid finds that once the
    // length is known.
    const auto cell = static_cast<int>(value & (topBit - 1));
    return Word("", value & topBit ? Direction::Horizontal : Direction::Vertical, cell % header.width,
                cell / header.width);
}

// Expects a start that is not negative, which both the readers and WritePosition ensure. An empty
// word is checked as if it had one letter. In a grid 5 wide, a horizontal word of 4 letters at x =
// 2 would end at x = 5 and is refused.
void CheckInGrid(const Word& word, std::size_t length, int width, int height)
{
    if (!word.IsPlaced()) return;
    const auto last = static_cast<int>(length == 0 ? 0 : length - 1);
    const int endX = word.X + (word.Direction == Direction::Horizontal ? last : 0);
    const int endY = word.Y + (word.Direction == Direction::Vertical ? last : 0);
    if (word.X >= width || word.Y >= height || endX >= width || endY >= height)
        throw LevelFormatError(fmt::format("word at {},{} of {} letters runs off the {} x {} grid", word.X, word.Y,
                                           length, width, height));
}

Level Finish(Language language, const Header& header, std::span<const std::uint8_t> bytes, std::vector<Word> words)
{
    Level level(language, Engine::EncodeUtf8(header.seeds), header.width, header.height);
    for (auto& word : words) level.Add(std::move(word));
    // Keeps the input exactly as it was read instead of encoding the level again, because the
    // level hash is taken from these bytes.
    level.SetByteArray(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    return level;
}

// Turns the alphabet's own error into LevelFormatError, so callers of the writers have one type to
// catch for an unwritable letter.
std::uint8_t Code(Language language, char32_t letter)
{
    try {
        return CharsLookup::GetByte(language, letter);
    } catch (const UnknownLetterError& e) {
        throw LevelFormatError(e.what());
    }
}

} // namespace

Level::Level(::Tamarind::Language language, std::string_view letters, int width, int height)
    : language(language), letters(Engine::DecodeUtf8(CultureReference::GetTextInfo(language).ToUpper(letters)))
{
    // Checked while still int: after the narrowing below, 256 would already have become 0.
    if (width < 0 || width > 255 || height < 0 || height > 255)
        throw std::invalid_argument(fmt::format("a level grid of {} x {} does not fit its bytes", width, height));
    this->width = static_cast<std::uint8_t>(width);
    this->height = static_cast<std::uint8_t>(height);
    for (std::size_t i = 0; i < this->letters.size(); ++i) charLookup[this->letters[i]] = static_cast<std::uint8_t>(i);
}

std::string Level::Letters() const { return Engine::EncodeUtf8(letters); }

std::string Level::ToString() const
{
    return fmt::format("Width: {}, Height: {}\nLetters: {}\nWords: {}", width, height, Letters(), words.size());
}

// A true result is also what lets ToBytes look up every letter with at() and pack lengths and
// indices without losing bits. Bonus words count as well. A seed letter given twice is judged by
// its last position, so one at 3 and again at 16 forces version 2.
bool Level::FitsVersion1() const
{
    // A first byte of 255 marks version 2, so a grid 255 wide has no version-1 form.
    if (width == Version2Marker || letters.size() > 255) return false;
    for (const auto& word : words) {
        const auto value = Engine::DecodeUtf8(word.Value);
        if (static_cast<int>(value.size()) > MaxPackedLength) return false;
        for (char32_t letter : value) {
            const auto found = charLookup.find(letter);
            if (found == charLookup.end() || found->second > MaxSeedIndex) return false;
        }
    }
    return true;
}

namespace {

void WritePosition(std::vector<std::uint8_t>& out, const Word& word, std::size_t length, int width, int height)
{
    const bool twoBytes = TwoBytePositions(width, height);
    std::uint32_t value = twoBytes ? NoPosition2 : NoPosition1;
    // Coordinates decide here, not the direction: a word with a negative coordinate is written as
    // having no position, even if it is marked horizontal.
    if (word.X >= 0 && word.Y >= 0) {
        // A None word with a cell is written as a vertical one, as the format
        // has no third direction; it must still lie on the grid.
        Word placed = word;
        if (!placed.IsPlaced()) placed.Direction = Direction::Vertical;
        CheckInGrid(placed, length, width, height);
        const int cell = word.X + width * word.Y;
        if (cell > MaxCellIndex2) throw LevelFormatError(fmt::format("cell index {} is too large to write", cell));
        // The inverse of ReadPosition: a horizontal word at (2, 1) in a grid 5 wide gives 2 + 5 *
        // 1 = 7, and with the top bit 0x87.
        value = static_cast<std::uint32_t>(cell) |
                (word.Direction == Direction::Horizontal ? (twoBytes ? 0x8000u : 0x80u) : 0u);
    }
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    if (twoBytes) out.push_back(static_cast<std::uint8_t>(value >> 8));
}

} // namespace

std::vector<std::uint8_t> Level::ToBytes() const
{
    if (!FitsVersion1()) return ToBytesV2();
    std::vector<std::uint8_t> out{width, height, static_cast<std::uint8_t>(letters.size())};
    for (char32_t letter : letters) out.push_back(Code(language, letter));
    for (const auto& word : words) {
        const auto value = Engine::DecodeUtf8(word.Value);
        WritePosition(out, word, value.size(), width, height);
        // Gives 0 past the end, which pads the last half byte and covers an empty word.
        auto index = [&](std::size_t i) { return i < value.size() ? charLookup.at(value[i]) : std::uint8_t{0}; };
        // The length shares its byte with the first letter, and the rest follow in pairs. Four
        // letters with seed indices 2, 0, 3, 1 become 0x42, 0x03, 0x10, the last half byte being
        // padding.
        out.push_back(static_cast<std::uint8_t>(value.size() << 4 | index(0)));
        for (std::size_t i = 1; i < value.size(); i += 2)
            out.push_back(static_cast<std::uint8_t>(index(i) << 4 | index(i + 1)));
    }
    return out;
}

std::vector<std::uint8_t> Level::ToBytesV2() const
{
    if (letters.size() > 255) throw LevelFormatError("a level has at most 255 seed letters");
    std::vector<std::uint8_t> out{Version2Marker, width, height, static_cast<std::uint8_t>(letters.size())};
    for (char32_t letter : letters) out.push_back(Code(language, letter));
    for (const auto& word : words) {
        const auto value = Engine::DecodeUtf8(word.Value);
        // The length gets a single byte, so a longer word would be cut without notice.
        if (value.size() > 255) throw LevelFormatError(fmt::format("word of {} letters is too long", value.size()));
        WritePosition(out, word, value.size(), width, height);
        out.push_back(static_cast<std::uint8_t>(value.size()));
        for (char32_t letter : value) out.push_back(Code(language, letter));
    }
    return out;
}

Level Level::FromBytes(::Tamarind::Language language, std::span<const std::uint8_t> bytes)
{
    // The marker is left in the span because FromBytesV2 reads and checks it itself.
    if (!bytes.empty() && bytes[0] == Version2Marker) return FromBytesV2(language, bytes);
    ByteReader reader(bytes);
    const auto header = ReadHeader(language, reader);
    std::vector<Word> words;
    // The format stores no word count; entries simply run to the end of the bytes.
    while (!reader.AtEnd()) {
        auto word = ReadPosition(reader, header);
        const auto first = reader.Next("a word");
        const std::size_t length = first >> 4;
        std::u32string value;
        auto seed = [&](int index) {
            if (index >= static_cast<int>(header.seeds.size()))
                throw LevelFormatError(
                    fmt::format("seed index {} is beyond the {} seed letters", index, header.seeds.size()));
            value.push_back(header.seeds[static_cast<std::size_t>(index)]);
        };
        // For an empty word the low half of the byte is padding and must not be looked up.
        if (length > 0) seed(first & 0x0F);
        while (value.size() < length) {
            const auto pair = reader.Next("a word");
            seed(pair >> 4);
            // With an even length the last low half is padding. For 0x42, 0x03, 0x10 the length is
            // 4, indices 2, 0, 3, 1 are taken and the final 0 is skipped.
            if (value.size() < length) seed(pair & 0x0F);
        }
        CheckInGrid(word, length, header.width, header.height);
        word.Value = Engine::EncodeUtf8(value);
        words.push_back(std::move(word));
    }
    return Finish(language, header, bytes, std::move(words));
}

Level Level::FromBytesV2(::Tamarind::Language language, std::span<const std::uint8_t> bytes)
{
    ByteReader reader(bytes);
    if (reader.Next("the header") != Version2Marker) throw LevelFormatError("level bytes lack the version-2 marker");
    const auto header = ReadHeader(language, reader);
    const auto alphabet = CharsLookup::CharsForLanguage(language);
    std::vector<Word> words;
    while (!reader.AtEnd()) {
        auto word = ReadPosition(reader, header);
        const std::size_t length = reader.Next("a word");
        std::u32string value;
        for (std::size_t i = 0; i < length; ++i) {
            // Codes point into the alphabet, not the seed letters, so a version-2 word may use
            // letters that the wheel lacks.
            const auto code = reader.Next("a word");
            if (code >= alphabet.size())
                throw LevelFormatError(
                    fmt::format("letter code {} is beyond the {} alphabet", code, LanguageName(language)));
            value.push_back(alphabet[code]);
        }
        // Waits until here because the position comes before the length in an entry.
        CheckInGrid(word, length, header.width, header.height);
        word.Value = Engine::EncodeUtf8(value);
        words.push_back(std::move(word));
    }
    return Finish(language, header, bytes, std::move(words));
}

} // namespace Tamarind
