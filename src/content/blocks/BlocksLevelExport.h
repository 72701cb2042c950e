#pragma once
// BlocksLevelExport: the developers' level export. For each language it loads
// the language's tables as a language change does and writes levels 1 to 2000
// as the game serves them (a downloaded file first, else the built-in level)
// to "RemoteLevelData/{LANG}/{k}.txt" in the data folder, a JSON object of
// level number to blocks level text; k is one above the highest file number
// already anywhere under "RemoteLevelData". A level with neither stops the
// export with MissingLevelError; files written stay. It leaves the tables
// and the app-state language at the last language exported.

#include "core/language/Language.h"

#include <filesystem>
#include <vector>

namespace Tamarind {

namespace Platform {
class DataDir;
}

struct BlocksLevelExport {
    static constexpr const char* OutputFolder = "RemoteLevelData";
    static constexpr int ExportedLevels = 2000;

    // The files written, in order.
    static std::vector<std::filesystem::path> Export(const Platform::DataDir& data,
                                                     const std::vector<Language>& languages);
};

} // namespace Tamarind
