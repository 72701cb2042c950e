#pragma once
// FreeGoldConfig: the lucky wheel's allowance of spins, and when the wheel may
// be offered unasked.
//
// Six spins a period. The first spin of a period leaves no renewal time; every
// further spin moves the renewal to a few hours (remote
// "SpinnerRenewalTimeInHours") after it. The count goes back to 0 when that
// renewal time has passed or a whole day has gone by since the last spin. The
// rules are applied as the count is read, so reads may store 0.
//
// Times are the device's local wall time from the installed services' clock
// (the system clock when none is installed). Main thread only.

#include "core/config/Config.h"
#include "core/time/DateTime.h"

namespace Tamarind::Engine {
class Clock;
}

namespace Tamarind {

class FreeGoldConfig {
public:
    static constexpr int MaxDailySpinCount = Config::SpinnerConfig::MaxDailySpinCount;
    static constexpr int ForgetSpinsAfterHours = 24;

    // Spins used this period, after the renewal rules.
    static int SpinCount();
    // Whether a spin is left; the renewal rules run only for a spent allowance.
    static bool HasSpin();
    // The stored renewal time as it is (the smallest date while none is due).
    static DateTime RenewalTime();
    // Records one spin; does nothing once all six are used.
    static void IncreaseSpinCount();
    // True on the first read of a run; afterwards once the buffer after the
    // last showing of the wheel or the gems-for-video offer has passed.
    static bool ShouldShowLuckyWheel();

    // A new run of the app begins (the flag is also set when the program loads).
    static void MarkRunStart() { isFirstOpen = true; }

private:
    static bool RenewalDue(DateTime now);
    static DateTime Now();
    static inline bool isFirstOpen = true;
};

} // namespace Tamarind
