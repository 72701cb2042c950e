#include "cloud/server/WebSocketServer.h"

#include "cloud/CloudService.h"
#include "cloud/Session.h"
#include "cloud/wire/Limits.h"
#include "cloud/wire/Message.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

namespace Tamarind::Cloud {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {
// The most one frame of queued messages carries.
constexpr std::size_t MaxBatchBytes = 64 * 1024;
// Events a connection may have waiting before it is dropped as too slow.
constexpr std::size_t MaxQueuedBytes = 64u << 20;
constexpr auto HandshakeTimeout = std::chrono::seconds(30);

// Open while the server runs; once closed, nothing touches a connection
// from outside its loop, which may then be torn down.
struct Gate {
    std::mutex mutex;
    bool open = true;
};

class Connection;

// What the service holds of a connection: never the connection itself,
// whose socket must not outlive the server's loop.
class Sink final : public Session {
public:
    Sink(std::weak_ptr<Connection> connection, std::shared_ptr<Gate> gate)
        : connection(std::move(connection)), gate(std::move(gate))
    {}
    void Deliver(std::string message) override;
    std::size_t Backlog() const override;

private:
    std::weak_ptr<Connection> connection;
    std::shared_ptr<Gate> gate;
};

class Connection final : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, CloudService& service, std::shared_ptr<Gate> gate,
               std::function<void(Connection*)> gone)
        : ws(std::move(socket)), service(service), gate(std::move(gate)), gone(std::move(gone))
    {}

    void Open()
    {
        sink = std::make_shared<Sink>(weak_from_this(), gate);
        ws.read_message_max(Limits::MaxMessageBytes);
        // A bound on the handshake, and no idle timer: a closed connection
        // then leaves nothing pending that would hold up Stop.
        ws.set_option(websocket::stream_base::timeout{HandshakeTimeout, websocket::stream_base::none(), false});
        ws.async_accept(beast::bind_front_handler(&Connection::OnAccept, shared_from_this()));
    }

    std::size_t Backlog() const { return backlog.load(std::memory_order_relaxed); }

    void Deliver(std::string message)
    {
        backlog += message.size();
        asio::post(ws.get_executor(), [self = shared_from_this(), message = std::move(message)]() mutable {
            if (self->closed) return;
            self->queuedBytes += message.size();
            self->outgoing.push_back(std::move(message));
            if (self->queuedBytes > MaxQueuedBytes) return self->Close();
            if (self->outgoing.size() == 1) self->WriteNext();
        });
    }

    void Close()
    {
        asio::post(ws.get_executor(), [self = shared_from_this()] {
            if (self->closed) return;
            self->closed = true;
            beast::error_code ec;
            beast::get_lowest_layer(self->ws).socket().shutdown(tcp::socket::shutdown_both, ec);
            beast::get_lowest_layer(self->ws).close();
        });
    }

private:
    void OnAccept(beast::error_code ec)
    {
        if (ec) return End();
        ws.text(true);
        Read();
    }

    void Read()
    {
        ws.async_read(buffer, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) {
                if (ec == websocket::error::message_too_big)
                    self->Deliver(ErrorText(UnknownRequestId, ErrorCode::TooLarge, "The message is too large."));
                return self->End();
            }
            auto text = beast::buffers_to_string(self->buffer.data());
            self->buffer.consume(self->buffer.size());
            if (!self->service.Submit(self->sink, std::move(text))) return self->End();
            self->Read();
        });
    }

    // Messages waiting together go out in one frame, one a line (a message's
    // JSON text never holds a raw line break), so a burst of listener events
    // costs one socket write rather than one each.
    void WriteNext()
    {
        writing.clear();
        std::size_t taken = 0, bytes = 0;
        for (auto& message : outgoing) {
            if (taken && writing.size() + message.size() + 1 > MaxBatchBytes) break;
            if (taken) writing += '\n';
            writing += message;
            bytes += message.size();
            ++taken;
        }
        ws.async_write(asio::buffer(writing), [self = shared_from_this(), taken, bytes](beast::error_code ec,
                                                                                        std::size_t) {
            if (ec) return self->End();
            self->queuedBytes -= bytes;
            self->backlog -= bytes;
            self->outgoing.erase(self->outgoing.begin(), self->outgoing.begin() + static_cast<std::ptrdiff_t>(taken));
            if (!self->outgoing.empty()) self->WriteNext();
        });
    }

    void End()
    {
        if (ended) return;
        ended = true;
        closed = true;
        service.Detach(sink);
        gone(this);
    }

    websocket::stream<beast::tcp_stream> ws;
    CloudService& service;
    std::shared_ptr<Gate> gate;
    std::shared_ptr<Sink> sink;
    std::function<void(Connection*)> gone;
    beast::flat_buffer buffer;
    std::deque<std::string> outgoing;
    std::string writing; // the frame being written
    std::size_t queuedBytes = 0;
    std::atomic<std::size_t> backlog{0}; // queued or posted, any thread reads it
    bool closed = false, ended = false;
};
std::size_t Sink::Backlog() const
{
    auto c = connection.lock();
    return c ? c->Backlog() : 0;
}

