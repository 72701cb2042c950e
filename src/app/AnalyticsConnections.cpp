/*
 * Routes start-up hooks and game signals to the tracking services. The hooks are plain assignments
 * that replace what was set before, while the signal handlers are kept as scoped connections in
 * the caller's vector and last as long as their entries there.
 */
#include "app/AnalyticsConnections.h"

#include "content/levelsets/LevelServerHelper.h"
#include "core/abtest/ABTest.h"
#include "core/setup/GameLoader.h"
#include "core/setup/StartupHooks.h"
#include "gameplay/blocks/WordBlocksGameService.h"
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
        // Looked up when the hook runs, not when it is set; without a tracker the request does
        // nothing.
        if (auto* tracker = AppleTrackService::Find()) tracker->AskForTracking();
    };
    // The hook keeps the raw pointer, so the services must outlive it. Without an attribution
    // service the hook is left as it was.
    if (auto* attribution = services.AttributionEvents.get())
        Setup::StartupHooks::Current().StartAttribution = [attribution](const std::string& userId) {
            attribution->SetUserId(userId);
        };

    connections.push_back(
        ABTest::GroupDrawn().ConnectScoped([](std::string test, int group) { Tracking::TrackABTest(test, group); }));
    connections.push_back(Services::LevelServerHelper::LevelsetDownloadRequested().ConnectScoped(
        [](Language language, std::string levelset) { Tracking::TrackLevelsetDownload(language, levelset); }));

    // The blocks board's words and completions.
    using Blocks::WordBlocksGameService;
    using Services::GameplayStats;
    // These handlers capture nothing and call static functions, so they depend on no object of
    // this function's caller.
    connections.push_back(
        WordBlocksGameService::PuzzleCompleted.ConnectScoped([](int level, const std::string& hash, Language language) {
            Tracking::TrackPuzzleCompleted(level, hash, language);
        }));
    connections.push_back(WordBlocksGameService::WordFoundCounted.ConnectScoped(
        [](const std::string& word, bool isSecret) { GameplayStats::WordFound(word, isSecret); }));
    connections.push_back(
        WordBlocksGameService::WordDuplicateCounted.ConnectScoped([] { GameplayStats::WordDuplicate(); }));
    connections.push_back(WordBlocksGameService::WordNotExistsCounted.ConnectScoped(
        [](const std::string& word) { GameplayStats::WordNotExists(word); }));
}

} // namespace Tamarind::App
