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
// The most one read takes off the socket.
constexpr std::size_t ReadChunkBytes = 64 * 1024;
// What is kept of a message over the limit, to find its id in.
constexpr std::size_t OversizedHeadBytes = 4 * 1024;
constexpr auto HandshakeTimeout = std::chrono::seconds(30);
// A connection closed for lagging gets this long to take its close frame.
constexpr auto CloseGrace = std::chrono::seconds(2);
// After a failed accept (no descriptor left, say), the next try.
constexpr auto AcceptRetryDelay = std::chrono::milliseconds(100);

constexpr const char* LaggingText = "The connection fell too far behind its events.";
constexpr const char* BusyText = "The service is too busy; try again later.";

// Open while the server runs; once closed, nothing touches a connection
// from outside its loop, which may then be torn down.
struct Gate {
    std::mutex mutex;
    bool open = true;
};

class Connection;

// What every connection together holds: requests being read or waiting for
// an answer, and messages not yet sent. Connections waiting for the first to
// fall are woken when it does.
struct Budget {
    std::atomic<std::size_t> pending{0}, unsent{0};
    std::mutex mutex;
    std::vector<std::weak_ptr<Connection>> waiting;

    bool Full() const { return pending.load() > Limits::GlobalPendingBytes; }
    void Wait(std::weak_ptr<Connection> connection)
    {
        std::lock_guard lock(mutex);
        waiting.push_back(std::move(connection));
    }
    void Release(std::size_t bytes);
};

// What the service holds of a connection: never the connection itself,
// whose socket must not outlive the server's loop.
class Sink final : public Session {
public:
    Sink(std::weak_ptr<Connection> connection, std::shared_ptr<Gate> gate, std::string address)
        : connection(std::move(connection)), gate(std::move(gate)), address(std::move(address))
    {}
    void Deliver(std::string message) override;
    void Answered(std::size_t requestBytes) override;
    bool Gone() const override;
    std::string Address() const override { return address; }

private:
    std::weak_ptr<Connection> connection;
    std::shared_ptr<Gate> gate;
    std::string address;
};

class Connection final : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, CloudService& service, std::shared_ptr<Gate> gate, std::shared_ptr<Budget> budget,
               std::function<void(Connection*)> gone)
        : ws(std::move(socket)), service(service), gate(std::move(gate)), budget(std::move(budget)),
          gone(std::move(gone))
    {}

    ~Connection()
    {
        // What it still held goes back to everyone.
        budget->Release(buffer.size() + pendingBytes);
        budget->unsent -= unsent;
    }

    void Open()
    {
        beast::error_code ec;
        auto peer = beast::get_lowest_layer(ws).socket().remote_endpoint(ec);
        sink = std::make_shared<Sink>(weak_from_this(), gate, ec ? std::string() : peer.address().to_string());
        // Answers go out at once, not after the peer's delayed acknowledgement.
        beast::get_lowest_layer(ws).socket().set_option(tcp::no_delay(true), ec);
        // The server bounds messages itself, so that one over the limit can
        // still be answered.
        ws.read_message_max(0);
        // A bound on the handshake, and no idle timer: a closed connection
        // then leaves nothing pending that would hold up Stop.
        ws.set_option(websocket::stream_base::timeout{HandshakeTimeout, websocket::stream_base::none(), false});
        ws.async_accept(beast::bind_front_handler(&Connection::OnAccept, shared_from_this()));
    }

    // Service thread.
    void Deliver(std::string message)
    {
        unsent += message.size();
        budget->unsent += message.size();
        asio::post(ws.get_executor(), [self = shared_from_this(), message = std::move(message)]() mutable {
            // Nothing more goes out once the close is decided.
            if (self->closed || self->closing) return self->Sent(message.size());
            self->outgoing.push_back(std::move(message));
            bool lagging = self->unsent > Limits::MaxUnsentBytes || (self->unsent > Limits::PauseUnsentBytes &&
                                                                     self->budget->unsent > Limits::GlobalUnsentBytes);
            if (lagging) return self->CloseWith(websocket::close_code::policy_error, LaggingText);
            if (!self->writing) self->WriteNext();
        });
    }

    bool Gone() const { return ended.load(); }

    // Service thread.
    void Answered(std::size_t requestBytes)
    {
        asio::post(ws.get_executor(), [self = shared_from_this(), requestBytes] {
            self->pendingBytes -= requestBytes;
            --self->pendingCount;
            self->budget->Release(requestBytes);
            if (self->paused) self->Read();
        });
    }

    // Any thread: reading goes on if it was held back.
    void Resume()
    {
        asio::post(ws.get_executor(), [self = shared_from_this()] {
            if (self->paused) self->Read();
        });
    }

    void Close()
    {
        asio::post(ws.get_executor(), [self = shared_from_this()] { self->Shut(); });
    }

