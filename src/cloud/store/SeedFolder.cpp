/*
 * Turns a folder on disk into lists of nodes and files held in memory; it writes to no store
 * itself. Both halves walk their subfolder recursively, read whole the files they take and derive
 * each key from the path relative to that subfolder. Nodes are then sorted for applying front to
 * back, while files stay in the order of the directory walk.
 */
#include "cloud/store/SeedFolder.h"

#include "cloud/wire/Limits.h"
#include "cloud/wire/Message.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Tamarind::Cloud {

namespace fs = std::filesystem;

namespace {
std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The relative path with "/" between keys, checked like any other.
std::string TreePathOf(const fs::path& relative) { return JoinTreePath(ParseTreePath(relative.generic_string())); }
} // namespace

SeedFolder ReadSeedFolder(const fs::path& folder)
{
    if (!fs::is_directory(folder)) BadInput(fmt::format("There is no seed folder \"{}\".", folder.string()));
    SeedFolder seed;
    // Either subfolder may be missing; its list then stays empty.
    if (auto database = folder / "database"; fs::is_directory(database)) {
        for (auto& entry : fs::recursive_directory_iterator(database)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            auto relative = fs::relative(entry.path(), database);
            // Only the last extension goes: shop/items.json becomes the path shop/items.
            relative.replace_extension();
            // The parsers see only text, so their ServiceError is raised again here with the
            // file's name.
            try {
                auto value = ParseJsonText(ReadAll(entry.path()), Limits::MaxFileBytes, Limits::MaxDepth);
                seed.Nodes.emplace_back(TreePathOf(relative), std::move(value));
            } catch (const ServiceError& e) {
                BadInput(fmt::format("Seed file \"{}\": {}", entry.path().string(), e.what()));
            }
        }
    }
    if (auto storage = folder / "storage"; fs::is_directory(storage)) {
        for (auto& entry : fs::recursive_directory_iterator(storage)) {
            if (!entry.is_regular_file()) continue;
            auto text = ReadAll(entry.path());
            seed.Files.emplace_back(ParseFilePath(fs::relative(entry.path(), storage).generic_string()),
                                    std::vector<std::uint8_t>(text.begin(), text.end()));
        }
    }
    // A node's own file first, then the files of its children, so a deeper
    // file adds to its parent's value instead of being replaced by it.
    auto depth = [](const std::string& path) { return std::count(path.begin(), path.end(), '/') + !path.empty(); };
    // Equal depths compare by text, so the result does not depend on the order of the walk. ""
    // counts 0, "shop" 1 and "a/b" 2, which puts "shop" before "a/b".
    std::sort(seed.Nodes.begin(), seed.Nodes.end(), [&](auto& a, auto& b) {
        return std::pair(depth(a.first), a.first) < std::pair(depth(b.first), b.first);
    });
    return seed;
}

} // namespace Tamarind::Cloud
