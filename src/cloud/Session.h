#pragma once
// Session: one client's connection to the service, as the service sees it.
// Answers and listener events go out through Deliver, on the service thread,
// in the one global commit order; a transport (the in-process queue or a
// WebSocket) takes them from there without blocking the service, so a
// session that lags behind costs only itself.

#include <cstddef>
#include <string>

namespace Tamarind::Cloud {

class Session {
public:
    virtual ~Session() = default;
    virtual void Deliver(std::string message) = 0;
    // A request of requestBytes that the session submitted has been answered
    // (after the answer's Deliver): a transport that holds back reading while
    // too much waits can go on.
    virtual void Answered(std::size_t requestBytes) { (void)requestBytes; }
    // The client is gone: what it still asked for is dropped unanswered.
    virtual bool Gone() const { return false; }
    // The client's network address, for limits per address; "" in process.
    virtual std::string Address() const { return {}; }
};

} // namespace Tamarind::Cloud
