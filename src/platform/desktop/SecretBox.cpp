/*
 * Seals short secrets into text with libsodium's secretbox and opens them again, using a key kept
 * in a file. Seal creates that key on first use; Open only reads it, since a fresh key could not
 * open older text. The sealed text is URL-safe base64 of nonce, authentication tag and ciphertext,
 * in that order, and both methods must agree on this layout.
 */
#include "platform/SecretBox.h"

#include "platform/DataDir.h"
#include "platform/Services.h"

#include <fmt/format.h>
#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <vector>

namespace Tamarind::Platform {

namespace {
using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;
constexpr int Base64Variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

void InitSodium()
{
    // sodium_init returns 1 when it has already run, so repeated calls are fine and only a
    // negative result is an error.
    if (sodium_init() < 0) throw SecretBoxError("The system's random source is not available.");
}

std::optional<Key> ReadKey(const std::filesystem::path& file)
{
    int fd = ::open(file.c_str(), O_RDONLY);
    // A file that cannot be opened gives nullopt, which makes LoadOrCreateKey try to make one; a
    // file of the wrong length throws instead, so it is not replaced.
    if (fd < 0) return std::nullopt;
    Key key;
    auto got = ::read(fd, key.data(), key.size());
    char extra;
    // The extra read must hit the end of the file, so a longer file is refused as well as a
    // shorter one.
    bool exact = got == static_cast<ssize_t>(key.size()) && ::read(fd, &extra, 1) == 0;
    ::close(fd);
    if (!exact) throw SecretBoxError(fmt::format("\"{}\" does not hold a key.", file.string()));
    return key;
}

// Made under a temporary name with its final permissions and linked into
// place, so that of two makers only one key ever exists.
Key LoadOrCreateKey(const std::filesystem::path& file)
{
    if (auto key = ReadKey(file)) return *key;
    Key key;
    // Needs InitSodium to have run, which Seal does first.
    randombytes_buf(key.data(), key.size());
    auto temporary = file.string() + ".new";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) throw SecretBoxError(fmt::format("The key file \"{}\" cannot be made.", file.string()));
    bool written = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    // Fails when another maker was first; its key then stands.
    if (written) (void)::link(temporary.c_str(), file.c_str());
    ::unlink(temporary.c_str());
    sodium_memzero(key.data(), key.size());
    // The key is read back from the file, so the caller gets the one that is stored there, also
    // when it came from another maker.
    if (auto made = ReadKey(file)) return *made;
    throw SecretBoxError(fmt::format("The key file \"{}\" cannot be made.", file.string()));
}
} // namespace

std::string SecretBox::Seal(std::string_view secret) const
{
    InitSodium();
    auto key = LoadOrCreateKey(keyFile);
    // A 5-byte secret takes 24 + 16 + 5 = 45 bytes, which become 60 base64 characters.
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + secret.size());
    // A new random nonce for each call, stored in front because Open needs it. Sealing the same
    // secret twice therefore gives different texts.
    randombytes_buf(box.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), box.data(), key.data());
    sodium_memzero(key.data(), key.size());
    std::string text(sodium_base64_ENCODED_LEN(box.size(), Base64Variant), '\0');
    sodium_bin2base64(text.data(), text.size(), box.data(), box.size(), Base64Variant);
    text.resize(text.size() - 1); // the terminating zero
    return text;
}

std::optional<std::string> SecretBox::Open(std::string_view sealed) const
{
    InitSodium();
    std::vector<unsigned char> box(sealed.size());
    std::size_t length = 0;
    // Decoded base64 is shorter than its text, so a buffer of the text's size is enough. Passing
    // no end pointer makes trailing characters that are not base64 an error.
    if (sodium_base642bin(box.data(), box.size(), sealed.data(), sealed.size(), nullptr, &length, nullptr,
                          Base64Variant) != 0 ||
        length < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return std::nullopt;
    std::optional<Key> key;
    try {
        key = ReadKey(keyFile);
    } catch (const SecretBoxError&) {
        // A key file of the wrong length reads like a missing key: the text cannot be opened, and
        // the caller gets nullopt.
        return std::nullopt;
    }
    if (!key) return std::nullopt;
    std::string secret(length - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    // The tag is verified first, so a changed text or a different key makes this fail and yields
    // no secret.
    bool opened = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()),
                                             box.data() + crypto_secretbox_NONCEBYTES,
                                             length - crypto_secretbox_NONCEBYTES, box.data(), key->data()) == 0;
    // Wiped before the result is looked at, so both outcomes clear this copy.
    sodium_memzero(key->data(), key->size());
    if (!opened) return std::nullopt;
    return secret;
}

SecretBox SecretBox::ForDataFolder()
{
    auto* services = Services::Current();
    if (!services || !services->Data) throw SecretBoxError("No data folder holds the key of the sealed secrets.");
    return SecretBox(services->Data->Resolve(KeyFileName));
}

} // namespace Tamarind::Platform
