/*
 * Drives RewardedAdExecutor with a scripted video service, a virtual clock and a scene stepped by
 * hand. A test asks for a video, raises the service's events in a chosen order and reads the
 * collected answers; what counts is that each request gets one answer and the right one. Loading,
 * its retry and the tally in AdsTracker are checked the same way. The last test covers the
 * simulated service's own start checks and needs no scene.
 */
#include "online/ads/RewardedAdExecutor.h"
#include "core/storage/LocalStorageManager.h"
#include "engine/Scene.h"
#include "online/ads/AdsTracker.h"
#include "online/ads/RewardedVideoProvider.h"
#include "online/ads/SimulatedRewardedVideo.h"
#include "platform/Preferences.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

using namespace Tamarind;
using namespace Tamarind::Services;

namespace {

// A video service steered by the test: it records requests and raises the
// events the test asks for.
class ScriptedProvider final : public RewardedVideoProvider {
public:
    // The executor asks for this before showing. A show uses the video up and sets it back to
    // false, so each request needs it set again.
    bool available = false;
    bool throwOnShow = false;
    int loads = 0;
    std::vector<std::string> shows;
    void Start(const AdsStartOptions&) override {}
    bool IsStarted() const override { return true; }
    bool IsRewardedVideoAvailable() const override { return available; }
    void LoadRewardedVideo() override { ++loads; }
    void ShowRewardedVideo(std::string_view placement) override
    {
        // Throws before anything is recorded, so a broken show leaves no entry in the list of
        // shows.
        if (throwOnShow) throw std::runtime_error("the video service broke");
        shows.emplace_back(placement);
        available = false;
    }
};

class RewardedAdExecutorTest : public ::testing::Test {
protected:
    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    Engine::VirtualClock clock{Engine::WallTime{}};
    Engine::Scene scene{clock};
    ScriptedProvider provider;
    // Make uses both the scene and the provider, and members are set up in order of declaration,
    // so this one must stay below them.
    RewardedAdExecutor& executor = Make();
    std::vector<AdViewResult> answers;

    RewardedAdExecutorTest()
    {
        LocalStorageManager::SetStore(store.get());
        AdsTracker::AdCount = AdsTracker::TotalEarnedMoney = 0;
        AdsTracker::Flush();
        // The first steps come only now, when the component has its provider and the store and
        // totals are ready.
        Run(0.1f);
    }
    ~RewardedAdExecutorTest() override { LocalStorageManager::SetStore(nullptr); }

