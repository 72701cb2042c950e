#pragma once
// WordDictionary: the words of a language's blocks dictionary, answering
// "is this a word?" fast enough to ask for every selection.
//
// The text is "WORD|n" lines ("\n" between them, "\r" ignored, empty lines
// skipped); the word is what stands before the first "|", exactly, and n a
// decimal integer (optional sign, blanks around it) up to the next "|" or the
// line's end. A line without "|" or with a number that does not parse is
// skipped; a word listed twice keeps its later number.
//
// The dictionary keeps the text it was read from and an open-addressing hash
// table, at most half full, of the lines' offsets: a load is one pass with no
// allocation per word, and a lookup one hash, mostly one slot and, for a word
// that is there, one comparison with the text. Immutable once built, so any
// thread may ask.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamarind {

class WordDictionary {
public:
    WordDictionary() = default;
    explicit WordDictionary(std::string text);

    // Ordinal and case-sensitive: no trimming, no case folding.
    bool Contains(std::string_view word) const { return Find(word) != nullptr; }
    // The number listed with the word.
    std::optional<int> NumberOf(std::string_view word) const;
    std::size_t Count() const { return count; }
    // Bytes held: the text and the table.
    std::size_t MemoryBytes() const { return text.capacity() + slots.capacity() * sizeof(Slot); }

private:
    // A line's word starts at offset and ends at its first "|". The tag is
    // part of the word's hash with its length (up to 255) in the low byte, so
    // most other words are told apart without reading the text.
    struct Slot {
        std::uint32_t offset = 0;
        std::uint32_t tag = 0; // 0 marks an empty slot
    };
    struct Key {
        std::size_t index;
        std::uint32_t tag;
    };

    Key KeyOf(std::string_view word) const;
    bool Matches(const Slot& slot, std::uint32_t tag, std::string_view word) const;
    const Slot* Find(std::string_view word) const;
    void Add(std::uint32_t offset, std::string_view word);

    std::string text;
    std::vector<Slot> slots;
    std::size_t count = 0;
};

} // namespace Tamarind
