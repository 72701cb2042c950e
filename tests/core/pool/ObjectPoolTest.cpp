/*
 * Tests ObjectPool on a small scene with a container for idle instances and a board that stands
 * for the place of use. The template numbers the tiles it builds, so names and the made field tell
 * which instance came out and whether it was new. Instances travel from the container to the board
 * and back, and PoolObject on each node records whether it is idle. The tests cover both ways of
 * hiding idle instances, growth, and nodes the pool can no longer reach.
 */
#include "../CoreTestSupport.h"

#include "core/pool/ObjectPool.h"

using namespace CoreTest;
using Tamarind::ObjectPool;
using Tamarind::PoolObject;

namespace {

struct Tile : Component {
    int made = 0;
};

class ObjectPoolTest : public SceneFixture {
protected:
    Node& container = *ObjectPool::CreatePoolContainer(scene.Root(), "pool");
    Node& board = scene.Root().AddChild("board");
    int counter = 0;
    // Name and made get the same number because counter rises only after both have used it: the
    // first tile is tile0 with made 0. The lambda holds this, so each pool in a test draws from
    // the same counter.
    ObjectPool::Template tile = [this](Node& parent) -> Node& {
        Node& n = parent.AddChild("tile" + std::to_string(counter));
        n.AddComponent<Tile>().made = counter++;
        return n;
    };
};

} // namespace

TEST_F(ObjectPoolTest, ContainerIsEmptyAndInactive)
{
    EXPECT_EQ(container.Name(), "pool");
    EXPECT_FALSE(container.ActiveSelf());
    EXPECT_EQ(container.ChildCount(), 0);
    EXPECT_EQ(container.Parent(), &scene.Root());
}

TEST_F(ObjectPoolTest, GrowsByOneWhenAllAreInUse)
{
    ObjectPool pool(tile, 3, container, ObjectPool::PoolBehaviour::SceneObject);
    ASSERT_EQ(container.ChildCount(), 3);
    // The pool fills itself on construction. The PoolObject on each tile comes from the pool, as
    // the template adds only Tile.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(container.Child(i)->ActiveSelf());
        EXPECT_TRUE(container.Child(i)->GetComponent<PoolObject>()->IsInPool());
    }
    std::vector<Node*> got;
    // Starts as true so that the first check proves GetObject writes the flag even when it reuses
    // an instance.
    bool instantiated = true;
    for (int i = 0; i < 3; ++i) {
        got.push_back(&pool.GetObject(&instantiated));
        EXPECT_FALSE(instantiated);
        EXPECT_TRUE(got.back()->ActiveSelf());
        EXPECT_FALSE(got.back()->GetComponent<PoolObject>()->IsInPool());
    }
    // Idle instances come out in the order they were made, tile0 first.
    EXPECT_EQ(got[0]->Name(), "tile0");
    EXPECT_EQ(got[2]->Name(), "tile2");
    // All three are in use, so the pool builds one more and hands it out at once: the size becomes
    // 4 with none idle.
    Node& fourth = pool.GetObject(&instantiated);
    EXPECT_TRUE(instantiated);
    EXPECT_EQ(fourth.Name(), "tile3");
    EXPECT_EQ(pool.Size(), 4);
    EXPECT_EQ(pool.IdleCount(), 0);
}

TEST_F(ObjectPoolTest, AReturnedInstanceComesOutFirst)
{
    ObjectPool pool(tile, 3, container, ObjectPool::PoolBehaviour::SceneObject);
    Node& a = pool.GetObject(board);
    Node& b = pool.GetObject(board);
    // Takes the last idle tile, so b is the only one the pool can hand out after its return.
    pool.GetObject(board);
    EXPECT_EQ(b.Parent(), &board);
    pool.ReturnObjectToPool(*b.GetComponent<PoolObject>());
    EXPECT_EQ(b.Parent(), &container);
    EXPECT_FALSE(b.ActiveSelf());
    EXPECT_EQ(&pool.GetObject(), &b);
    // The static form gets only the node and has to find the owning pool through its PoolObject.
    ObjectPool::ReturnObjectToPool(a); // by its node
    EXPECT_TRUE(a.GetComponent<PoolObject>()->IsInPool());
    // b is out again, so a is the only idle instance, and a was the first made.
    EXPECT_EQ(pool.GetObject<Tile>()->made, 0);
}

