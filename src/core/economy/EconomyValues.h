#pragma once
// The remote configuration values that the economy reads: power-up prices,
// the lucky wheel's renewal and offer buffer, and the welcome gift that the
// install grant leaves room for. Each field holds its built-in default; the
// app points Source at the configuration once it is assembled.
//
// Read again at every use, because remote values arrive during the run and a
// price must follow them at once.

#include <functional>

namespace Tamarind {

struct EconomyValues {
    static constexpr int DefaultBlocksHintPrice = 150;
    static constexpr int DefaultBlocksHint2Price = 200;
    static constexpr int DefaultBlocksShufflePrice = 100;
    static constexpr int DefaultSpinnerRenewalTimeInHours = 3;
    static constexpr int DefaultLuckyWheelBufferInMinutes = 15;
    static constexpr int DefaultWelcomeGiftGoldAmount = 150;

    int BlocksHintPrice = DefaultBlocksHintPrice;
    int BlocksHint2Price = DefaultBlocksHint2Price;
    int BlocksShufflePrice = DefaultBlocksShufflePrice;
    int SpinnerRenewalTimeInHours = DefaultSpinnerRenewalTimeInHours;
    int LuckyWheelBufferInMinutes = DefaultLuckyWheelBufferInMinutes;
    int WelcomeGiftGoldAmount = DefaultWelcomeGiftGoldAmount;

    // The values in force: the source's answer, or the configuration's
    // without a source. A source that throws is logged and the built-in
    // defaults stand in, so a broken configuration never blocks a purchase.
    static EconomyValues Current();
    // The configuration's values (remote, else built in).
    static EconomyValues FromConfig();
    // nullptr returns to the configuration.
    static void SetSource(std::function<EconomyValues()> source);
};

} // namespace Tamarind
