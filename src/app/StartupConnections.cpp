/*
 * Fills the start-up's hook tables and signals with small functions that reach the online, content
 * and economy services. The service lambdas look their service up when called, so a service may
 * appear or go after ConnectStartup has run. Hooks sit in shared tables, while signal connections
 * go into the caller's vector and last as long as it keeps them. Consent callbacks and levelset
 * choices are turned into the tasks the hooks return.
 */
#include "app/StartupConnections.h"

#include "app/AnalyticsConnections.h"
#include "content/levelsets/LevelServer.h"
#include "content/levelsets/LevelServerHelper.h"
#include "content/pictures/BackgroundImageService.h"
#include "content/tour/WorldTourData.h"
#include "core/abtest/AB.h"
#include "core/abtest/ABTestService.h"
#include "core/background/BackgroundAnimation.h"
#include "core/config/Config.h"
#include "core/config/RemoteConfig.h"
#include "core/economy/GemConfig.h"
#include "core/economy/Wallet.h"
#include "core/setup/GameLoader.h"
#include "core/setup/StartupHooks.h"
#include "meta/settings/LanguagePopupView.h"
#include "online/OnlineHooks.h"
#include "online/accounts/AuthenticationService.h"
#include "online/ads/AdsService.h"
#include "online/ads/AdsTracker.h"
#include "online/consent/ConsentService.h"
#include "online/repositories/RemoteConfigRepository.h"
#include "platform/Services.h"

namespace Tamarind::App {

namespace {
using Services::ConsentError;
using Services::ConsentService;

// Turns a callback-style call into a task: start runs at once, and the Done it is given completes
// the task. If start calls Done before returning, the task handed back is already finished.
Engine::Task<void> Finished(std::function<void(ConsentService::Done)> start)
{
    Engine::TaskSource<void> source;
    // The callback may run after this function has returned, so it holds its own copy of source.
    start([source](std::optional<ConsentError> error) mutable {
        if (error) source.SetException(*error);
        else source.SetResult();
    });
    return source.GetTask();
}

// The level server's choice as the start-up stores it; a levelset the
// server could not store (no valid name, no levels) is none.
Engine::Task<std::optional<Setup::LevelsetChoice>> ToChoice(Engine::Task<std::optional<LevelsetMeta>> choice)
{
    // A failure of the awaited choice is rethrown here and passes on through this task; only an
    // empty or unusable result becomes nullopt.
    auto meta = co_await choice;
    if (!meta || !meta->IsUsable()) co_return std::nullopt;
    co_return Setup::LevelsetChoice{meta->LevelsetName, meta->LevelCount, meta->GoldConfig};
}

// Serves both the start-up hook and the language signal; without a level server the call does
// nothing.
void HandleLevelset(Language language)
{
    using Services::LevelServer;
    if (auto* server = LevelServer::Find()) server->HandleLevelset(language);
}

void ConnectLevelsets(Setup::StartupHooks& hooks, std::vector<Engine::ScopedConnection>& connections)
{
    hooks.SelectLevelSet = [](Language language) {
        // The task goes by value into ToChoice, whose coroutine frame keeps it alive while it
        // waits.
        return ToChoice(Services::LevelServerHelper::SelectLevelSet(language));
    };
    hooks.HandleLevelset = HandleLevelset;
    // A later language change hands the new language's levelset over as well.
    connections.push_back(UI::LanguagePopupView::LanguageReapplied.ConnectScoped(HandleLevelset));
}

void ConnectPictures(std::vector<Engine::ScopedConnection>& connections)
{
    using Services::BackgroundImageService;
    connections.push_back(BackgroundImageService::DelayedLoginRequested().ConnectScoped([] {
        if (auto* auth = Services::AuthenticationService::Find()) auth->DelayedLogin();
    }));
    // A background layer given no picture asks for the catch-up of earlier ones.
    connections.push_back(BackgroundAnimation::MissingPicture().ConnectScoped([] {
        if (auto* pictures = BackgroundImageService::Find()) pictures->DownloadBefore();
    }));
}

void ConnectAdsAndConsent(Setup::StartupHooks& hooks)
{
    hooks.StartAds = [] {
        if (auto* ads = Services::AdsService::Find()) ads->Start();
    };
    hooks.RestoreAdRevenueTotals = [](float money, float count) {
        // Assigned, not added, so restoring twice does not double the totals.
        Services::AdsTracker::TotalEarnedMoney = money;
        Services::AdsTracker::AdCount = count;
    };
    // Read at each call, so the setting is not fixed at the time of connecting.
    Services::OnlineHooks::Current().FlushAdCountSetting = [] { return Config::FBEventFlushAdCount(); };
    hooks.RequestConsentInfoUpdate = [](bool underAge) {
        auto* consent = ConsentService::Find();
        // A missing service becomes a failed task with the same error type as a failed request, so
        // a caller can handle both in one place.
        if (!consent)
            return Engine::Task<void>::FromException(ConsentError("no consent service", ConsentError::Unavailable));
        // Finished calls this lambda before it returns, so the lambda's consent pointer is not
        // kept beyond this call.
        return Finished([consent, underAge](ConsentService::Done done) {
            consent->RequestConsentInfoUpdate(underAge, std::move(done));
        });
    };
    hooks.LoadAndShowConsentForm = [](std::function<void()> formShown) {
        auto* consent = ConsentService::Find();
        if (!consent)
            return Engine::Task<void>::FromException(ConsentError("no consent service", ConsentError::Unavailable));
        auto task = Finished(
            [consent](ConsentService::Done done) { consent->LoadAndShowConsentFormIfRequired(std::move(done)); });
        // Asked only after the load call, since that is what can bring the form up; formShown may
        // be empty.
        if (consent->IsFormShowing() && formShown) formShown();
        return task;
    };
}
} // namespace

void ConnectStartup(Setup::GameLoader& loader, Platform::Services& services,
                    std::vector<Engine::ScopedConnection>& connections)
{
    Setup::RemoteConfig::SetSource({
        .GetGlobal = [] { return RemoteConfigRepository::GetGlobal(); },
        .Get = [](Language language) { return RemoteConfigRepository::Get(language); },
        .CheckForAdBan = [](std::string model) { return RemoteConfigRepository::CheckForAdBan(std::move(model)); },
    });

    auto& hooks = Setup::StartupHooks::Current();
    ConnectAdsAndConsent(hooks);
    ConnectLevelsets(hooks, connections);
    ConnectPictures(connections);
    hooks.SignIn = [] {
        using Services::AuthenticationService;
        // A missing service fails the task here, whereas the delayed login above silently does
        // nothing.
        if (!AuthenticationService::Exists())
            return Engine::Task<void>::FromException(std::runtime_error("no sign-in service is in the scene"));
        return AuthenticationService::Instance()->SignIn();
    };
    hooks.InstallGemAmount = [] { return GemConfig::InstallGemAmount(); };
    hooks.GrantInstallGold = [](int amount) { Wallet::GrantInstallGold(amount); };
    hooks.SetEconomyProfile = [](int option) { GemConfig::Set(option); };
    // Copied now, so the loader's deviceModel has to be set before ConnectStartup is called.
    hooks.DeviceModel = loader.hooks.deviceModel;
    hooks.ConfigureWorldTour = [] { WorldTourData::Configure(); };

    loader.hooks.highFrameRate = [] { return Config::HighFrameRate(); };
    loader.hooks.startTests = [] {
        if (auto* tests = ABTestService::Instance()) tests->StartTests();
    };
    ConnectAnalytics(loader, services, connections);
}

} // namespace Tamarind::App
