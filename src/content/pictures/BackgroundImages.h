#pragma once
// BackgroundImages: where a location's pictures are. The full-size picture
// of a pre-installed id is built in; every other one is downloaded into
// Backgrounds/<id>.jpg in the data folder (BackgroundImageService). Pictures
// are handed to the drawing as paths: a built-in resource, or the file.
//
// A file is shown only once it decodes: one that does not (or is too large)
// is deleted, so that the next download fetches it again.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Tamarind {

class BackgroundImages {
public:
    static inline const std::vector<int> PreInstalledImages{11, 12, 13, 100000, 200000};
    static constexpr const char* FolderName = "Backgrounds";

    static bool IsPreInstalled(int backgroundId);
    // The full-size picture, or empty when it is not on disk (yet). Main thread.
    static std::string GetBackground(int backgroundId);
    static std::string GetThumb(int backgroundId);
    // Whether the full-size picture is built in or on disk. Any thread.
    static bool HasImageDownloaded(int backgroundId);
    static bool HasThumbImageDownloaded(int) { return true; }
    // The gradient overlay 0 to 7.
    static std::string Gradient(int index);

    // The data folder the pictures live under (set by the picture service).
    static void SetDataFolder(std::filesystem::path folder);
    // Backgrounds/<id>.jpg, checked to stay inside the data folder.
    static std::filesystem::path PictureFile(int backgroundId);
    // Checks downloaded bytes, then writes them under a temporary name that
    // is renamed over the picture's file. Throws PictureError (nothing
    // written) or the data folder's DataPathError. Any thread.
    static void Store(int backgroundId, std::span<const std::uint8_t> bytes);
};

} // namespace Tamarind