    RewardedAdExecutor& Make()
    {
        auto& e = scene.Root().AddChild("ads").AddComponent<RewardedAdExecutor>();
        // Set before the scene's first step, so the component never runs a frame without it.
        e.provider = &provider;
        return e;
    }
    void Run(float seconds)
    {
        // Moves clock and scene together in steps of 50 ms, so timers see the same time whichever
        // of the two they follow. Run(0.1f) makes two steps.
        for (float t = 0; t < seconds; t += 0.05f) {
            clock.Advance(std::chrono::milliseconds(50));
            scene.Step(0.05f);
        }
    }
    void Ask(bool ready = true)
    {
        // Availability is set first, because Show may answer at once. Answers pile up in the list,
        // so a test with several requests clears it between them.
        provider.available = ready;
        executor.Show(AdsPlacement::PiggyBankRewarded, [this](AdViewResult r) { answers.push_back(r); }, false);
    }
};

TEST_F(RewardedAdExecutorTest, TheOrderOfCompleteAndDismissDecidesTheAnswer)
{
    Ask();
    EXPECT_EQ(provider.shows, std::vector<std::string>{"PiggyBankRewarded"});
    provider.Shown.Emit();
    // Viewed needs Completed before Dismissed. Dismissal closes the request, and in the second
    // half the same two events in reverse give NotViewed.
    provider.Completed.Emit();
    provider.Dismissed.Emit();
    EXPECT_EQ(answers, std::vector<AdViewResult>{AdViewResult::Viewed});

    answers.clear();
    Ask();
    provider.Shown.Emit();
    provider.Dismissed.Emit();
    provider.Completed.Emit(); // too late: the request was answered
    Run(6);                    // nor does the show watchdog answer again
    EXPECT_EQ(answers, std::vector<AdViewResult>{AdViewResult::NotViewed});
}

TEST_F(RewardedAdExecutorTest, EveryRequestIsAnsweredExactlyOnceWhateverGoesWrong)
{
    Ask(false); // no video
    // The request was already answered for lack of a video, so this late event must add no second
    // answer.
    provider.ShowFailed.Emit();
    EXPECT_EQ(answers, std::vector<AdViewResult>{AdViewResult::NotDisplayed});

    answers.clear();
    Ask(); // the service cannot show it
    provider.ShowFailed.Emit();
    provider.Dismissed.Emit();
    EXPECT_EQ(answers, std::vector<AdViewResult>{AdViewResult::NotDisplayed});

    answers.clear();
    provider.throwOnShow = true;
    // The executor has to catch the exception and turn it into an answer; if it escaped, the
    // caller would never hear back and the test would fail here.
    Ask();
    provider.throwOnShow = false;
    EXPECT_EQ(answers, std::vector<AdViewResult>{AdViewResult::NotDisplayed});

    answers.clear();
    Ask(); // the service never says a word
    // Stops half a second short of the limit, where no answer may exist yet. The next second
    // carries the time past it, and the silence is answered as NotDisplayed.
    Run(RewardedAdExecutor::ShowAnswerSeconds - 0.5f);
    EXPECT_TRUE(answers.empty());
    Run(1);
    EXPECT_EQ(answers, std::vector<AdViewResult>{AdViewResult::NotDisplayed});

    // A second request while a video plays gets no video; the first keeps its own.
    answers.clear();
    Ask();
    provider.Shown.Emit();
    // Ask marks a video as available again, so this request is refused only because another is
    // playing. Its refusal arrives at once, ahead of the first request's Viewed.
    Ask();
    provider.Completed.Emit();
    provider.Dismissed.Emit();
    EXPECT_EQ(answers, (std::vector<AdViewResult>{AdViewResult::NotDisplayed, AdViewResult::Viewed}));
}

TEST_F(RewardedAdExecutorTest, LoadsOncePerWindowAndRetriesFailures)
{
    executor.Load();
    // The second call falls into the window of the first and reaches no provider, so one load is
    // counted.
    executor.Load();
    Run(0.2f);
    EXPECT_EQ(provider.loads, 1);
    // A failure starts a retry of its own, which is not held back by the load window: the second
    // load comes after 2 s, long before the 30 s are over.
    provider.LoadFailed.Emit("No fill");
    EXPECT_TRUE(executor.IsLoadingFailed());
    Run(2.1f);
    EXPECT_EQ(provider.loads, 2); // retried after 2 s
    Run(10);
    EXPECT_EQ(provider.loads, 2); // no new failure, no new try
    executor.Load();
    Run(0.2f);
    EXPECT_EQ(provider.loads, 2); // still inside the 30 s
    // A whole further window passes, so the next Load is free whether the window is counted from
    // the first load or from the retry.
    Run(RewardedAdExecutor::LoadWindowSeconds);
    executor.Load();
    Run(0.2f);
    EXPECT_EQ(provider.loads, 3);
    provider.VideoReady.Emit("net", 40);
    // The provider's own flag is still false here; the executor goes by the VideoReady event.
    EXPECT_TRUE(executor.IsLoaded());
    executor.Load(); // a video is there: nothing to do
    Run(0.2f);
    EXPECT_EQ(provider.loads, 3);
}

TEST_F(RewardedAdExecutorTest, AShownVideoIsTalliedAndFlushed)
{
    // The 40 announced with the video is its revenue figure. It is counted only when the video is
    // shown, scaled by 0.00001, so 40 adds 0.0004.
    provider.VideoReady.Emit("net", 40);
    Ask();
    provider.Shown.Emit();
    EXPECT_FLOAT_EQ(AdsTracker::AdCount, 1);
    EXPECT_FLOAT_EQ(AdsTracker::TotalEarnedMoney, 40 * 0.00001f);
    // The total is written to the store with the tally and does not wait for a flush.
    EXPECT_FLOAT_EQ(LocalStorageManager::Get<float>("AdCount", 0), 1);
    auto counts = AdsTracker::Flush();
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts[0], (std::pair<std::string, int>{"inter_count", 0}));
    EXPECT_EQ(counts[1], (std::pair<std::string, int>{"rewarded_count", 1}));
    EXPECT_EQ(counts[2], (std::pair<std::string, int>{"banner_count", 0}));
    // The first Flush handed over the counts and zeroed them, so the rewarded count is now 0.
    EXPECT_EQ(AdsTracker::Flush()[1].second, 0);

    EXPECT_FALSE(AdsTracker::ShouldFlushFacebook());
    // Flush left AdCount at 1, so six more ads bring it to exactly the 7 that is due.
    for (int i = 0; i < 6; ++i) AdsTracker::AdShown(1, 0);
    EXPECT_TRUE(AdsTracker::ShouldFlushFacebook()); // 7 by default
    AdsTracker::FlushFacebook();
    // The fallback of 1 differs from the expected 0, so this passes only if a zero was really
    // stored.
    EXPECT_FLOAT_EQ(LocalStorageManager::Get<float>("TotalEarnedMoney", 1), 0);
    AdsTracker::AdCount = 5;
    // Restore replaces the 5 in memory with the stored value, which the flush had set to 0.
    AdsTracker::Restore();
    EXPECT_FLOAT_EQ(AdsTracker::AdCount, 0);
}

TEST(SimulatedRewardedVideoTest, StartRefusesUnusableOptions)
{
    SimulatedRewardedVideo video;
    auto options = AdsBuildSettings::StartOptions();
    EXPECT_EQ(options.UserConsent, "1");
    EXPECT_EQ(options.SubjectToGdpr, "1");
    EXPECT_EQ(options.SubjectToCcpa, "0");
    EXPECT_EQ(options.IsChild, "0");
    EXPECT_TRUE(options.SecureTransport);
    auto bad = options;
    // Each bad copy differs from the good options in one field, so the refusal can only come from
    // that field.
    bad.ApplicationId.clear();
    EXPECT_THROW(video.Start(bad), AdsStartError);
    bad = options;
    bad.SubjectToGdpr = "yes";
    EXPECT_THROW(video.Start(bad), AdsStartError);
    EXPECT_FALSE(video.IsStarted());
    // The refused starts left nothing behind: the same object still accepts good options.
    video.Start(options);
    EXPECT_TRUE(video.IsStarted());
}

} // namespace
