// A cloud that is off, hangs or fails: every call still ends, with an error,
// within its bound; and a dropped connection comes back with its listeners.

#include "CloudHarness.h"

#include "cloud/client/WebSocketTransport.h"

#include <future>

namespace Tamarind::Cloud::Testing {
namespace {

using Platform::CloudErrorCode;
using Platform::FaultMode;
using Platform::FaultService;

class FaultsTest : public CloudTest {};
TAMARIND_BOTH_TRANSPORTS(FaultsTest);

constexpr auto ShortTimeout = std::chrono::milliseconds(300);

// One of each kind of call; each must end failed.
void ExpectEveryCallFails(CloudBundle& client, const std::vector<CloudErrorCode>& allowed)
{
    std::vector<std::pair<std::string, std::optional<CloudErrorCode>>> results;
    results.emplace_back("get", ErrorOf(client.Database->Get("t/a"), 5));
    results.emplace_back("set", ErrorOf(client.Database->Set("t/a", 1), 5));
    results.emplace_back("signin", ErrorOf(client.Auth->SignInAnonymously(), 5));
    results.emplace_back("download", ErrorOf(client.Files->Download("f.bin", 10), 5));
    for (auto& [name, code] : results) {
        ASSERT_TRUE(code) << name << " did not fail";
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), *code), allowed.end()) << name;
    }
}

TEST_P(FaultsTest, ServiceOffOrHungEndsEveryCallWithinItsBound)
{
    auto client = cloud->Connect({}, ShortTimeout);
    client.Database->SetPersistenceEnabled(false);
    Wait(client.Auth->SignInAnonymously());

    cloud->Service().SetHung(true);
    auto start = std::chrono::steady_clock::now();
    ExpectEveryCallFails(client, {CloudErrorCode::Timeout});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    cloud->Service().SetHung(false);

    cloud->StopServer();
    cloud->Service().Stop();
    ExpectEveryCallFails(client, {CloudErrorCode::Unavailable, CloudErrorCode::Timeout});
}

TEST_P(FaultsTest, FaultRegistryModesReachTheMatchingCalls)
{
    auto client = cloud->Connect({}, ShortTimeout);
    Wait(client.Auth->SignInAnonymously());
    cloud->Faults.Set(FaultService::Cloud, FaultMode::Fail);
    EXPECT_EQ(ErrorOf(client.Database->Get("t/a")), CloudErrorCode::Internal);
    EXPECT_EQ(ErrorOf(client.Files->Download("none", 1)), CloudErrorCode::NotFound) << "files are not the database";
    cloud->Faults.Set(FaultService::Cloud, FaultMode::None);
    cloud->Faults.Set(FaultService::Files, FaultMode::Off);
    EXPECT_EQ(ErrorOf(client.Files->Download("none", 1)), CloudErrorCode::Unavailable);
    cloud->Faults.Set(FaultService::SignIn, FaultMode::Hang);
    EXPECT_EQ(ErrorOf(client.Auth->SignInAnonymously()), CloudErrorCode::Timeout);
    EXPECT_TRUE(Wait(client.Database->Set("t/a", 1)).IsCompleted());
}

TEST_P(FaultsTest, TimeOutsFollowTheInjectedClock)
{
    Engine::VirtualClock clock(std::chrono::system_clock::now());
    auto client = cloud->Connect({}, std::chrono::seconds(2), &clock);
    cloud->Service().SetHung(true);
    auto call = client.Database->Get("t/a");
    // Real time alone does nothing: only the clock's own time counts.
    PumpUntil([&] { return call.IsDone(); }, 0.3);
    EXPECT_FALSE(call.IsDone());
    // The driver's frame loop: 1/60 s a frame, the main thread's queue each frame.
    int frames = 0;
    while (!call.IsDone() && frames < 600) {
        clock.Advance(std::chrono::nanoseconds(1'000'000'000 / 60));
        PumpUntil([&] { return call.IsDone(); }, 0.005);
        ++frames;
    }
    EXPECT_EQ(ErrorOf(call), CloudErrorCode::Timeout);
    EXPECT_GE(frames, 119);
    EXPECT_LE(frames, 125) << "ends right after its deadline";
    cloud->Service().SetHung(false);
}

TEST_P(FaultsTest, ReconnectionKeepsListenersAndQueuedWrites)
{
    if (GetParam() != TransportKind::Hosted) GTEST_SKIP() << "only a socket drops";
    std::string uid;
    auto client = Player(&uid);
    std::vector<Platform::DatabaseEvent> events;
    client.Database->ListenValue("t/live", [&](const Platform::DatabaseEvent& e) { events.push_back(e); });
    ASSERT_TRUE(PumpUntil([&] { return events.size() == 1; }));

    cloud->StopServer();
    client.Database->SetPersistenceEnabled(false);
    EXPECT_EQ(ErrorOf(client.Database->Set("t/lost", 1)), CloudErrorCode::Unavailable);
    client.Database->SetPersistenceEnabled(true);
    auto queued = client.Database->Set("t/queued", 2);
    cloud->StartServer();

    EXPECT_TRUE(Wait(queued).IsCompleted()) << queued.ErrorMessage();
    EXPECT_EQ(cloud->Service().OperatorGet("t/queued"), 2);
    EXPECT_TRUE(cloud->Service().OperatorGet("t/lost").is_null());
    EXPECT_EQ(Result(client.Database->Get("remoteProgress/" + uid)).Exists(), false) << "signed in again as " << uid;
    cloud->Service().OperatorSet("t/live", "after");
    ASSERT_TRUE(PumpUntil([&] { return !events.empty() && events.back().Snapshot.Value() == "after"; }));
}

// The last owner of a client may let go of it inside one of the client's own
// callbacks, on the connection's thread (a game closing while a message
// arrives): the connection then stops without waiting for itself.
TEST_P(FaultsTest, AConnectionLetGoInsideItsOwnCallbackStops)
{
    if (GetParam() != TransportKind::Hosted) GTEST_SKIP() << "only the socket has a thread of its own";
    auto owner = std::make_unique<WebSocketTransport>(cloud->Url());
    auto* transport = owner.get();
    std::promise<void> letGo;
    transport->Start({[&] {
                          owner.reset();
                          letGo.set_value();
                      },
                      [](std::string) {}, [](std::string) {}});
    ASSERT_EQ(letGo.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

} // namespace
} // namespace Tamarind::Cloud::Testing
