#pragma once
// The hosted transport: a WebSocket to a tamarind-cloud server, on a thread
// of its own. A dropped or refused connection is tried again after a pause
// that grows from MinRetryDelay to MaxRetryDelay, until Stop.

#include "cloud/client/ClientTransport.h"

#include <memory>
#include <string>

namespace Tamarind::Cloud {

class WebSocketTransport final : public ClientTransport {
public:
    // url: ws://HOST:PORT[/PATH]. Throws std::invalid_argument otherwise.
    explicit WebSocketTransport(const std::string& url);
    ~WebSocketTransport() override;
    void Start(Events events) override;
    bool Send(std::string text) override;
    bool Connecting() const override;
    void Stop() override;

private:
    struct Impl;
    std::shared_ptr<Impl> impl;
};

} // namespace Tamarind::Cloud
