/*
 * Keeps a list of weak references to the instances made and moves each between idle and in use
 * through its marker's isInPool flag. A new instance goes through the return path before it is
 * handed out, so creation and return share one way of parenting, hiding and marking. Taking one
 * out scans the list, shows the instance and clears the flag; the marker leads back to the pool
 * when only the node is known.
 */
#include "core/pool/ObjectPool.h"

#include "engine/Log.h"
#include "engine/ui/Graphic.h"

namespace Tamarind {

using namespace Engine;

ObjectPool* PoolObject::Pool() const
{
    // The weak pointer watches the pool's self member, which dies with the pool, so a failed lock
    // gives nullptr instead of a dangling address.
    auto p = pool.lock();
    return p ? *p : nullptr;
}

ObjectPool::ObjectPool(Template objectTemplate, int initialSize, Node& parent, PoolBehaviour poolBehaviour)
    : objectTemplate(std::move(objectTemplate)), parent(parent.Weak()), poolBehaviour(poolBehaviour)
{
    for (int i = 0; i < initialSize; ++i) CreateObject();
}

ObjectPool::~ObjectPool() = default;

PoolObject& ObjectPool::CreateObject()
{
    Node* home = parent.Get();
    if (!home) throw std::logic_error("ObjectPool: the pool's parent is gone");
    Node& instance = objectTemplate(*home);
    auto& marker = instance.AddComponent<PoolObject>();
    marker.pool = self;
    if (poolBehaviour == PoolBehaviour::CanvasGroup) {
        auto* group = instance.GetComponent<Engine::CanvasGroup>();
        if (!group) group = &instance.AddComponent<Engine::CanvasGroup>();
        // Must be set before the return below: Hide does nothing in this mode when the marker has
        // no group.
        marker.canvasGroup = group->Weak<Engine::CanvasGroup>();
    }
    poolObjects.push_back(marker.Weak<PoolObject>());
    ReturnObjectToPool(marker);
    return marker;
}

void ObjectPool::Hide(PoolObject& marker)
{
    if (poolBehaviour == PoolBehaviour::SceneObject) {
        marker.GetNode().SetActive(false);
    } else if (auto* group = marker.canvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

void ObjectPool::Show(PoolObject& marker)
{
    if (poolBehaviour == PoolBehaviour::SceneObject) {
        marker.GetNode().SetActive(true);
    } else if (auto* group = marker.canvasGroup.Get()) {
        group->SetAlpha(1);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
}

void ObjectPool::ReturnObjectToPool(PoolObject& poolObject)
{
    Node& instance = poolObject.GetNode();
    if (instance.IsDestroyed()) return;
    // If the pool's parent is gone the instance stays where it is, but is still hidden and marked
    // idle.
    if (Node* home = parent.Get(); home && instance.Parent() != home) instance.SetParent(*home);
    Hide(poolObject);
    poolObject.isInPool = true;
}

void ObjectPool::ReturnObjectToPool(Node& instance)
{
    auto* marker = instance.GetComponent<PoolObject>();
    if (!marker) {
        Log::Warning("[ObjectPool] ReturnToPool: The gameObject " + instance.Name() + " does not belong to any pool.");
        return;
    }
    // An instance that outlived its pool is left as it is, without a warning.
    if (auto* pool = marker->Pool()) pool->ReturnObjectToPool(*marker);
}

void ObjectPool::ReturnAllObjectsToPool()
{
    for (auto& ref : poolObjects)
        if (auto* marker = ref.Get()) ReturnObjectToPool(*marker);
}

Node& ObjectPool::GetObject(bool* instantiated)
{
    if (instantiated) *instantiated = false;
    PoolObject* found = nullptr;
    for (auto& ref : poolObjects) {
        auto* marker = ref.Get();
        if (marker && marker->isInPool && !marker->GetNode().IsDestroyed()) {
            found = marker;
            break;
        }
    }
    // With two instances made and both in use, a third request lands here: the list grows to three
    // and instantiated becomes true.
    if (!found) {
        found = &CreateObject();
        if (instantiated) *instantiated = true;
    }
    // CreateObject leaves its instance hidden and idle, so a new one needs these two steps just as
    // a reused one does.
    Show(*found);
    found->isInPool = false;
    return found->GetNode();
}

Node& ObjectPool::GetObject(Node& newParent, bool* instantiated)
{
    Node& instance = GetObject(instantiated);
    if (instance.Parent() != &newParent) instance.SetParent(newParent);
    return instance;
}

int ObjectPool::IdleCount() const
{
    int idle = 0;
    for (auto& ref : poolObjects)
        if (auto* marker = ref.Get(); marker && marker->isInPool) ++idle;
    return idle;
}

Node* ObjectPool::CreatePoolContainer(Node& containerParent, std::string name)
{
    Node& container = containerParent.AddChild(std::move(name));
    container.SetActive(false);
    return &container;
}

} // namespace Tamarind
