/*
 * Ties level downloads to the stored language and level. Showing the component starts Configure,
 * which waits for the game to load and then registers two listeners: a language change goes
 * through the levelset choice, a level change straight to a download request. The fetching is left
 * to LevelServerHelper, which needs the data folder set here first. Both listeners capture this
 * component, so hiding or destroying it must unregister them.
 */
#include "content/levelsets/LevelServer.h"

#include "content/levelsets/LevelServerHelper.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Log.h"
#include "platform/DataDir.h"
#include "platform/Services.h"

namespace Tamarind::Services {

namespace {
// Without services or a data folder, the path set earlier stays in place.
void SetDataPath()
{
    auto* services = Platform::Services::Current();
    if (services && services->Data) LevelServerHelper::SetPersistentDataPath(services->Data->Root());
}
} // namespace

LevelServer::~LevelServer() { RemoveListeners(); }

void LevelServer::OnCreated()
{
    TamSingleton<LevelServer>::OnCreated();
    SetDataPath();
}

void LevelServer::OnShown()
{
    // Set again in case the data folder was not available at creation.
    SetDataPath();
    StartRoutine(Configure());
}

void LevelServer::OnHidden() { RemoveListeners(); }

void LevelServer::OnDestroyed() { RemoveListeners(); }

// An id of 0 means not registered. Resetting both ids makes repeated calls harmless, as when
// hiding, destruction and the destructor follow one another.
void LevelServer::RemoveListeners()
{
    if (languageListener) LS::RemoveListenerOn(SKe::Language, languageListener);
    if (levelListener) LS::RemoveListenerOn(SKe::Level, levelListener);
    languageListener = levelListener = 0;
}

Routine LevelServer::Configure()
{
    co_await WaitForGameLoad(0);
    // Clears listeners left from an earlier showing, so that one change is not handled twice.
    RemoveListeners();
    languageListener = LS::RegisterListenerOn(SKe::Language, [this](const Language& l) { HandleLevelset(l); });
    levelListener = LS::RegisterListenerOn(SKe::Level, [this](const int& level) { HandleLevelChange(level); });
}

void LevelServer::HandleLevelset(Language language)
{
    currentSinglePlayer.Stop();
    currentSinglePlayer = StartRoutine(CheckAndDownloadLevels(language));
}

Routine LevelServer::CheckAndDownloadLevels(Language language)
{
    co_await WaitForCloudReady();
    // Once a choice has been stored, or the player is past level 3, this goes straight to the
    // download with the stored name.
    if (LS::Get(SKe::LevelsetStatus) == LevelsetStatus::NotAsked && LSh::CurrentLevel() <= LastLevelOfChoice) {
        auto choice = LevelServerHelper::SelectLevelSet(language);
        co_await WaitForTask(choice, 0);
        // On failure the status stays NotAsked, so a later call can try again. An answer without a
        // usable levelset is stored as NotExists instead, and the question is not repeated.
        if (!choice.IsCompleted()) {
            Engine::Log::Error("[LevelServer] no levelset could be chosen for {}: {}", LanguageName(language),
                               choice.ErrorMessage());
            co_return;
        }
        const auto& meta = choice.Result();
        if (!meta || !meta->IsUsable()) {
            LS::Set(SKe::LevelsetStatus, LevelsetStatus::NotExists);
            co_return;
        }
        LS::Set(SKe::LevelsetName, meta->LevelsetName);
        LS::Set(SKe::LevelsetCount, meta->LevelCount);
        // Set last, so that whoever reacts to this status finds the name and count already stored.
        LS::Set(SKe::LevelsetStatus, LevelsetStatus::Healty);
    }
    // Read after the waits, during which the player may have moved on. At level 5 the request
    // covers 5 to 305, both included.
    int level = LSh::CurrentLevel();
    LevelServerHelper::DownloadLevelSet(language, LS::Get(SKe::LevelsetName), level, level + levelBuffer);
}

void LevelServer::HandleLevelChange(int level)
{
    // Level 20 asks for 20 to 320; most of that window was already asked for at level 10, and
    // files already present are skipped by the helper.
    if (level == 1 || level % 10 != 0) return;
    LevelServerHelper::DownloadLevelSet(AS::Language, LS::Get(SKe::LevelsetName), level, level + levelBuffer);
}

// Takes the levelset from the caller and leaves the stored choice and level untouched.
void LevelServer::DownloadAll(Language language, std::string levelset)
{
    LevelServerHelper::DownloadLevelSet(language, std::move(levelset), 1, DownloadAllCount);
}

} // namespace Tamarind::Services
