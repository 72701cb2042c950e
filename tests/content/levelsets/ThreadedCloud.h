/*
 * Completes each request on one shared answer thread while the request itself is evaluated on the
 * caller's thread. A call takes the store's lock, notes the request, copies what it finds and
 * posts a closure; AnswerThread runs the closures one at a time, in order, and each settles its
 * task. Code that continues on a settled task may therefore run on that thread and ask again from
 * there. Both stores keep a reference to the AnswerThread, which has to outlive them.
 */
#pragma once
// A small cloud for the level and picture download tests: a JSON tree and a
// file store that answer on a thread of their own, as a real connection
// does, so a download that goes on where its answers arrive is seen to run
// off the main thread. It counts reads by path and can be switched off.

#include "engine/Task.h"
#include "platform/cloud/CloudDatabase.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/CloudFiles.h"

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace Tamarind::Testing {

class AnswerThread {
public:
    AnswerThread() : thread([this](std::stop_token stop) { Loop(stop); }) {}
    ~AnswerThread()
    {
        thread.request_stop();
        changed.notify_all();
    }
    void Post(std::function<void()> answer)
    {
        std::lock_guard lock(mutex);
        queue.push_back(std::move(answer));
        // The loop and WaitIdle wait on the same condition variable. Waking just one thread could
        // pick a WaitIdle caller whose condition is still false and leave the loop asleep.
        changed.notify_all();
    }
    // Until nothing is queued or being answered (an answer that asks again
    // queues before it ends).
    void WaitIdle()
    {
        // Must not be called from inside an answer: busy stays set until that answer returns, so
        // the wait would never end.
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return queue.empty() && !busy; });
    }
    std::thread::id Id() const { return thread.get_id(); }

private:
    void Loop(std::stop_token stop)
    {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stop.stop_requested() || !queue.empty(); });
            // Checked before the queue, so answers still queued at shutdown are dropped and their
            // tasks stay unsettled.
            if (stop.stop_requested()) return;
            auto answer = std::move(queue.front());
            queue.pop_front();
            // Set under the same lock as the pop, so WaitIdle can't find the queue empty while an
            // answer is about to run.
            busy = true;
            // The answer runs unlocked because it may lead to another Post, which takes this mutex
            // and would deadlock if it were held.
            lock.unlock();
            answer();
            lock.lock();
            busy = false;
            changed.notify_all();
        }
    }
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::function<void()>> queue;
    bool busy = false;
    // Declared last, so the thread starts once the other members exist and is joined before they
    // are destroyed.
    std::jthread thread;
};

class ThreadedDatabase final : public Platform::CloudDatabase {
public:
    explicit ThreadedDatabase(AnswerThread& answers) : answers(answers) {}

    void Put(const std::string& path, nlohmann::json value)
    {
        std::lock_guard lock(mutex);
        // Writing through the pointer creates missing parents. Under a new parent a numeric name
        // makes an array, so gaps become null entries: putting 1, 2 and 4 leaves a null at 3.
        tree[Pointer(path)] = std::move(value);
    }
    void SetOffline(bool off)
    {
        std::lock_guard lock(mutex);
        offline = off;
    }
    int Reads(const std::string& prefix) const
    {
        std::lock_guard lock(mutex);
        int n = 0;
        for (const auto& [path, count] : reads)
            if (path.starts_with(prefix)) n += count;
        return n;
    }
    std::set<std::thread::id> ReadThreads() const
    {
        std::lock_guard lock(mutex);
        return readThreads;
    }

