#pragma once
// GameLoader: brings the app up. It applies the frame-rate rule, runs the
// start-up tasks one after another behind a progress bar, asks for the first
// language on the very first launch, loads the texts, starts the A/B tests,
// marks the game as loaded, and then either drops a first-time player into
// the first campaign level or opens the main menu with the start offer.
// Everything runs on the main thread as one routine; the tasks' asynchronous
// parts run beside it and are waited for within their limits.

#include "core/component/TamSingleton.h"
#include "core/language/Language.h"
#include "core/setup/IGameTaskAsync.h"
#include "core/time/DateTime.h"
#include "engine/Signal.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tamarind::Engine {
class CanvasGroup;
class Slider;
} // namespace Tamarind::Engine

namespace Tamarind::Setup {

class GameLoader : public TamSingleton<GameLoader> {
public:
    static constexpr float LanguagePopupDelay = 0.35f;
    static constexpr float FrameRateDelay = 0.08f;
    static constexpr float MainViewDelay = 0.8f;
    static constexpr float StartOfferDelay = 0.5f;
    static constexpr int HighFrameRateCap = 60;

    struct TaskEntry {
        std::shared_ptr<IGameTaskAsync> task;
        int progress;
    };

    // Scene settings.
    Engine::Ref<Engine::Slider> progress;
    Engine::Ref<Engine::CanvasGroup> progressAlpha;
    std::vector<Engine::Ref<Engine::Node>> screensContainer;
    Engine::Ref<Engine::Node> luckyWheelButton;

    // What the loader asks of services that are assembled around it.
    struct Hooks {
        std::function<int()> highFrameRate = [] { return 60; };          // configuration "HighFrameRate"
        std::function<void(Language)> loadTexts = [](Language) {};       // texts of the language
        std::function<void()> startTests = [] {};                        // A/B tests
        std::function<std::string()> deviceModel = [] { return std::string("Desktop"); };
        std::function<void()> createNotifications = [] {};              // the menu's carousel
        std::function<void()> play;                                      // the next campaign level
        std::function<void(Engine::Node*)> luckyWheelPopup;              // wheel or gems-for-video, from this button
        std::function<void()> lowMemory = [] {};                         // unload what is not in use
        std::function<void()> askForTracking = [] {};                    // the tracking-permission request
    };
    Hooks hooks;

    GameLoader();
    void OnStarted() override;
    // The loader handles the pause callback itself and gets no hooks.
    void OnPauseChanged(bool) override {}

    Routine Load();
    void Restart();
    void UpdateFrameRate();
    void UpdateProgress(int value);
    void OnLowMemory();

    const std::vector<TaskEntry>& Tasks() const { return tasksConfig; }
    void SetTask(int progressValue, std::size_t indexAmongEqual, std::shared_ptr<IGameTaskAsync> task);
    bool IsFirstOpen() const { return isFirstOpen; }

    // Whether the daily gift is due: never given, or given on an earlier calendar day.
    static bool DailyGiftDue(DateTime lastGiven, DateTime now);

private:
    Routine RunTask(std::shared_ptr<IGameTaskAsync> task);
    void StartOffer();
    std::vector<TaskEntry> tasksConfig;
    bool isFirstOpen = false;
    Engine::ScopedConnection lowMemoryConnection;
};

} // namespace Tamarind::Setup
