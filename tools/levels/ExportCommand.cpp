// tamarind-levels export --resources DIR --data-dir DATA [--language LANG]:
// the level export (BlocksLevelExport.h) over the built resources in DIR and
// the downloaded levels in DATA/Levels, for every handled language or the
// ones given. Prints the files written.

#include "LevelCommand.h"

#include "content/blocks/BlocksLevelCreator.h"
#include "content/blocks/BlocksLevelExport.h"
#include "engine/Assets.h"
#include "platform/DataDir.h"
#include "platform/Services.h"

#include <fmt/format.h>

#include <cstdio>
#include <optional>

namespace Tamarind::Levels {
namespace {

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
    for (const auto& path : BlocksLevelExport::Export(
             *services.Data, languages.empty() ? BlocksLevelCreator::HandledLanguages() : languages))
        fmt::print("{}\n", path.string());
    return 0;
}

const LevelCommand exportCommand{"export", "Writes levels 1 to 2000 as the game serves them, per language", &RunExport};

} // namespace
} // namespace Tamarind::Levels
