/*
 * Answers with the server time, either from the cached pair or from a ping, and runs the
 * foreground work in timed steps. EnterApplication starts StartUpdate, which launches the refresh
 * of the pair and then the withdrawal from the queue as routines of their own, each waiting for
 * the cloud first. GetServerTime only reads the pair; UpdateServerTime is what writes it.
 */
#include "multiplayer/scores/MultiplayerService.h"

#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Clock.h"
#include "multiplayer/MultiplayerHooks.h"
#include "multiplayer/scores/ConnectivityPingRepository.h"
#include "platform/Services.h"

#include <charconv>
#include <stdexcept>

namespace Tamarind {
namespace {

std::int64_t ParseTicks(const std::string& text)
{
    std::int64_t ticks = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("The cached server time \"" + text + "\" is not a number.");
    return ticks;
}

// Tests only that a record is stored, whatever it holds. The key differs from MultiplayerScoreN,
// under which the score book keeps its points.
bool HasMultiplayerStanding() { return LS::Get(SKe::MultiplayerScore).has_value(); }

} // namespace

DateTime LocalClockNow()
{
    if (auto* services = Platform::Services::Current(); services && services->Clock)
        return DateTime::LocalNow(*services->Clock);
    return DateTime::LocalNow(Engine::SystemClock());
}

Engine::Task<DateTime> MultiplayerService::GetServerTime(bool forceUpdate)
{
    auto remote = LS::Get<std::string>(ServerTimeRemoteKey, "");
    auto local = LS::Get<std::string>(ServerTimeLocalKey, "");
    if (remote.empty() || local.empty() || forceUpdate) co_return co_await ConnectivityPingRepository().GetServerTime();

    // Server time plus the local time passed since the pair was stored: remote 1000, local 400 and
    // a local clock now at 450 give 1050. Both local values come from LocalClockNow, so a constant
    // offset from UTC cancels out.
    std::int64_t ticks = ParseTicks(remote) + (LocalClockNow().Ticks() - ParseTicks(local));
    auto carried = DateTime::FromTicks(ticks);
    if (!carried) throw std::out_of_range("The cached server time lies outside the calendar.");
    co_return *carried;
}

void MultiplayerService::AddScore(int, MultiplayerGameType, int) {}

void MultiplayerService::EnterApplication()
{
    if (!HasMultiplayerStanding()) return;
    StopRoutine(startUpdate); // a return within the second restarts the steps; started ones go on
    startUpdate = StartRoutine(StartUpdate());
}

void MultiplayerService::ExitApplication() { StopRoutine(updateServerTime); }

// Waits one step before each launch, so the refresh starts about one second after the return and
// the withdrawal about two.
Routine MultiplayerService::StartUpdate()
{
    co_await Engine::Seconds{ForegroundStepDelay};
    updateServerTime = StartRoutine(UpdateServerTime());
    co_await Engine::Seconds{ForegroundStepDelay};
    revokeMyApplications = StartRoutine(RevokeMyApplications());
}

Routine MultiplayerService::UpdateServerTime()
{
    co_await WaitForCloudReady();
    // The repository is a temporary that is gone after this line; the task goes on because it
    // holds its own copy of the path.
    auto task = ConnectivityPingRepository().GetServerTime();
    co_await WaitForTask(task, 0);
    // Leaving here keeps the earlier pair, so MinValue never enters the cache.
    if (!task.IsCompleted() || task.Result() == DateTime::MinValue()) co_return;
    LS::Set(ServerTimeRemoteKey, std::to_string(task.Result().Ticks()));
    // Written with no wait after the remote half, so both halves describe nearly the same moment.
    LS::Set(ServerTimeLocalKey, std::to_string(LocalClockNow().Ticks()));
}

Routine MultiplayerService::RevokeMyApplications()
{
    if (!HasMultiplayerStanding()) co_return;
    co_await WaitForCloudReady();
    // Looked up after the wait, so it is the hook in place now that counts, and the reference is
    // not held across a suspension.
    const auto& revoke = MultiplayerHooks::Current().RevokeApplication;
    if (!revoke) co_return;
    auto task = revoke(LSh::Language(), LSh::UserId());
    co_await WaitForTask(task, 0);
}

} // namespace Tamarind
