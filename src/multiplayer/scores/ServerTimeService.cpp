/*
 * Extrapolates a fetched server time with the local clock and refetches it in the background.
 * OnShown and stale reads both start UpdateData, and its handle keeps a second run from starting
 * beside it. Fetch stores the time and its local moment together, because ServerTime adds the
 * clock's advance since that moment.
 */
#include "multiplayer/scores/ServerTimeService.h"

#include "multiplayer/scores/MultiplayerService.h"

#include <algorithm>

namespace Tamarind {
namespace {

double SecondsBetween(DateTime from, DateTime to)
{
    return static_cast<double>(to.Ticks() - from.Ticks()) / DateTime::TicksPerSecond;
}

} // namespace

void ServerTimeService::OnShown()
{
    if (!updating) updating = StartRoutine(UpdateData());
}

Routine ServerTimeService::UpdateData()
{
    co_await WaitForCloudReady();
    auto task = Refresh();
    co_await WaitForTask(task, 0);
}

Engine::Task<void> ServerTimeService::Refresh()
{
    lastAttempt = LocalClockNow();
    return Fetch(Weak<ServerTimeService>());
}

Engine::Task<void> ServerTimeService::Fetch(Engine::Ref<ServerTimeService> service)
{
    auto fetched = co_await MultiplayerService::GetServerTime(false);
    // The service is held weakly across the wait, so it may be gone by now.
    if (!service || fetched == DateTime::MinValue()) co_return;
    service->serverTime = fetched;
    service->timeObtainedAt = LocalClockNow();
}

DateTime ServerTimeService::ServerTime()
{
    auto now = LocalClockNow();
    if (serverTime == DateTime::MinValue()) return now;
    std::int64_t elapsedTicks = now.Ticks() - timeObtainedAt.Ticks();
    // Fetched 12:00 at local 12:05, read at local 12:07: gives 12:02. A sum outside DateTime's
    // range falls back to the fetched time.
    auto carried = DateTime::FromTicks(serverTime.Ticks() + elapsedTicks).value_or(serverTime);
    // Counting from the later moment spaces out failed tries: one at 700 s blocks the next until
    // after 1300 s.
    bool stale = SecondsBetween(timeObtainedAt, now) > RefreshIntervalSeconds &&
                 SecondsBetween(std::max(timeObtainedAt, lastAttempt), now) > RefreshIntervalSeconds;
    if (stale && !updating && GetNode().ActiveInHierarchy()) updating = StartRoutine(UpdateData());
    return carried;
}

WaitCondition ServerTimeService::WaitForServerTime()
{
    auto self = Weak<ServerTimeService>();
    return {[self] { return self && self->serverTime > DateTime::MinValue(); }};
}

DateTime ServerTimeService::Now()
{
    if (Exists()) return instance.Get()->ServerTime();
    return LocalClockNow();
}

} // namespace Tamarind
