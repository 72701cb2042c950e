/*
 * Turns resource names into files under a shared root folder and reads them whole. Find does the
 * lookup; Resolve turns its empty result into an AssetError, and both readers go through Resolve.
 * The root is guarded by a mutex and handed out as a copy, so a lookup keeps its own base path if
 * SetRoot runs meanwhile.
 */
#include "engine/Assets.h"

#include <fmt/format.h>

#include <fstream>
#include <mutex>

namespace Tamarind::Engine::Assets {
namespace fs = std::filesystem;

namespace {
std::mutex rootMutex;
fs::path root = ".";

bool IsFile(const fs::path& p)
{
    // With an error code, a path that cannot be queried counts as no file instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}
} // namespace

void SetRoot(fs::path newRoot)
{
    std::lock_guard lock(rootMutex);
    root = std::move(newRoot);
}

fs::path Root()
{
    std::lock_guard lock(rootMutex);
    return root;
}

std::optional<fs::path> Find(std::string_view resourcePath)
{
    if (resourcePath.empty()) return std::nullopt;
    fs::path given(resourcePath);
    if (given.is_absolute()) return IsFile(given) ? std::optional(given) : std::nullopt;
    fs::path base = Root() / given;
    // A name that already carries its extension is taken as it is.
    if (given.has_extension() && IsFile(base)) return base;
    for (auto ext : Extensions) {
        fs::path candidate = base;
        // Appends rather than replaces, so a dot in the name survives: "map.v2" is tried as
        // "map.v2.png", then "map.v2.jpg". The first match wins.
        candidate += ext;
        if (IsFile(candidate)) return candidate;
    }
    return std::nullopt;
}

bool Exists(std::string_view resourcePath) { return Find(resourcePath).has_value(); }

fs::path Resolve(std::string_view resourcePath)
{
    if (auto found = Find(resourcePath)) return *found;
    throw AssetError(fmt::format("resource \"{}\" not found under {}", resourcePath, Root().string()));
}

namespace {
// The whole file in one read (fonts are megabytes; a character loop is slow).
template <class Buffer>
Buffer ReadWhole(std::string_view resourcePath)
{
    auto path = Resolve(resourcePath);
    // Opening at the end makes tellg give the size; seekg then rewinds for the read. An empty file
    // skips the read and gives an empty buffer.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw AssetError(fmt::format("resource \"{}\" cannot be read", resourcePath));
    auto size = static_cast<std::size_t>(in.tellg());
    Buffer out(size, typename Buffer::value_type{});
    in.seekg(0);
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size)))
        throw AssetError(fmt::format("resource \"{}\" cannot be read", resourcePath));
    return out;
}
} // namespace

std::string ReadText(std::string_view resourcePath) { return ReadWhole<std::string>(resourcePath); }

std::vector<std::byte> ReadBytes(std::string_view resourcePath)
{
    return ReadWhole<std::vector<std::byte>>(resourcePath);
}

} // namespace Tamarind::Engine::Assets
