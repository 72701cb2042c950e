#pragma once
// LevelsetRepository: the only reader of downloadable levelsets in the cloud
// database. It never writes.
//
//   levelSetBlocks/<LANG>/meta       the levelsets offered, an array of LevelsetMeta
//   levelSetBlocks/<LANG>/<name>/<n> level n of a levelset, its blocks level text
//   nextLevels/<LANG>/<n>            level n of the endless levelset, any JSON value
//
// Results complete on whichever thread the database answers on, so the level
// download can go from one read to the next on a background thread. Read
// failures fail the task and the caller decides; only an unreadable meta list
// becomes none. A levelset name is a path segment, so one outside
// LevelsetMeta::IsValidName is refused, and a level value longer than
// MaxLevelBytes is refused as damage. Holds nothing but its node paths, so an
// instance may be used from any thread.

#include "content/blocks/BlocksRemoteLevelData.h"
#include "content/levelsets/LevelsetMeta.h"
#include "core/language/Language.h"
#include "engine/Task.h"

#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tamarind {

class LevelsetRepository {
public:
    static constexpr const char* LevelsRoot = "levelSetBlocks";
    static constexpr const char* NextLevelsRoot = "nextLevels";
    static constexpr const char* NextLevelsName = "nextLevels";
    static constexpr const char* MetaChild = "meta";
    static constexpr std::size_t MaxLevelBytes = BlocksRemoteLevelData::MaxTextBytes;

    // None when the node is absent, empty or not a list of metas.
    Engine::Task<std::optional<std::vector<LevelsetMeta>>> GetMeta(Language language) const;
    // The level's text; empty when the levelset has no such level. The name
    // "nextLevels" reads the endless node instead.
    Engine::Task<std::string> GetLevel(Language language, std::string levelsetName, int idx) const;
    // The raw JSON text of an endless level; none when it is absent.
    Engine::Task<std::optional<std::string>> GetInfiniteLevel(Language language, int idx) const;
    // Every level of a levelset by its key, as raw JSON text (the meta left out).
    Engine::Task<std::map<std::string, std::string>> GetLevelset(Language language, std::string levelsetName) const;

    // A level node's value as text: a string as it stands, a number in
    // decimal, anything else as JSON; absent is empty. Throws
    // std::length_error past MaxLevelBytes.
    static std::string LevelText(const nlohmann::json& value);
};

} // namespace Tamarind
