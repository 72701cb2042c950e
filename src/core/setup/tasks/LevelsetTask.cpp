/*
 * Settles which level set the player gets by asking the server through a start-up hook, storing
 * the answer and then calling the handling hook. Run asks only while the status is NotAsked and
 * the level is at most LastLevelOfChoice, whereas RunForce asks regardless; both rely on Choose,
 * whose stored status keeps later runs from asking again.
 */
#include "core/errors/ActionLogger.h"
#include "core/setup/StartupHooks.h"
#include "core/setup/StartupTasks.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/catalogue/SKe.h"

#include <stdexcept>

namespace Tamarind::Setup {

using Engine::Task;

Task<GameTaskResult> SelectLevelset::Run()
{
    ActionLogger::Log("LevelSet");
    if (LS::Get(SKe::LevelsetStatus) == LevelsetStatus::NotAsked && LSh::CurrentLevel() <= LastLevelOfChoice) {
        bool good = co_await Choose();
        if (!good) co_return GameTaskResult::Success;
    }
    Handle();
    co_return GameTaskResult::Success;
}

Task<void> SelectLevelset::RunForce()
{
    if (co_await Choose()) Handle();
}

Task<bool> SelectLevelset::Choose()
{
    auto& hooks = StartupHooks::Current();
    if (!hooks.SelectLevelSet) throw std::runtime_error("no level server is connected");
    auto answer = co_await hooks.SelectLevelSet(LSh::Language());
    if (!answer || answer->LevelsetName.empty() || answer->LevelCount == 0) {
        LS::Set(SKe::LevelsetStatus, LevelsetStatus::NotExists);
        co_return false;
    }
    LS::Set(SKe::LevelsetName, answer->LevelsetName);
    LS::Set(SKe::LevelsetCount, answer->LevelCount);
    // Written after name and count, so a quit during a first choice leaves NotAsked and Run can
    // ask again.
    LS::Set(SKe::LevelsetStatus, LevelsetStatus::Healty);
    if (hooks.SetEconomyProfile) hooks.SetEconomyProfile(answer->GoldConfig);
    co_return true;
}

void SelectLevelset::Handle()
{
    if (auto& handle = StartupHooks::Current().HandleLevelset) handle(LSh::Language());
}

} // namespace Tamarind::Setup
