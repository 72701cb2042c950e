/*
 * Reads a key kept as base64 text, or makes its file on first use. An existing file goes through
 * Parse. Otherwise a random key is written to a temporary file beside the target and linked to the
 * final name, and a process that finds the name taken reads the key already there.
 */
#include "cloud/accounts/SecretFile.h"

#include "cloud/wire/Base64.h"
#include "cloud/wire/ServiceError.h"

#include <fmt/format.h>
#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace Tamarind::Cloud {

namespace {
SecretKey Parse(const std::string& text, const std::filesystem::path& file)
{
    // Cuts off the newline that is written after the key: for "abc" and a newline, end is 2 and
    // three characters remain. A file of blanks holds no key and is refused.
    auto end = text.find_last_not_of(" \r\n\t");
    auto bytes = DecodeBase64(std::string_view(text).substr(0, end == std::string::npos ? 0 : end + 1));
    if (!bytes || bytes->size() != SecretKey().size())
        throw DamagedFileError(fmt::format("\"{}\" does not hold a key.", file.string()));
    SecretKey key;
    std::copy(bytes->begin(), bytes->end(), key.begin());
    return key;
}
} // namespace

SecretKey LoadOrCreateSecret(const std::filesystem::path& file)
{
    if (sodium_init() < 0) throw ServiceError(ErrorCode::Internal, "The random source is not available.");
    if (std::filesystem::exists(file)) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return Parse(text.str(), file);
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    SecretKey key;
    randombytes_buf(key.data(), key.size());
    auto text = EncodeBase64(key.data(), key.size()) + "\n";
    // Made with its final permissions and only if nobody else made it first.
    auto temporary = file.string() + ".new";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        throw ServiceError(ErrorCode::Internal, fmt::format("The key file \"{}\" cannot be made.", file.string()));
    // A short write counts as a failure, and fsync comes before link, so the final name is not
    // given to an incomplete key.
    bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    // link fails when the name already exists, where rename would replace the other process's key.
    if (!written || ::link(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        if (std::filesystem::exists(file)) return LoadOrCreateSecret(file); // another process was first
        throw ServiceError(ErrorCode::Internal, fmt::format("The key file \"{}\" cannot be made.", file.string()));
    }
    ::unlink(temporary.c_str());
    sodium_memzero(text.data(), text.size());
    return key;
}

} // namespace Tamarind::Cloud
