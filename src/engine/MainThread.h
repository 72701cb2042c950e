#pragma once
// The queue of actions run on the main thread once per frame. Any thread may
// post; the frame loop drains it before the components update.

#include <functional>

namespace Tamarind::Engine::MainThread {

// Marks the calling thread as the main thread (the frame loop's).
void Bind();
bool IsCurrent();
// Thread-safe. Actions run in the order posted.
void Post(std::function<void()> action);
// Runs every action posted before the call (and those they post, next time).
// Returns how many ran. Main thread only.
int RunPending();
// Actions waiting to run.
int PendingCount();

} // namespace Tamarind::Engine::MainThread
