#pragma once
// Raw WebSocket clients against the real tamarind-cloud program, for the
// tests of hostile and of lagging clients.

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

inline std::string SetText(std::uint64_t id, const std::string& path, const json& value)
{
    return json{{"id", id}, {"op", "set"}, {"path", path}, {"value", value}}.dump();
}

// Runs each client's loop on a thread of its own for a while, then cuts them all.
inline void ForAWhile(std::vector<std::unique_ptr<WireClient>>& clients, double seconds,
                      const std::function<void(WireClient&)>& loop)
{
    std::vector<std::jthread> threads;
    for (auto& c : clients) threads.emplace_back([&loop, client = c.get()] { loop(*client); });
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    for (auto& c : clients) c->Cut();
}

} // namespace Tamarind::Cloud::Testing
