/*
 * Checks the text digest, the allowed-character table, the whole-second timestamp and the random
 * generator behind Common. Digests and characters are compared with fixed values, while the
 * timestamp test moves a virtual clock. The generator is tested twice: two seeded instances side
 * by side, then the shared one drawn from by four threads at once.
 */
#include "core/common/Common.h"
#include "engine/Clock.h"

#include <gtest/gtest.h>

#include <thread>

using Tamarind::Common;
using Tamarind::SharedRandom;
using namespace Tamarind::Engine;

TEST(CommonTest, Md5DigestsAsLowerCaseHex)
{
    EXPECT_EQ(Common::CalculateMd5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Common::CalculateMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const std::uint8_t bytes[] = {'a', 'b', 'c'};
    EXPECT_EQ(Common::CalculateMd5Hash(std::span<const std::uint8_t>(bytes)), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(CommonTest, Md5OfTextHashesAQuestionMarkPerNonAsciiLetter)
{
    // Both letters lie outside ASCII and are hashed as '?', so two different words get the same
    // digest.
    EXPECT_EQ(Common::CalculateMd5Hash("caf\u00e9"), Common::CalculateMd5Hash("caf\u00fc"));
    EXPECT_EQ(Common::CalculateMd5Hash("caf\u00e9"), Common::CalculateMd5Hash("caf?"));
    EXPECT_EQ(Common::CalculateMd5Hash("\U0001F600"), Common::CalculateMd5Hash("?")); // one letter, four bytes
    // A byte that is not valid UTF-8 also counts as one '?'.
    EXPECT_EQ(Common::CalculateMd5Hash(std::string_view("a\xff")), Common::CalculateMd5Hash("a?"));
}

TEST(CommonTest, AllowedCharactersAreExactlyTheListedOnes)
{
    EXPECT_EQ(Common::AllowedCharacters().size(), 284u);
    for (char32_t ok : {U'A', U'z', U'0', U'_', U'+', U'^', U'\u0130', U'\u018F', U'\u0259', U'\u0490', U'\u03A9',
                        U'\u03C9', U'\u0401', U'\u0451'})
        EXPECT_TRUE(Common::IsAllowedCharacter(ok)) << static_cast<unsigned>(ok);
    for (char32_t bad :
         {U' ', U'-', U'.', U'\u00DF', U'\u00E0', U'\u00EA', U'\u00E3', U'\u0131', U'\u03AC', U'\u03C2', U'\u03A2'})
        EXPECT_FALSE(Common::IsAllowedCharacter(bad)) << static_cast<unsigned>(bad);
    EXPECT_TRUE(Common::AreAllowedCharacters("Ay\u015Fe_99"));
    EXPECT_FALSE(Common::AreAllowedCharacters("Ay\u015Fe 99"));
    EXPECT_FALSE(Common::AreAllowedCharacters("a\xff"));
}

TEST(CommonTest, TimestampDropsTheFractionOfTheSecond)
{
    VirtualClock clock(WallTime{std::chrono::milliseconds(900)});
    EXPECT_EQ(Common::Timestamp(clock), 0);
    // 900 + 1750 = 2650 ms gives 2, and 900 ms alone gave 0; rounding would have given 3 and 1.
    clock.Advance(std::chrono::milliseconds(1750));
    EXPECT_EQ(Common::Timestamp(clock), 2);
}

TEST(CommonTest, SeedRepeatsTheDrawsAndRangesHoldTheirBounds)
{
    SharedRandom a, b;
    a.Seed(42);
    b.Seed(42);
    for (int i = 0; i < 100; ++i) {
        int x = a.Next(3, 9);
        EXPECT_EQ(x, b.Next(3, 9));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 9);
        float f = a.Range(-1.0f, 1.0f);
        EXPECT_EQ(f, b.Range(-1.0f, 1.0f));
        EXPECT_GE(f, -1.0f);
        // The float range may return its upper bound, while the integer range above stops below
        // it.
        EXPECT_LE(f, 1.0f);
    }
    // An empty range returns its lower bound instead of failing.
    EXPECT_EQ(a.Next(5, 5), 5);
    EXPECT_EQ(a.Next(0), 0);
}

TEST(CommonTest, SharedGeneratorIsSafeFromSeveralThreads)
{
    constexpr int Threads = 4, Draws = 20000;
    std::vector<std::jthread> threads;
    std::atomic<int> outOfRange = 0;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < Draws; ++i) {
                int x = Common::Random().Next(10);
                double d = Common::Random().NextDouble();
                if (x < 0 || x >= 10 || d < 0 || d >= 1) ++outOfRange;
            }
        });
    // Destroying a jthread joins it, so the count is read only after every draw has finished.
    threads.clear();
    EXPECT_EQ(outOfRange, 0);
}
