/*
 * Runs a cloud service inside the test process, with its own store folder and a clock the test can
 * move, and hands out connections to it. In hosted mode a WebSocket server stands in front of that
 * service; in embedded mode messages go straight to it. Raw connections hide this difference
 * behind Send and Next, with answers from other threads passing through a locked queue.
 * ServeProcess instead starts the server program as a child process, whose memory ResidentBytes
 * can then read.
 */
#include "CloudHarness.h"

#include "cloud/Session.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <fstream>
#include <future>
#include <thread>

namespace Tamarind::Cloud::Testing {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using nlohmann::json;

// Parameterized tests have slashes in their names, which would become nested folders, so a test
// X/0 gives X_0. The process id keeps parallel runs apart. Asking twice for one name within a test
// empties the folder, so a test that reopens its data must keep the returned path.
std::filesystem::path TempFolder(const std::string& name)
{
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string test = info ? std::string(info->test_suite_name()) + "." + info->name() : "cloud";
    for (auto& c : test)
        if (c == '/') c = '_';
    auto folder = std::filesystem::temp_directory_path() / "tamarind-cloud-tests" /
                  (test + "-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Runs queued main-thread work on the calling thread before each check, because done often depends
// on callbacks that run nowhere else while the test waits here. The last check after the deadline
// catches a result that arrived during the final sleep.
bool PumpUntil(const std::function<bool()>& done, double seconds)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        Engine::MainThread::RunPending();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
}

// Starts the server on a port chosen by the system and waits for its first output line, from which
// the port is read. The caller owns the child and must end it and wait for it; a descriptorLimit
// of zero keeps the inherited limit.
std::pair<pid_t, unsigned short> ServeProcess(const std::filesystem::path& store,
                                              const std::vector<std::string>& arguments, unsigned descriptorLimit)
{
    std::vector<std::string> args = {TAMARIND_CLOUD_BINARY, "serve", "--listen", "127.0.0.1:0", "--store", store};
    args.insert(args.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of args, so args must not change from here on; execv
    // needs the closing null.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        if (descriptorLimit) {
            rlimit limit{descriptorLimit, descriptorLimit};
            setrlimit(RLIMIT_NOFILE, &limit);
        }
        execv(TAMARIND_CLOUD_BINARY, argv.data());
        // Reached only when execv fails. _exit leaves without running the exit handlers and
        // flushing the buffers copied from the parent.
        _exit(127);
    }
    // The parent must close its own write end, or the read below would never see the end of the
    // pipe if the child died before writing a line.
    close(out[1]);
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    auto colon = line.rfind(':');
    EXPECT_NE(colon, std::string::npos) << "the server said: " << line;
    return {pid, static_cast<unsigned short>(colon == std::string::npos ? 0 : std::stoi(line.substr(colon + 1)))};
}

// Linux gives this figure in kB, so a line with 2048 kB returns 2,097,152. The result is 0 when
// the process or the line is not there.
std::size_t ResidentBytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:")) return std::stoull(line.substr(6)) * 1024;
    return 0;
}

namespace {
class Inbox {
public:
    void Push(std::string text)
    {
        std::lock_guard lock(mutex);
        messages.push_back(std::move(text));
        changed.notify_all();
    }
    std::optional<json> Next(double seconds)
    {
        std::unique_lock lock(mutex);
        // The predicate is checked before waiting, so a message that came earlier is returned at
        // once, and a spurious wake-up does not end the wait.
        if (!changed.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return !messages.empty(); }))
            return std::nullopt;
        auto text = std::move(messages.front());
        messages.pop_front();
        return json::parse(text);
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> messages;
};

// The link is a session held by shared_ptr, as Submit takes it, and whatever the service delivers
// to it lands in the inbox that Next reads.
class EmbeddedRaw final : public RawConnection {
    struct Link final : Session {
        Inbox inbox;
        void Deliver(std::string message) override { inbox.Push(std::move(message)); }
    };

public:
    explicit EmbeddedRaw(CloudService& service) : service(service), link(std::make_shared<Link>()) {}
    void Send(const std::string& text) override { service.Submit(link, text); }
    std::optional<json> Next(double seconds) override { return link->inbox.Next(seconds); }

private:
    CloudService& service;
    std::shared_ptr<Link> link;
};

