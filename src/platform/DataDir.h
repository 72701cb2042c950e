#pragma once
// DataDir: the app's persistent data folder (--data-dir), created on start.
//
// Every file the game keeps outside the preference store lives under it, and
// every path into it goes through Resolve(), which refuses what would land
// outside (absolute paths, "..", links out of the folder): names that reach
// us from the cloud or from the driver then cannot touch other files.

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tamarind::Platform {

struct DataPathError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class DataDir {
public:
    // Creates the folder (and its parents) when missing; throws DataPathError
    // when it cannot be created or is not a folder.
    explicit DataDir(const std::filesystem::path& root);

    // The absolute, canonical folder.
    const std::filesystem::path& Root() const { return root; }

    // root/relative, checked to stay inside the folder; throws DataPathError
    // for an empty, absolute or escaping path.
    std::filesystem::path Resolve(std::string_view relative) const;
    // Resolve() and create that folder.
    std::filesystem::path Folder(std::string_view relative) const;

    // Writes the whole file under a temporary name in the same folder,
    // flushes it to disk and renames it over the target, so a reader sees
    // the old or the new content and never a part. Creates missing folders.
    // Throws DataPathError on failure.
    static void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);
    // The whole file; throws DataPathError when it cannot be read.
    static std::string ReadFile(const std::filesystem::path& path);
    // Moves a damaged file or folder out of the way under a name with the time,
    // "tree.db.damaged-20260310-184030" in UTC (a number added when taken),
    // with the journals SQLite keeps beside it ("-wal", "-shm"), so it is kept
    // for a look and the next open starts fresh. Returns the new path, or an
    // empty one when nothing was there; throws DataPathError when it cannot.
    static std::filesystem::path MoveAside(const std::filesystem::path& path,
                                           std::chrono::system_clock::time_point now);

private:
    std::filesystem::path root;
};

} // namespace Tamarind::Platform
