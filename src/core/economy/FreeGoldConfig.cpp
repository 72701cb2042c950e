/*
 * Decides from a stored count and two stored times whether the wheel has spins left, and from a
 * third time whether to offer it. RenewalDue is the shared test behind SpinCount and HasSpin,
 * which store 0 when it holds. IncreaseSpinCount writes the count and the times that this test
 * reads later.
 */
#include "core/economy/FreeGoldConfig.h"

#include "core/economy/EconomyValues.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Clock.h"
#include "platform/Services.h"

#include <chrono>

namespace Tamarind {

namespace {
constexpr std::int64_t TicksPerMinute = DateTime::TicksPerSecond * 60;
constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;

// Clamped into the calendar, so a huge remote value cannot wrap around.
DateTime Plus(DateTime t, std::int64_t ticks)
{
    // The sum itself could overflow, so ticks is compared with the room left before the last date.
    if (ticks > DateTime::MaxTicks - t.Ticks()) return DateTime::MaxValue();
    return DateTime::FromTicks(t.Ticks() + ticks).value_or(DateTime::MinValue());
}
} // namespace

DateTime FreeGoldConfig::Now()
{
    if (auto* services = Platform::Services::Current(); services && services->Clock)
        return DateTime::LocalNow(*services->Clock);
    return DateTime::Local(std::chrono::system_clock::now());
}

bool FreeGoldConfig::RenewalDue(DateTime now)
{
    auto renewal = LS::Get(SKe::SpinnerRenewalTime);
    // The smallest date means no renewal is set; without the first check it would count as long
    // past.
    if (renewal > DateTime::MinValue() && renewal < now) return true;
    auto lastSpin = LS::Get(SKe::LastSpinDate);
    // Strictly more than 24 hours: a spin at 10:00 is forgotten just after 10:00 the next day.
    return now.Ticks() - lastSpin.Ticks() > ForgetSpinsAfterHours * TicksPerHour;
}

int FreeGoldConfig::SpinCount()
{
    int count = LS::Get(SKe::LuckyWheelSpinCount);
    if (!RenewalDue(Now())) return count;
    // Only the count is reset. A passed renewal time stays stored until the next spin, which finds
    // 0 and clears it.
    LS::Set(SKe::LuckyWheelSpinCount, 0);
    return 0;
}

bool FreeGoldConfig::HasSpin()
{
    if (LS::Get(SKe::LuckyWheelSpinCount) < MaxDailySpinCount) return true;
    if (!RenewalDue(Now())) return false;
    LS::Set(SKe::LuckyWheelSpinCount, 0);
    return true;
}

DateTime FreeGoldConfig::RenewalTime() { return LS::Get(SKe::SpinnerRenewalTime); }

// Works on the stored count without the renewal rules, so a spent allowance has to go through
// HasSpin or SpinCount first. With three hours configured, spins at 10:00, 10:05 and 10:10 leave
// no renewal, then 13:05, then 13:10.
void FreeGoldConfig::IncreaseSpinCount()
{
    int count = LS::Get(SKe::LuckyWheelSpinCount);
    if (count == MaxDailySpinCount) return;
    auto now = Now();
    // The first spin of a period starts no renewal: a player who spins once
    // gets the count back only after a whole day.
    if (count <= 0) LS::Set(SKe::SpinnerRenewalTime, DateTime::MinValue());
    else LS::Set(SKe::SpinnerRenewalTime, Plus(now, EconomyValues::Current().SpinnerRenewalTimeInHours * TicksPerHour));
    LS::Set(SKe::LuckyWheelSpinCount, count + 1);
    LS::Set(SKe::LastSpinDate, now);
}

bool FreeGoldConfig::ShouldShowLuckyWheel()
{
    // Asking uses up the first-open answer, so a second call in the same run already follows the
    // buffer.
    if (isFirstOpen) {
        isFirstOpen = false;
        return true;
    }
    auto buffer = static_cast<std::int64_t>(EconomyValues::Current().LuckyWheelBufferInMinutes) * TicksPerMinute;
    return Now() > Plus(LS::Get(SKe::LuckyWheelShowTime), buffer);
}

} // namespace Tamarind
