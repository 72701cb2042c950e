#include "app/AnalyticsConnections.h"

#include "content/levelsets/LevelServerHelper.h"
#include "core/abtest/ABTest.h"
#include "core/setup/GameLoader.h"
#include "core/setup/StartupHooks.h"
#include "online/analytics/AppleTrackService.h"
#include "online/analytics/GameplayStats.h"
#include "online/analytics/Tracking.h"
#include "platform/Analytics.h"
#include "platform/Services.h"

namespace Tamarind::App {

void ConnectAnalytics(Setup::GameLoader& loader, Platform::Services& services,
                      std::vector<Engine::ScopedConnection>& connections)
{
    using Services::Tracking;
    // The tries of a word are timed within one run of the game.
    Services::GameplayStats::ForgetWordTracker();

    loader.hooks.askForTracking = [] {
        using Services::AppleTrackService;
        if (AppleTrackService::Exists()) AppleTrackService::Instance()->AskForTracking();
    };
    if (auto* attribution = services.AttributionEvents.get())
        Setup::StartupHooks::Current().StartAttribution = [attribution](const std::string& userId) {
            attribution->SetUserId(userId);
        };

    connections.push_back(
        ABTest::GroupDrawn().ConnectScoped([](std::string test, int group) { Tracking::TrackABTest(test, group); }));
    connections.push_back(Services::LevelServerHelper::LevelsetDownloadRequested().ConnectScoped(
        [](Language language, std::string levelset) { Tracking::TrackLevelsetDownload(language, levelset); }));
}

} // namespace Tamarind::App
