/*
 * Runs the start-up tasks one at a time against replaced hooks, a virtual clock and a small scene.
 * Tasks reach the outside through StartupHooks and Platform::Services, so a test fills in the
 * hooks it needs, runs the task and then looks at storage, the AS and AC values and what the hooks
 * recorded. Consent is a frame-stepped routine on the host component; the other tasks return a
 * Task, and frames are stepped only where its end is waited for. Several tests change static
 * values and set them back at the end.
 */
#include "../FakeAuth.h"
#include "../config/ConfigFixture.h"

#include "core/config/RemoteConfig.h"
#include "core/errors/ActionLogger.h"
#include "core/setup/StartupHooks.h"
#include "core/setup/StartupTasks.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Component.h"
#include "engine/Scene.h"
#include "platform/Services.h"

#include <chrono>
#include <stdexcept>

using namespace Tamarind;
using namespace Tamarind::Setup;
using Engine::Task;
using Engine::TaskSource;

namespace {

struct Host : Engine::Component {};

class StartupTasksTest : public Testing::ConfigFixture {
protected:
    StartupTasksTest()
    {
        services.Clock = &clock;
        Platform::Services::Install(&services);
        // Starts the action log empty, so a test can compare LastActions with an exact string.
        ActionLogger::Reset();
    }
    ~StartupTasksTest() override { Platform::Services::Install(nullptr); }

    // Runs frames of 1/60 s until the task has ended or the time is up.
    template <class T>
    void RunUntilDone(const Task<T>& task, float seconds = 1)
    {
        // One second allows 60 frames. Running out of time is not reported here, so callers check
        // the task's result afterwards.
        for (int i = 0; i < seconds * 60 && !task.IsDone(); ++i) Step();
    }
    void Step()
    {
        // The clock and the scene move by the same frame, so code measuring by either one sees the
        // same time pass. 16667 microseconds is 1/60 s rounded.
        clock.Advance(std::chrono::microseconds(16667));
        scene.Step(1.0f / 60);
    }
    // Starts the task's frame-stepped part; true once it has ended within the time.
    bool RunRoutine(IGameTaskAsync& task, float seconds)
    {
        auto handle = host.StartRoutine(task.RunRoutine());
        // StartRoutine has already run the first part, so a routine that ends without waiting
        // needs no frame. With 0.05 s the loop allows about three.
        for (int i = 0; i < seconds * 60 && handle.IsRunning(); ++i) Step();
        return !handle.IsRunning();
    }

