#pragma once
// LevelServer: keeps the levels of the chosen levelset downloaded from the
// current level to levelBuffer levels ahead, for each language.
//
// Once per language, while the player is within the first three levels, a
// levelset is drawn by weight from the cloud's offer and remembered
// (LevelsetStatus, LevelsetName, LevelsetCount); after that every start,
// language change and tenth level asks for the window ahead. The choice waits
// for the cloud-ready flag without a time-out, so after a failed sign-in
// nothing is chosen or fetched in that run. At most one choice runs at a
// time: each HandleLevelset stops the previous one (a job already queued
// goes on).

#include "core/component/TamSingleton.h"
#include "core/language/Language.h"
#include "core/storage/KeyListeners.h"

#include <string>

namespace Tamarind::Services {

class LevelServer : public TamSingleton<LevelServer> {
public:
    static constexpr int levelBuffer = 300;
    // The choice is made only up to this level.
    static constexpr int LastLevelOfChoice = 3;
    static constexpr int DownloadAllCount = 1500;

    // The storage listeners hold this component: gone with it, also when the
    // whole scene goes at once.
    ~LevelServer() override;
    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;
    void OnDestroyed() override;

    void HandleLevelset(Language language);
    void HandleLevelChange(int level);
    void DownloadAll(Language language, std::string levelset);

private:
    Routine Configure();
    Routine CheckAndDownloadLevels(Language language);
    void RemoveListeners();

    RoutineHandle currentSinglePlayer;
    ListenerId languageListener = 0, levelListener = 0;
};

} // namespace Tamarind::Services