    Engine::Task<Platform::DataSnapshot> Get(const std::string& path) override
    {
        Engine::TaskSource<Platform::DataSnapshot> source;
        std::lock_guard lock(mutex);
        // Counted before the lookup and whatever the outcome, so reads of missing paths and reads
        // while offline are included.
        ++reads[path];
        readThreads.insert(std::this_thread::get_id());
        // Fixed at the time of the call: switching offline later does not change an answer already
        // queued.
        bool off = offline;
        auto pointer = Pointer(path);
        Platform::DataSnapshot snapshot;
        // A missing path is not an error; it is answered with a default snapshot.
        if (tree.contains(pointer))
            snapshot = Platform::DataSnapshot(path.substr(path.rfind('/') + 1), tree.at(pointer));
        answers.Post([source, snapshot, off]() mutable {
            if (off) source.SetException(Platform::CloudError(Platform::CloudErrorCode::Unavailable, "offline"));
            else source.SetResult(snapshot);
        });
        return source.GetTask();
    }
    // Writes come back as faulted tasks, so the tree changes only through Put.
    Engine::Task<void> Set(const std::string&, const nlohmann::json&) override { return Refused(); }
    Engine::Task<void> SetRawJson(const std::string&, const std::string&) override { return Refused(); }
    Engine::Task<void> Remove(const std::string&) override { return Refused(); }
    std::string NewPushKey() override { return "key"; }
    Platform::ListenerId ListenValue(const std::string&, Platform::DatabaseListener) override { return 0; }
    Platform::ListenerId ListenChildAdded(const std::string&, Platform::DatabaseListener) override { return 0; }
    void RemoveListener(Platform::ListenerId) override {}
    void SetPersistenceEnabled(bool) override {}

private:
    static Engine::Task<void> Refused()
    {
        return Engine::Task<void>::FromException(
            Platform::CloudError(Platform::CloudErrorCode::PermissionDenied, "read-only"));
    }
    static nlohmann::json::json_pointer Pointer(const std::string& path)
    {
        return nlohmann::json::json_pointer("/" + path);
    }
    AnswerThread& answers;
    mutable std::mutex mutex;
    nlohmann::json tree = nlohmann::json::object();
    std::map<std::string, int> reads;
    std::set<std::thread::id> readThreads;
    bool offline = false;
};

class ThreadedFiles final : public Platform::CloudFiles {
public:
    explicit ThreadedFiles(AnswerThread& answers) : answers(answers) {}

    void Put(const std::string& path, std::vector<std::uint8_t> bytes)
    {
        std::lock_guard lock(mutex);
        files[path] = std::move(bytes);
    }
    void SetOffline(bool off)
    {
        std::lock_guard lock(mutex);
        offline = off;
    }
    std::vector<std::string> Downloads() const
    {
        std::lock_guard lock(mutex);
        return downloads;
    }
    std::vector<std::size_t> Limits() const
    {
        std::lock_guard lock(mutex);
        return limits;
    }

    Engine::Task<std::vector<std::uint8_t>> Download(const std::string& path, std::size_t maxBytes) override
    {
        Engine::TaskSource<std::vector<std::uint8_t>> source;
        std::lock_guard lock(mutex);
        // Noted for every request, failed ones included; the same index in downloads and limits
        // belongs to the same call.
        downloads.push_back(path);
        limits.push_back(maxBytes);
        auto it = files.find(path);
        std::optional<std::vector<std::uint8_t>> bytes;
        if (it != files.end()) bytes = it->second;
        bool off = offline;
        answers.Post([source, bytes, off, maxBytes]() mutable {
            using Platform::CloudError, Platform::CloudErrorCode;
            // Offline wins over a missing file, and that over the size. A file of exactly maxBytes
            // still passes: with a limit of 10, 10 bytes arrive and 11 are too large.
            if (off) source.SetException(CloudError(CloudErrorCode::Unavailable, "offline"));
            else if (!bytes) source.SetException(CloudError(CloudErrorCode::NotFound, "no such file"));
            else if (bytes->size() > maxBytes) source.SetException(CloudError(CloudErrorCode::TooLarge, "too large"));
            else source.SetResult(*bytes);
        });
        return source.GetTask();
    }

private:
    AnswerThread& answers;
    mutable std::mutex mutex;
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::vector<std::string> downloads;
    std::vector<std::size_t> limits;
    bool offline = false;
};

} // namespace Tamarind::Testing
