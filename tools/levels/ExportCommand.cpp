// tamarind-levels export --resources DIR --data-dir DATA [--language LANG]:
// the level export. For each handled language (or the one given) it loads the
// language's tables from the built resources, as the game does on a language
// change, and writes levels 1 to 2000 as the game serves them (a downloaded
// file in DATA/Levels first, else the built-in level) to
// DATA/RemoteLevelData/{LANG}/{k}.txt, k one above the highest file number
// already anywhere under RemoteLevelData. A level with neither stops it.

#include "LevelCommand.h"

#include "content/blocks/AllWordsStorage.h"
#include "content/blocks/BlocksLevelCreator.h"
#include "core/state/AppState.h"
#include "engine/Assets.h"
#include "platform/DataDir.h"
#include "platform/Services.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <optional>

namespace Tamarind::Levels {
namespace {

namespace fs = std::filesystem;

constexpr const char* OutputFolder = "RemoteLevelData";
constexpr int ExportedLevels = 2000;

int NextFileNumber(const fs::path& folder)
{
    int highest = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const auto stem = it->path().stem().string();
        int number = 0;
        const auto [last, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
        if (error == std::errc() && last == stem.data() + stem.size()) highest = std::max(highest, number);
    }
    return highest + 1;
}

int RunExport(std::span<const std::string> arguments)
{
    std::optional<std::string> resources;
    std::optional<std::string> data;
    std::vector<Language> languages;
    bool bad = false;
    for (std::size_t i = 0; i < arguments.size() && !bad; ++i) {
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--resources" && hasValue) resources = arguments[++i];
        else if (arguments[i] == "--data-dir" && hasValue) data = arguments[++i];
        else if (arguments[i] == "--language" && hasValue) {
            const auto language = ParseLanguage(arguments[++i]);
            bad = !language || !IsOffered(*language);
            if (language) languages.push_back(*language);
        } else bad = true;
    }
    if (bad || !resources || !data) {
        fmt::print(stderr, "usage: tamarind-levels export --resources DIR --data-dir DATA [--language LANG]\n");
        return 2;
    }
    Engine::Assets::SetRoot(*resources);
    Platform::Services services;
    services.Data = std::make_unique<Platform::DataDir>(*data);
    Platform::Services::Install(&services);
    struct Uninstall {
        ~Uninstall() { Platform::Services::Install(nullptr); }
    } uninstall;
    const auto output = services.Data->Folder(OutputFolder);
    int status = 0;
    for (const auto language : languages.empty() ? BlocksLevelCreator::HandledLanguages() : languages) {
        AllWordsStorage::LoadLanguage(language);
        AS::Language = language;
        BlocksLevelCreator::Levelset levels;
        for (int n = 1; n <= ExportedLevels; ++n) {
            const auto level = AllWordsStorage::FindLevelData(n);
            if (!level) {
                fmt::print(stderr, "{}: level {} is neither downloaded nor built in\n", LanguageName(language), n);
                status = 1;
                break;
            }
            levels.emplace_back(n, level->Serialize());
        }
        if (status != 0) break;
        const auto path = services.Data->Resolve(
            fmt::format("{}/{}/{}.txt", OutputFolder, LanguageName(language), NextFileNumber(output)));
        Platform::DataDir::WriteFileAtomically(path, BlocksLevelCreator::WriteLevelset(levels));
        fmt::print("{}\n", path.string());
    }
    return status;
}

const LevelCommand exportCommand{"export", "Writes levels 1 to 2000 as the game serves them, per language", &RunExport};

} // namespace
} // namespace Tamarind::Levels
