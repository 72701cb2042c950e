#pragma once
// Base64 for the bytes that travel inside JSON messages (downloads, tokens).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamarind::Cloud {

enum class Base64Kind { Standard, UrlSafe };

std::string EncodeBase64(const std::uint8_t* data, std::size_t size, Base64Kind kind = Base64Kind::Standard);
inline std::string EncodeBase64(const std::vector<std::uint8_t>& bytes, Base64Kind kind = Base64Kind::Standard)
{
    return EncodeBase64(bytes.data(), bytes.size(), kind);
}
// nullopt when text is not base64 of that kind.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text, Base64Kind kind = Base64Kind::Standard);

} // namespace Tamarind::Cloud
