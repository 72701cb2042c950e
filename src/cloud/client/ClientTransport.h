#pragma once
// ClientTransport: how a client's messages reach the service and back: the
// in-process queue of the embedded service or a WebSocket. It keeps itself
// connected (reconnecting after a drop) and tells the client of each change,
// from its own thread. The client calls Send under its own lock, and a
// transport may call back into it from inside Send (the lock is recursive).

#include <functional>
#include <string>

namespace Tamarind::Cloud {

class ClientTransport {
public:
    struct Events {
        std::function<void()> Connected;
        std::function<void(std::string)> Message;
        std::function<void(std::string why)> Disconnected;
    };
    virtual ~ClientTransport() = default;
    virtual void Start(Events events) = 0;
    // False when not connected; the message is then not sent.
    virtual bool Send(std::string text) = 0;
    // The first connection attempt is under way: calls wait for it instead
    // of failing (after a drop they do not wait).
    virtual bool Connecting() const = 0;
    // Connects now if that can be done at once (the embedded service came
    // back); Connected is then called before it returns.
    virtual void Reconnect() {}
    virtual void Stop() = 0;
};

} // namespace Tamarind::Cloud
