// The cloud side of the start-up: the platform check, the sign-in and the
// remote configuration.

#include "core/config/RemoteConfig.h"
#include "core/errors/ActionLogger.h"
#include "core/setup/StartupHooks.h"
#include "core/setup/StartupTasks.h"
#include "core/state/AppState.h"
#include "core/state/RunState.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "platform/Services.h"
#include "platform/cloud/CloudDatabase.h"

#include <stdexcept>

namespace Tamarind::Setup {

using Engine::Task;

namespace {
constexpr const char* DefaultDeviceModel = "Desktop";
}

namespace {
const RunState::Part hooks{[] { StartupHooks::Current() = {}; }};
} // namespace

StartupHooks& StartupHooks::Current()
{
    static StartupHooks hooks;
    return hooks;
}

Task<GameTaskResult> InitializeCloudServices::Run()
{
    if (initialized) co_return GameTaskResult::Success;
    auto& check = StartupHooks::Current().CheckCloudDependencies;
    bool available = check ? co_await check() : true;
    if (!available) {
        // Without the platform nothing may be kept from a half-started client.
        if (auto* services = Platform::Services::Current(); services && services->Database)
            services->Database->SetPersistenceEnabled(false);
        co_return GameTaskResult::Retry;
    }
    initialized = true;
    co_return GameTaskResult::Success;
}

Task<GameTaskResult> Authenticate::Run()
{
    ActionLogger::Log("Auth");
    auto& signIn = StartupHooks::Current().SignIn;
    if (!signIn) throw std::runtime_error("no sign-in service is connected");
    co_await signIn();
    AS::IsCloudReady = true;
    co_return GameTaskResult::Success;
}

Task<GameTaskResult> InitializeRemoteConfig::Run()
{
    ActionLogger::Log("RConf");
    // The language section is the player's: until something else has set the
    // application language in this run, it still holds its initial value.
    if (LS::HasMilestoneReached(Milestone::FirstLanguageSelected)) AS::Language = LSh::Language();
    bool read = co_await RemoteConfig::Initialize();
    if (auto& check = RemoteConfig::GetSource().CheckForAdBan) {
        auto& model = StartupHooks::Current().DeviceModel;
        AS::AdBanModel = co_await check(model ? model() : std::string(DefaultDeviceModel));
    }
    co_return read ? GameTaskResult::Success : GameTaskResult::Error;
}

} // namespace Tamarind::Setup
