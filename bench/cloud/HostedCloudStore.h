#pragma once
// Our side of the cloud benchmark: a tamarind-cloud server on loopback with
// its store in a folder of the run, and raw protocol messages over
// WebSockets: writers send "set" to one node and wait for its answer (sent
// after the group's commit), listeners hold a value listener on that node.

#include "ChildProcess.h"
#include "LoadRun.h"

#include <filesystem>
#include <memory>

namespace Tamarind::Bench {

class HostedCloudStore {
public:
    // Starts the server; throws std::runtime_error when it does not come up.
    HostedCloudStore(const std::filesystem::path& program, const std::filesystem::path& dir);
    ~HostedCloudStore();
    Store Connections();

private:
    struct Shared;
    std::shared_ptr<Shared> shared;
    std::unique_ptr<ChildProcess> server;
};

} // namespace Tamarind::Bench
