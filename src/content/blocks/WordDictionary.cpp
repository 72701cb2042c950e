#include "content/blocks/WordDictionary.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace Tamarind {
namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A whole decimal integer with an optional sign and blanks around it.
std::optional<std::int32_t> ParseNumber(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    const bool plus = text.starts_with('+');
    if (plus) text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

WordDictionary::WordDictionary(std::string source) : text(std::move(source))
{
    if (text.size() > UINT32_MAX) throw std::length_error("a dictionary over 4 GiB");
    std::erase(text, '\r');
    // At most half full with every line in it, so it never grows and a word
    // that is not there mostly costs one slot.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    slots.resize(std::bit_ceil(std::max<std::size_t>(16, 2 * lines)));
    const std::string_view all(text);
    std::size_t start = 0;
    while (start < all.size()) {
        auto end = all.find('\n', start);
        if (end == std::string_view::npos) end = all.size();
        const auto line = all.substr(start, end - start);
        const auto bar = line.find('|');
        if (bar != std::string_view::npos) {
            auto rest = line.substr(bar + 1);
            rest = rest.substr(0, rest.find('|'));
            if (ParseNumber(rest)) Add(static_cast<std::uint32_t>(start), line.substr(0, bar));
        }
        start = end + 1;
    }
}

WordDictionary::Key WordDictionary::KeyOf(std::string_view word) const
{
    // The library's hash reads eight bytes a step (a byte-wise loop was the
    // slowest part of a lookup). Its high half picks the slot, its low half
    // makes the tag; bit 8 is set so that no tag is 0.
    const auto h = static_cast<std::uint64_t>(std::hash<std::string_view>{}(word));
    const auto length = static_cast<std::uint32_t>(std::min<std::size_t>(word.size(), 255));
    return {static_cast<std::size_t>(h >> 32) & (slots.size() - 1),
            ((static_cast<std::uint32_t>(h) | 0x100u) & ~0xFFu) | length};
}

bool WordDictionary::Matches(const Slot& slot, std::uint32_t tag, std::string_view word) const
{
    if (slot.tag != tag) return false;
    if (word.size() < 255) return std::memcmp(text.data() + slot.offset, word.data(), word.size()) == 0;
    // A longer word: the text holds "|" right after it, which the word itself
    // lacks (else "DOG|2..." would match the line "DOG|2|...").
    return slot.offset + word.size() < text.size() && text[slot.offset + word.size()] == '|' &&
           std::memcmp(text.data() + slot.offset, word.data(), word.size()) == 0 &&
           word.find('|') == std::string_view::npos;
}

const WordDictionary::Slot* WordDictionary::Find(std::string_view word) const
{
    if (count == 0) return nullptr;
    const auto [start, tag] = KeyOf(word);
    const auto mask = slots.size() - 1;
    for (auto i = start;; i = (i + 1) & mask) {
        const auto& slot = slots[i];
        if (slot.tag == 0) return nullptr;
        if (Matches(slot, tag, word)) return &slot;
    }
}

std::optional<int> WordDictionary::NumberOf(std::string_view word) const
{
    const auto* slot = Find(word);
    if (!slot) return std::nullopt;
    auto rest = std::string_view(text).substr(slot->offset + word.size() + 1);
    rest = rest.substr(0, std::min(rest.find('|'), rest.find('\n')));
    return ParseNumber(rest);
}

void WordDictionary::Add(std::uint32_t offset, std::string_view word)
{
    const auto [start, tag] = KeyOf(word);
    const auto mask = slots.size() - 1;
    for (auto i = start;; i = (i + 1) & mask) {
        auto& slot = slots[i];
        if (slot.tag == 0) {
            slot = {offset, tag};
            ++count;
            return;
        }
        if (Matches(slot, tag, word)) {
            slot.offset = offset; // the later line wins
            return;
        }
    }
}

} // namespace Tamarind
