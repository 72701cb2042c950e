#pragma once
// A cloud service for tests, reached through either transport: in process
// (as the game embeds it) or through a WebSocket server on a free loopback
// port. Clients are the game's own (CloudBundle); raw connections send
// protocol texts as they are, for what no well-behaved client would send.

#include "cloud/CloudService.h"
#include "cloud/client/CloudConnection.h"
#include "cloud/server/WebSocketServer.h"
#include "engine/Clock.h"
#include "engine/MainThread.h"
#include "engine/Task.h"
#include "platform/FaultRegistry.h"
#include "platform/cloud/CloudDatabase.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/CloudFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Tamarind::Cloud::Testing {

enum class TransportKind { Embedded, Hosted };

std::filesystem::path TempFolder(const std::string& name);

// Runs the main thread's queue until the task ends (bounded by real time).
template <class T>
Engine::Task<T> Wait(Engine::Task<T> task, double seconds = 10)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!task.IsDone() && std::chrono::steady_clock::now() < end) {
        Engine::MainThread::RunPending();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    Engine::MainThread::RunPending();
    EXPECT_TRUE(task.IsDone()) << "the call did not end in time";
    return task;
}
template <class T>
decltype(auto) Result(Engine::Task<T> task)
{
    Wait(task);
    return task.Result();
}
// The CloudError code of a task that failed, or nullopt.
template <class T>
std::optional<Platform::CloudErrorCode> ErrorOf(Engine::Task<T> task, double seconds = 10)
{
    Wait(task, seconds);
    if (!task.IsFaulted()) return std::nullopt;
    try {
        std::rethrow_exception(task.Error());
    } catch (const Platform::CloudError& e) {
        return e.Code();
    } catch (...) {}
    return Platform::CloudErrorCode::Internal;
}
// Pumps the main thread until done() or the bound passes.
bool PumpUntil(const std::function<bool()>& done, double seconds = 10);

// Starts the real "tamarind-cloud serve" on a free loopback port with the
// extra arguments, under a descriptor limit when one is given; its pid and
// port (0 when it did not start). The caller ends it.
std::pair<pid_t, unsigned short> ServeProcess(const std::filesystem::path& store,
                                              const std::vector<std::string>& arguments = {},
                                              unsigned descriptorLimit = 0);
// The resident memory of a process in bytes, from /proc; 0 once it is gone.
std::size_t ResidentBytes(pid_t pid);

// A connection that sends protocol texts unchanged and collects what comes back.
class RawConnection {
public:
    virtual ~RawConnection() = default;
    virtual void Send(const std::string& text) = 0;
    // The next message, or nullopt after the bound.
    virtual std::optional<nlohmann::json> Next(double seconds = 5) = 0;
};

// A raw connection to a WebSocket server on a loopback port.
std::unique_ptr<RawConnection> ConnectRaw(unsigned short port);

class TestCloud {
public:
    explicit TestCloud(TransportKind kind, PathRules rules = PathRules::Default());
    ~TestCloud();

    Platform::FaultRegistry Faults;
    Engine::SystemClock Clock;
    // Moves the service's time (token expiry) without moving the clients'.
    std::atomic<std::int64_t> ServiceTimeOffsetMillis = 0;

    // A game client; data keeps its signed-in user.
    CloudBundle Connect(const std::filesystem::path& data = {}, Engine::Duration timeout = std::chrono::seconds(5),
                        Engine::Clock* clock = nullptr);
    std::unique_ptr<RawConnection> ConnectRaw();
    CloudService& Service() { return *service; }
    // Hosted: the address the games connect to.
    std::string Url() const { return "ws://127.0.0.1:" + std::to_string(port); }
    // Hosted: stops the WebSocket server (and StartServer brings it back on the same port).
    void StopServer();
    void StartServer();
    std::filesystem::path StoreDir;

private:
    TransportKind kind;
    std::shared_ptr<CloudService> service;
    std::unique_ptr<WebSocketServer> server;
    unsigned short port = 0;
};

} // namespace Tamarind::Cloud::Testing

namespace Tamarind::Cloud::Testing {

// The game's rules plus a scratch node "t" for any signed-in player and a
// match-like "game/<id>" whose "Opponent" may be written once, as may each
// of the seats "t/seats/<n>" (an array).
inline PathRules TestRules()
{
    return PathRules::FromJson(nlohmann::json::parse(R"([
        {"path": "recordedUserId/$uid", "read": "owner", "write": "owner"},
        {"path": "pings/$uid", "read": "owner", "write": "owner"},
        {"path": "remoteProgress/$uid", "read": "owner", "write": "owner"},
        {"path": "config", "read": "anyone"},
        {"path": "levelSetBlocks", "read": "anyone"},
        {"path": "t", "read": "player", "write": "player"},
        {"path": "game/$id", "read": "player", "write": "player"},
        {"path": "game/$id/Opponent", "read": "player", "write": "player", "createOnly": true},
        {"path": "t/seats/$n", "read": "player", "write": "player", "createOnly": true}
    ])"));
}

// One fixture for every behaviour, run once per transport.
class CloudTest : public ::testing::TestWithParam<TransportKind> {
protected:
    void SetUp() override { cloud = std::make_unique<TestCloud>(GetParam(), TestRules()); }
    void TearDown() override { cloud.reset(); }
    // A client signed in anonymously; its user id in *userId when asked.
    CloudBundle Player(std::string* userId = nullptr, const std::filesystem::path& data = {})
    {
        auto bundle = cloud->Connect(data);
        auto user = Result(bundle.Auth->SignInAnonymously());
        if (userId) *userId = user.UserId;
        return bundle;
    }
    std::unique_ptr<TestCloud> cloud;
};

inline std::string TransportName(const ::testing::TestParamInfo<TransportKind>& info)
{
    return info.param == TransportKind::Embedded ? "Embedded" : "Hosted";
}

#define TAMARIND_BOTH_TRANSPORTS(Suite)                                                                                \
    INSTANTIATE_TEST_SUITE_P(Transports, Suite,                                                                        \
                             ::testing::Values(::Tamarind::Cloud::Testing::TransportKind::Embedded,                    \
                                               ::Tamarind::Cloud::Testing::TransportKind::Hosted),                     \
                             ::Tamarind::Cloud::Testing::TransportName)

} // namespace Tamarind::Cloud::Testing