    Engine::VirtualClock clock{Engine::WallTime{std::chrono::seconds(1'773'168'030)}};
    Engine::Scene scene{clock};
    // Routines need a component to run on, and Host exists only for that.
    Host& host = scene.Root().AddChild("host").AddComponent<Host>();
    Platform::Services services;
    // Refers to the same hooks the tasks use, so assigning a member here replaces what the next
    // run calls.
    StartupHooks& hooks = StartupHooks::Current();
};

// Consent --------------------------------------------------------------------

class ConsentTaskTest : public StartupTasksTest {
protected:
    // The test holds the sources and thereby decides when, and whether, each step of the service
    // answers.
    TaskSource<void> information;
    TaskSource<void> dismissed;
    // The callback the task passes along with its request for the form. It stays unset until that
    // request, and calling it tells the task that the form is on screen.
    std::function<void()> showForm;
    ConsentTaskTest()
    {
        hooks.RequestConsentInfoUpdate = [this](bool underAge) {
            EXPECT_FALSE(underAge);
            return information.GetTask();
        };
        hooks.LoadAndShowConsentForm = [this](std::function<void()> shown) {
            showForm = std::move(shown);
            return dismissed.GetTask();
        };
    }
};

TEST_F(ConsentTaskTest, SwitchedOffAsksNothingAndMarksNothing)
{
    RemoteConfig::UpdateConfig("Global", {{"ConsentFormOn", "0"}});
    ConsentTask task;
    EXPECT_TRUE(RunRoutine(task, 0.05f));
    EXPECT_FALSE(LS::HasMilestoneReached(Milestone::TermsAndConditionsAccepted));
    // No callback was stored, so the form was never requested.
    EXPECT_FALSE(showForm);
}

TEST_F(ConsentTaskTest, NoFormRequiredGoesOnAfterThePoll)
{
    ConsentTask task;
    EXPECT_EQ(task.AllowedWaitTimeInSeconds(), 5.0f);
    // Started directly instead of through RunRoutine so that the state before the first frame can
    // be checked.
    auto handle = host.StartRoutine(task.RunRoutine());
    EXPECT_TRUE(LS::HasMilestoneReached(Milestone::TermsAndConditionsAccepted)) << "marked without waiting";
    information.SetResult();
    dismissed.SetResult(); // the service answers at once when no form is needed
    Step();
    Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(task.ShouldContinue());
    EXPECT_TRUE(Logged("Consent retrieved"));
}

TEST_F(ConsentTaskTest, AShownFormWaitsForThePlayerWithoutALimit)
{
    ConsentTask task;
    auto handle = host.StartRoutine(task.RunRoutine());
    information.SetResult();
    Step();
    ASSERT_TRUE(showForm);
    showForm();
    // 60 * 30 is 1800 frames, or 30 s, well past the 5 s limit. Once showForm has been called only
    // the player's answer may end the wait.
    for (int i = 0; i < 60 * 30; ++i) Step();
    EXPECT_TRUE(handle.IsRunning()) << "the player takes 30 s";
    dismissed.SetResult();
    Step();
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(ConsentTaskTest, AServiceThatNeverAnswersHoldsTheStartUpFiveSecondsAtMost)
{
    ConsentTask silent;
    auto waiting = host.StartRoutine(silent.RunRoutine());
    // The two loops straddle the limit: about 288 frames reach 4.8 s with the task still waiting,
    // and 24 more pass 5 s and end it.
    for (int i = 0; i < 60 * 4.8; ++i) Step();
    EXPECT_TRUE(waiting.IsRunning());
    for (int i = 0; i < 60 * 0.4; ++i) Step();
    EXPECT_FALSE(waiting.IsRunning());
    // Giving up is told apart from a real answer here: the routine has ended in both cases, but
    // only the answered one may continue.
    EXPECT_FALSE(silent.ShouldContinue());

    // A form that loads but never shows counts as a silent service too.
    ConsentTask loading;
    auto handle = host.StartRoutine(loading.RunRoutine());
    // The information arrives but showForm is not called, so the limit still applies. The loop
    // leaves 6 s for a wait that must end near 5.
    information.SetResult();
    for (int i = 0; i < 60 * 6 && handle.IsRunning(); ++i) Step();
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(ConsentTaskTest, ErrorsAreWrittenWithTheirCodeAndEndTheWait)
{
    ConsentTask task;
    auto handle = host.StartRoutine(task.RunRoutine());
    information.SetException(ConsentError("form unavailable", 3));
    Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(Logged("Message:form unavailable ErrorCode:3"));

    ConsentTask dismissal;
    // Both sources are replaced because information is already settled with an error. The hooks
    // read the members through this, so they hand out the new tasks.
    information = {};
    dismissed = {};
    handle = host.StartRoutine(dismissal.RunRoutine());
    information.SetResult();
    Step();
    dismissed.SetException(ConsentError("closed badly", 7));
    Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(Logged("Message:closed badly ErrorCode:7"));
}

// Sign-in, configuration and cloud ----------------------------------------------

TEST_F(StartupTasksTest, SignInSetsTheCloudReadyFlagEvenWhenLate)
{
    // The flag is static and may hold a value from elsewhere, so it is set here and cleared again
    // at the end.
    AS::IsCloudReady = false;
    Authenticate task;
    // With no hook set, Run still returns a task that carries the error instead of throwing at the
    // caller.
    EXPECT_TRUE(task.Run().IsFaulted()) << "no sign-in service yet";
    EXPECT_FALSE(AS::IsCloudReady);

    hooks.SignIn = [] { return Task<void>::FromException(std::runtime_error("offline")); };
    EXPECT_TRUE(task.Run().IsFaulted());
    EXPECT_FALSE(AS::IsCloudReady);

    TaskSource<void> signIn;
    hooks.SignIn = [&] { return signIn.GetTask(); };
    auto running = task.Run();
    // Steps 5 s, or 300 frames, with no answer. The task has to stay pending rather than give up,
    // so a late sign-in can still set the flag.
    RunUntilDone(running, 5); // the loader has long gone on
    signIn.SetResult();
    RunUntilDone(running);
    EXPECT_EQ(running.Result(), GameTaskResult::Success);
    EXPECT_TRUE(AS::IsCloudReady);
    // One entry for each of the three runs: the action is logged at the start, so the failed
    // attempts count too.
    EXPECT_EQ(ActionLogger::LastActions(), "Auth|Auth|Auth");
    AS::IsCloudReady = false;
}

TEST_F(StartupTasksTest, RemoteConfigTaskReadsThePlayersLanguageAndReportsErrors)
{
    LS::Milestone(Milestone::FirstLanguageSelected);
    LS::Set(SKe::Language, Language::DE);
    AS::Language = Language::AZ; // nothing has set it in this run yet
    // X is 1 for everyone and 2 in the German section. Reading 2 proves both that the language
    // section wins and that the language came from storage and not from the AZ left in
    // AS::Language.
    ServeSections({{"Global", {{"X", "1"}}}, {"DE", {{"X", "2"}}}});
    InitializeRemoteConfig task;
    auto running = task.Run();
    RunUntilDone(running);
    EXPECT_EQ(running.Result(), GameTaskResult::Success);
    EXPECT_EQ(RemoteConfig::GetValue<int>("X", 0), 2);
    EXPECT_FALSE(AS::AdBanModel);

    RemoteConfig::SetSource({});
    running = task.Run();
    RunUntilDone(running);
    // A source that cannot answer ends the task with the Error result, so the caller gets a value
    // and not an exception.
    EXPECT_EQ(running.Result(), GameTaskResult::Error);
}

TEST_F(StartupTasksTest, CloudPlatformRetriesUntilAvailable)
{
    bool available = false;
    int checks = 0;
    // Reads available by reference, so changing the variable between runs changes the service's
    // answer.
    hooks.CheckCloudDependencies = [&] {
        ++checks;
        return Engine::FromResult(available);
    };
    InitializeCloudServices task;
    auto first = task.Run();
    RunUntilDone(first);
    // Unavailable is reported as Retry; the task does not loop by itself, and the caller runs it
    // again.
    EXPECT_EQ(first.Result(), GameTaskResult::Retry);
    available = true;
    auto second = task.Run();
    RunUntilDone(second);
    EXPECT_EQ(second.Result(), GameTaskResult::Success);
    EXPECT_EQ(task.Run().Result(), GameTaskResult::Success) << "found available: no further check";
    // Three runs but two checks, as the third relies on the success of the second.
    EXPECT_EQ(checks, 2);
}

// Levelset -------------------------------------------------------------------------

TEST_F(StartupTasksTest, ALevelsetIsChosenOnlyForAFreshPlayer)
{
    AS::Language = Language::DE;
    LS::Set(SKe::Language, Language::DE);
    int asked = 0, profile = -1;
    std::vector<Language> handled;
    // Name, count and economy profile of the levelset; the checks below find them as "spring", 120
    // and 3.
    std::optional<LevelsetChoice> answer = LevelsetChoice{"spring", 120, 3};
    hooks.SelectLevelSet = [&](Language language) {
        ++asked;
        EXPECT_EQ(language, Language::DE);
        return Engine::FromResult(answer);
    };
    hooks.HandleLevelset = [&](Language language) { handled.push_back(language); };
    hooks.SetEconomyProfile = [&](int config) { profile = config; };

    SelectLevelset task;
    // The hook returns a finished task, so the result can be read without stepping frames.
    EXPECT_EQ(task.Run().Result(), GameTaskResult::Success);
    EXPECT_EQ(LS::Get(SKe::LevelsetStatus), LevelsetStatus::Healty);
    EXPECT_EQ(LS::Get(SKe::LevelsetName), "spring");
    EXPECT_EQ(LS::Get(SKe::LevelsetCount), 120);
    EXPECT_EQ(profile, 3);
    EXPECT_EQ(handled.size(), 1u);

    // Asked once: a returning player is only handed the levelset.
    EXPECT_EQ(task.Run().Result(), GameTaskResult::Success);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(handled.size(), 2u);

    // A player past level 3 with nothing asked yet is not asked either.
    LS::Set(SKe::LevelsetStatus, LevelsetStatus::NotAsked);
    // The status alone would allow a question again, so it is the level that stops this one. The
    // levelset is still handed over, which raises handled to 3.
    LS::Set(SKe::Level, 4);
    EXPECT_EQ(task.Run().Result(), GameTaskResult::Success);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(handled.size(), 3u);
}

TEST_F(StartupTasksTest, ABadLevelsetAnswerIsNotExistsAndAFailureStoresNothing)
{
    int handled = 0, profiles = 0;
    hooks.HandleLevelset = [&](Language) { ++handled; };
    hooks.SetEconomyProfile = [&](int) { ++profiles; };
    SelectLevelset task;
    for (auto answer : {std::optional<LevelsetChoice>{}, std::optional<LevelsetChoice>{LevelsetChoice{"", 10, 1}},
                        std::optional<LevelsetChoice>{LevelsetChoice{"named", 0, 1}}}) {
        // The status is put back for each answer, because the NotExists from the round before
        // would otherwise keep the task from asking.
        LS::Set(SKe::LevelsetStatus, LevelsetStatus::NotAsked);
        hooks.SelectLevelSet = [answer](Language) { return Engine::FromResult(answer); };
        // An unusable answer is no failure: the run succeeds and the status records that there is
        // no levelset.
        EXPECT_EQ(task.Run().Result(), GameTaskResult::Success);
        EXPECT_EQ(LS::Get(SKe::LevelsetStatus), LevelsetStatus::NotExists);
    }
    // Without a usable levelset neither the levels nor the economy may be touched.
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(profiles, 0);

    // No level server yet, or a failing one: the task fails and the status
    // stays NotAsked, so a later start asks again.
    LS::Set(SKe::LevelsetStatus, LevelsetStatus::NotAsked);
    hooks.SelectLevelSet = nullptr;
    EXPECT_TRUE(task.Run().IsFaulted());
    hooks.SelectLevelSet = [](Language) {
        return Task<std::optional<LevelsetChoice>>::FromException(std::runtime_error("read failed"));
    };
    EXPECT_TRUE(task.Run().IsFaulted());
    EXPECT_EQ(LS::Get(SKe::LevelsetStatus), LevelsetStatus::NotAsked);
    EXPECT_EQ(handled, 0);

    // The forced choice skips the gate and handles only a good answer.
    LS::Set(SKe::Level, 40);
    // Level 40 and a status already decided would each keep Run from asking, so the new name can
    // only come from RunForce ignoring both.
    LS::Set(SKe::LevelsetStatus, LevelsetStatus::Healty);
    hooks.SelectLevelSet = [](Language) { return Engine::FromResult(std::optional<LevelsetChoice>{{"forced", 5, 0}}); };
    auto forced = task.RunForce();
    EXPECT_TRUE(forced.IsCompleted());
    EXPECT_EQ(LS::Get(SKe::LevelsetName), "forced");
    EXPECT_EQ(handled, 1);
}

// Install, ads, constants, state ---------------------------------------------------

TEST_F(StartupTasksTest, TheInstallGrantComesOnceAndLeavesTheWelcomeGiftOut)
{
    std::vector<int> grants;
    hooks.InstallGemAmount = [] { return 500; };
    hooks.GrantInstallGold = [&](int amount) { grants.push_back(amount); };
    InstallGame task;
    EXPECT_EQ(task.Run().Result(), GameTaskResult::Success);
    EXPECT_EQ(grants, std::vector<int>{200});
    EXPECT_EQ(LS::Get(SKe::InstallationVersion), 46);
    DateTime installed = LS::Get(SKe::InstallationDate);
    EXPECT_EQ(installed, DateTime::LocalNow(clock));

    // Moving the clock and storing 45 make a second install visible: it would write a later date
    // and version 46 over these values.
    clock.Advance(std::chrono::hours(30));
    LS::Set(SKe::InstallationVersion, 45); // as if an older build had installed
    task.Run();
    EXPECT_EQ(grants.size(), 1u);
    EXPECT_EQ(LS::Get(SKe::InstallationVersion), 45);
    EXPECT_EQ(LS::Get(SKe::InstallationDate), installed);

    // Clearing the store turns the player into a new one, so the install steps run again.
    store->DeleteAll();
    RemoteConfig::UpdateConfig("Global", {{"WelcomeGiftGoldAmount", "400"}});
    task.Run();
    EXPECT_EQ(grants.size(), 1u) << "a gift above the install amount leaves nothing to grant";
    EXPECT_TRUE(LS::HasMilestoneReached(Milestone::GameInstalled));
}

TEST_F(StartupTasksTest, AnInstallCutShortBeforeItsGoldIsStoredGrantsAtTheNextStart)
{
    std::vector<int> grants;
    hooks.InstallGemAmount = [] { return 500; };
    // The app ends while the gold is being granted.
    hooks.GrantInstallGold = [](int) { throw std::runtime_error("quit"); };
    InstallGame task;
    // The error leaves Run directly here and does not come back inside a task.
    EXPECT_THROW(task.Run(), std::runtime_error);
    // The milestone has to be written after the gold. Set earlier, it would make the next start
    // skip the install and the player would never get the grant.
    EXPECT_FALSE(LS::HasMilestoneReached(Milestone::GameInstalled));

    hooks.GrantInstallGold = [&](int amount) { grants.push_back(amount); };
    task.Run();
    EXPECT_EQ(grants, std::vector<int>{200});
    EXPECT_TRUE(LS::HasMilestoneReached(Milestone::GameInstalled));
}

TEST_F(StartupTasksTest, AdsStartWithTheBuildsSettingsUnlessBanned)
{
    int started = 0;
    // Neither value can come from the store below, so an uncalled restore hook would show.
    std::pair<float, float> totals{-1, -1};
    hooks.StartAds = [&] { ++started; };
    hooks.RestoreAdRevenueTotals = [&](float money, float count) { totals = {money, count}; };
    LS::Set(SKe::TotalEarnedMoney, 0.25f);
    LS::Set(SKe::AdCount, 3.0f);
    InitializeAds task;
    task.Run();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(totals, std::make_pair(0.25f, 3.0f));
    EXPECT_EQ(ActionLogger::LastActions(), "InitAds");

    // The ban is read at each run, so the same task object now starts nothing and started stays at
    // 1.
    AS::AdBanModel = true;
    task.Run();
    EXPECT_EQ(started, 1);
    AS::AdBanModel = false;
}

TEST_F(StartupTasksTest, ConstantsAreSetEvenWhenTheWorldTourFails)
{
    services.DeviceId = "device-1";
    // The world tour is set up in the same task, and its error must be swallowed there so that the
    // constants are still filled in.
    hooks.ConfigureWorldTour = [] { throw std::runtime_error("broken table"); };
    LS::Set(SKe::InstallationVersion, 46);
    // Emptied first, so an id left by another test cannot make the check pass.
    AC::UserId.clear();
    InitializeApplicationConstants task;
    EXPECT_EQ(task.Run().Result(), GameTaskResult::Success);
    EXPECT_EQ(AC::UserId, "device-1");
    EXPECT_EQ(AC::ApplicationVersion, 46);
    EXPECT_EQ(AC::InstallationVersion, 46);

    LS::Set(SKe::Language, Language::FR);
    InitializeApplicationState state;
    // Copies the stored language into AS::Language, which code without storage access reads.
    state.Run();
    EXPECT_EQ(AS::Language, Language::FR);
}

TEST_F(StartupTasksTest, AttributionStartsWithThePlayersId)
{
    services.DeviceId = "device-2";
    std::vector<std::string> ids;
    hooks.StartAttribution = [&](const std::string& id) { ids.push_back(id); };
    InitializeAttribution task;
    task.Run();
    LS::Set<std::string>("USER_IDENTITY", "cloud-user");
    // The device id is still set, but an identity in storage goes before it.
    task.Run();
    EXPECT_EQ(ids, (std::vector<std::string>{"device-2", "cloud-user"}));

    // Signed in but not stored yet: the cloud user, who is kept from then on.
    LS::Set<std::string>("USER_IDENTITY", "");
    auto auth = std::make_unique<Testing::FakeAuth>();
    auth->user = Platform::CloudUser{"signed-in", "", true};
    // The services take ownership of the fake. The device id remains available, so the result also
    // shows that a signed-in user goes before the device.
    services.Auth = std::move(auth);
    task.Run();
    EXPECT_EQ(ids.back(), "signed-in");
    EXPECT_EQ(LS::Get<std::string>("USER_IDENTITY", ""), "signed-in");
}

} // namespace
