/*
 * Drives writer and listener threads against a Store and turns per-write timestamps into rates and
 * latency percentiles. A shared counter numbers the writes; the number travels in the payload and
 * is also the index of the write's slot, where the writer puts the send time and the listeners the
 * arrival. The calling thread sleeps until the window ends, stops the writers, sends the end
 * marker and gives the listeners time to drain. Slots are tallied only after all threads are
 * joined.
 */
#include "LoadRun.h"

#include <fmt/format.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace Tamarind::Bench {

namespace {

using Clock = std::chrono::steady_clock;

// Room for this many writes a run; writers stop early when it is full.
constexpr long long MaxWrites = 3'000'000;
// How long past the measured window a writer may still wait for its answer
// before its socket is shut down under it.
constexpr auto WriterGrace = std::chrono::seconds(10);
// Connections opened at once while setting up.
constexpr int OpeningThreads = 32;
// The write that tells listeners the run is over.
constexpr long long EndMarker = -1;

// Nanoseconds of the steady clock, so times taken on different threads can be subtracted and
// compared with the window's bounds.
long long Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Sent is a plain number because one writer thread owns each slot and the tally reads it after the
// join. LastSeen and Seen are atomic because many listeners update the same slot.
struct Slot {
    long long Sent = 0;
    std::atomic<long long> LastSeen{0};
    std::atomic<int> Seen{0};
};

// Counts finished threads; waits for all of them until a deadline.
class Finished {
public:
    void One()
    {
        std::lock_guard lock(mutex);
        ++count;
        changed.notify_all();
    }
    // Threads that finished before the call count too, as the predicate is checked before waiting.
    // False means the deadline passed first; a total of 0 returns true at once.
    bool WaitFor(int total, Clock::time_point deadline)
    {
        std::unique_lock lock(mutex);
        return changed.wait_until(lock, deadline, [&] { return count >= total; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
};

// Of all writes of the window, received or not: a write never received
// ranks above every one that was, so the result is infinite when it falls
// among those.
double Percentile(const std::vector<long long>& sorted, long long never, double fraction)
{
    // With 9 received and 1 never received the total is 10: the 0.50 rank is 5 and gives
    // sorted[4], while the 0.99 rank is ceil(9.9) = 10, beyond the 9 received, and gives infinity.
    auto total = static_cast<long long>(sorted.size()) + never;
    if (total == 0) return 0;
    auto rank = static_cast<long long>(std::ceil(fraction * static_cast<double>(total)));
    rank = std::clamp<long long>(rank, 1, total);
    if (rank > static_cast<long long>(sorted.size())) return std::numeric_limits<double>::infinity();
    return static_cast<double>(sorted[rank - 1]) / 1e6;
}

// Calls open(i) for i below count on a few threads at once; the first
// failure is thrown again.
template <class Open>
void OpenAll(int count, Open open)
{
    std::atomic<int> next{0};
    std::mutex mutex;
    std::exception_ptr failure;
    {
        // The inner scope joins the threads at its end, so failure can be read below without the
        // lock.
        std::vector<std::jthread> threads;
        for (int t = 0; t < std::min(count, OpeningThreads); ++t) {
            threads.emplace_back([&] {
                for (int i; (i = next.fetch_add(1)) < count;) {
                    try {
                        open(i);
                    } catch (...) {
                        std::lock_guard lock(mutex);
                        if (!failure) failure = std::current_exception();
                        // Pushes the counter to the end so the other threads take no further
                        // index; calls already under way still finish.
                        next = count;
                    }
                }
            });
        }
    }
    if (failure) std::rethrow_exception(failure);
}

} // namespace

std::string Payload(long long seq) { return fmt::format(R"({{"s":{},"t":{}}})", seq, Now()); }

// Gives -2 when the field is missing or holds no number, which differs from EndMarker, so a
// foreign value cannot end a listener.
long long PayloadSequence(std::string_view payload)
{
    auto at = payload.find("\"s\":");
    if (at == std::string_view::npos) return -2;
    long long seq = -2;
    std::from_chars(payload.data() + at + 4, payload.data() + payload.size(), seq);
    return seq;
}

LoadResult RunLoad(const Store& store, const LoadSettings& settings)
{
    LoadResult result;
    // Sized up front: the opening threads each fill their own element, and the vectors never grow
    // under them.
    std::vector<std::unique_ptr<ListenerConnection>> listeners(settings.Listeners);
    std::vector<std::unique_ptr<WriterConnection>> writers(settings.Writers);
    try {
        // Listeners come first, so every one is subscribed before the first write; the tally
        // expects each write to reach all of them.
        OpenAll(settings.Listeners, [&](int i) { listeners[i] = store.OpenListener(); });
        OpenAll(settings.Writers, [&](int i) { writers[i] = store.OpenWriter(); });
    } catch (const std::exception& error) {
        result.Failure = fmt::format("could not connect {} listeners and {} writers: {}", settings.Listeners,
                                     settings.Writers, error.what());
        return result;
    }

    auto slots = std::make_unique<Slot[]>(MaxWrites);
    std::atomic<long long> nextSeq{0};
    std::atomic<bool> stop{false}, capacity{false};
    std::atomic<int> failures{0};
    std::atomic<long long> answered{0}; // in the window
    std::mutex failureMutex;
    std::string firstFailure;
    // Counts every failure but keeps only the first text, which is read after the join.
    auto fail = [&](const std::string& what) {
        if (failures.fetch_add(1) == 0) {
            std::lock_guard lock(failureMutex);
            firstFailure = what;
        }
    };

    Finished listenersDone, writersDone;
    std::vector<std::jthread> threads;
    for (auto& listener : listeners) {
        threads.emplace_back([&, connection = listener.get()] {
            std::string payload;
            try {
                while (connection->Next(payload)) {
                    auto seq = PayloadSequence(payload);
                    if (seq == EndMarker) break;
                    if (seq < 0 || seq >= MaxWrites) continue; // the node's earlier value
                    auto seen = Now();
                    auto& slot = slots[seq];
                    auto last = slot.LastSeen.load(std::memory_order_relaxed);
                    // Keeps the latest arrival: a failed exchange reloads last, and the loop ends
                    // once the stored time is no older. With 700 stored, an arrival at 650 changes
                    // nothing and one at 720 replaces it.
                    while (last < seen && !slot.LastSeen.compare_exchange_weak(last, seen)) {}
                    slot.Seen.fetch_add(1, std::memory_order_acq_rel);
                }
            } catch (const std::exception& error) {
                fail(fmt::format("a listener: {}", error.what()));
            }
            listenersDone.One();
        });
    }
    auto start = Clock::now();
    auto windowStart = start + settings.Warmup;
    auto windowEnd = windowStart + settings.Measure;
    auto from = std::chrono::duration_cast<std::chrono::nanoseconds>(windowStart.time_since_epoch()).count();
    auto to = std::chrono::duration_cast<std::chrono::nanoseconds>(windowEnd.time_since_epoch()).count();
    for (auto& writer : writers) {
        threads.emplace_back([&, connection = writer.get()] {
            try {
                while (!stop.load(std::memory_order_relaxed)) {
                    // The counter also moves for numbers past the capacity, so it can end above
                    // MaxWrites; the tally caps it for that reason.
                    auto seq = nextSeq.fetch_add(1);
                    if (seq >= MaxWrites) {
                        capacity = true;
                        break;
                    }
                    auto payload = Payload(seq);
                    // Stamped just before the call, so the latency covers the whole path from the
                    // writer to the last listener.
                    slots[seq].Sent = Now();
                    connection->Write(payload);
                    auto done = Now();
                    if (done >= from && done < to) answered.fetch_add(1, std::memory_order_relaxed);
                }
            } catch (const std::exception& error) {
                fail(fmt::format("a writer: {}", error.what()));
            }
            writersDone.One();
        });
    }

    std::this_thread::sleep_until(windowEnd);
    stop = true;
    // A writer checks stop only between writes, so one still waiting for its answer needs its
    // socket shut down to end before the join.
    if (!writersDone.WaitFor(settings.Writers, Clock::now() + WriterGrace)) {
        fail("writers still busy after the grace period");
        for (auto& writer : writers) ::shutdown(writer->Socket(), SHUT_RDWR);
    }
    try {
        // Sent after the wait for the writers, so that listeners meet the marker behind the
        // measured writes.
        if (!writers.empty()) writers.front()->Write(Payload(EndMarker));
    } catch (const std::exception& error) {
        fail(fmt::format("the closing write: {}", error.what()));
    }
    // Listeners cut off here are not recorded as a failure; what they missed shows up as
    // incomplete writes.
    if (!listenersDone.WaitFor(settings.Listeners, Clock::now() + settings.Drain)) {
        for (auto& listener : listeners) ::shutdown(listener->Socket(), SHUT_RDWR);
    }
    threads.clear(); // joins

    std::vector<long long> latencies;
    long long delivered = 0;
    auto sent = std::min(nextSeq.load(), MaxWrites);
    for (long long i = 0; i < sent; ++i) {
        auto& slot = slots[i];
        bool everyone = slot.Seen.load() == settings.Listeners;
        // Throughput goes by arrival, latency by sending. In a window from 500 to 3500 ms, a write
        // sent at 490 and last seen at 510 counts for the rate only; one sent at 3490 and last
        // seen at 3520 counts for latency only.
        if (everyone && slot.LastSeen.load() >= from && slot.LastSeen.load() < to) ++delivered;
        if (slot.Sent < from || slot.Sent >= to) continue;
        if (everyone) {
            latencies.push_back(slot.LastSeen.load() - slot.Sent);
        } else {
            ++result.Incomplete;
        }
    }
    std::sort(latencies.begin(), latencies.end());
    result.Ran = true;
    result.HitCapacity = capacity;
    result.Complete = static_cast<long long>(latencies.size());
    auto window = std::chrono::duration<double>(settings.Measure).count();
    result.WritesPerSecond = static_cast<double>(delivered) / window;
    result.AnsweredPerSecond = static_cast<double>(answered.load()) / window;
    result.P50Ms = Percentile(latencies, result.Incomplete, 0.50);
    result.P99Ms = Percentile(latencies, result.Incomplete, 0.99);
    // Covers complete writes only, so unlike the percentiles it stays finite when some writes were
    // never received.
    result.MaxMs = latencies.empty() ? 0 : static_cast<double>(latencies.back()) / 1e6;
    // A run can carry both figures and a failure text: Ran is already true here.
    if (failures > 0) result.Failure = fmt::format("{} failures; first: {}", failures.load(), firstFailure);
    return result;
}

} // namespace Tamarind::Bench
