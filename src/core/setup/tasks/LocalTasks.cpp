// The start-up tasks that need no answer from outside: attribution, the
// install grant, ads, the application constants and the application state.

#include "core/config/Config.h"
#include "core/errors/ActionLogger.h"
#include "core/setup/StartupHooks.h"
#include "core/setup/StartupTasks.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/DataDir.h"
#include "platform/Services.h"

namespace Tamarind::Setup {

using Engine::FromResult;
using Engine::Task;

namespace {
DateTime LocalNow()
{
    if (auto* services = Platform::Services::Current(); services && services->Clock)
        return DateTime::LocalNow(*services->Clock);
    return DateTime::LocalNow(Engine::SystemClock());
}
} // namespace

Task<GameTaskResult> InitializeAttribution::Run()
{
    ActionLogger::Log(Step);
    if (auto& start = StartupHooks::Current().StartAttribution) start(LSh::UserId());
    return FromResult(GameTaskResult::Success);
}

Task<GameTaskResult> InstallGame::Run()
{
    ActionLogger::Log("Install");
    if (!LS::HasMilestoneReached(Milestone::GameInstalled)) {
        auto& hooks = StartupHooks::Current();
        if (hooks.InstallGemAmount && hooks.GrantInstallGold) {
            int amount = hooks.InstallGemAmount() - Config::WelcomeGiftGoldAmount() - InstallGoldHeldBack;
            // The wallet adds nothing below zero; a gift larger than the grant leaves none.
            if (amount > 0) hooks.GrantInstallGold(amount);
        } else {
            Engine::Log::Error("[InstallGame] No wallet is connected; the install gold is not granted");
        }
        // Marked only once the gold is stored: a quit before this point
        // grants again at the next start instead of never.
        LS::Milestone(Milestone::GameInstalled);
        LS::Set(SKe::InstallationVersion, ApplicationVersion);
        LS::Set(SKe::InstallationDate, LocalNow());
    }
    return FromResult(GameTaskResult::Success);
}

Task<GameTaskResult> InitializeAds::Run()
{
    ActionLogger::Log("InitAds");
    if (!AS::AdBanModel) {
        auto& hooks = StartupHooks::Current();
        if (hooks.StartAds) hooks.StartAds();
        if (hooks.RestoreAdRevenueTotals)
            hooks.RestoreAdRevenueTotals(LS::Get(SKe::TotalEarnedMoney), LS::Get(SKe::AdCount));
    }
    return FromResult(GameTaskResult::Success);
}

Task<GameTaskResult> InitializeApplicationConstants::Run()
{
    try {
        if (auto& configure = StartupHooks::Current().ConfigureWorldTour) configure();
    } catch (...) {
        // A broken world-tour table must not keep the constants unset.
    }
    auto* services = Platform::Services::Current();
    std::string dataFolder = services && services->Data ? services->Data->Root().string() : std::string();
    AC::PersistentDataPath = dataFolder;
    AC::StreamingDataPath = Engine::Assets::Root().string();
    AC::AssetsPath = dataFolder;
    AC::UserId = services ? services->DeviceId : std::string();
    AC::ApplicationVersion = ApplicationVersion;
    AC::InstallationVersion = LSh::InstallationVersion();
    return FromResult(GameTaskResult::Success);
}

Task<GameTaskResult> InitializeApplicationState::Run()
{
    AS::Language = LSh::Language();
    return FromResult(GameTaskResult::Success);
}

} // namespace Tamarind::Setup
