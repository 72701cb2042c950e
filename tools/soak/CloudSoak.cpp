// tamarind-cloud-soak: a hosted service under honest and hostile load for
// minutes, with its memory and the honest clients' latency printed every 10 s.
//
//   tamarind-cloud-soak [--minutes 3] [--clients 1000] [--hostile 50] [--program PATH]
//
// Honest clients each sign in, listen to their own record and write it about
// once a second, timing each write from sending to its answer (durable). The
// hostile ones are of four kinds, each on a connection that ends after some
// 5 s and comes back: flooders pipeline 1 MB writes and never read,
// non-readers listen to a large shared node and keep asking for it without
// reading, vanishers send a burst of writes and drop the connection at once,
// and oversized ones send messages past the limit and writes past their
// quota. A line every 10 s: the service's resident memory, and the honest
// writes' count, p50, p99 and maximum in that window.

#include <CLI/CLI.hpp>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <deque>
#include <fstream>
#include <mutex>
#include <random>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

std::atomic<bool> stopping = false;
unsigned short port = 0;
// One for every client: blocking sockets need it only to exist, and one each
// would cost each client two more descriptors.
asio::io_context io;

// A blocking WebSocket client; every failure throws.
class Client {
public:
    Client() : ws(io)
    {
        ws.next_layer().connect({asio::ip::make_address("127.0.0.1"), port});
        ws.next_layer().set_option(tcp::no_delay(true));
        ws.handshake("127.0.0.1", "/");
        ws.text(true);
        ws.read_message_max(64u << 20);
    }
    void Send(const std::string& text) { ws.write(asio::buffer(text)); }
    // The next message (a frame may hold several, one a line).
    json Next()
    {
        while (lines.empty()) {
            buffer.consume(buffer.size());
            ws.read(buffer);
            auto text = beast::buffers_to_string(buffer.data());
            for (std::size_t start = 0; start < text.size();) {
                auto end = text.find('\n', start);
                if (end == std::string::npos) end = text.size();
                lines.push_back(text.substr(start, end - start));
                start = end + 1;
            }
        }
        auto line = std::move(lines.front());
        lines.pop_front();
        return json::parse(line);
    }
    json Answer(std::uint64_t id)
    {
        for (;;)
            if (auto m = Next(); m.value("id", std::uint64_t{0}) == id) return m;
    }
    std::string SignIn()
    {
        Send(R"({"id":1,"op":"signin","anonymous":true})");
        auto answer = Answer(1);
        if (!answer.value("ok", false)) throw std::runtime_error(answer.dump());
        return answer["user"]["uid"];
    }
    int Socket() { return ws.next_layer().native_handle(); }

private:
    beast::websocket::stream<tcp::socket> ws;
    beast::flat_buffer buffer;
    std::deque<std::string> lines;
};

struct Window {
    std::mutex mutex;
    std::vector<double> millis;
    long long failures = 0, reconnects = 0;
    std::string why; // of the first reconnection in the window
};
Window window;

std::string Set(std::uint64_t id, const std::string& path, const json& value)
{
    return json{{"id", id}, {"op", "set"}, {"path", path}, {"value", value}}.dump();
}

