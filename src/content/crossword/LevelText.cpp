// The text forms of a level and its files: base64 of the level bytes, marked
// by a "|" (see Level.h).

#include "content/crossword/Level.h"

#include "core/errors/DescriptiveError.h"

#include <sodium.h>

#include <fstream>
#include <iterator>

namespace Tamarind {
namespace {

// Strips every quote at both ends, not just one pair; text made of quotes alone ends up empty. The
// result is a view into the caller's text.
std::string_view TrimQuotes(std::string_view text)
{
    while (!text.empty() && text.front() == '"') text.remove_prefix(1);
    while (!text.empty() && text.back() == '"') text.remove_suffix(1);
    return text;
}

// The base64 part of a text form, or nothing when the text has neither form.
std::optional<std::string_view> Base64Part(std::string_view text)
{
    // After the prefix the base64 runs to the next bar, or to the end of the text if there is
    // none, since substr accepts npos as a length.
    if (text.starts_with(Level::Base64Prefix)) {
        auto rest = text.substr(Level::Base64Prefix.size());
        return rest.substr(0, rest.find('|'));
    }
    const auto bar = text.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    // Without the prefix, the part before the first bar counts: "QUJD|x" gives "QUJD".
    return text.substr(0, bar);
}

} // namespace

std::optional<std::vector<std::uint8_t>> Level::DecodeBase64(std::string_view base64)
{
    // Four characters carry three bytes; the extra three leave room for a partial group and keep
    // the buffer non-empty for empty input. "QUJD" gets 6 bytes and is cut to the 3 decoded ones
    // afterwards.
    std::vector<std::uint8_t> out(base64.size() / 4 * 3 + 3);
    std::size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, sodium may stop at a foreign character and still report success, so
    // the end must also match the end of the input. No characters are set to be ignored, so a line
    // break inside the base64 is refused too.
    if (sodium_base642bin(out.data(), out.size(), base64.data(), base64.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != base64.data() + base64.size())
        return std::nullopt;
    out.resize(length);
    return out;
}

std::string Level::EncodeBase64(std::span<const std::uint8_t> bytes)
{
    // The encoded length counts a terminating zero: 3 bytes need 5 characters here and leave 4
    // after the pop.
    std::string out(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    out.pop_back(); // the terminating zero
    return out;
}

// Gives nothing both for text without a marker and for base64 that does not decode; callers that
// must tell these apart ask Base64Part first.
std::optional<std::vector<std::uint8_t>> Level::DecodeText(std::string_view text)
{
    const auto part = Base64Part(text);
    if (!part) return std::nullopt;
    return DecodeBase64(TrimQuotes(*part));
}

std::optional<Level> Level::FromText(::Tamarind::Language lang, std::string_view text,
                                     std::optional<std::string> levelsetName)
{
    try {
        // Checked ahead of DecodeText so that the log names the real cause. Both throws end in the
        // handler below, and the caller just gets nothing.
        if (!Base64Part(text)) throw LevelFormatError("a level text lacks a \"|\"");
        const auto bytes = DecodeText(text);
        if (!bytes) throw LevelFormatError("a level text's base64 does not decode");
        auto level = FromBytes(lang, *bytes);
        level.SetLevelsetName(std::move(levelsetName));
        return level;
    } catch (const std::exception& e) {
        DescriptiveError::Log(e, "Level.FromText");
        return std::nullopt;
    }
}

std::optional<Level> Level::FromFile(::Tamarind::Language lang, const std::filesystem::path& path,
                                     std::optional<std::string> levelsetName)
{
    try {
        // The overloads taking an error code do not throw, so an absent file returns quietly,
        // without a log entry. If the folder is absent as well, control goes on to the failed open
        // and is logged.
        std::error_code error;
        // A level not yet downloaded is an ordinary case; a missing folder is not.
        if (!std::filesystem::exists(path, error) && std::filesystem::is_directory(path.parent_path(), error))
            return std::nullopt;
        std::ifstream file(path, std::ios::binary);
        if (!file) throw LevelFormatError("level file " + path.filename().string() + " cannot be read");
        // The size is tested before the content is read into memory. This file_size overload
        // throws on failure, which the handler below turns into a logged empty result.
        if (std::filesystem::file_size(path) > MaxFileBytes)
            throw LevelFormatError("level file " + path.filename().string() + " is too large for a level");
        const std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        std::vector<std::uint8_t> bytes;
        // Content with a text marker is decoded; otherwise the file's bytes are taken as the level
        // itself.
        if (Base64Part(content)) {
            auto decoded = DecodeText(content);
            if (!decoded) throw LevelFormatError("level file " + path.filename().string() + " holds bad base64");
            bytes = std::move(*decoded);
        } else {
            bytes.assign(content.begin(), content.end());
        }
        auto level = FromBytes(lang, bytes);
        level.SetLevelsetName(std::move(levelsetName));
        return level;
    } catch (const std::exception& e) {
        DescriptiveError::Log(e, "Level.FromFile");
        return std::nullopt;
    }
}

} // namespace Tamarind
