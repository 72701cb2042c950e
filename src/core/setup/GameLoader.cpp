/*
 * Drives the start-up through one coroutine, Load, which OnStarted starts and Restart starts again
 * from the top. The cloud task runs first by itself, then navigation receives its screens, and
 * then the whole table runs in ascending progress through RunTask. A launch without a chosen
 * language ends early at the popup. isFirstOpen stays set in the object, so the restarted pass
 * ends in the play hook instead of the main menu.
 */
#include "core/setup/GameLoader.h"

#include "core/errors/ActionLogger.h"
#include "core/navigation/UINavigation.h"
#include "core/setup/StartupTasks.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/FramePacing.h"
#include "engine/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Slider.h"
#include "platform/CrashReporter.h"
#include "platform/LowMemoryWarning.h"
#include "platform/Services.h"

#include <algorithm>

namespace Tamarind::Setup {

using namespace Engine;

GameLoader::GameLoader()
{
    // The number is both the sort key and the percentage shown once the task has ended. Load also
    // finds the cloud task by its 15, so changing that number here alone would skip the early run.
    tasksConfig = {
        {std::make_shared<InitializeCloudServices>(), 15},
        {std::make_shared<Authenticate>(), 30},
        {std::make_shared<InitializeRemoteConfig>(), 40},
        {std::make_shared<InitializeAttribution>(), 50},
        {std::make_shared<ConsentTask>(), 50},
        {std::make_shared<SelectLevelset>(), 55},
        {std::make_shared<InstallGame>(), 60},
        {std::make_shared<InitializeAds>(), 70},
        {std::make_shared<InitializeApplicationConstants>(), 79},
        {std::make_shared<InitializeApplicationState>(), 100},
    };
}

void GameLoader::SetTask(int progressValue, std::size_t indexAmongEqual, std::shared_ptr<IGameTaskAsync> task)
{
    // Counts only entries with the wanted progress, because && leaves seen alone on the others.
    // SetTask(50, 1, t) passes the attribution task at index 0 and replaces the consent task; when
    // nothing matches, the table stays as it is.
    std::size_t seen = 0;
    for (auto& entry : tasksConfig)
        if (entry.progress == progressValue && seen++ == indexAmongEqual) {
            entry.task = std::move(task);
            return;
        }
}

void GameLoader::OnStarted()
{
    UpdateFrameRate();
    StartRoutine(Load());
    if (auto* services = Platform::Services::Current(); services && services->LowMemory)
        lowMemoryConnection = services->LowMemory->Raised.ConnectScoped([this] { OnLowMemory(); });
}

void GameLoader::Restart() { StartRoutine(Load()); }

void GameLoader::OnLowMemory() { hooks.lowMemory(); }

Routine GameLoader::RunTask(std::shared_ptr<IGameTaskAsync> task)
{
    // An error while the asynchronous part is being started must not stop
    // the start-up: the task is passed like one that failed.
    Task<GameTaskResult> running;
    try {
        running = task->Run();
    } catch (const std::exception& e) {
        Log::Error("[GameLoader] a start-up task failed to start: {}", e.what());
        co_return;
    }
    // Neither the result nor a timeout is looked at, so the frame-stepped part runs even after a
    // failed or late asynchronous part.
    co_await WaitForTask(running, task->AllowedWaitTimeInSeconds());
    co_await task->RunRoutine();
}

Routine GameLoader::Load()
{
    hooks.askForTracking();
    UpdateProgress(0);

    // This task runs again in the loop below, as it stays in the table; it answers at once if this
    // first run found the platform available.
    auto cloud = std::find_if(tasksConfig.begin(), tasksConfig.end(), [](auto& e) { return e.progress == 15; });
    if (cloud != tasksConfig.end()) {
        Task<GameTaskResult> running;
        try {
            running = cloud->task->Run();
        } catch (const std::exception& e) {
            Log::Error("[GameLoader] the cloud task failed to start: {}", e.what());
        }
        // The task is still invalid when Run threw, and then there is nothing to wait for.
        if (running.IsValid()) co_await WaitForTask(running, cloud->task->AllowedWaitTimeInSeconds());
    }
    UpdateProgress(15);

    std::vector<Node*> roots;
    for (auto& r : screensContainer)
        if (auto* n = r.Get()) roots.push_back(n);
    if (auto* nav = Navigation()) nav->Initialize(roots);

    if (!LS::HasMilestoneReached(Milestone::FirstLanguageSelected)) {
        isFirstOpen = true;
        co_await Seconds{LanguagePopupDelay};
        if (auto* nav = Navigation()) {
            // A weak reference, because the popup can outlive the loader; the callback then does
            // nothing.
            Ref<GameLoader> self = Weak<GameLoader>();
            nav->OpenPopupByName(
                "LanguagePopupView",
                [self] {
                    if (auto* loader = self.Get()) loader->Restart();
                },
                true);
        }
        co_return;
    }

    // Ascending progress; equal values keep table order.
    std::vector<std::size_t> order(tasksConfig.size());
    // Sorting indices paired with progress makes the order certain although std::sort is not
    // stable: the two entries at 50 keep attribution before consent.
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::pair(tasksConfig[a].progress, a) < std::pair(tasksConfig[b].progress, b);
    });
    std::vector<TaskEntry> ordered;
    // Copies share ownership of the tasks, so a SetTask call during the loop neither destroys a
    // running task nor changes this pass.
    for (auto i : order) ordered.push_back(tasksConfig[i]);
    for (auto& entry : ordered) {
        co_await RunTask(entry.task);
        UpdateProgress(entry.progress);
    }

    // Comes after the loop because the last task sets the application language these texts are
    // chosen by.
    hooks.loadTexts(AS::Language);
    hooks.startTests();
    co_await NextFrame{};
    AS::HasGameLoaded = true;
    auto model = hooks.deviceModel();
    if (auto* services = Platform::Services::Current(); services && services->Crash) {
        services->Crash->Log("DeviceModel: " + model);
        services->Crash->SetCustomKey("DeviceModel", model);
    }
    co_await Seconds{FrameRateDelay};
    // Applied a second time because the call in OnStarted came before the remote configuration
    // task had run.
    UpdateFrameRate();
    ActionLogger::Log("UpdateFPS");

    if (isFirstOpen) {
        hooks.createNotifications();
        if (hooks.play) hooks.play();
        co_return;
    }
    co_await Seconds{MainViewDelay};
    if (auto* nav = Navigation()) nav->ToScreenByName("MainView");
    co_await Seconds{StartOfferDelay};
    StartOffer();
}

