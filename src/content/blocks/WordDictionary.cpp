#include "content/blocks/WordDictionary.h"

#include <algorithm>
#include <bit>
#include <charconv>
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
    // Sized for every line at most three quarters full, so it never grows while loading.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    slots.resize(std::bit_ceil(std::max<std::size_t>(16, lines + lines / 3 + 1)));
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
            if (const auto number = ParseNumber(rest))
                Add(static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(bar), *number);
        }
        start = end + 1;
    }
}

std::uint32_t WordDictionary::Hash(std::string_view word)
{
    // FNV-1a, then a finaliser to spread the low bits the table indexes by.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : word) h = (h ^ c) * 16777619u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    return h | 1; // never 0, the empty mark
}

const WordDictionary::Slot* WordDictionary::Find(std::string_view word) const
{
    if (count == 0) return nullptr;
    const auto hash = Hash(word);
    const auto mask = slots.size() - 1;
    for (auto i = hash & mask;; i = (i + 1) & mask) {
        const auto& slot = slots[i];
        if (slot.hash == 0) return nullptr;
        if (slot.hash == hash && std::string_view(text).substr(slot.offset, slot.length) == word) return &slot;
    }
}

std::optional<int> WordDictionary::NumberOf(std::string_view word) const
{
    const auto* slot = Find(word);
    return slot ? std::optional<int>(slot->number) : std::nullopt;
}

void WordDictionary::Add(std::uint32_t offset, std::uint32_t length, std::int32_t number)
{
    if ((count + 1) * 4 > slots.size() * 3) Grow();
    const auto word = std::string_view(text).substr(offset, length);
    const auto hash = Hash(word);
    const auto mask = slots.size() - 1;
    for (auto i = hash & mask;; i = (i + 1) & mask) {
        auto& slot = slots[i];
        if (slot.hash == 0) {
            slot = {offset, length, hash, number};
            ++count;
            return;
        }
        if (slot.hash == hash && std::string_view(text).substr(slot.offset, slot.length) == word) {
            slot.number = number; // the later line wins
            return;
        }
    }
}

void WordDictionary::Grow()
{
    std::vector<Slot> old(slots.size() * 2);
    old.swap(slots);
    const auto mask = slots.size() - 1;
    for (const auto& slot : old) {
        if (slot.hash == 0) continue;
        auto i = slot.hash & mask;
        while (slots[i].hash != 0) i = (i + 1) & mask;
        slots[i] = slot;
    }
}

} // namespace Tamarind
