#pragma once
// ServerTimeService: the cloud's clock as the score boards read it, so that
// every player's week and month change at the same moment whatever the
// phone's clock says. The last fetched server time is carried forward by the
// local clock and fetched again on the first read more than ten minutes
// after it was obtained.
//
// Until a fetch succeeds the local clock stands in. A fetch that fails, in
// the write or in the read-back, keeps the time held before, so one bad
// answer never throws the boards back onto the phone's clock; the next try
// then waits another ten minutes.

#include "core/component/TamSingleton.h"
#include "core/time/DateTime.h"
#include "engine/Task.h"

namespace Tamarind {

class ServerTimeService : public TamSingleton<ServerTimeService> {
public:
    static constexpr double RefreshIntervalSeconds = 600;

    // The server time as best known; the local clock while none was fetched.
    // A read past the refresh interval also starts a refresh for later reads.
    DateTime ServerTime();
    // Holds once a server time was fetched. No time-out.
    WaitCondition WaitForServerTime();
    // Fetches the server time and keeps it with the local moment. A faulted
    // fetch faults the task; it and a failed read-back keep what was held.
    Engine::Task<void> Refresh();

    // The service's ServerTime() when one is on the scene, else the local clock.
    static DateTime Now();

    void OnShown() override;

private:
    Routine UpdateData();
    static Engine::Task<void> Fetch(Engine::Ref<ServerTimeService> service);

    DateTime serverTime;     // MinValue: none fetched yet
    DateTime timeObtainedAt; // local clock when serverTime was set
    DateTime lastAttempt;    // local clock when the last fetch began
    RoutineHandle updating;
};

} // namespace Tamarind
