#include "engine/Assets.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>

namespace Tamarind::Engine::Assets {
namespace fs = std::filesystem;

namespace {
std::mutex rootMutex;
fs::path root = ".";

bool IsFile(const fs::path& p)
{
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

std::string ReadText(std::string_view resourcePath)
{
    auto path = Resolve(resourcePath);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError(fmt::format("resource \"{}\" cannot be read", resourcePath));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::byte> ReadBytes(std::string_view resourcePath)
{
    auto text = ReadText(resourcePath);
    std::vector<std::byte> out(text.size());
    std::memcpy(out.data(), text.data(), text.size());
    return out;
}

} // namespace Tamarind::Engine::Assets