private:
    void OnAccept(beast::error_code ec)
    {
        if (ec) return End();
        ws.text(true);
        Read();
    }

    // Whether a new message must wait, and for whom.
    bool HeldBack()
    {
        if (pendingBytes > Limits::MaxPendingRequestBytes || pendingCount >= Limits::MaxPendingRequests) return true;
        if (unsent > Limits::PauseUnsentBytes) return true;
        if (budget->Full()) {
            budget->Wait(weak_from_this());
            // It may have fallen meanwhile, with nobody left to wake us.
            return budget->Full();
        }
        return false;
    }

    void Read()
    {
        paused = false;
        auto self = std::move(held);
        if (closed || closing) return;
        bool between = buffer.size() == 0 && !oversized;
        if (between && HeldBack()) {
            // Nothing pending holds the connection now; it holds itself.
            paused = true;
            held = shared_from_this();
            return;
        }
        reading = true;
        ws.async_read_some(buffer, ReadChunkBytes, [self = shared_from_this()](beast::error_code ec, std::size_t n) {
            self->reading = false;
            self->OnRead(ec, n);
        });
    }

    void OnRead(beast::error_code ec, std::size_t n)
    {
        if (ec) return End();
        if (oversized) {
            // Read to its end and dropped; only its head is kept.
            if (head.size() < OversizedHeadBytes)
                head +=
                    beast::buffers_to_string(beast::buffers_prefix(OversizedHeadBytes - head.size(), buffer.data()));
            buffer.consume(buffer.size());
        } else {
            auto total = budget->pending += n;
            if (total > Limits::GlobalReadingBytes) return CloseWith(websocket::close_code::try_again_later, BusyText);
            if (buffer.size() > Limits::MaxMessageBytes) {
                oversized = true;
                head = beast::buffers_to_string(beast::buffers_prefix(OversizedHeadBytes, buffer.data()));
                budget->Release(buffer.size());
                buffer.clear();
                buffer.shrink_to_fit();
            }
        }
        if (ws.is_message_done()) {
            if (oversized) {
                oversized = false;
                auto id = FindRequestId(head);
                head.clear();
                Deliver(
                    ErrorText(id, ErrorCode::TooLarge,
                              fmt::format("The message is too large (at most {} bytes).", Limits::MaxMessageBytes)));
            } else {
                auto text = beast::buffers_to_string(buffer.data());
                buffer.clear();
                buffer.shrink_to_fit();
                pendingBytes += text.size();
                ++pendingCount;
                if (!service.Submit(sink, std::move(text))) return End();
            }
        }
        Read();
    }

    // Messages waiting together go out in one frame, one a line (a message's
    // JSON text never holds a raw line break), so a burst of listener events
    // costs one socket write rather than one each.
    void WriteNext()
    {
        frame.clear();
        framed = framedBytes = 0;
        for (auto& message : outgoing) {
            if (framed && frame.size() + message.size() + 1 > MaxBatchBytes) break;
            if (framed) frame += '\n';
            frame += message;
            framedBytes += message.size();
            ++framed;
        }
        writing = true;
        ws.async_write(asio::buffer(frame), [self = shared_from_this()](beast::error_code ec, std::size_t) {
            self->writing = false;
            self->outgoing.erase(self->outgoing.begin(),
                                 self->outgoing.begin() + static_cast<std::ptrdiff_t>(self->framed));
            self->Sent(self->framedBytes);
            self->frame.clear();
            self->frame.shrink_to_fit();
            if (ec) return self->End();
            if (self->closing) return self->SendClose();
            if (!self->outgoing.empty()) self->WriteNext();
            if (self->paused) self->Read();
        });
    }

    void Sent(std::size_t bytes)
    {
        unsent -= bytes;
        budget->unsent -= bytes;
    }

    // Drops what is queued, says why in a close frame after the frame being
    // written, and cuts the connection if the peer does not take it in time.
    void CloseWith(websocket::close_code code, const char* reason)
    {
        if (closed || closing) return;
        closing = true;
        closeReason = websocket::close_reason(code, reason);
        std::size_t dropped = 0;
        auto keep = writing ? framed : 0;
        for (std::size_t i = keep; i < outgoing.size(); ++i) dropped += outgoing[i].size();
        outgoing.resize(keep);
        Sent(dropped);
        grace.expires_after(CloseGrace);
        grace.async_wait([self = shared_from_this()](beast::error_code ec) {
            if (!ec) self->Shut();
        });
        if (!writing) SendClose();
    }

    void SendClose()
    {
        ws.async_close(closeReason, [self = shared_from_this()](beast::error_code) { self->Shut(); });
    }

    void Shut()
    {
        if (closed) return;
        closed = true;
        grace.cancel();
        beast::error_code ec;
        beast::get_lowest_layer(ws).socket().shutdown(tcp::socket::shutdown_both, ec);
        beast::get_lowest_layer(ws).close();
        // A connection held back has no read left to end it.
        if (!reading) End();
    }

    void End()
    {
        if (ended) return;
        ended = true;
        closed = true;
        auto self = std::move(held);
        service.Detach(sink);
        gone(this);
    }

    websocket::stream<beast::tcp_stream> ws;
    CloudService& service;
    std::shared_ptr<Gate> gate;
    std::shared_ptr<Budget> budget;
    std::shared_ptr<Sink> sink;
    std::shared_ptr<Connection> held; // while reading is held back
    std::function<void(Connection*)> gone;
    asio::steady_timer grace{ws.get_executor()};
    beast::flat_buffer buffer; // the message being read
    std::string head;          // of a message over the limit
    bool oversized = false;
    std::size_t pendingBytes = 0, pendingCount = 0; // submitted, not yet answered
    std::deque<std::string> outgoing;
    std::string frame; // the frame being written: the first `framed` of outgoing
    std::size_t framed = 0, framedBytes = 0;
    std::atomic<std::size_t> unsent{0}; // delivered, not yet written
    websocket::close_reason closeReason;
    bool reading = false, writing = false, paused = false, closing = false, closed = false;
    std::atomic<bool> ended{false};
};

