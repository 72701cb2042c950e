#pragma once
// One load run against a store with listeners: writer connections each keep
// one durable write in flight, listener connections each receive every
// write, and the run records, per write, when it was sent and when its last
// listener had it. The same run drives our hosted cloud and the reference
// server, so the two sets of figures come from the same code.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Tamarind::Bench {

// A connection that writes: Write returns once the store says the write is
// durable, and throws on any failure.
class WriterConnection {
public:
    virtual ~WriterConnection() = default;
    virtual void Write(std::string_view payload) = 0;
    virtual int Socket() const = 0;
};

// A connection subscribed to the written node. Next blocks for the next
// delivered payload; false once the connection ended (closed, refused).
class ListenerConnection {
public:
    virtual ~ListenerConnection() = default;
    virtual bool Next(std::string& payload) = 0;
    virtual int Socket() const = 0;
};

struct Store {
    std::string Name;
    // Both connect and subscribe before returning; they throw on failure.
    std::function<std::unique_ptr<WriterConnection>()> OpenWriter;
    std::function<std::unique_ptr<ListenerConnection>()> OpenListener;
};

struct LoadSettings {
    int Writers = 10;
    int Listeners = 100;
    std::chrono::milliseconds Warmup{500};
    std::chrono::milliseconds Measure{3000};
    // How long listeners may go on receiving after the window; a write not
    // received by then counts as never received.
    std::chrono::milliseconds Drain{3000};
};

struct LoadResult {
    bool Ran = false;
    std::string Failure;        // why it did not run, or what went wrong in it
    // Writes that reached their last listener within the measured window, a second.
    double WritesPerSecond = 0;
    // Writes answered (durable) within the window, a second: above the one
    // before when listeners fall behind.
    double AnsweredPerSecond = 0;
    // From a write sent in the window to its last listener; infinite when
    // the rank falls among the writes that no listener got in time.
    double P50Ms = 0, P99Ms = 0, MaxMs = 0;
    // Writes sent in the window received by every listener, and the rest.
    long long Complete = 0, Incomplete = 0;
    bool HitCapacity = false;
};

// Runs one load; bounded in time: writers get a grace period past the
// measured window for their last answer, listeners a shorter one to catch
// up, then their sockets are shut down.
LoadResult RunLoad(const Store& store, const LoadSettings& settings);

// The payload of write number seq, and the number read back from one.
std::string Payload(long long seq);
long long PayloadSequence(std::string_view payload);

} // namespace Tamarind::Bench
