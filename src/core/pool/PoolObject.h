#pragma once
// PoolObject: the marker an ObjectPool puts on each instance it makes:
// whether the instance is idle in the pool, and which pool.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>

namespace Tamarind::Engine {
class CanvasGroup;
}

namespace Tamarind {

class ObjectPool;

class PoolObject : public Engine::Component {
public:
    bool IsInPool() const { return isInPool; }
    // The pool, or nullptr once the pool itself is gone.
    ObjectPool* Pool() const;
    Engine::CanvasGroup* Group() const { return canvasGroup.Get(); }

private:
    friend class ObjectPool;
    bool isInPool = false;
    std::weak_ptr<ObjectPool*> pool;
    Engine::Ref<Engine::CanvasGroup> canvasGroup; // the CanvasGroup behaviour only
};

} // namespace Tamarind