void Sink::Deliver(std::string message)
{
    std::lock_guard lock(gate->mutex);
    if (!gate->open) return;
    if (auto c = connection.lock()) c->Deliver(std::move(message));
}
} // namespace

constexpr unsigned MaxNetworkThreads = 4;

struct WebSocketServer::Impl {
    Impl(CloudService& service, std::string address, unsigned short port)
        : service(service), address(std::move(address)), port(port), acceptor(asio::make_strand(io))
    {}

    void Accept()
    {
        acceptor.async_accept(asio::make_strand(io), [this](beast::error_code ec, tcp::socket socket) {
            if (ec) return;
            auto connection = std::make_shared<Connection>(std::move(socket), service, gate, [this](Connection* c) {
                std::lock_guard lock(mutex);
                std::erase_if(open, [c](auto& weak) {
                    auto s = weak.lock();
                    return !s || s.get() == c;
                });
            });
            {
                std::lock_guard lock(mutex);
                open.push_back(connection);
            }
            connection->Open();
            Accept();
        });
    }

    CloudService& service;
    std::string address;
    unsigned short port;
    asio::io_context io;
    tcp::acceptor acceptor;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    // Every connection lives on a strand of its own, so several threads can
    // carry the sockets: sending listener events is most of the work.
    std::vector<std::thread> threads;
    std::mutex mutex;
    std::vector<std::weak_ptr<Connection>> open;
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
};

WebSocketServer::WebSocketServer(CloudService& service, std::string address, unsigned short port)
    : impl(std::make_unique<Impl>(service, std::move(address), port))
{}

WebSocketServer::~WebSocketServer() { Stop(); }

void WebSocketServer::Start()
{
    beast::error_code ec;
    auto address = asio::ip::make_address(impl->address, ec);
    if (ec) throw std::runtime_error(fmt::format("\"{}\" is not an address to listen on.", impl->address));
    tcp::endpoint endpoint(address, impl->port);
    impl->acceptor.open(endpoint.protocol(), ec);
    if (!ec) impl->acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) impl->acceptor.bind(endpoint, ec);
    if (!ec) impl->acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec)
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}: {}", impl->address, impl->port, ec.message()));
    impl->port = impl->acceptor.local_endpoint().port();
    impl->work.emplace(impl->io.get_executor());
    impl->Accept();
    unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, MaxNetworkThreads);
    for (unsigned i = 0; i < count; ++i) impl->threads.emplace_back([this] { impl->io.run(); });
}

unsigned short WebSocketServer::Port() const { return impl->port; }

void WebSocketServer::Stop()
{
    if (impl->threads.empty()) return;
    {
        std::lock_guard lock(impl->gate->mutex);
        impl->gate->open = false;
    }
    asio::post(impl->acceptor.get_executor(), [this] {
        beast::error_code ec;
        impl->acceptor.close(ec);
    });
    std::vector<std::shared_ptr<Connection>> connections;
    {
        std::lock_guard lock(impl->mutex);
        for (auto& weak : impl->open)
            if (auto c = weak.lock()) connections.push_back(c);
    }
    for (auto& c : connections) c->Close();
    impl->work.reset();
    // Closing sockets lets their pending operations end; then the loop runs dry.
    for (auto& t : impl->threads) t.join();
    impl->threads.clear();
}

} // namespace Tamarind::Cloud
