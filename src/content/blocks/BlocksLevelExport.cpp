/*
 * Writes the levels the game would serve for each language into one numbered JSON file. Export
 * switches the shared word tables and app-state language, collects the levels in order, then picks
 * a free file number and writes through BlocksLevelCreator.
 */
#include "content/blocks/BlocksLevelExport.h"

#include "content/blocks/AllWordsStorage.h"
#include "content/blocks/BlocksLevelCreator.h"
#include "core/state/AppState.h"
#include "platform/DataDir.h"

#include <fmt/format.h>

#include <charconv>

namespace Tamarind {
namespace fs = std::filesystem;
namespace {

int NextFileNumber(const fs::path& folder)
{
    int highest = 0;
    std::error_code ec;
    // Searches all language folders together: files 7.txt and 3.txt in different folders give 8. A
    // stem such as "7b" is ignored, and a folder that can't be opened gives 1.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const auto stem = it->path().stem().string();
        int number = 0;
        const auto [last, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
        if (error == std::errc() && last == stem.data() + stem.size()) highest = std::max(highest, number);
    }
    return highest + 1;
}

} // namespace

std::vector<fs::path> BlocksLevelExport::Export(const Platform::DataDir& data, const std::vector<Language>& languages)
{
    const auto output = data.Folder(OutputFolder);
    std::vector<fs::path> written;
    for (const auto language : languages) {
        AllWordsStorage::LoadLanguage(language);
        AS::Language = language; // downloaded files are looked up under it
        BlocksLevelCreator::Levelset levels;
        for (int n = 1; n <= ExportedLevels; ++n) {
            const auto level = AllWordsStorage::FindLevelData(n);
            // Thrown before this language's file is written, so no partial levelset appears.
            if (!level)
                throw MissingLevelError(
                    fmt::format("{}: level {} is neither downloaded nor built in", LanguageName(language), n));
            levels.emplace_back(n, level->Serialize());
        }
        // The number is looked up anew for each language, so the file just written pushes the next
        // one up.
        const auto path =
            data.Resolve(fmt::format("{}/{}/{}.txt", OutputFolder, LanguageName(language), NextFileNumber(output)));
        Platform::DataDir::WriteFileAtomically(path, BlocksLevelCreator::WriteLevelset(levels));
        written.push_back(path);
    }
    return written;
}

} // namespace Tamarind
