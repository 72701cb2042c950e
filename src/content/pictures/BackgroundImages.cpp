/*
 * Maps picture ids to resource paths or files in the data folder, and guards what is stored and
 * shown there. Store checks bytes before writing them, while GetBackground checks a file the first
 * time it is asked for and then remembers the result. The folder and the set of checked ids are
 * shared between threads and are reached only under one mutex, which is not held during file work
 * or decoding.
 */
#include "content/pictures/BackgroundImages.h"

#include "content/pictures/JpegPicture.h"
#include "engine/Log.h"
#include "platform/DataDir.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <set>

namespace Tamarind {

namespace {
std::mutex mutex;
std::filesystem::path dataFolder;
std::set<int> checked; // files that decoded in this run

// Returns a copy, so the caller can go on using the path after the lock is released.
std::filesystem::path Folder()
{
    std::lock_guard lock(mutex);
    return dataFolder;
}
bool WasChecked(int id)
{
    std::lock_guard lock(mutex);
    return checked.contains(id);
}
void MarkChecked(int id, bool good)
{
    std::lock_guard lock(mutex);
    if (good) checked.insert(id);
    else checked.erase(id);
}
} // namespace

void BackgroundImages::SetDataFolder(std::filesystem::path folder)
{
    std::lock_guard lock(mutex);
    // An id stands for another file in another folder, so the earlier checks no longer count;
    // setting the same folder again keeps them.
    if (folder != dataFolder) checked.clear();
    dataFolder = std::move(folder);
}

bool BackgroundImages::IsPreInstalled(int backgroundId)
{
    return std::ranges::find(PreInstalledImages, backgroundId) != PreInstalledImages.end();
}

std::filesystem::path BackgroundImages::PictureFile(int backgroundId)
{
    auto root = Folder();
    // Before SetDataFolder has run there is no place to resolve against; callers here turn this
    // error into "not there", except Store, which passes it on.
    if (root.empty()) throw Platform::DataPathError("the pictures have no data folder");
    return Platform::DataDir(root).Resolve(fmt::format("{}/{}.jpg", FolderName, backgroundId));
}

// Looks only at whether the file exists. A damaged file counts as downloaded until GetBackground
// removes it.
bool BackgroundImages::HasImageDownloaded(int backgroundId)
{
    if (IsPreInstalled(backgroundId)) return true;
    try {
        // With an error code the query returns false on a file system error instead of throwing.
        std::error_code ec;
        return std::filesystem::is_regular_file(PictureFile(backgroundId), ec);
    } catch (const Platform::DataPathError&) {
        return false;
    }
}

std::string BackgroundImages::GetBackground(int backgroundId)
{
    // Built-in pictures are named without an extension and need neither a data folder nor a check.
    if (IsPreInstalled(backgroundId)) return fmt::format("{}/FullSize/{}", FolderName, backgroundId);
    std::filesystem::path file;
    try {
        file = PictureFile(backgroundId);
    } catch (const Platform::DataPathError&) {
        return {};
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {};
    // Decoding a full picture is slow, so it is done once per id and not at each call.
    if (!WasChecked(backgroundId)) {
        try {
            JpegPicture::CheckFile(file);
            MarkChecked(backgroundId, true);
        } catch (const PictureError& e) {
            Engine::Log::Error("[BackgroundImages] picture {} is damaged and goes: {}", backgroundId, e.what());
            // With the file gone HasImageDownloaded turns false, which lets a later walk fetch the
            // picture again.
            std::filesystem::remove(file, ec);
            return {};
        }
    }
    return file.string();
}

std::string BackgroundImages::GetThumb(int backgroundId)
{
    return fmt::format("{}/Thumbs/{}", FolderName, backgroundId);
}

std::string BackgroundImages::Gradient(int index) { return fmt::format("{}/Gradients/{}", FolderName, index); }

void BackgroundImages::Store(int backgroundId, std::span<const std::uint8_t> bytes)
{
    // Checked before the write, so bad bytes never replace a good picture.
    JpegPicture::Check(bytes);
    auto file = PictureFile(backgroundId);
    Platform::DataDir::WriteFileAtomically(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    // Marked only after the write succeeded; GetBackground then need not decode the same bytes
    // again.
    MarkChecked(backgroundId, true);
}

} // namespace Tamarind
