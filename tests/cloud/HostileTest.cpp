// Clients that mean harm, against the real tamarind-cloud program: floods,
// clients that never read, and more connections than descriptors. Each may
// hurt itself only; the service's memory stays bounded and everyone else is
// served at the usual pace.

#include "CloudHarness.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <csignal>
#include <deque>
#include <fstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>

namespace Tamarind::Cloud::Testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using nlohmann::json;

constexpr std::size_t MemoryBound = 512u << 20;

// A bare WebSocket client: writes block, reads wait at most their bound.
class WireClient {
public:
    explicit WireClient(unsigned short port) : ws(io)
    {
        tcp::endpoint at(asio::ip::make_address("127.0.0.1"), port);
        beast::error_code result = asio::error::timed_out;
        ws.next_layer().async_connect(at, [&](beast::error_code ec) {
            if (ec) return void(result = ec);
            ws.next_layer().set_option(tcp::no_delay(true), ec);
            ws.async_handshake("127.0.0.1", "/", [&](beast::error_code ec) { result = ec; });
        });
        Ok = Run(5) && !result;
        ws.text(true);
    }

    bool Ok = false;

    bool Send(const std::string& text)
    {
        beast::error_code ec;
        ws.write(asio::buffer(text), ec);
        return !ec;
    }

    // The answer to request id, skipping events; nullopt when it does not come.
    std::optional<json> Answer(std::uint64_t id, double seconds = 10)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            while (!inbox.empty()) {
                auto message = json::parse(inbox.front());
                inbox.pop_front();
                if (message.value("id", std::uint64_t{0}) == id) return message;
            }
            beast::error_code result = asio::error::timed_out;
            ws.async_read(buffer, [&](beast::error_code ec, std::size_t) { result = ec; });
            if (!Run(std::chrono::duration<double>(end - std::chrono::steady_clock::now()).count()) || result) {
                return std::nullopt;
            }
            auto text = beast::buffers_to_string(buffer.data());
            buffer.consume(buffer.size());
            for (std::size_t start = 0; start < text.size();) {
                auto line = text.find('\n', start);
                if (line == std::string::npos) line = text.size();
                inbox.push_back(text.substr(start, line - start));
                start = line + 1;
            }
        }
        return std::nullopt;
    }

    std::optional<json> Call(std::uint64_t id, const std::string& text)
    {
        return Send(text) ? Answer(id) : std::nullopt;
    }

    // Cuts the connection from any thread; a write blocked in another ends.
    void Cut() { ::shutdown(ws.next_layer().native_handle(), SHUT_RDWR); }

private:
    // Runs the pending operation for at most seconds; false when it did not end.
    bool Run(double seconds)
    {
        io.restart();
        io.run_for(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds)));
        if (io.stopped()) return true;
        beast::error_code ec;
        ws.next_layer().cancel(ec);
        io.restart();
        io.run();
        return false;
    }

    asio::io_context io;
    beast::websocket::stream<tcp::socket> ws;
    beast::flat_buffer buffer;
    std::deque<std::string> inbox;
};

// The program, its peak memory sampled while it runs, ended on destruction.
class Served {
public:
    explicit Served(unsigned descriptorLimit = 0) : store(TempFolder("store"))
    {
        auto rules = store.parent_path() / "rules.json";
        std::ofstream(rules) << R"([{"path": "t", "read": "player", "write": "player"}])";
        std::tie(pid, Port) = ServeProcess(store, {"--rules", rules.string()}, descriptorLimit);
        sampler = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested()) {
                Peak = std::max<std::size_t>(Peak, ResidentBytes(pid));
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~Served()
    {
        sampler.request_stop();
        sampler.join();
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }

    // A client signed in anonymously.
    std::unique_ptr<WireClient> Player(bool waitForAnswer = true)
    {
        auto client = std::make_unique<WireClient>(Port);
        EXPECT_TRUE(client->Ok);
        client->Send(R"({"id":1,"op":"signin","anonymous":true})");
        if (waitForAnswer) EXPECT_TRUE(client->Answer(1));
        return client;
    }

    // Whether a new client is answered.
    bool Serves()
    {
        WireClient client(Port);
        return client.Ok && client.Call(1, R"({"id":1,"op":"get","path":"t"})");
    }

    unsigned short Port = 0;
    std::atomic<std::size_t> Peak = 0;

private:
    std::filesystem::path store;
    pid_t pid = 0;
    std::jthread sampler;
};

std::string SetText(std::uint64_t id, const std::string& path, const json& value)
{
    return json{{"id", id}, {"op", "set"}, {"path", path}, {"value", value}}.dump();
}

// Runs each client's loop on a thread of its own for a while, then cuts them all.
void ForAWhile(std::vector<std::unique_ptr<WireClient>>& clients, double seconds,
               const std::function<void(WireClient&)>& loop)
{
    std::vector<std::jthread> threads;
    for (auto& c : clients) threads.emplace_back([&loop, client = c.get()] { loop(*client); });
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    for (auto& c : clients) c->Cut();
}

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

TEST(HostileTest, AListenerThatNeverReadsSlowsNobodyElse)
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
    // Held back by the lagging listener, a write waited some 200 ms.
    EXPECT_LT(beside, alone + 5.0) << "the median write beside the lagging listener, in milliseconds";
}

TEST(HostileTest, AFloodingClientDelaysOthersByLittleMoreThanOneOfItsWrites)
{
    Served cloud;
    ASSERT_NE(cloud.Port, 0);
    std::vector<std::unique_ptr<WireClient>> flooder;
    flooder.push_back(cloud.Player());
    auto writer = cloud.Player();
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
    // Writes of 20,000 leaves each, pipelined: each takes the service tens of
    // milliseconds, and the flooder has dozens waiting at any time.
    json big;
    for (int i = 0; i < 20'000; ++i) big["k" + std::to_string(i)] = std::string(40, 'f');
    auto rest = SetText(0, "t/flood", big).substr(std::string_view(R"({"id":0)").size());
    ForAWhile(flooder, 4, [&](WireClient& c) {
        for (std::uint64_t id = 10; id < 5000 && c.Send(R"({"id":)" + std::to_string(id) + rest); ++id) {}
    });
    measure.join();
    ASSERT_EQ(millis.size(), 50u);
    std::sort(millis.begin(), millis.end());
    std::printf("another client's writes during the flood: p50 %.1f ms, max %.1f ms\n", millis[25], millis.back());
    // Taken in turns, a write waits for at most the flooder's one in the same
    // group; behind its whole backlog it waited half a second and more.
    EXPECT_LT(millis[25], 150.0) << "the median write, in milliseconds";
}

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
