/*
 * Runs a WebSocket client on one io_context thread and reports to its owner through the Events
 * callbacks. Connect resolves, connects and shakes hands, then Read loops; a failure goes to
 * Dropped, which arms a timer that leads back to Connect. Other threads touch only the atomic
 * flags and otherwise post work to the io thread, so the stream and the queue need no lock. The
 * handlers hold a shared_ptr to Impl, which lets it outlive the WebSocketTransport that made it.
 */
#include "cloud/client/WebSocketTransport.h"

#include "cloud/wire/Limits.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <deque>
#include <regex>
#include <stdexcept>
#include <thread>

namespace Tamarind::Cloud {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {
constexpr auto MinRetryDelay = std::chrono::milliseconds(100);
constexpr auto MaxRetryDelay = std::chrono::seconds(2);
// How long one attempt to connect and shake hands may take.
constexpr auto ConnectTimeout = std::chrono::seconds(5);
} // namespace

struct WebSocketTransport::Impl : std::enable_shared_from_this<Impl> {
    std::string host, port, target;
    asio::io_context io;
    // Keeps io.run() from returning while nothing is pending. Stop resets it so the thread can
    // end.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    asio::steady_timer retry{io};
    std::unique_ptr<websocket::stream<beast::tcp_stream>> ws;
    tcp::resolver resolver{io};
    beast::flat_buffer buffer;
    // The front entry is the message being written. It stays in the queue until its write
    // completes, because the asio buffer only points at its characters; push_back on a deque
    // leaves that reference valid.
    std::deque<std::string> outgoing;
    std::chrono::milliseconds delay = MinRetryDelay;
    Events events;
    std::atomic<bool> connected = false, connecting = false, stopping = false;
    // Calls wait only for the first attempt; after a drop they fail at once
    // (or, for writes with persistence, wait for the reconnection).
    std::atomic<bool> firstAttempt = true;
    std::thread thread;

    void Connect()
    {
        if (stopping) return;
        connecting = true;
        // Each attempt gets a new stream, so no state of the last connection carries over.
        ws = std::make_unique<websocket::stream<beast::tcp_stream>>(asio::make_strand(io));
        resolver.async_resolve(
            host, port, [self = shared_from_this()](beast::error_code ec, tcp::resolver::results_type results) {
                if (ec) return self->Dropped(ec.message());
                beast::get_lowest_layer(*self->ws).expires_after(ConnectTimeout);
                beast::get_lowest_layer(*self->ws).async_connect(
                    results, [self](beast::error_code ec, const tcp::endpoint&) {
                        if (ec) return self->Dropped(ec.message());
                        // The websocket layer has timeouts of its own, set below. The timer of the
                        // TCP layer must be off by then, or the two would interfere.
                        beast::get_lowest_layer(*self->ws).expires_never();
                        // An error here is not looked at: the connection works without the option,
                        // only small messages may be held back a little.
                        beast::get_lowest_layer(*self->ws).socket().set_option(tcp::no_delay(true), ec);
                        self->ws->set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
                        // A longer incoming message makes the read fail, which ends in Dropped
                        // like any other read error.
                        self->ws->read_message_max(Limits::MaxMessageBytes);
                        self->ws->async_handshake(self->host + ":" + self->port, self->target,
                                                  [self](beast::error_code ec) {
                                                      if (ec) return self->Dropped(ec.message());
                                                      self->ws->text(true);
                                                      // The pause is reset only after a full handshake, so
                                                      // a server that accepts the connection but refuses
                                                      // the upgrade still sees growing pauses.
                                                      self->delay = MinRetryDelay;
                                                      // Set before the callback, so a Send made inside
                                                      // Connected is accepted. Read starts after it, so no
                                                      // Message arrives ahead of Connected.
                                                      self->connected = true;
                                                      self->connecting = false;
                                                      self->firstAttempt = false;
                                                      self->events.Connected();
                                                      self->Read();
                                                  });
                    });
            });
    }

    void Read()
    {
        ws->async_read(buffer, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return self->Dropped(ec.message());
            auto text = beast::buffers_to_string(self->buffer.data());
            self->buffer.consume(self->buffer.size());
            // A frame may carry several messages, one a line.
            std::size_t start = 0;
            // For "a\n\nb" this delivers "a", skips the empty line and delivers "b". The last line
            // needs no newline: the end of the text closes it.
            while (start <= text.size()) {
                auto end = text.find('\n', start);
                if (end == std::string::npos) end = text.size();
                if (end > start) self->events.Message(text.substr(start, end - start));
                start = end + 1;
            }
            self->Read();
        });
    }

