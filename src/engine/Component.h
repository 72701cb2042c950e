#pragma once
// Component: behaviour attached to a scene node.
//
// Life cycle, driven by the scene:
//   OnCreated   the first time the node is active in the hierarchy
//   OnShown     each time it becomes active in the hierarchy
//   OnStarted   once, before its first OnUpdate
//   OnUpdate    every frame while active; OnLateUpdate after routines and tweens
//   OnHidden    each time it stops being active (its routines end first)
//   OnDestroyed once, at the end of the frame in which it was destroyed
// OnPauseChanged(true) when the app goes to the background, false on return.

#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>
#include <typeinfo>

namespace Tamarind::Engine {

class Node;
class Scene;
class RectTransform;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node& GetNode() const { return *node; }
    RectTransform& Rect() const;
    Scene& GetScene() const;
    bool IsActive() const; // the node is active in the hierarchy
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    bool IsDestroyed() const { return destroyed; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Runs the routine on this component; it ends when the node is
    // deactivated or destroyed. An inactive component starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }
    void StopAllRoutines();

    // The class name without namespace, e.g. "MainView".
    std::string TypeName() const;

    template <class T = Component>
    Ref<T> Weak()
    {
        return Ref<T>(static_cast<T*>(this), life);
    }

    virtual void OnCreated() {}
    virtual void OnShown() {}
    virtual void OnStarted() {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnLateUpdate(float /*deltaTime*/) {}
    virtual void OnHidden() {}
    virtual void OnDestroyed() {}
    virtual void OnPauseChanged(bool /*paused*/) {}

private:
    friend class Node;
    friend class Scene;
    Node* node = nullptr;
    LifeToken life;
    bool enabled = true;
    bool created = false;
    bool shown = false;
    bool started = false;
    bool destroyed = false;
};

// The simple class name of a type (namespaces stripped).
std::string SimpleTypeName(const std::type_info& type);

} // namespace Tamarind::Engine
