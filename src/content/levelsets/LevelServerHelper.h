#pragma once
// LevelServerHelper: the levelset choice and the per-level download behind
// LevelServer.
//
// A level of a levelset is kept as the file Levels/<LANG>/<n>.bytes in the
// data folder, where the blocks levels look first. The levelset's name is not
// part of the path: a file written for one levelset serves another, and a
// file that exists is never fetched again. A file is written only once its
// text reads as a blocks level, under a temporary name that is then renamed,
// so a reader never meets half a file; two windows fetching the same level
// only write the same file twice.
//
// DownloadLevelSet queues one worker job for a window of levels. The job
// returns at its first cloud read; the window then goes on, one level after
// another, on whichever thread the answers arrive, touching only the level
// files and the workers' stop flag, which it reads before each level.

#include "content/levelsets/LevelsetMeta.h"
#include "core/language/Language.h"
#include "engine/Signal.h"
#include "engine/Task.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Tamarind::Services {

class LevelServerHelper {
public:
    // The data folder (set by LevelServer; read from any thread).
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path folder);

    // The cloud's list for the language: none, the one meta, or one drawn by
    // weight. A failed read fails the task.
    static Engine::Task<std::optional<LevelsetMeta>> SelectLevelSet(Language language);
    // Announces the window, then queues its job; returns at once.
    static void DownloadLevelSet(Language language, std::string levelSet, int currentLevel, int targetLevel);
    // Fetches and writes one level file unless it exists; a level the
    // levelset lacks writes nothing.
    static Engine::Task<void> DownloadLevel(Language language, std::string levelSet, int levelId);
    // Levels currentLevel to targetLevel, one after another; a failed level is
    // logged and the next one follows; a set stop flag ends the window.
    static Engine::Task<void> DownloadLevels(Language language, std::string levelSet, int currentLevel, int targetLevel,
                                             std::shared_ptr<const std::atomic<bool>> stop);

    // The blocks levels' file of a level (Levels/<LANG>/<n>.bytes) under the
    // data folder, checked to stay inside it.
    static std::filesystem::path LevelFilePath(Language language, int level);

    // A window was requested (the analytics event of a levelset download).
    static Engine::Signal<Language, std::string>& LevelsetDownloadRequested();
};

} // namespace Tamarind::Services
