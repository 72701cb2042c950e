#pragma once
// Node: one object of the scene tree, with its rect transform, its components
// and its children. A parent owns its children; a node owns its components.
// Destroy() is deferred to the end of the frame: the node is deactivated at
// once and freed after the frame, so code running this frame never follows a
// dangling pointer. Anything kept across frames holds a Ref<Node>.

#include "engine/Component.h"
#include "engine/RectTransform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tamarind::Engine {

class Scene;

class Node {
public:
    Node(Scene& scene, std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    Scene& GetScene() const { return scene; }
    RectTransform& Rect() { return rect; }
    const RectTransform& Rect() const { return rect; }

    // Active state.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyRequested; }
    void Destroy();

    // Tree.
    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node* Child(int index) const;
    Node& AddChild(std::string childName);
    // Moves this node under newParent (nullptr: not allowed, the root stays).
    void SetParent(Node& newParent, int index = -1);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A direct child by name, or a path "a/b/c" of children.
    Node* Find(std::string_view path) const;
    // Depth-first search of the whole subtree (this node excluded).
    Node* FindDeep(std::string_view childName) const;
    bool IsChildOf(const Node& ancestor) const;
    // "Canvas/Screens/MainView" style path from the root.
    std::string Path() const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    void RemoveComponent(Component& c);

    Ref<Node> Weak() { return Ref<Node>(this, life); }

private:
    friend class Scene;
    friend class Component;
    void AttachComponent(std::unique_ptr<Component> c);
    void CompactComponents();
    void RefreshActive(bool parentActive);
    void NotifyActivation(Component& c);
    void NotifyDeactivation(Component& c);

    Scene& scene;
    std::string name;
    RectTransform rect;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    LifeToken life;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyRequested = false;
};

template <class T, class... Args>
T& Node::AddComponent(Args&&... args)
{
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    AttachComponent(std::move(owned));
    return ref;
}

template <class T>
T* Node::GetComponent() const
{
    for (auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const
{
    std::vector<T*> out;
    for (auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    return out;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const
{
    if (!includeInactive && !activeInHierarchy) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto& child : children) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* Node::GetComponentInParent() const
{
    for (const Node* n = this; n; n = n->parent)
        if (auto* t = n->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const
{
    return node->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return node->GetComponentInChildren<T>(includeInactive);
}

} // namespace Tamarind::Engine
