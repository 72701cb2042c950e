/*
 * Builds the desktop bundle and holds the process-wide pointer to the installed one. CreateDesktop
 * fills a bundle but does not install it. Install stores a bare pointer and takes no ownership, so
 * the caller must keep the bundle alive for as long as Current() may be used.
 */
#include "platform/Services.h"

#include "platform/Analytics.h"
#include "platform/AppQuit.h"
#include "platform/Clipboard.h"
#include "platform/CrashReporter.h"
#include "platform/DataDir.h"
#include "platform/DeviceId.h"
#include "platform/FaultRegistry.h"
#include "platform/LowMemoryWarning.h"
#include "platform/Preferences.h"
#include "platform/ScreenSleep.h"
#include "platform/UrlOpener.h"
#include "platform/Vibrator.h"
#include "platform/cloud/OfflineCloud.h"
#include "platform/desktop/AnalyticsJournal.h"

#include <atomic>

namespace Tamarind::Platform {

namespace {
std::atomic<Services*> current = nullptr;
}

Services::Services() = default;
Services::~Services()
{
    // The pointer is cleared only if it still names this bundle, so destroying an old bundle after
    // a new one was installed leaves the new one in place. A failed exchange overwrites its first
    // argument, hence the local copy of this.
    Services* self = this;
    current.compare_exchange_strong(self, nullptr);
}

std::unique_ptr<Services> Services::CreateDesktop(const std::filesystem::path& dataDir, Engine::Clock& clock)
{
    auto s = std::make_unique<Services>();
    s->Clock = &clock;
    // Data comes first because the device id and the file paths below need it.
    s->Data = std::make_unique<DataDir>(dataDir);
    s->DeviceId = LoadOrCreateDeviceId(*s->Data);
    s->Faults = std::make_unique<FaultRegistry>();
    s->Clipboard = CreateClipboard();
    s->Urls = std::make_unique<UrlOpener>();
    s->Vibrator = CreateVibrator();
    s->ScreenSleep = CreateScreenSleep();
    s->LowMemory = std::make_unique<LowMemoryWarning>();
    s->Quit = CreateAppQuit();
    s->Crash = OpenCrashReporter(s->Data->Resolve(CrashReportFile), clock);
    s->Analytics = std::make_unique<AnalyticsJournal>(s->Data->Resolve(AnalyticsFile));
    s->AttributionEvents = OpenAnalyticsSink("attribution", *s->Analytics);
    s->SocialEvents = OpenAnalyticsSink("social", *s->Analytics);
    s->CloudEvents = OpenAnalyticsSink("cloud", *s->Analytics);
    // The offline cloud gets a bare pointer to Faults, so Faults must be made earlier and declared
    // earlier in the struct: members are destroyed in reverse order of declaration.
    s->Database = std::make_unique<OfflineDatabase>(clock, s->Faults.get());
    s->Auth = std::make_unique<OfflineAuth>(s->Faults.get());
    s->Files = std::make_unique<OfflineFiles>(s->Faults.get());
    return s;
}

Services* Services::Current() { return current.load(); }
void Services::Install(Services* services) { current.store(services); }

} // namespace Tamarind::Platform
