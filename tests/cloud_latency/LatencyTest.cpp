// The pace of everyone else's writes beside a client that floods the service
// or never reads, against the real tamarind-cloud program. These tests time
// the service, so they run alone, with no other test loading the machine.

#include "../cloud/HostileClients.h"

namespace Tamarind::Cloud::Testing {
namespace {

double MedianWrite(WireClient& writer, std::uint64_t& id, int count)
{
    std::vector<double> millis;
    for (int i = 0; i < count; ++i, ++id) {
        auto start = std::chrono::steady_clock::now();
        if (!writer.Call(id, SetText(id, "t/feed", std::string(32 * 1024, 'a' + i % 26)))) return 1e9;
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(millis.begin(), millis.end());
    return millis[millis.size() / 2];
}

TEST(LatencyTest, AListenerThatNeverReadsSlowsNobodyElse)
{
    Served cloud;
    ASSERT_NE(cloud.Port, 0);
    auto writer = cloud.Player();
    std::uint64_t id = 10;
    // The pace of a write here and now (its commit waits for an fsync).
    auto alone = MedianWrite(*writer, id, 100);
    auto lagging = cloud.Player();
    lagging->Send(R"({"id":2,"op":"listen","path":"t/feed","kind":"value"})");
    // 400 events of 32 KiB fill any socket's buffers: the listener lags.
    auto beside = MedianWrite(*writer, id, 400);
    std::printf("median write alone %.2f ms, beside a listener that never reads %.2f ms\n", alone, beside);
    // Held back by the lagging listener, a write waited some 200 ms; beside
    // it now, a write costs about what it costs alone (the listener's events
    // still take the service some time, and a loaded machine stretches both).
    EXPECT_LT(beside, 2 * alone + 5.0) << "the median write beside the lagging listener, in milliseconds";
}

TEST(LatencyTest, AFloodingClientDelaysOthersByLittleMoreThanOneOfItsWrites)
{
    Served cloud;
    ASSERT_NE(cloud.Port, 0);
    std::vector<std::unique_ptr<WireClient>> flooder;
    flooder.push_back(cloud.Player());
    auto writer = cloud.Player();
    // Writes of 20,000 leaves each, pipelined: each takes the service tens of
    // milliseconds, and the flooder has dozens waiting at any time.
    json big;
    for (int i = 0; i < 20'000; ++i) big["k" + std::to_string(i)] = std::string(40, 'f');
    // What one of them costs on this machine as it is loaded now, alone.
    std::vector<double> alone;
    for (std::uint64_t id = 1; id <= 5; ++id) {
        auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(flooder[0]->Call(id, SetText(id, "t/flood", big)));
        alone.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(alone.begin(), alone.end());
    const double oneWrite = alone[2];
    std::vector<double> millis;
    std::jthread measure([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500)); // the flood under way
        for (std::uint64_t id = 10; id < 60; ++id) {
            auto start = std::chrono::steady_clock::now();
            if (!writer->Call(id, SetText(id, "t/mine", id))) break;
            millis.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    });
    auto rest = SetText(0, "t/flood", big).substr(std::string_view(R"({"id":0)").size());
    ForAWhile(flooder, 4, [&](WireClient& c) {
        for (std::uint64_t id = 10; id < 5000 && c.Send(R"({"id":)" + std::to_string(id) + rest); ++id) {}
    });
    measure.join();
    ASSERT_EQ(millis.size(), 50u);
    std::sort(millis.begin(), millis.end());
    std::printf("another client's writes during the flood: p50 %.1f ms, max %.1f ms; one flood write alone %.1f ms\n",
                millis[25], millis.back(), oneWrite);
    // Taken in turns, a write waits for at most the flooder's one in the same
    // group; behind its whole backlog it waits for dozens of them. Measured
    // against one flood write, so that a loaded machine slows both alike.
    EXPECT_LT(millis[25], std::max(150.0, 6 * oneWrite)) << "the median write, in milliseconds";
}

} // namespace
} // namespace Tamarind::Cloud::Testing
