/*
 * Keeps the scene tree's structure and turns changes of active state into component callbacks.
 * SetActive, Destroy, AddChild and SetParent all go through RefreshActive, which walks down the
 * tree and calls NotifyActivation or NotifyDeactivation on the components it passes. The created
 * and shown flags make OnCreated run once, before the first OnShown, and make OnShown and OnHidden
 * alternate. Destroying is split: the flags and callbacks act at once, while the scene is asked to
 * free the objects later.
 */
#include "engine/Node.h"

#include "engine/Log.h"
#include "engine/Scene.h"

#include <algorithm>
#include <cxxabi.h>

namespace Tamarind::Engine {

namespace {
// Logs a callback's exception so the walk over the remaining components goes on. Only types
// derived from std::exception are caught; others pass through.
template <class Fn>
void Guard(const char* what, Component& c, Fn&& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("{} of {} on \"{}\" failed: {}", what, c.TypeName(), c.GetNode().Name(), e.what());
    }
}
} // namespace

std::string SimpleTypeName(const std::type_info& type)
{
    int status = 0;
    // The returned buffer comes from malloc and is the caller's, hence the std::free below, which
    // accepts null after a failure.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    auto angle = full.find('<');
    // Searching back from the first '<' ignores scopes inside template arguments:
    // "Game::Box<Ui::Item>" finds the "::" at 4 and gives "Box<Ui::Item>".
    auto scope = full.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

RectTransform& Component::Rect() const { return node->Rect(); }
Scene& Component::GetScene() const { return node->GetScene(); }
// The node check lets a component be asked before it is attached.
bool Component::IsActive() const { return node && node->ActiveInHierarchy() && enabled && !destroyed; }
std::string Component::TypeName() const { return SimpleTypeName(typeid(*this)); }

void Component::SetEnabled(bool on)
{
    if (enabled == on) return;
    enabled = on;
    // On an inactive node only the flag changes; RefreshActive reads it when the node becomes
    // active. Enabling may therefore be what first triggers OnCreated.
    if (!node->ActiveInHierarchy()) return;
    if (on) node->NotifyActivation(*this);
    else node->NotifyDeactivation(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    // A refused routine is destroyed with the parameter, and the empty handle returned reads as
    // not running.
    if (!IsActive()) {
        Log::Warning("Routine not started: {} on \"{}\" is inactive", TypeName(), node->Name());
        return {};
    }
    return GetScene().Routines().Start(this, std::move(routine));
}

void Component::StopAllRoutines() { GetScene().Routines().StopHost(this); }

Node::Node(Scene& scene, std::string name) : scene(scene), name(std::move(name)), rect(*this) {}

Node::~Node()
{
    // This body runs before any member is torn down, so Refs to the node and its components
    // already read as empty when the first component destructor runs.
    life.Kill();
    for (auto& c : components) c->life.Kill();
}

Node* Node::Child(int index) const
{
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[static_cast<std::size_t>(index)].get();
}

Node& Node::AddChild(std::string childName)
{
    children.push_back(std::make_unique<Node>(scene, std::move(childName)));
    Node& child = *children.back();
    // The parent must be set before the refresh; a new node starts out inactive and takes its
    // state from here.
    child.parent = this;
    child.RefreshActive(activeInHierarchy);
    scene.MarkDirty();
    return child;
}

void Node::SetParent(Node& newParent, int index)
{
    if (&newParent == parent && index < 0) {
        SetAsLastSibling();
        return;
    }
    // Refuses moves that would make a cycle, and moving the root. The rect is left as it is, so
    // its anchors now apply to the new parent and the node may shift on the canvas.
    if (newParent.IsChildOf(*this) || &newParent == this || !parent) return;
    auto& siblings = parent->children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
    // Ownership must leave the slot before erase, which would otherwise free this node.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent = &newParent;
    auto& target = newParent.children;
    // The index counts after removal: with siblings A, B, C, moving A to index 1 of the same
    // parent gives B, A, C.
    if (index < 0 || index > static_cast<int>(target.size())) target.push_back(std::move(self));
    else target.insert(target.begin() + index, std::move(self));
    RefreshActive(newParent.activeInHierarchy);
    scene.MarkDirty();
}

int Node::SiblingIndex() const
{
    if (!parent) return 0;
    auto& s = parent->children;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index)
{
    if (!parent) return;
    auto& s = parent->children;
    int from = SiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (from == index) return;
    auto self = std::move(s[static_cast<std::size_t>(from)]);
    s.erase(s.begin() + from);
    // Also an index after removal: A, B, C with A sent to 2 becomes B, C and then B, C, A.
    s.insert(s.begin() + index, std::move(self));
    scene.MarkDirty(); // drawing follows sibling order
}

void Node::SetAsLastSibling()
{
    if (parent) SetSiblingIndex(parent->ChildCount() - 1);
}
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

// An empty path returns this node. At each step the first live child of that name is taken with no
// backtracking, so a later sibling of the same name is not tried if the rest of the path fails.
Node* Node::Find(std::string_view path) const
{
    const Node* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        const Node* next = nullptr;
        for (auto& c : current->children)
            if (c->name == part && !c->destroyRequested) {
                next = c.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(current);
}

Node* Node::FindDeep(std::string_view childName) const
{
    for (auto& c : children) {
        // Skips the whole subtree of a node awaiting destruction.
        if (c->destroyRequested) continue;
        if (c->name == childName) return c.get();
        if (auto* n = c->FindDeep(childName)) return n;
    }
    return nullptr;
}

bool Node::IsChildOf(const Node& ancestor) const
{
    for (auto* p = parent; p; p = p->parent)
        if (p == &ancestor) return true;
    return false;
}

std::string Node::Path() const
{
    if (!parent) return name;
    // The root's name is left out below it, so the result can be passed to Find on the root.
    return parent->parent ? parent->Path() + "/" + name : name;
}

void Node::SetActive(bool active)
{
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActive(parent ? parent->activeInHierarchy : true);
    scene.MarkDirty();
}

void Node::Destroy()
{
    if (destroyRequested || !parent) return;
    // Must be set before the refresh, which reads it to compute the inactive state. Descendants
    // are deactivated but not flagged themselves.
    destroyRequested = true;
    RefreshActive(parent->activeInHierarchy);
    scene.ScheduleDestroy(*this);
}

void Node::AttachComponent(std::unique_ptr<Component> c)
{
    // Set before activation, because callbacks reach the tree through it.
    c->node = this;
    components.push_back(std::move(c));
    if (activeInHierarchy) NotifyActivation(*components.back());
    scene.MarkDirty();
}

void Node::RemoveComponent(Component& c)
{
    if (c.destroyed) return;
    // Order matters: OnHidden comes before OnDestroyed, the flag then blocks a second removal from
    // inside OnDestroyed, and Refs stay valid until that callback returns.
    if (activeInHierarchy) NotifyDeactivation(c);
    c.destroyed = true;
    Guard("OnDestroyed", c, [&] { c.OnDestroyed(); });
    c.life.Kill();
    // Freed at the end of the frame: code running now may still hold it.
    scene.ScheduleCompaction(*this);
}

void Node::CompactComponents()
{
    std::erase_if(components, [](const std::unique_ptr<Component>& c) { return c->destroyed; });
}

void Node::NotifyActivation(Component& c)
{
    if (c.destroyed || !c.enabled) return;
    if (!c.created) {
        // Set before the call, so a nested activation from OnCreated does not run it twice.
        c.created = true;
        Guard("OnCreated", c, [&] { c.OnCreated(); });
    }
    // OnCreated may have deactivated the node again.
    if (!activeInHierarchy || c.shown || !c.enabled) return;
    // If OnCreated switched the component off and on again, the nested call has already shown it
    // and the check above stops a second OnShown.
    c.shown = true;
    Guard("OnShown", c, [&] { c.OnShown(); });
}

void Node::NotifyDeactivation(Component& c)
{
    if (!c.shown) return;
    c.shown = false;
    // Routines stop first, so OnHidden can clean up without one of them resuming afterwards.
    scene.Routines().StopHost(&c);
    Guard("OnHidden", c, [&] { c.OnHidden(); });
}

void Node::RefreshActive(bool parentActive)
{
    bool now = parentActive && activeSelf && !destroyRequested;
    // An unchanged state ends the walk here, since the descendants already agree with it.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    // Index loops: callbacks may add components or children.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (activeInHierarchy != now) return; // a callback flipped us again
        if (now) NotifyActivation(*components[i]);
        else NotifyDeactivation(*components[i]);
    }
    // Passes the current flag, not now, because the last component's callback may have flipped it.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->RefreshActive(activeInHierarchy);
}

} // namespace Tamarind::Engine
