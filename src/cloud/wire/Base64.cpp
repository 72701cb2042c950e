/*
 * Encodes and decodes Base64 through libsodium, in the standard alphabet with padding or the
 * URL-safe one without.
 */
#include "cloud/wire/Base64.h"

#include <sodium.h>

namespace Tamarind::Cloud {

namespace {
int Variant(Base64Kind kind)
{
    return kind == Base64Kind::Standard ? sodium_base64_VARIANT_ORIGINAL : sodium_base64_VARIANT_URLSAFE_NO_PADDING;
}
} // namespace

std::string EncodeBase64(const std::uint8_t* data, std::size_t size, Base64Kind kind)
{
    // The length includes a terminating zero: one byte needs 5 in the standard form, 3 in the
    // URL-safe one.
    std::string out(sodium_base64_encoded_len(size, Variant(kind)), '\0');
    sodium_bin2base64(out.data(), out.size(), data, size, Variant(kind));
    out.resize(out.size() - 1); // the terminating zero
    return out;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text, Base64Kind kind)
{
    std::vector<std::uint8_t> out(text.size() / 4 * 3 + 3);
    std::size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, libsodium may stop early and still succeed, so the end is compared
    // too.
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &length, &end, Variant(kind)) !=
            0 ||
        end != text.data() + text.size())
        return std::nullopt;
    out.resize(length);
    return out;
}

} // namespace Tamarind::Cloud
