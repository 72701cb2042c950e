#pragma once
// WebSocketServer: the service for several game instances, speaking the
// protocol's messages as plain-text WebSocket frames, one message a frame.
// Each connection is a session of the service.
//
// Whatever a client does, the server's memory stays bounded (the bounds are
// in wire/Limits.h): a connection stops reading while too many of its
// requests wait for an answer or too much of what it was sent is unsent, no
// connection starts a new message while all of them together hold too much,
// and one that falls far behind its events is closed with a policy code,
// costing only itself. A message over the size limit is read to its end and
// dropped, and answered TooLarge with its id. An accept that fails (out of
// descriptors) is logged and tried again a moment later.

#include <memory>
#include <string>

namespace Tamarind::Cloud {

class CloudService;

class WebSocketServer {
public:
    WebSocketServer(CloudService& service, std::string address, unsigned short port);
    ~WebSocketServer();
    WebSocketServer(const WebSocketServer&) = delete;
    WebSocketServer& operator=(const WebSocketServer&) = delete;

    // Binds and starts serving; throws std::runtime_error when it cannot bind.
    void Start();
    // The bound port (useful after asking for port 0).
    unsigned short Port() const;
    // Closes the listener and every connection.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace Tamarind::Cloud
