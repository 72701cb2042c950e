/*
 * Validates, splits and joins database paths and orders their keys. SplitPath checks the whole
 * path before cutting it, and JoinPath builds on SplitPath, so a joined path holds only valid keys
 * with single slashes between them. IsValidPath and SplitPath walk the path with the same loop and
 * must go on agreeing about where a key starts and ends.
 */
#include "platform/cloud/CloudPath.h"

#include "platform/cloud/CloudError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <optional>

namespace Tamarind::Platform {

namespace {
constexpr std::size_t MaxKeyBytes = 768;

// The longest 32-bit integer, "-2147483648", has 11 characters, so a longer key is text and the
// 64-bit parse below cannot overflow.
std::optional<std::int64_t> AsIntegerKey(std::string_view key)
{
    // Only the canonical decimal form counts: "07" and "+7" are text keys.
    if (key.empty() || key.size() > 11) return std::nullopt;
    bool negative = key[0] == '-';
    std::string_view digits = negative ? key.substr(1) : key;
    // Refuses "-", "-0" and leading zeros, so two different keys never share one integer value.
    if (digits.empty() || (digits[0] == '0' && (digits.size() > 1 || negative))) return std::nullopt;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
    // from_chars stops at the first character that does not fit, so "12a" would parse as 12; the
    // end check makes it a text key.
    if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return value;
}
} // namespace

bool IsValidKey(std::string_view key)
{
    if (key.empty() || key.size() > MaxKeyBytes) return false;
    for (unsigned char c : key)
        if (c < 0x20 || c == 0x7f || c == '.' || c == '$' || c == '#' || c == '[' || c == ']' || c == '/') return false;
    return true;
}

bool IsValidPath(std::string_view path)
{
    std::size_t start = 0;
    // The bound includes the end, so an empty path or a trailing slash gives one last empty piece,
    // which is skipped: "a//b/" is read as "a", "", "b", "".
    while (start <= path.size()) {
        auto slash = path.find('/', start);
        auto key = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!key.empty() && !IsValidKey(key)) return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::vector<std::string> SplitPath(std::string_view path)
{
    if (!IsValidPath(path))
        throw CloudError(CloudErrorCode::InvalidArgument, fmt::format("Invalid database path \"{}\".", path));
    std::vector<std::string> keys;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto slash = path.find('/', start);
        auto key = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!key.empty()) keys.emplace_back(key);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return keys;
}

std::string JoinPath(std::string_view parent, std::string_view child)
{
    std::string out;
    // Either side may be empty: "" with "/a//b/" gives "a/b".
    for (auto part : {parent, child})
        for (auto& key : SplitPath(part)) {
            if (!out.empty()) out += '/';
            out += key;
        }
    return out;
}

bool KeyLess(std::string_view a, std::string_view b)
{
    // For example "2", "10", "1a" is in order: 2 is less than 10 by value, and "1a" is text, so it
    // follows both integers. By bytes alone "10" would come first.
    auto ia = AsIntegerKey(a), ib = AsIntegerKey(b);
    if (ia && ib) return *ia < *ib;
    if (ia || ib) return ia.has_value();
    return a < b;
}

// The double braces make an object with one member; a single pair of braces would give an array of
// two strings.
nlohmann::json ServerTimestamp() { return {{".sv", "timestamp"}}; }

bool IsServerTimestamp(const nlohmann::json& value)
{
    // The contains test must come before the lookup, since operator[] on a const object requires
    // the key to exist.
    return value.is_object() && value.size() == 1 && value.contains(".sv") && value[".sv"] == "timestamp";
}

} // namespace Tamarind::Platform