// Compares calendar days, not elapsed hours: given at 23:50 and asked at 00:10 the next day, the
// day numbers differ by 1 and the gift is due after 20 minutes. From 00:10 to 23:50 on one day the
// difference is 0. A clock set back to an earlier day gives a negative difference, so nothing is
// due.
bool GameLoader::DailyGiftDue(DateTime lastGiven, DateTime now)
{
    if (lastGiven == DateTime::MinValue()) return true;
    // Both are local times: whole days between their midnights.
    return now.Ticks() / DateTime::TicksPerDay - lastGiven.Ticks() / DateTime::TicksPerDay >= 1;
}

void GameLoader::StartOffer()
{
    auto* nav = Navigation();
    if (!nav) return;
    // The player may have moved on during the delays before this call, so the offer is dropped on
    // another screen or over an open popup. No current screen counts as the main one.
    bool onMain = !nav->CurrentScreen() || nav->CurrentScreen()->ViewId() == "MainView";
    if (!onMain || nav->IsAnyPopupOpen()) return;
    if (DailyGiftDue(LS::Get(SKe::DailyGiftLastGiven), DateTime::LocalNow(GetScene().GetClock()))) {
        nav->OpenPopupByName("DailyGiftPopupView", nullptr, false);
        return;
    }
    if (hooks.luckyWheelPopup) hooks.luckyWheelPopup(luckyWheelButton.Get());
}

void GameLoader::UpdateProgress(int value)
{
    auto* group = progressAlpha.Get();
    // Until this milestone is reached the bar stays hidden and its value is not updated either.
    // Afterwards 55 fills it to 0.55, and 100 fills it and hides it at once.
    if (LS::HasMilestoneReached(Milestone::TermsAndConditionsAccepted)) {
        if (group) group->SetAlpha(1);
        if (auto* bar = progress.Get()) bar->SetValue(value / 100.0f);
        if (value >= 100 && group) group->SetAlpha(0);
    } else if (group) {
        group->SetAlpha(0);
    }
}

void GameLoader::UpdateFrameRate()
{
    if (hooks.highFrameRate() <= 0) {
        FramePacing::TargetFrameRate = FramePacing::PlatformDefault;
        return;
    }
    FramePacing::VSyncCount = 0;
    int refresh = FramePacing::DisplayRefreshRate;
    // The lower of the display's rate and the cap: 50 gives 50, 120 gives 60.
    FramePacing::TargetFrameRate = refresh <= HighFrameRateCap - 1 ? refresh : HighFrameRateCap;
}

} // namespace Tamarind::Setup
