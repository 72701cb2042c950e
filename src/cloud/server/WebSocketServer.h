#pragma once
// WebSocketServer: the service for several game instances, speaking the
// protocol's messages as plain-text WebSocket frames, one message a frame.
// Each connection is a session of the service; a connection that does not
// keep up with its events (more than MaxQueuedBytes waiting) is closed
// rather than let it hold the service's memory.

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
