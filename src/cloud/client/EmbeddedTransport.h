#pragma once
// The in-process transport: a session of a CloudService running in this
// process. Messages go into the service's queue as they are; answers and
// events come back on the service thread. When the service is stopped the
// transport is down (calls fail as offline); when it runs again, the client
// connects afresh and attaches its listeners again.

#include "cloud/client/ClientTransport.h"

#include <memory>
#include <mutex>

namespace Tamarind::Cloud {

class CloudService;

class EmbeddedTransport final : public ClientTransport {
public:
    explicit EmbeddedTransport(std::shared_ptr<CloudService> service) : service(std::move(service)) {}
    ~EmbeddedTransport() override;
    void Start(Events events) override;
    bool Send(std::string text) override;
    bool Connecting() const override { return false; }
    void Reconnect() override;
    void Stop() override;

private:
    struct Link;
    std::shared_ptr<CloudService> service;
    std::shared_ptr<Link> link;
    std::recursive_mutex mutex;
    Events events;
    bool up = false, stopped = false;
};

} // namespace Tamarind::Cloud
