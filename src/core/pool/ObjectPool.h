#pragma once
// ObjectPool: reusable instances of one template, shown and
// hidden instead of made and destroyed. Idle instances wait under the pool's
// parent, hidden by deactivation or by their canvas group (alpha 0, not
// interactable, not blocking input, the object staying active). Taking one
// out gives the first idle instance in creation order, making a new one
// when all are in use; the pool never destroys an instance, so its size is
// its peak use.
//
// The template is a builder: a function that makes one instance under the
// node it is given and returns it (this engine copies no nodes).
//
//     ObjectPool tiles(MakeTile, 16, *ObjectPool::CreatePoolContainer(board, "tilePool"),
//                      ObjectPool::PoolBehaviour::CanvasGroup);
//     auto* tile = tiles.GetObject<TileView>(gridNode);
//     ObjectPool::ReturnObjectToPool(tile->GetNode());
//
// The pool is a plain object owned by its creator. Instances outlive it; an
// instance whose pool is gone, or that was destroyed, is no longer used.

#include "core/pool/PoolObject.h"
#include "engine/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamarind {

class ObjectPool {
public:
    enum class PoolBehaviour { SceneObject = 0, CanvasGroup = 1 };
    using Template = std::function<Engine::Node&(Engine::Node& parent)>;

    ObjectPool(Template objectTemplate, int initialSize, Engine::Node& parent, PoolBehaviour poolBehaviour);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // An instance, shown; instantiated (when given) tells whether it was new.
    Engine::Node& GetObject(bool* instantiated = nullptr);
    // The same, moved under parent (keeping its local placement).
    Engine::Node& GetObject(Engine::Node& parent, bool* instantiated = nullptr);
    template <class T>
    T* GetObject(bool* instantiated = nullptr)
    {
        return GetObject(instantiated).template GetComponent<T>();
    }
    template <class T>
    T* GetObject(Engine::Node& parent, bool* instantiated = nullptr)
    {
        return GetObject(parent, instantiated).template GetComponent<T>();
    }

    void ReturnObjectToPool(PoolObject& poolObject);
    // Puts back an instance given by its node; one without a pool marker only
    // logs "[ObjectPool] ReturnToPool: The gameObject <name> does not belong to any pool."
    static void ReturnObjectToPool(Engine::Node& instance);
    // Puts back every instance, in creation order, idle ones included.
    void ReturnAllObjectsToPool();

    // A new empty, inactive node under containerParent, for a pool's parent.
    static Engine::Node* CreatePoolContainer(Engine::Node& containerParent, std::string name);

    // Instances made so far (destroyed ones included) and those idle now.
    int Size() const { return static_cast<int>(poolObjects.size()); }
    int IdleCount() const;
    PoolBehaviour Behaviour() const { return poolBehaviour; }

private:
    PoolObject& CreateObject();
    void Hide(PoolObject& marker);
    void Show(PoolObject& marker);

    Template objectTemplate;
    std::vector<Engine::Ref<PoolObject>> poolObjects;
    Engine::Ref<Engine::Node> parent;
    PoolBehaviour poolBehaviour;
    std::shared_ptr<ObjectPool*> self = std::make_shared<ObjectPool*>(this);
};

} // namespace Tamarind
