#pragma once
// The reference side of the cloud benchmark: a redis-server of the system,
// started on loopback in a folder of the run with its own configuration
// (append-only file, synced before every answer), written with a SET and a
// PUBLISH per write, its listeners subscribed to the channel.

#include "ChildProcess.h"
#include "LoadRun.h"

#include <filesystem>
#include <memory>

namespace Tamarind::Bench {

class RedisStore {
public:
    // Starts the server; throws std::runtime_error when it does not come up.
    RedisStore(const std::filesystem::path& program, const std::filesystem::path& dir);
    ~RedisStore();
    Store Connections();

private:
    unsigned short port = 0;
    std::unique_ptr<ChildProcess> server;
};

} // namespace Tamarind::Bench
