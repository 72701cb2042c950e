#pragma once
// ListRecycler: the row bookkeeping the recycling lists share. Each data
// object has a placeholder row under the scroll view's content, sized like
// an item, so the content keeps its full length; only the rows that meet the
// viewport carry an item view, taken from a pool and given back when the
// row scrolls out. Rows from TopItemIndex to BottomItemIndex carry items.
//
// The view that uses a list lays the content out: a vertical layout group
// that does not size its children's heights, a content size fitter for the
// height, the content's pivot at its top, anchored at the viewport's top.
// The content's anchored y is then the scroll offset (0 at the top).

#include "core/pool/ObjectPool.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tamarind::Engine {
class Node;
class ScrollView;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

// How an item view is made (this engine copies no nodes) and its size,
// of which only the height makes the rows.
template <class Item>
struct ListItemTemplate {
    std::function<Item&(Engine::Node& parent)> Build;
    Engine::Vec2 Size;
};

class ListRecycler {
public:
    ListRecycler(Engine::Node& listContainer, Engine::ScrollView& listScrollView,
                 std::function<Engine::Node&(Engine::Node&)> buildItem, Engine::Vec2 listItemSize);
    virtual ~ListRecycler();
    ListRecycler(const ListRecycler&) = delete;
    ListRecycler& operator=(const ListRecycler&) = delete;

    Engine::Vec2 ListItemSize() const { return listItemSize; }
    int TopItemIndex() const { return topItemIndex; }
    int BottomItemIndex() const { return bottomItemIndex; }
    int PlaceholderCount() const { return static_cast<int>(listItemPlaceholders.size()); }
    Engine::Node* Placeholder(int index) const;
    // The item view of a row, or nullptr for an empty row.
    Engine::Node* ItemOf(int index) const;
    int LiveItemCount() const;
    const ObjectPool& Pool() const { return listItemPool; }

    // Whether the row meets the viewport (see the .cpp for the measure).
    bool IsVisible(int index) const;
    void OnListScrolled(Engine::Vec2 /*position*/) { UpdateList(false); }

protected:
    virtual int RowCount() const = 0;
    virtual void AddListItem(int index, Engine::Node& placeholder, bool addingOnTop) = 0;
    // Gives the item back to the pool, then tells it; nothing for an empty row.
    virtual void RemoveListItem(Engine::Node& placeholder) = 0;

    void SubscribeToScrolling();
    Engine::Node& AddPlaceholder();
    void RebuildLayout();
    void ScrollToTop();
    void RemoveAllItems();
    void UpdateList(bool reset);
    int FillList(int startIndex, int step);
    void RecycleList();
    // A pooled item view moved under the placeholder; isNew when the pool made it.
    Engine::Node& TakeItem(Engine::Node& placeholder, bool& isNew);
    bool IsRow(int index) const { return index >= 0 && index < RowCount(); }

    float ScrollOffset() const;
    void SetScrollOffset(float offset);
    float ViewportHeight() const;

    Engine::Ref<Engine::Node> listContainer;
    Engine::Ref<Engine::ScrollView> listScrollView;
    Engine::Vec2 listItemSize;
    Engine::Ref<Engine::Node> poolContainer;
    ObjectPool listItemPool;
    std::vector<Engine::Ref<Engine::Node>> listItemPlaceholders;
    int topItemIndex = 0;
    int bottomItemIndex = -1;
    Engine::ScopedConnection scrolled;
};

} // namespace Tamarind::UI