void Budget::Release(std::size_t bytes)
{
    if (pending -= bytes; Full()) return;
    std::vector<std::weak_ptr<Connection>> woken;
    {
        std::lock_guard lock(mutex);
        woken.swap(waiting);
    }
    for (auto& weak : woken)
        if (auto c = weak.lock()) c->Resume();
}

void Sink::Deliver(std::string message)
{
    std::lock_guard lock(gate->mutex);
    if (!gate->open) return;
    if (auto c = connection.lock()) c->Deliver(std::move(message));
}

bool Sink::Gone() const
{
    auto c = connection.lock();
    return !c || c->Gone();
}

void Sink::Answered(std::size_t requestBytes)
{
    std::lock_guard lock(gate->mutex);
    if (!gate->open) return;
    if (auto c = connection.lock()) c->Answered(requestBytes);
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
            if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
            if (ec) {
                // Out of descriptors, most likely: connections that end give
                // them back, so the server goes on accepting after a moment.
                fmt::print(stderr, "tamarind-cloud: cannot accept a connection ({}); trying again\n", ec.message());
                retry.expires_after(AcceptRetryDelay);
                retry.async_wait([this](beast::error_code ec) {
                    if (!ec && acceptor.is_open()) Accept();
                });
                return;
            }
            auto connection =
                std::make_shared<Connection>(std::move(socket), service, gate, budget, [this](Connection* c) {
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
    asio::steady_timer retry{acceptor.get_executor()};
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    // Every connection lives on a strand of its own, so several threads can
    // carry the sockets: sending listener events is most of the work.
    std::vector<std::thread> threads;
    std::mutex mutex;
    std::vector<std::weak_ptr<Connection>> open;
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    std::shared_ptr<Budget> budget = std::make_shared<Budget>();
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
        impl->retry.cancel();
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