TEST_F(ObjectPoolTest, ReparentingKeepsTheLocalPlacement)
{
    ObjectPool pool(tile, 1, container, ObjectPool::PoolBehaviour::SceneObject);
    // The board is moved away from the origin so that a return which kept the world position would
    // change the local numbers. The tile must still read 5, 6 and scale 2 under the container.
    board.Rect().SetAnchoredPosition({300, 300});
    Node& n = pool.GetObject(board);
    n.Rect().SetAnchoredPosition({5, 6}).SetLocalScale(2);
    pool.ReturnObjectToPool(*n.GetComponent<PoolObject>());
    EXPECT_EQ(n.Rect().AnchoredPosition(), (Vec2{5, 6}));
    EXPECT_EQ(n.Rect().LocalScale(), Vec3::All(2));
}

TEST_F(ObjectPoolTest, CanvasGroupBehaviourKeepsIdleInstancesActiveButInvisible)
{
    // A container that is active itself, unlike the one from CreatePoolContainer. Here an idle
    // tile is hidden by its CanvasGroup alone: alpha 0, no interaction and no raycasts.
    Node& visible = scene.Root().AddChild("visiblePool");
    ObjectPool pool(tile, 1, visible, ObjectPool::PoolBehaviour::CanvasGroup);
    Node& n = *visible.Child(0);
    auto* group = n.GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(n.ActiveSelf());
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    // Taking the tile out flips the same three settings back on the same group; the node's active
    // flag is not what changes.
    EXPECT_EQ(&pool.GetObject(), &n);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_EQ(n.GetComponent<PoolObject>()->Group(), group);
}

TEST_F(ObjectPoolTest, ReturnAllPutsBackEveryInstance)
{
    ObjectPool pool(tile, 2, container, ObjectPool::PoolBehaviour::SceneObject);
    pool.GetObject(board);
    pool.GetObject(board);
    // The third request exceeds the two made at the start, so the return also has to cover an
    // instance the pool added later.
    pool.GetObject(board);
    EXPECT_EQ(board.ChildCount(), 3);
    pool.ReturnAllObjectsToPool();
    EXPECT_EQ(board.ChildCount(), 0);
    EXPECT_EQ(container.ChildCount(), 3);
    EXPECT_EQ(pool.IdleCount(), 3);
    // The tiles go back in their original order, so tile0 is again the first child.
    EXPECT_EQ(container.Child(0)->Name(), "tile0");
}

TEST_F(ObjectPoolTest, AnObjectOfNoPoolOnlyWarns)
{
    Node& stranger = board.AddChild("stranger");
    // The node has no PoolObject, so no pool can be found. It must stay active on the board, with
    // a warning as the only effect.
    ObjectPool::ReturnObjectToPool(stranger);
    EXPECT_TRUE(Logged("[ObjectPool] ReturnToPool: The gameObject stranger does not belong to any pool."));
    EXPECT_EQ(stranger.Parent(), &board);
    EXPECT_TRUE(stranger.ActiveSelf());
}

TEST_F(ObjectPoolTest, DestroyedInstancesAndAGonePoolAreSkipped)
{
    Node* kept = nullptr;
    {
        ObjectPool pool(tile, 2, container, ObjectPool::PoolBehaviour::SceneObject);
        Node& first = pool.GetObject(board);
        first.Destroy();
        // The frame lets the destruction take effect while the pool still lists tile0. The next
        // request has to pass over it and give tile1.
        Step();
        kept = &pool.GetObject(board);
        EXPECT_EQ(kept->Name(), "tile1");
    }
    ObjectPool::ReturnObjectToPool(*kept); // its pool is gone: nothing happens
    EXPECT_EQ(kept->Parent(), &board);
}
