#pragma once
// Services: the one bundle of outside services the app fills at start and the
// game reaches through Services::Current(), instead of globals scattered over
// every room. The bundle owns the implementations (except the clock, which
// the program owns and which outlives it).
//
// CreateDesktop gives the headless set: in-memory clipboard, logging
// vibration and screen sleep, the quit flag, the crash reporter and analytics
// writing JSON lines into the data folder, and the offline cloud. The programs then swap
// in what they have (the window's clipboard, the embedded or hosted cloud,
// the preference store). Install before the scene starts and keep it alive
// until the scene is gone.

#include <filesystem>
#include <memory>
#include <string>

namespace Tamarind::Engine {
class Clock;
}

namespace Tamarind::Platform {

class AnalyticsJournal;
class AppQuit;
class AnalyticsSink;
class Clipboard;
class CloudAuth;
class CloudDatabase;
class CloudFiles;
class CrashReporter;
class DataDir;
class FaultRegistry;
class Preferences;
class ScreenSleep;
class UrlOpener;
class Vibrator;
struct LowMemoryWarning;

struct Services {
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    Engine::Clock* Clock = nullptr;
    std::unique_ptr<DataDir> Data;
    std::string DeviceId;
    std::unique_ptr<Platform::Preferences> Preferences;
    std::unique_ptr<FaultRegistry> Faults;

    std::unique_ptr<Platform::Clipboard> Clipboard;
    std::unique_ptr<UrlOpener> Urls;
    std::unique_ptr<Platform::Vibrator> Vibrator;
    std::unique_ptr<Platform::ScreenSleep> ScreenSleep;
    std::unique_ptr<Platform::LowMemoryWarning> LowMemory;
    std::unique_ptr<AppQuit> Quit;

    std::unique_ptr<Platform::CrashReporter> Crash;
    std::unique_ptr<AnalyticsJournal> Analytics;
    std::unique_ptr<AnalyticsSink> AttributionEvents; // attribution service
    std::unique_ptr<AnalyticsSink> SocialEvents;      // the social network's app events
    std::unique_ptr<AnalyticsSink> CloudEvents;       // the cloud's own analytics

    std::unique_ptr<CloudDatabase> Database;
    std::unique_ptr<CloudAuth> Auth;
    std::unique_ptr<CloudFiles> Files;

    // The headless set over the data folder (created when missing). No
    // preference store: that needs its own opener. Throws DataPathError.
    static std::unique_ptr<Services> CreateDesktop(const std::filesystem::path& dataDir, Engine::Clock& clock);

    // The installed bundle, or null. Install(nullptr) clears it.
    static Services* Current();
    static void Install(Services* services);
};

// The file names the desktop services write in the data folder.
inline constexpr const char* CrashReportFile = "crash-reports.jsonl";
inline constexpr const char* AnalyticsFile = "analytics.jsonl";

} // namespace Tamarind::Platform