// Every use of the socket stays on its one thread: a WebSocket stream takes
// no read and write from two threads at once.
class HostedRaw final : public RawConnection {
public:
    explicit HostedRaw(unsigned short port) : ws(io)
    {
        tcp::resolver resolver(io);
        asio::connect(ws.next_layer(), resolver.resolve("127.0.0.1", std::to_string(port)));
        ws.handshake("127.0.0.1", "/");
        ws.text(true);
        // The first read is queued before the thread starts. Up to that point the constructing
        // thread alone uses the socket, so connecting and the handshake can block here.
        ReadNext();
        thread = std::thread([this] { io.run(); });
    }
    ~HostedRaw() override
    {
        // The shutdown is posted to keep the socket on its thread; it makes the pending read fail,
        // and a failed read starts no other. Releasing the work guard then lets run return,
        // without which join would wait forever.
        asio::post(io, [this] {
            beast::error_code ec;
            ws.next_layer().shutdown(tcp::socket::shutdown_both, ec);
        });
        work.reset();
        thread.join();
    }
    // Back once the message is written (or the write failed).
    void Send(const std::string& text) override
    {
        std::promise<void> written;
        auto done = written.get_future();
        // Neither text nor the promise is copied, and asio::buffer only points at the text. Both
        // stay alive because this call blocks until the write handler has run.
        asio::post(io, [this, &text, &written] {
            ws.async_write(asio::buffer(text), [&written](beast::error_code, std::size_t) { written.set_value(); });
        });
        done.wait();
    }
    std::optional<json> Next(double seconds) override { return inbox.Next(seconds); }

private:
    void ReadNext()
    {
        ws.async_read(buffer, [this](beast::error_code ec, std::size_t) {
            if (ec) return;
            // A frame may carry several messages, one a line.
            auto text = beast::buffers_to_string(buffer.data());
            for (std::size_t start = 0; start < text.size();) {
                // For the text a, newline, b the first end is 1 and the next start 2; then no
                // newline is found, so the end becomes the size, 3. A newline at the very end adds
                // no empty message.
                auto end = std::min(text.find('\n', start), text.size());
                inbox.Push(text.substr(start, end - start));
                start = end + 1;
            }
            // async_read appends to the buffer, so without this the next frame would bring the old
            // messages again.
            buffer.consume(buffer.size());
            ReadNext();
        });
    }

    // Declared before the stream so that it is destroyed after it, since the stream uses this
    // context.
    asio::io_context io;
    // Keeps the thread up after the peer hangs up, so a later send still ends.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work{io.get_executor()};
    beast::websocket::stream<tcp::socket> ws;
    beast::flat_buffer buffer;
    Inbox inbox;
    std::thread thread;
};
} // namespace

TestCloud::TestCloud(TransportKind kind, PathRules rules) : StoreDir(TempFolder("store")), kind(kind)
{
    Engine::MainThread::Bind();
    ServiceOptions options;
    options.StoreDir = StoreDir;
    options.Rules = std::move(rules);
    // The offset is read at each call, so a test can move the time while the service runs.
    options.NowMillis = [this] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count() +
               ServiceTimeOffsetMillis.load();
    };
    service = std::make_shared<CloudService>(std::move(options));
    service->Start();
    if (kind == TransportKind::Hosted) StartServer();
}

// The server holds a reference to the service and so goes first. Main-thread work still queued by
// either is run last, before the members go away.
TestCloud::~TestCloud()
{
    StopServer();
    service->Stop();
    Engine::MainThread::RunPending();
}

void TestCloud::StartServer()
{
    server = std::make_unique<WebSocketServer>(*service, "127.0.0.1", port);
    server->Start();
    // The bound port is kept, so a start after StopServer asks for the same one and the old
    // address stays valid.
    port = server->Port();
}

void TestCloud::StopServer()
{
    if (server) server->Stop();
    server.reset();
}

CloudBundle TestCloud::Connect(const std::filesystem::path& data, Engine::Duration timeout, Engine::Clock* clock)
{
    CloudSettings settings;
    settings.Clock = clock ? clock : &Clock;
    settings.Faults = &Faults;
    settings.DataDir = data;
    settings.CallTimeout = timeout;
    if (kind == TransportKind::Embedded) return ConnectInProcess(settings, service);
    auto bundle = OpenHostedCloud(settings, Url());
    // A hosted bundle is opened from an address alone, so its operator access is added here and
    // reaches the service directly, past the socket.
    bundle.Operator = std::make_shared<CloudOperator>(service);
    return bundle;
}

std::unique_ptr<RawConnection> TestCloud::ConnectRaw()
{
    if (kind == TransportKind::Embedded) return std::make_unique<EmbeddedRaw>(*service);
    return std::make_unique<HostedRaw>(port);
}

std::unique_ptr<RawConnection> ConnectRaw(unsigned short port) { return std::make_unique<HostedRaw>(port); }

} // namespace Tamarind::Cloud::Testing
