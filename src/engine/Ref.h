#pragma once
// Weak handles to scene objects.
//
// Nodes and components are owned by the scene tree. Anything that keeps a
// pointer to one across frames keeps a Ref instead: it reads as empty once
// the object has been destroyed, so a stale pointer is never followed.

#include <memory>

namespace Tamarind::Engine {

// Shared flag that an owner clears when it dies; Refs hold a copy of it.
class LifeToken {
public:
    LifeToken() : alive(std::make_shared<bool>(true)) {}
    ~LifeToken() { *alive = false; }
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;
    std::weak_ptr<bool> Watch() const { return alive; }
    void Kill() { *alive = false; }
    bool Alive() const { return *alive; }

private:
    std::shared_ptr<bool> alive;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object, const LifeToken& token) : object(object), alive(token.Watch()) {}
    template <class U>
    Ref(const Ref<U>& other) : object(other.object), alive(other.alive)
    {}

    // The object, or nullptr when it was never set or has been destroyed.
    T* Get() const
    {
        auto flag = alive.lock();
        return flag && *flag ? object : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    void Reset()
    {
        object = nullptr;
        alive.reset();
    }

private:
    template <class U>
    friend class Ref;
    T* object = nullptr;
    std::weak_ptr<bool> alive;
};

} // namespace Tamarind::Engine
