/*
 * Collects actions under a mutex and runs them in batches, logging what they throw so that one
 * failing action does not stop those behind it.
 */
#include "engine/MainThread.h"

#include "engine/Log.h"

#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace Tamarind::Engine::MainThread {
namespace {
std::mutex queueMutex;
std::deque<std::function<void()>> queue;
// Holds the thread that ran static initialisation until Bind replaces it.
std::thread::id mainId = std::this_thread::get_id();
} // namespace

void Bind() { mainId = std::this_thread::get_id(); }
bool IsCurrent() { return std::this_thread::get_id() == mainId; }

void Post(std::function<void()> action)
{
    std::lock_guard lock(queueMutex);
    queue.push_back(std::move(action));
}

int RunPending()
{
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(queueMutex);
        // Swapping under the lock and running outside it lets an action call Post without
        // deadlock; its post lands in the emptied queue.
        batch.swap(queue);
    }
    int ran = 0;
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error("[MainThread] action failed: {}", e.what());
        } catch (...) {
            Log::Error("[MainThread] action failed");
        }
        // Failed actions count as run too.
        ++ran;
    }
    return ran;
}

int PendingCount()
{
    std::lock_guard lock(queueMutex);
    return static_cast<int>(queue.size());
}

} // namespace Tamarind::Engine::MainThread
