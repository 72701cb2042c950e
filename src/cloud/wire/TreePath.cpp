/*
 * Turns slash-separated text into checked keys or names and orders the keys of the tree. Both
 * parsers walk the text the same way, dropping empty pieces, and report bad input by throwing
 * through BadInput with an escaped copy of the text. The functions share no state, so they can be
 * called in any order.
 */
#include "cloud/wire/TreePath.h"

#include "cloud/wire/Limits.h"
#include "cloud/wire/ServiceError.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <optional>

namespace Tamarind::Cloud {

namespace {
// The value of a key that sorts as a number, or nullopt for one that sorts as text. The limit of
// 11 characters fits "-2147483648", the longest 32-bit integer, so the 64-bit value below cannot
// overflow before its range is checked.
std::optional<std::int64_t> IntegerKey(std::string_view key)
{
    // Only the plain decimal form counts: "07" and "+7" sort as text.
    if (key.empty() || key.size() > 11) return std::nullopt;
    bool negative = key[0] == '-';
    auto digits = negative ? key.substr(1) : key;
    // Refuses "-", "07" and "-0" but keeps "0". Each number thus has one spelling, and two
    // different keys never compare as equal in TreeKeyLess.
    if (digits.empty() || (digits[0] == '0' && (digits.size() > 1 || negative))) return std::nullopt;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (ec != std::errc() || end != key.data() + key.size() || value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return value;
}

// A control character at text[i]: C0, DEL, C1 (U+0080 to U+009F) or a line
// or paragraph separator (U+2028, U+2029), none of which a key may hold.
bool ControlAt(std::string_view text, std::size_t i)
{
    // Reads past the end give 0, which matches no continuation byte, so a sequence cut off at the
    // end of the text is not taken for a control character.
    auto byte = [&](std::size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0u; };
    unsigned c = byte(i);
    if (c < 0x20 || c == 0x7f) return true;
    if (c == 0xc2) return byte(i + 1) >= 0x80 && byte(i + 1) <= 0x9f;
    if (c == 0xe2) return byte(i + 1) == 0x80 && (byte(i + 2) == 0xa8 || byte(i + 2) == 0xa9);
    return false;
}

std::string Printable(std::string_view text)
{
    // Keeps error messages short and on one line: at most 200 bytes are shown, and a newline
    // becomes \x0a.
    std::string out;
    for (unsigned char c : text.substr(0, 200)) {
        if (c < 0x20 || c == 0x7f) out += fmt::format("\\x{:02x}", c);
        else out += static_cast<char>(c);
    }
    return out;
}
} // namespace

bool IsValidTreeKey(std::string_view key)
{
    if (key.empty() || key.size() > Limits::MaxKeyBytes) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        char c = key[i];
        if (ControlAt(key, i) || c == '.' || c == '$' || c == '#' || c == '[' || c == ']' || c == '/') return false;
    }
    return true;
}

TreePath ParseTreePath(std::string_view text)
{
    // "/a//b/" gives the keys a and b; "" and "/" give an empty path, the root.
    TreePath path;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto slash = text.find('/', start);
        auto key = text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!key.empty()) {
            if (!IsValidTreeKey(key)) BadInput(fmt::format("Invalid database path \"{}\".", Printable(text)));
            path.emplace_back(key);
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    // Checked after the loop, so dropped empty pieces do not count towards the depth.
    if (path.size() > static_cast<std::size_t>(Limits::MaxDepth))
        BadInput(fmt::format("The database path \"{}\" is too deep.", Printable(text)));
    return path;
}

std::string JoinTreePath(const TreePath& path)
{
    std::string out;
    for (auto& key : path) {
        if (!out.empty()) out += '/';
        out += key;
    }
    return out;
}

bool IsPrefixOf(const TreePath& a, const TreePath& b)
{
    // Compares whole keys, so "a" is no prefix of "ab/c"; the empty path is a prefix of every
    // path.
    if (a.size() > b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

std::string ParseFilePath(std::string_view text)
{
    std::string out;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto slash = text.find('/', start);
        auto name = text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!name.empty()) {
            bool bad = name == "." || name == ".." || name.size() > Limits::MaxKeyBytes;
            for (std::size_t i = 0; i < name.size(); ++i) {
                char c = name[i];
                bad = bad || ControlAt(name, i) || c == '$' || c == '#' || c == '[' || c == ']';
            }
            if (bad) BadInput(fmt::format("Invalid file path \"{}\".", Printable(text)));
            if (!out.empty()) out += '/';
            out += name;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    // Unlike a tree path, a file path has no root to stand for: "" and "///" are refused.
    if (out.empty()) BadInput("A file path names a file.");
    return out;
}

bool TreeKeyLess(std::string_view a, std::string_view b)
{
    auto ia = IntegerKey(a), ib = IntegerKey(b);
    if (ia && ib) return *ia < *ib;
    // With one integer key, that one goes first: "2", "10", "07", "a" is a sorted run.
    if (ia || ib) return ia.has_value();
    return a < b;
}

} // namespace Tamarind::Cloud
