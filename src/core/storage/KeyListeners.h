#pragma once
// The listeners of one storage key: called after every write through the key,
// in order of registration, on the writing thread.
//
// Registration is safe from any thread and never loses a concurrent one. A
// listener may add or remove listeners while it runs: those added are not
// called by the running emission, those removed are not called any more. A
// listener that throws is logged, and the ones after it still run, so one
// faulty screen cannot keep the others from hearing about a change.

#include "engine/Log.h"
#include "engine/Signal.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace Tamarind {

using ListenerId = std::uint64_t;

template <class T>
class KeyListeners final : public Engine::SignalBase {
public:
    using Listener = std::function<void(const T&)>;

    KeyListeners() = default;
    KeyListeners(const KeyListeners&) = delete;
    KeyListeners& operator=(const KeyListeners&) = delete;

    ListenerId Connect(Listener listener)
    {
        std::lock_guard lock(mutex);
        auto next = std::make_shared<List>(list ? *list : List{});
        next->push_back({++lastId, std::make_shared<const Listener>(std::move(listener))});
        list = std::move(next);
        return lastId;
    }
    // Disconnects when the returned handle goes out of scope.
    Engine::ScopedConnection ConnectScoped(Listener listener)
    {
        auto id = Connect(std::move(listener));
        std::lock_guard lock(mutex);
        if (!self) self = std::make_shared<Engine::SignalBase*>(this);
        return Engine::ScopedConnection(self, id);
    }
    // Unknown ids are ignored.
    void Disconnect(ListenerId id) override
    {
        std::lock_guard lock(mutex);
        if (!list) return;
        auto next = std::make_shared<List>(*list);
        std::erase_if(*next, [id](const Entry& e) { return e.id == id; });
        list = std::move(next);
    }
    std::size_t Count() const
    {
        std::lock_guard lock(mutex);
        return list ? list->size() : 0;
    }

    // `origin` names the key in the log line of a failing listener.
    void Emit(const T& value, std::string_view origin) const
    {
        auto snapshot = Snapshot();
        if (!snapshot) return;
        for (const auto& entry : *snapshot) {
            if (!StillConnected(entry.id)) continue;
            try {
                (*entry.fn)(value);
            } catch (const std::exception& e) {
                Engine::Log::Error("[LS] A listener of {} failed: {}", origin, e.what());
            } catch (...) {
                Engine::Log::Error("[LS] A listener of {} failed", origin);
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<const Listener> fn;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> Snapshot() const
    {
        std::lock_guard lock(mutex);
        return list;
    }
    bool StillConnected(ListenerId id) const
    {
        std::lock_guard lock(mutex);
        return list && std::any_of(list->begin(), list->end(), [id](const Entry& e) { return e.id == id; });
    }

    mutable std::mutex mutex;
    std::shared_ptr<const List> list; // replaced whole, so an emission reads a stable copy
    ListenerId lastId = 0;
    std::shared_ptr<Engine::SignalBase*> self;
};

} // namespace Tamarind
