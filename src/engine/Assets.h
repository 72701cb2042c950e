#pragma once
// Assets: the one way the program reads its built-in resources.
//
// Resources live in a folder that the program sets at start (the build's
// resources folder). They are named by a path without extension,
// "UI/Icons/close", and found by trying the known extensions in turn, so a
// picture can change from PNG to JPEG without touching code. Absolute paths
// pass through unchanged: downloaded pictures live in the data folder.
// A missing or unreadable resource throws AssetError with the name in it.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tamarind::Engine {

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Assets {

// Extensions tried, in order, for a resource path given without one.
inline constexpr std::string_view Extensions[] = {".png", ".jpg", ".json", ".txt", ".bytes", ".ogg", ".wav", ".ttf"};

void SetRoot(std::filesystem::path root);
std::filesystem::path Root();

// The file of a resource, or nothing when there is none.
std::optional<std::filesystem::path> Find(std::string_view resourcePath);
bool Exists(std::string_view resourcePath);
// Like Find, but throws AssetError when missing.
std::filesystem::path Resolve(std::string_view resourcePath);

std::string ReadText(std::string_view resourcePath);
std::vector<std::byte> ReadBytes(std::string_view resourcePath);

} // namespace Assets
} // namespace Tamarind::Engine
