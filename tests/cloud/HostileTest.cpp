// Clients that mean harm, against the real tamarind-cloud program: floods,
// clients that never read, and more connections than descriptors. Each may
// hurt itself only; the service's memory stays bounded and everyone else is
// served at the usual pace.

#include "HostileClients.h"

namespace Tamarind::Cloud::Testing {
namespace {

TEST(HostileTest, FloodsKeepTheServiceMemoryBounded)
{
    Served cloud;
    ASSERT_NE(cloud.Port, 0);

    // One client pipelining 4 MB writes and never reading an answer.
    {
        std::vector<std::unique_ptr<WireClient>> flooder;
        flooder.push_back(cloud.Player());
        // 4 MB of small leaves, the dearest value to take apart and store.
        json big;
        for (int i = 0; i < 90'000; ++i) big["k" + std::to_string(i)] = std::string(32, 'a' + i % 26);
        ForAWhile(flooder, 5, [&](WireClient& c) {
            // The text made once: the client writes as fast as the socket takes it.
            auto rest = SetText(0, "t/flood", big).substr(std::string_view(R"({"id":0)").size());
            for (std::uint64_t id = 10; id < 2000 && c.Send(R"({"id":)" + std::to_string(id) + rest); ++id) {}
        });
    }
    EXPECT_LT(cloud.Peak, MemoryBound) << "one flooding client";
    std::printf("peak resident memory, one flooding client: %zu MB\n", cloud.Peak >> 20);
    EXPECT_TRUE(cloud.Serves());

    // Twenty clients listening to a large node and asking for it, never
    // reading, while someone keeps writing it.
    {
        auto writer = cloud.Player();
        ASSERT_TRUE(writer->Call(3, SetText(3, "t/big", std::string(1'000'000, 'a'))));
        std::vector<std::unique_ptr<WireClient>> idle;
        for (int i = 0; i < 20; ++i) {
            idle.push_back(cloud.Player(false));
            idle.back()->Send(R"({"id":2,"op":"listen","path":"t/big","kind":"value"})");
        }
        std::jthread writes([&](std::stop_token stop) {
            for (std::uint64_t id = 10; !stop.stop_requested(); ++id)
                if (!writer->Call(id, SetText(id, "t/big", std::string(1'000'000, 'a' + id % 26)))) break;
        });
        ForAWhile(idle, 3, [](WireClient& c) {
            for (std::uint64_t id = 10;
                 id < 100'000 && c.Send(R"({"id":)" + std::to_string(id) + R"(,"op":"get","path":"t/big"})"); ++id) {}
        });
        writes.request_stop();
    }
    EXPECT_LT(cloud.Peak, MemoryBound) << "twenty clients that never read";
    std::printf("peak resident memory, and twenty clients that never read: %zu MB\n", cloud.Peak >> 20);
    EXPECT_TRUE(cloud.Serves());
}

// The median of count writes of 32 KiB to the node, in milliseconds.

TEST(HostileTest, APipeliningClientIsHeldBackNotDropped)
{
    Served cloud;
    ASSERT_NE(cloud.Port, 0);
    auto client = cloud.Player();
    constexpr std::uint64_t Writes = 2000;
    for (std::uint64_t id = 10; id < 10 + Writes; ++id) client->Send(SetText(id, "t/w" + std::to_string(id), id));
    for (std::uint64_t id = 10; id < 10 + Writes; ++id) {
        auto answer = client->Answer(id);
        ASSERT_TRUE(answer && answer->value("ok", false))
            << "write " << id << ": " << (answer ? answer->dump() : "none");
    }
}

TEST(HostileTest, AcceptingGoesOnAfterTheDescriptorsRunOut)
{
    Served cloud(48);
    ASSERT_NE(cloud.Port, 0);
    asio::io_context io;
    std::vector<tcp::socket> sockets;
    for (int i = 0; i < 80; ++i) {
        tcp::socket socket(io);
        beast::error_code ec;
        socket.connect({asio::ip::make_address("127.0.0.1"), cloud.Port}, ec);
        if (!ec) sockets.push_back(std::move(socket));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sockets.clear();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(cloud.Serves()) << "the service accepts again once descriptors are free";
}

} // namespace
} // namespace Tamarind::Cloud::Testing