    // Needs a non-empty queue and no write under way, as a Beast stream allows one async_write at
    // a time. The chain goes on from its own handler until the queue is empty.
    void WriteNext()
    {
        ws->async_write(asio::buffer(outgoing.front()), [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return self->Dropped(ec.message());
            self->outgoing.pop_front();
            if (!self->outgoing.empty()) self->WriteNext();
        });
    }

    // Every failure ends here once per connection: tell the client, try again later.
    void Dropped(const std::string& why)
    {
        if (!connected && !connecting) return;
        bool retry = !stopping;
        // The flags change before Disconnected is called, so a Send made inside that callback
        // returns false.
        connected = false;
        connecting = retry; // the next attempt is already decided on
        firstAttempt = false;
        // Text still queued is dropped and not carried over to the next connection.
        outgoing.clear();
        beast::error_code ignored;
        beast::get_lowest_layer(*ws).socket().close(ignored);
        events.Disconnected(why);
        if (!retry) return;
        // The local bool hides the timer of the same name, hence this->. If the owner calls Stop
        // inside Disconnected, the wait is still armed here, but the cancel that Stop posted runs
        // afterwards and ends it.
        this->retry.expires_after(delay);
        // The pause is used first and doubled after: 100, 200, 400, 800, 1600, then 2000 ms from
        // there on.
        delay = std::min<std::chrono::milliseconds>(delay * 2, MaxRetryDelay);
        this->retry.async_wait([self = shared_from_this()](beast::error_code ec) {
            if (!ec) self->Connect();
        });
    }
};

WebSocketTransport::WebSocketTransport(const std::string& url) : impl(std::make_shared<Impl>())
{
    static const std::regex pattern(R"(ws://([^/:]+):(\d+)(/.*)?)");
    std::smatch match;
    if (!std::regex_match(url, match, pattern))
        throw std::invalid_argument("A cloud address looks like ws://127.0.0.1:8610.");
    impl->host = match[1];
    impl->port = match[2];
    impl->target = match[3].matched ? match[3].str() : "/";
}

WebSocketTransport::~WebSocketTransport() { Stop(); }

void WebSocketTransport::Start(Events events)
{
    impl->events = std::move(events);
    // Set before the thread runs, so Connecting does not answer false just because Connect has not
    // had its turn yet.
    impl->connecting = true;
    // Must come before run(), which would otherwise find no work and return before Connect is
    // posted.
    impl->work.emplace(impl->io.get_executor());
    impl->thread = std::thread([i = impl] { i->io.run(); });
    // Last: from the first callback on, the owner may let go of this object.
    asio::post(impl->io, [i = impl] { i->Connect(); });
}

// True means only that the text was handed to the io thread; a drop after that loses it. The flag
// is tested again there because the connection may have gone in between.
bool WebSocketTransport::Send(std::string text)
{
    if (!impl->connected) return false;
    asio::post(impl->io, [i = impl, text = std::move(text)]() mutable {
        if (!i->connected) return;
        i->outgoing.push_back(std::move(text));
        // A size of one means the queue was empty, so no write is under way. With more, the
        // handler of the current write picks this one up.
        if (i->outgoing.size() == 1) i->WriteNext();
    });
    return true;
}

// During retries connecting is true as well; firstAttempt is what limits the answer to the first
// try.
bool WebSocketTransport::Connecting() const { return impl->connecting && impl->firstAttempt; }

// Does nothing before Start or on a second call, as the thread is not joinable then. Called from
// another thread with a live connection, it waits while the io thread delivers Disconnected, so
// the caller must not hold a lock that this callback needs.
void WebSocketTransport::Stop()
{
    if (!impl->thread.joinable()) return;
    // Set before the cleanup is posted, so that a handler running in between neither connects nor
    // plans a retry.
    impl->stopping = true;
    // Timer, resolver and socket may not be used from two threads at once, so they are cancelled
    // on the io thread. The post comes before the work guard is released; in the other order run()
    // could return with the cleanup not done.
    asio::post(impl->io, [i = impl] {
        i->retry.cancel();
        i->resolver.cancel();
        if (i->ws) {
            beast::error_code ignored;
            beast::get_lowest_layer(*i->ws).socket().close(ignored);
        }
    });
    impl->work.reset();
    // Stopped on its own thread (its owner let go of it inside one of its
    // callbacks): a thread cannot wait for itself, so it is let run out on
    // its own; everything it still touches it holds.
    if (impl->thread.get_id() == std::this_thread::get_id()) impl->thread.detach();
    else impl->thread.join();
    impl->connected = false;
    impl->connecting = false;
}

} // namespace Tamarind::Cloud