void Honest(unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pause(500, 1500);
    while (!stopping) {
        try {
            Client client;
            auto uid = client.SignIn();
            auto node = "remoteProgress/" + uid;
            client.Send(R"({"id":2,"op":"listen","path":")" + node + R"(","kind":"value"})");
            client.Answer(2);
            for (std::uint64_t id = 10; !stopping; ++id) {
                std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
                json record = {{"level", id}, {"stars", std::string(150, 'a' + id % 26)}};
                auto start = Clock::now();
                client.Send(Set(id, node, record));
                auto answer = client.Answer(id);
                double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                std::lock_guard lock(window.mutex);
                if (answer.value("ok", false)) window.millis.push_back(ms);
                else ++window.failures;
            }
        } catch (const std::exception& e) {
            if (stopping) return;
            {
                std::lock_guard lock(window.mutex);
                if (window.reconnects++ == 0) window.why = e.what();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
}

// Runs for a few seconds of one hostile kind, then the connection goes.
void Flood(Client& c)
{
    json big;
    for (int i = 0; i < 20'000; ++i) big["k" + std::to_string(i)] = std::string(40, 'f');
    auto rest = Set(0, "t/flood", big).substr(std::string_view(R"({"id":0)").size());
    for (std::uint64_t id = 10; !stopping; ++id) c.Send(R"({"id":)" + std::to_string(id) + rest);
}

void NeverRead(Client& c)
{
    c.Send(R"({"id":2,"op":"listen","path":"t/big","kind":"value"})");
    c.Send(Set(3, "t/big", std::string(900'000, 'b')));
    for (std::uint64_t id = 10; !stopping; ++id)
        c.Send(R"({"id":)" + std::to_string(id) + R"(,"op":"get","path":"t/big"})");
}

void Vanish(Client& c)
{
    for (std::uint64_t id = 10; id < 50; ++id)
        c.Send(Set(id, "t/v" + std::to_string(id % 5), std::string(10'000, 'v')));
    ::shutdown(c.Socket(), SHUT_RDWR);
}

void Oversize(Client& c)
{
    auto huge = Set(5, "t/huge", std::string(9u << 20, 'h'));
    json quota;
    for (int i = 0; i < 4; ++i) quota["q" + std::to_string(i)] = std::string(1'000'000, 'q');
    for (std::uint64_t id = 10; !stopping; ++id) {
        c.Send(huge);
        c.Send(Set(id, "t/over" + std::to_string(id), quota));
        c.Answer(id);
    }
}

void Hostile(int kind)
{
    while (!stopping) {
        try {
            Client client;
            client.SignIn();
            std::jthread cut([&client](std::stop_token stop) {
                // Whatever the kind, the connection ends after a few seconds.
                for (int i = 0; i < 50 && !stop.stop_requested() && !stopping; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                ::shutdown(client.Socket(), SHUT_RDWR);
            });
            switch (kind % 4) {
            case 0: Flood(client); break;
            case 1: NeverRead(client); break;
            case 2: Vanish(client); break;
            default: Oversize(client); break;
            }
        } catch (const std::exception&) {}
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

std::size_t ResidentBytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stoull(line.substr(6)) * 1024;
    return 0;
}

pid_t StartServer(const std::string& program, const std::filesystem::path& dir)
{
    std::filesystem::create_directories(dir / "store");
    auto rules = dir / "rules.json";
    std::ofstream(rules) << R"([{"path": "remoteProgress/$uid", "read": "owner", "write": "owner"},
                                {"path": "t", "read": "player", "write": "player"}])";
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        execl(program.c_str(), program.c_str(), "serve", "--listen", "127.0.0.1:0", "--store", (dir / "store").c_str(),
              "--rules", rules.c_str(), "--trusted-address", "127.0.0.1", nullptr);
        _exit(127);
    }
    close(out[1]);
    std::string line;
    for (char c; read(out[0], &c, 1) == 1 && c != '\n';) line += c;
    close(out[0]);
    auto colon = line.rfind(':');
    if (colon == std::string::npos) throw std::runtime_error("the server did not start: " + line);
    port = static_cast<unsigned short>(std::stoul(line.substr(colon + 1)));
    return pid;
}

double Rank(std::vector<double>& v, double q)
{
    if (v.empty()) return 0;
    auto i = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(i), v.end());
    return v[i];
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"The hosted cloud under honest and hostile load"};
    double minutes = 3;
    int clients = 1000, hostile = 50;
    std::string program = TAMARIND_CLOUD_BINARY;
    app.add_option("--minutes", minutes, "How long to run");
    app.add_option("--clients", clients, "Honest clients");
    app.add_option("--hostile", hostile, "Hostile clients among them, of four kinds in turn");
    app.add_option("--program", program, "The tamarind-cloud program");
    CLI11_PARSE(app, argc, argv);

    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, static_cast<rlim_t>(clients + hostile) * 2 + 1024);
    setrlimit(RLIMIT_NOFILE, &limit);
    std::signal(SIGPIPE, SIG_IGN);

    auto dir = std::filesystem::temp_directory_path() / fmt::format("tamarind-soak-{}", getpid());
    pid_t server = StartServer(program, dir);
    fmt::print("service on port {}, {} honest and {} hostile clients, {} minutes\n", port, clients - hostile, hostile,
               minutes);
    std::vector<std::jthread> threads;
    for (int i = 0; i < clients - hostile; ++i) threads.emplace_back(Honest, static_cast<unsigned>(i));
    for (int i = 0; i < hostile; ++i) threads.emplace_back(Hostile, i);

    auto end = Clock::now() + std::chrono::duration<double, std::ratio<60>>(minutes);
    double worstP99 = 0;
    std::size_t peak = 0;
    for (int tick = 1; Clock::now() < end; ++tick) {
        std::this_thread::sleep_for(std::chrono::seconds(10));
        std::vector<double> millis;
        long long failures, reconnects;
        std::string why;
        {
            std::lock_guard lock(window.mutex);
            millis.swap(window.millis);
            failures = std::exchange(window.failures, 0);
            reconnects = std::exchange(window.reconnects, 0);
            why = std::exchange(window.why, {});
        }
        auto rss = ResidentBytes(server);
        peak = std::max(peak, rss);
        auto p99 = Rank(millis, 0.99);
        worstP99 = std::max(worstP99, p99);
        fmt::print("{:4} s  memory {:5} MB  honest writes {:6}  p50 {:6.2f} ms  p99 {:7.2f} ms  max {:7.2f} ms  "
                   "refused {}  reconnects {}{}\n",
                   tick * 10, rss >> 20, millis.size(), Rank(millis, 0.5), p99,
                   millis.empty() ? 0 : *std::max_element(millis.begin(), millis.end()), failures, reconnects,
                   why.empty() ? "" : " (" + why.substr(0, 80) + ")");
        std::fflush(stdout);
    }
    fmt::print("peak memory {} MB, worst 10 s p99 {:.2f} ms\n", peak >> 20, worstP99);
    stopping = true;
    kill(server, SIGTERM);
    int status = 0;
    waitpid(server, &status, 0);
    threads.clear();
    std::filesystem::remove_all(dir);
    return 0;
}
