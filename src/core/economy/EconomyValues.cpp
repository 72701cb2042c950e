/*
 * Gathers the economy's tunable numbers into one value, from a replaceable source or directly from
 * Config. Current picks between the two at each call and keeps nothing, so callers should ask
 * again instead of holding on to a result.
 */
#include "core/economy/EconomyValues.h"

#include "core/config/Config.h"
#include "core/errors/DescriptiveError.h"

#include <exception>
#include <utility>

namespace Tamarind {

namespace {
std::function<EconomyValues()>& Source()
{
    static std::function<EconomyValues()> source;
    return source;
}
} // namespace

EconomyValues EconomyValues::Current()
{
    auto& source = Source();
    try {
        // An empty function, as left by SetSource(nullptr), selects FromConfig.
        return source ? source() : FromConfig();
    } catch (...) {
        DescriptiveError::Log(std::current_exception(), "[EconomyValues] Reading the configuration failed");
        // All fields return to their defaults together; values read before the exception are not
        // mixed in.
        return {};
    }
}

EconomyValues EconomyValues::FromConfig()
{
    EconomyValues values;
    values.BlocksHintPrice = Config::BlocksHintPrice();
    values.BlocksHint2Price = Config::BlocksHint2Price();
    values.BlocksShufflePrice = Config::BlocksShufflePrice();
    values.SpinnerRenewalTimeInHours = Config::SpinnerRenewalTimeInHours();
    values.LuckyWheelBufferInMinutes = Config::LuckyWheelBufferInMinutes();
    values.WelcomeGiftGoldAmount = Config::WelcomeGiftGoldAmount();
    return values;
}

void EconomyValues::SetSource(std::function<EconomyValues()> source) { Source() = std::move(source); }

} // namespace Tamarind
