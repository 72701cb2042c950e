/*
 * Runs a cloud server as a child process on a loopback port and offers writer and listener
 * connections to it for a benchmark. The constructor writes the rules, starts the server and reads
 * the chosen port from its log, so a store that was built has a server that reported itself
 * listening. Each connection opens its own WebSocket and exchanges JSON text with blocking calls.
 * Writers and listeners use the same node, so what a writer sets is what a listener is told about.
 */
#include "HostedCloudStore.h"
#include <deque>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

namespace Tamarind::Bench {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

namespace {

constexpr const char* WrittenNode = "bench/value";

// Blocking operations only, so every connection shares one context that
// nobody runs.
class WebSocket {
public:
    WebSocket(asio::io_context& io, unsigned short port) : ws(io)
    {
        ws.next_layer().connect(tcp::endpoint(asio::ip::address_v4::loopback(), port));
        // Turns off Nagle's algorithm, which could hold small messages back and add its delay to
        // the measured times.
        ws.next_layer().set_option(tcp::no_delay(true));
        ws.handshake(fmt::format("127.0.0.1:{}", port), "/");
        ws.text(true);
        fd = ws.next_layer().native_handle();
    }
    void Send(const std::string& text) { ws.write(asio::buffer(text)); }
    // One message; a frame from the service may carry several, one a line.
    std::string_view Read()
    {
        // The socket is read only when no line from an earlier frame is left. The frame "a\nb\n"
        // queues "a" and "b", and the second is returned by the next call without touching the
        // network.
        if (lines.empty()) {
            // Beast appends to the buffer, so the previous frame has to be cleared first.
            buffer.clear();
            ws.read(buffer);
            auto data = buffer.cdata();
            std::string_view frame{static_cast<const char*>(data.data()), data.size()};
            std::size_t start = 0;
            while (start <= frame.size()) {
                auto end = frame.find('\n', start);
                if (end == std::string_view::npos) end = frame.size();
                if (end > start) lines.emplace_back(frame.substr(start, end - start));
                start = end + 1;
            }
        }
        // The line moves into a member because a view of it is returned; that view holds only
        // until the next Read.
        current = std::move(lines.front());
        lines.pop_front();
        return current;
    }
    int Native() const { return fd; }

private:
    beast::websocket::stream<tcp::socket> ws;
    beast::flat_buffer buffer;
    std::deque<std::string> lines;
    std::string current;
    int fd = -1;
};

// The character after the number is part of the match, so that id 1 is not found in "id":12. It
// relies on answers written without spaces.
bool IsAnswer(std::string_view message, std::uint64_t id)
{
    return message.find(fmt::format("\"id\":{},", id)) != std::string_view::npos ||
           message.find(fmt::format("\"id\":{}}}", id)) != std::string_view::npos;
}

void CheckAnswer(std::string_view message)
{
    if (message.find("\"ok\":true") == std::string_view::npos) {
        // Only the first 300 characters go into the error, to keep a long answer from flooding it.
        throw std::runtime_error("refused: " + std::string(message.substr(0, 300)));
    }
}

// Write returns only when the server has answered that very request, so timing one call covers the
// full round trip. A refusal is thrown as a runtime_error.
class CloudWriter final : public WriterConnection {
public:
    CloudWriter(asio::io_context& io, unsigned short port) : socket(io, port) {}
    void Write(std::string_view payload) override
    {
        auto id = ++nextId;
        // The payload goes in unquoted and must therefore be a complete JSON value already; a
        // string has to bring its own quotes.
        socket.Send(fmt::format(R"({{"id":{},"op":"set","path":"{}","value":{}}})", id, WrittenNode, payload));
        for (;;) {
            auto message = socket.Read();
            if (message.starts_with("{\"event\"")) continue;
            if (!IsAnswer(message, id)) continue;
            CheckAnswer(message);
            return;
        }
    }
    int Socket() const override { return socket.Native(); }

private:
    WebSocket socket;
    std::uint64_t nextId = 0;
};

class CloudListener final : public ListenerConnection {
public:
    // Returns only once the server has accepted the listen request, so a write made afterwards
    // finds the listener registered. It is the connection's only request, which is why the
    // answer's id is not checked.
    CloudListener(asio::io_context& io, unsigned short port) : socket(io, port)
    {
        socket.Send(fmt::format(R"({{"id":1,"op":"listen","path":"{}","kind":"value"}})", WrittenNode));
        for (;;) {
            auto message = socket.Read();
            if (message.starts_with("{\"event\"")) continue; // the present value
            CheckAnswer(message);
            return;
        }
    }
    // Hands over the whole event message, not just the value in it. A cancelled listen and a
    // failed or closed socket both return false, which ends the caller's loop without an
    // exception.
    bool Next(std::string& payload) override
    {
        try {
            auto message = socket.Read();
            if (message.find("\"event\":\"cancel\"") != std::string_view::npos) return false;
            // Copied, because the view would change with the next Read.
            payload.assign(message);
            return true;
        } catch (const boost::system::system_error&) {
            return false;
        }
    }
    int Socket() const override { return socket.Native(); }

private:
    WebSocket socket;
};

} // namespace

// Held by a shared pointer so that the functions handed out by Connections keep the context and
// the port alive for themselves.
struct HostedCloudStore::Shared {
    asio::io_context io;
    unsigned short port = 0;
};

HostedCloudStore::HostedCloudStore(const std::filesystem::path& program, const std::filesystem::path& dir)
    : shared(std::make_shared<Shared>())
{
    std::filesystem::create_directories(dir / "store");
    auto rules = dir / "rules.json";
    std::ofstream(rules) << R"([{"path": "bench", "read": "anyone", "write": "anyone"}])";
    // Port 0 lets the system choose, so runs side by side do not collide; the log line awaited
    // below tells which port it was.
    server =
        std::make_unique<ChildProcess>(program,
                                       std::vector<std::string>{"serve", "--listen", "127.0.0.1:0", "--store",
                                                                (dir / "store").string(), "--rules", rules.string()},
                                       dir / "server.log");
    auto port = server->WaitForLine("listening on 127.0.0.1:", std::chrono::seconds(10));
    // Throwing here still destroys the server member, whose destructor stops the child.
    if (port.empty()) throw std::runtime_error("tamarind-cloud did not start; see " + (dir / "server.log").string());
    shared->port = static_cast<unsigned short>(std::stoul(port));
}

// Releasing the server member stops the process, so connections should be finished with before the
// store goes.
HostedCloudStore::~HostedCloudStore() = default;

Store HostedCloudStore::Connections()
{
    // A local copy lets the lambdas capture the shared pointer instead of this.
    auto shared = this->shared;
    return Store{
        .Name = "tamarind-cloud",
        .OpenWriter = [shared] { return std::make_unique<CloudWriter>(shared->io, shared->port); },
        .OpenListener = [shared] { return std::make_unique<CloudListener>(shared->io, shared->port); },
    };
}

} // namespace Tamarind::Bench
