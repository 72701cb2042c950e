#include "app/StartupConnections.h"

#include "core/abtest/AB.h"
#include "core/abtest/ABTestService.h"
#include "core/config/Config.h"
#include "core/config/RemoteConfig.h"
#include "core/setup/GameLoader.h"
#include "core/setup/StartupHooks.h"
#include "online/repositories/RemoteConfigRepository.h"
#include "platform/Analytics.h"
#include "platform/Services.h"

#include <nlohmann/json.hpp>

namespace Tamarind::App {

namespace {
// Settings of the build for the ads service: its identifiers and the consent
// it is started with.
Setup::AdsStartSettings AdsSettings()
{
    Setup::AdsStartSettings ads;
    ads.ApplicationId = "tamarind-desktop";
    ads.AdZoneIds = {"tamarind-rewarded"};
    ads.UserConsent = "1";
    ads.GdprApplies = "1";
    ads.CcpaApplies = "0";
    ads.IsChild = "0";
    ads.SecureTransport = true;
    return ads;
}
} // namespace

void ConnectStartup(Setup::GameLoader& loader, Platform::Services& services,
                    std::vector<Engine::ScopedConnection>& connections)
{
    Setup::RemoteConfig::Reset();
    AB::Clear();
    Setup::StartupHooks::Current() = {};

    Setup::RemoteConfig::SetSource({
        .GetGlobal = [] { return RemoteConfigRepository::GetGlobal(); },
        .Get = [](Language language) { return RemoteConfigRepository::Get(language); },
        .CheckForAdBan = [](std::string model) { return RemoteConfigRepository::CheckForAdBan(std::move(model)); },
    });

    auto& hooks = Setup::StartupHooks::Current();
    hooks.Ads = AdsSettings();
    hooks.DeviceModel = loader.hooks.deviceModel;

    loader.hooks.highFrameRate = [] { return Config::HighFrameRate(); };
    loader.hooks.startTests = [] {
        if (auto* tests = ABTestService::Instance()) tests->StartTests();
    };

    if (auto* attribution = services.AttributionEvents.get())
        connections.push_back(ABTest::GroupDrawn().ConnectScoped([attribution](std::string test, int group) {
            attribution->LogEvent("ABTestTrack", {{"type", test}, {"result", group}});
        }));
}

} // namespace Tamarind::App
