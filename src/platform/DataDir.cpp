/*
 * Keeps file access within one folder and makes file replacement all-or-nothing. The constructor
 * fixes a canonical root, and Resolve and Folder check each relative name against it. The static
 * functions for writing, reading and moving aside take a finished path and do no such check, so
 * callers pass them a path from Resolve first.
 */
#include "platform/DataDir.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sodium.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Tamarind::Platform {

namespace fs = std::filesystem;

namespace {

// Compares whole path components, not characters: with root "/data/app", the path "/data/app2/x"
// differs at the second component, though its text starts the same.
bool IsInside(const fs::path& root, const fs::path& candidate)
{
    auto r = root.begin(), c = candidate.begin();
    for (; r != root.end(); ++r, ++c) {
        if (c == candidate.end() || *r != *c) return false;
    }
    return c != candidate.end(); // the folder itself is not a file in it
}

std::string TempSuffix()
{
    // sodium_init returns 1 when it has already run, so only a negative result is a failure.
    if (sodium_init() < 0) throw DataPathError("The random source is not available.");
    unsigned char bytes[6];
    randombytes_buf(bytes, sizeof bytes);
    // Two digits for each byte and the closing null: 13 characters for 6 bytes.
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return fmt::format(".tmp-{}", hex);
}

} // namespace

DataDir::DataDir(const fs::path& folder)
{
    if (folder.empty()) throw DataPathError("The data folder is not set.");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder))
        throw DataPathError(fmt::format("The data folder \"{}\" cannot be created: {}", folder.string(),
                                        ec ? ec.message() : "it is not a folder"));
    // Links in the root are followed once here. Resolve compares fully resolved paths, so an
    // unresolved root would make it refuse files that are inside.
    root = fs::canonical(folder, ec);
    if (ec)
        throw DataPathError(fmt::format("The data folder \"{}\" cannot be opened: {}", folder.string(), ec.message()));
}

fs::path DataDir::Resolve(std::string_view relative) const
{
    fs::path rel{std::string(relative)};
    // System calls end a path at a null character, so the path checked and the path opened could
    // differ.
    if (relative.empty() || relative.find('\0') != std::string_view::npos)
        throw DataPathError("An empty or malformed path in the data folder.");
    // Joining an absolute path with operator/ would drop root altogether.
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        throw DataPathError(fmt::format("\"{}\" is not a path inside the data folder.", relative));
    std::error_code ec;
    // weakly_canonical follows links of the parts that exist, so a link that
    // points out of the folder is caught as well.
    fs::path full = fs::weakly_canonical(root / rel, ec).lexically_normal();
    if (!full.has_filename()) full = full.parent_path(); // "a/.." leaves a trailing slash
    // By now "a/../b.txt" has become root/b.txt and passes, while "a/.." has become root itself
    // and is refused.
    if (ec || !IsInside(root, full))
        throw DataPathError(fmt::format("\"{}\" leads outside the data folder.", relative));
    return full;
}

fs::path DataDir::Folder(std::string_view relative) const
{
    auto path = Resolve(relative);
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path))
        throw DataPathError(fmt::format("The folder \"{}\" cannot be created.", relative));
    return path;
}

void DataDir::WriteFileAtomically(const fs::path& path, std::string_view content)
{
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path temp = path;
    // The suffix is appended to the full name, which keeps the temporary file in the target's
    // folder; a rename cannot cross file systems.
    temp += TempSuffix();
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw DataPathError(fmt::format("Cannot write \"{}\": {}", path.string(), std::strerror(errno)));
    const char* data = content.data();
    std::size_t left = content.size();
    bool ok = true;
    // One write may take only part of the data, so the loop moves on by what was taken; a call
    // interrupted by a signal is repeated.
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    int savedErrno = errno;
    // The flush comes before the rename, so the new name never points at content that has not
    // reached the disk.
    ok = ok && ::fsync(fd) == 0;
    ::close(fd);
    if (ok) {
        fs::rename(temp, path, ec);
        ok = !ec;
        // Copied now because the removal of the temporary file below reuses ec.
        savedErrno = ec.value();
    }
    if (!ok) {
        fs::remove(temp, ec);
        throw DataPathError(fmt::format("Cannot write \"{}\": {}", path.string(), std::strerror(savedErrno)));
    }
}

std::string DataDir::ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataPathError(fmt::format("Cannot read \"{}\".", path.string()));
    std::ostringstream out;
    // An empty file sets the fail bit on out, which is not consulted, so the result is an empty
    // string.
    out << in.rdbuf();
    if (in.bad()) throw DataPathError(fmt::format("Cannot read \"{}\".", path.string()));
    return out.str();
}

fs::path DataDir::MoveAside(const fs::path& path, std::chrono::system_clock::time_point now)
{
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // present and is moved.
    if (!fs::exists(fs::symlink_status(path, ec))) return {};
    // In UTC, so that names sort by time whatever the zone.
    auto stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::gmtime(std::chrono::system_clock::to_time_t(now)));
    fs::path target;
    // The first try has no number; a second move within the same second ends in "-2".
    for (int n = 1;; ++n) {
        target = path;
        target += ".damaged-" + stamp + (n > 1 ? fmt::format("-{}", n) : std::string());
        if (!fs::exists(fs::symlink_status(target, ec))) break;
    }
    // The suffix goes after the new name too, giving "tree.db.damaged-20260310-184030-wal", so the
    // journals still match their database.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path from = path;
        from += suffix;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::path to = target;
        to += suffix;
        fs::rename(from, to, ec);
        if (ec) throw DataPathError(fmt::format("\"{}\" cannot be moved aside: {}", from.string(), ec.message()));
    }
    return target;
}

} // namespace Tamarind::Platform
