// Durable writes that reach many listeners: our hosted cloud beside a
// redis-server doing the same work, in one run on the same machine.
//
//   cloud_bench [--clients 10,100,1000] [--listeners 100] [--seconds 3]
//               [--warmup 0.5] [--cloud-server PATH] [--redis-server PATH]
//
// For each client count N, N writer connections each keep one write in
// flight to one node, and the listener connections (100 by default, apart
// from the writers) each receive every write. A write is durable when it is
// answered: the store synced it (our group commit; the reference's
// append-only file synced before every answer). Printed for each store and
// N: the writes a second sent in the measured window that every listener
// received, and the median and 99th percentile time from a write being sent
// to its last listener having it. Both servers listen on 127.0.0.1 only,
// keep their files in one temporary folder, and are stopped at the end.

#include "cloud/ChildProcess.h"
#include "cloud/HostedCloudStore.h"
#include "cloud/LoadRun.h"
#ifdef TAMARIND_BENCH_REDIS
#include "cloud/RedisStore.h"
#endif

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

namespace {

using namespace Tamarind::Bench;
namespace fs = std::filesystem;

// Each connection is a descriptor here and one in the server, which
// inherits this limit.
void RaiseDescriptorLimit(int connections)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    auto wanted = static_cast<rlim_t>(connections) + 256;
    if (limit.rlim_cur >= wanted) return;
    limit.rlim_cur = std::min(limit.rlim_max, std::max(wanted, limit.rlim_cur));
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur < wanted) {
        fmt::print("note: the descriptor limit is {}, below the {} this run needs\n", limit.rlim_cur, wanted);
    }
}

std::vector<int> ParseCounts(const std::string& text)
{
    std::vector<int> counts;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) counts.push_back(std::stoi(item));
    return counts;
}

std::string Milliseconds(double ms) { return std::isinf(ms) ? std::string("never") : fmt::format("{:.2f}", ms); }

void PrintRow(const std::string& store, int clients, const LoadResult& result)
{
    if (!result.Ran) {
        fmt::print("{:<15} {:>7}  did not run: {}\n", store, clients, result.Failure);
        return;
    }
    fmt::print("{:<15} {:>7} {:>10.0f} {:>10.0f} {:>9} {:>9} {:>9} {:>10}{}\n", store, clients, result.WritesPerSecond,
               result.AnsweredPerSecond, Milliseconds(result.P50Ms), Milliseconds(result.P99Ms),
               Milliseconds(result.MaxMs), result.Incomplete,
               result.HitCapacity ? "  (stopped early: write table full)" : "");
    if (!result.Failure.empty()) fmt::print("    {}\n", result.Failure);
}

fs::path ProgramDir()
{
    std::error_code error;
    auto self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : self.parent_path();
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Durable writes to many listeners: tamarind-cloud beside redis-server"};
    std::string clients = "10,100,1000";
    int listeners = 100;
    double seconds = 3, warmup = 0.5;
    std::string cloudServer = (ProgramDir() / "tamarind-cloud").string(), redisServer;
    app.add_option("--clients", clients, "Writer connection counts, comma-separated");
    app.add_option("--listeners", listeners, "Listener connections");
    app.add_option("--seconds", seconds, "Measured seconds for each count");
    app.add_option("--warmup", warmup, "Seconds of load before measuring");
    app.add_option("--cloud-server", cloudServer, "The tamarind-cloud program");
    app.add_option("--redis-server", redisServer, "The redis-server program (default: found on PATH)");
    CLI11_PARSE(app, argc, argv);

    auto counts = ParseCounts(clients);
    int most = listeners;
    for (int count : counts) most = std::max(most, count + listeners);
    RaiseDescriptorLimit(most);

    auto dir = fs::temp_directory_path() / fmt::format("tamarind-cloud-bench-{}", getpid());
    fs::remove_all(dir);
    fs::create_directories(dir);
    LoadSettings settings{.Listeners = listeners,
                          .Warmup = std::chrono::milliseconds(static_cast<long long>(warmup * 1000)),
                          .Measure = std::chrono::milliseconds(static_cast<long long>(seconds * 1000))};
    fmt::print("{} listener connections; N writer connections, one write in flight each; {:.1f} s measured after "
               "{:.1f} s of load; files in {}\n",
               listeners, seconds, warmup, fs::temp_directory_path().string());
    fmt::print("received/s: writes that reached all listeners in the window; answered/s: writes made durable in it;\n"
               "p50/p99/max: write sent to its last listener (never: not received within {} s after the window);\n"
               "missed: writes of the window some listener did not get in that time\n",
               std::chrono::duration<double>(settings.Drain).count());
    fmt::print("{:<15} {:>7} {:>10} {:>10} {:>9} {:>9} {:>9} {:>10}\n", "store", "writers", "received/s", "answered/s",
               "p50 ms", "p99 ms", "max ms", "missed");

    int status = 0;
    auto runAll = [&](const std::string& name, const Store& store) {
        for (int count : counts) {
            settings.Writers = count;
            auto result = RunLoad(store, settings);
            PrintRow(name, count, result);
            if (!result.Ran || !result.Failure.empty()) status = 1;
        }
    };
    try {
        HostedCloudStore cloud(cloudServer, dir / "tamarind");
        runAll("tamarind-cloud", cloud.Connections());
    } catch (const std::exception& error) {
        fmt::print("tamarind-cloud: {}\n", error.what());
        status = 1;
    }
#ifdef TAMARIND_BENCH_REDIS
    auto redisProgram = redisServer.empty() ? FindProgram("redis-server") : fs::path(redisServer);
    if (redisProgram.empty()) {
        fmt::print("redis-server is not installed: no reference figures (apt-get install redis-server)\n");
    } else {
        try {
            RedisStore redis(redisProgram, dir / "redis");
            runAll("redis-server", redis.Connections());
        } catch (const std::exception& error) {
            fmt::print("redis-server: {}\n", error.what());
            status = 1;
        }
    }
#else
    fmt::print("built without hiredis: no reference figures (apt-get install libhiredis-dev, then rebuild)\n");
#endif
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return status;
}
