/*
 * Chooses a levelset and brings its levels into files under the data folder. DownloadLevelSet
 * announces the request and queues a job; the job runs DownloadLevels, which walks the range and
 * hands each number to DownloadLevel to check, fetch and write. The data folder must be set before
 * levels are fetched, and it is shared between threads behind a mutex. A level's file doubles as
 * the record that it needs no further download.
 */
#include "content/levelsets/LevelServerHelper.h"

#include "content/blocks/AllWordsStorage.h"
#include "content/blocks/BlocksRemoteLevelData.h"
#include "content/levelsets/LevelsetRepository.h"
#include "core/common/EnumerableExtensions.h"
#include "core/workers/Worker.h"
#include "engine/Log.h"
#include "platform/DataDir.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <mutex>

namespace Tamarind::Services {

using Engine::Task;

namespace {

// Guards dataPath, which is set by the component and read by worker jobs. The getter returns a
// copy, so no reference outlives the lock.
std::mutex pathMutex;
std::filesystem::path dataPath;

// An endless level stored as a JSON string is the level text itself.
std::string Unquoted(const std::string& raw)
{
    // With exceptions off, text that isn't JSON gives a discarded value, which is not a string, so
    // the raw text is returned. A quoted "abc" becomes abc; a JSON object stays as it is.
    auto value = nlohmann::json::parse(raw, nullptr, false);
    if (value.is_string()) return value.get<std::string>();
    return raw;
}

} // namespace

std::filesystem::path LevelServerHelper::PersistentDataPath()
{
    std::lock_guard lock(pathMutex);
    return dataPath;
}

void LevelServerHelper::SetPersistentDataPath(std::filesystem::path folder)
{
    std::lock_guard lock(pathMutex);
    dataPath = std::move(folder);
}

Engine::Signal<Language, std::string>& LevelServerHelper::LevelsetDownloadRequested()
{
    static Engine::Signal<Language, std::string> signal;
    return signal;
}

std::filesystem::path LevelServerHelper::LevelFilePath(Language language, int level)
{
    // One copy serves both the check and the result, so a change of folder in between can't mix
    // two paths.
    auto root = PersistentDataPath();
    if (root.empty()) throw Platform::DataPathError("the level server has no data folder");
    return Platform::DataDir(root).Resolve(AllWordsStorage::LevelFilePath(language, level));
}

Task<std::optional<LevelsetMeta>> LevelServerHelper::SelectLevelSet(Language language)
{
    auto list = co_await LevelsetRepository{}.GetMeta(language);
    if (!list || list->empty()) co_return std::nullopt;
    // A single offer is taken without a draw, whatever its weight.
    if (list->size() == 1) co_return list->front();
    co_return Extensions::RandomElementByWeight(*list, [](const LevelsetMeta& meta) { return meta.Weight; });
}

void LevelServerHelper::DownloadLevelSet(Language language, std::string levelSet, int currentLevel, int targetLevel)
{
    // Emitted before the worker is looked up, so listeners hear of the request even when no job
    // can be queued.
    LevelsetDownloadRequested().Emit(language, levelSet);
    auto* worker = Worker::Find();
    if (!worker) {
        Engine::Log::Error("[LevelServer] no workers to download levels {} to {}", currentLevel, targetLevel);
        return;
    }
    // The job shares ownership of the flag, so it can still read it while the pool is shutting
    // down.
    auto stop = worker->Pool().StopFlag();
    // Captures copies, since the job may run after this call has returned.
    worker->AddJob([=] { DownloadLevels(language, levelSet, currentLevel, targetLevel, stop); });
}

Task<void> LevelServerHelper::DownloadLevels(Language language, std::string levelSet, int currentLevel, int targetLevel,
                                             std::shared_ptr<const std::atomic<bool>> stop)
{
    for (int n = std::max(1, currentLevel); n <= targetLevel; ++n) {
        // Checked before each level, so a stop takes effect between levels and not in the middle
        // of one.
        if (stop && *stop) co_return;
        try {
            co_await DownloadLevel(language, levelSet, n).ResumeWhereDone();
        } catch (const std::exception& e) {
            Engine::Log::Error("[LevelServer] level {} of \"{}\" ({}) was not downloaded: {}", n, levelSet,
                               LanguageName(language), e.what());
        }
    }
}

Task<void> LevelServerHelper::DownloadLevel(Language language, std::string levelSet, int levelId)
{
    // No chosen levelset is a normal state and ends quietly; a malformed name throws before it can
    // be used in a request.
    if (levelSet.empty()) co_return;
    if (!LevelsetMeta::IsValidName(levelSet))
        throw std::invalid_argument(fmt::format("\"{}\" is not a levelset name", levelSet));
    auto file = LevelFilePath(language, levelId);
    std::filesystem::create_directories(file.parent_path());
    // The path depends on language and level, not on the levelset, so an existing file is kept
    // whichever set is asked for.
    if (std::filesystem::exists(file)) co_return;
    auto text = co_await LevelsetRepository{}.GetLevel(language, levelSet, levelId).ResumeWhereDone();
    if (levelSet == LevelsetRepository::NextLevelsName) text = Unquoted(text);
    // Writes no file for an empty answer, which would otherwise count as downloaded and block
    // later attempts.
    if (text.empty()) co_return;
    BlocksRemoteLevelData::WriteLevelFile(language, file, text);
}

} // namespace Tamarind::Services
