#pragma once
// Signal: a list of listeners called in order of connection.
//
// A listener may connect or disconnect listeners (itself included) while the
// signal is being emitted: listeners added during an emission are not called
// by it, removed ones are not called any more. Connections are plain ids; a
// ScopedConnection disconnects when it goes out of scope.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Tamarind::Engine {

class SignalBase {
public:
    virtual ~SignalBase() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
};

class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(std::weak_ptr<SignalBase*> owner, std::uint64_t id) : owner(std::move(owner)), id(id) {}
    ScopedConnection(ScopedConnection&& o) noexcept : owner(std::move(o.owner)), id(o.id) { o.id = 0; }
    ScopedConnection& operator=(ScopedConnection&& o) noexcept
    {
        if (this != &o) {
            Reset();
            owner = std::move(o.owner);
            id = o.id;
            o.id = 0;
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Reset(); }
    void Reset()
    {
        if (auto s = owner.lock(); s && id) (*s)->Disconnect(id);
        id = 0;
    }

private:
    std::weak_ptr<SignalBase*> owner;
    std::uint64_t id = 0;
};

template <class... Args>
class Signal final : public SignalBase {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    std::uint64_t Connect(Listener fn)
    {
        auto id = ++lastId;
        listeners.push_back({id, std::make_shared<Listener>(std::move(fn))});
        return id;
    }
    ScopedConnection ConnectScoped(Listener fn) { return ScopedConnection(self, Connect(std::move(fn))); }

    void Disconnect(std::uint64_t id) override
    {
        for (auto it = listeners.begin(); it != listeners.end(); ++it)
            if (it->id == id) {
                listeners.erase(it);
                return;
            }
    }
    void Clear() { listeners.clear(); }
    bool Empty() const { return listeners.empty(); }
    std::size_t Count() const { return listeners.size(); }

    // Calls every listener connected before the call and still connected.
    void Emit(Args... args) const
    {
        auto snapshot = listeners;
        for (auto& entry : snapshot) {
            if (!StillConnected(entry.id)) continue;
            (*entry.fn)(args...);
        }
    }
    void operator()(Args... args) const { Emit(args...); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Listener> fn;
    };
    bool StillConnected(std::uint64_t id) const
    {
        for (auto& e : listeners)
            if (e.id == id) return true;
        return false;
    }
    std::vector<Entry> listeners;
    std::uint64_t lastId = 0;
    std::shared_ptr<SignalBase*> self = std::make_shared<SignalBase*>(this);
};

} // namespace Tamarind::Engine
