#pragma once
// MultiplayerService: the server time as the match code reads it, with an
// optional pair (server time, local time) cached in the preference store, and
// the foreground work of a player who has a multiplayer standing: refresh
// that pair and withdraw the player's stale entry from the match queue.
//
// The pair is written only on returning to the foreground, and only for a
// player with a stored standing; without it every read pings the cloud.

#include "core/component/TamSingleton.h"
#include "core/language/Language.h"
#include "core/records/MultiplayerGameType.h"
#include "core/time/DateTime.h"
#include "engine/Task.h"

#include <functional>
#include <string>

namespace Tamarind {

class MultiplayerService : public TamSingleton<MultiplayerService> {
public:
    static constexpr const char* ServerTimeRemoteKey = "server_time_remote"; // UTC ticks, decimal
    static constexpr const char* ServerTimeLocalKey = "server_time_local";   // local ticks at that moment
    static constexpr float ForegroundStepDelay = 1.0f;

    // With the cached pair (and no force): the cached server time carried
    // forward by the local clock, without touching the cloud; a cached text
    // that is not a number fails the task. Otherwise a ping of the cloud,
    // whose failed read-back yields DateTime::MinValue(); this road stores
    // nothing.
    static Engine::Task<DateTime> GetServerTime(bool forceUpdate);

    // Called by match scoring; the boards are kept by the server.
    static void AddScore(int value, MultiplayerGameType type, int ratingChange);

    void EnterApplication() override;
    void ExitApplication() override;

private:
    Routine StartUpdate();
    Routine UpdateServerTime();
    Routine RevokeMyApplications();

    RoutineHandle startUpdate;
    RoutineHandle updateServerTime;
    RoutineHandle revokeMyApplications;
};

// The local date and time by the installed services' clock (the system
// clock when none is installed).
DateTime LocalClockNow();

} // namespace Tamarind
