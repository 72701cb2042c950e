#pragma once
// ExpandingRows: the rows of an expandable list, of which at most one is
// taller than the rest. Expanding a row animates its height and scrolls its
// middle to the middle of the view (its top to the top when it is taller
// than the view); switching rows shrinks the old one in the same motion.
// While a row grows or shrinks the scroll view is held still and further
// requests are ignored, and the rows are recycled every frame as they move.

#include "core/ui/lists/ListRecycler.h"
#include "engine/Routine.h"

namespace Tamarind::UI {

class ExpandingRows : public ListRecycler {
public:
    ExpandingRows(Engine::Node& listContainer, Engine::ScrollView& listScrollView,
                  std::function<Engine::Node&(Engine::Node&)> buildItem, Engine::Vec2 listItemSize,
                  float expandAnimDuration);

    // Once: listens to scrolling, makes the placeholders, shows the top.
    void Setup();
    // To the top, nothing expanded, the items made again from row 0.
    void Reset();
    void ExpandListItem(int index, float extraHeight);
    void CollapseListItem(int index, bool isExpandingNewItem);

    bool IsExpandingOrCollapsing() const { return isExpandingOrCollapsing; }
    int ExpandedItemIndex() const { return expandedItemIndex; }
    float ExpandedHeight() const { return expandedHeight; }
    float ExpandAnimDuration() const { return expandAnimDuration; }

    // The scroll offset that centres a row about to take the given height.
    float ScrollTarget(int index, float height) const;

protected:
    virtual int DataCount() const = 0;
    virtual void SetItemExpanded(Engine::Node& item, bool isExpanded) = 0;
    virtual void ItemCollapsed(Engine::Node& item) = 0;

    int RowCount() const override { return PlaceholderCount(); }
    // Gives the row the height it should have, keeping the rows in view
    // still when it grows above them.
    void SetPlaceholderSize(int index, Engine::Node& placeholder, bool addingOnTop);

    float expandAnimDuration;
    int expandedItemIndex = -1;
    float expandedHeight = 0;

private:
    void ScrollToMiddle(int index, float height);
    void HoldScrolling();
    void StartUpdatingWhileAnimating();
    static Engine::Routine UpdateListWhileAnimating(std::weak_ptr<ExpandingRows*> rows);

    bool isExpandingOrCollapsing = false;
    std::shared_ptr<ExpandingRows*> self = std::make_shared<ExpandingRows*>(this);
};

} // namespace Tamarind::UI
