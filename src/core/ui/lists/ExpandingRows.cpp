/*
 * Animates row heights and the content's offset together and keeps the recycler in step while they
 * move. ExpandListItem and CollapseListItem start the animations and raise
 * isExpandingOrCollapsing, which turns further requests away. A routine then lays out and recycles
 * each frame until a finish callback, or Reset, lowers the flag. The callbacks and the routine
 * reach the list through a weak handle, since they may run after it is gone.
 */
#include "core/ui/lists/ExpandingRows.h"

#include "core/component/RoutineStarter.h"
#include "core/ui/UIAnimation.h"
#include "engine/Node.h"
#include "engine/ui/controls/ScrollView.h"

#include <algorithm>

namespace Tamarind::UI {

using namespace Engine;

ExpandingRows::ExpandingRows(Node& container, ScrollView& scrollView, std::function<Node&(Node&)> buildItem,
                             Vec2 itemSize, float duration)
    : ListRecycler(container, scrollView, std::move(buildItem), itemSize), expandAnimDuration(duration)
{}

void ExpandingRows::Setup()
{
    SubscribeToScrolling();
    // DataCount is pure virtual here, so the rows cannot be made in the constructor, before the
    // derived class exists.
    for (int i = 0; i < DataCount(); ++i) AddPlaceholder();
    RebuildLayout();
    Reset();
}

void ExpandingRows::Reset()
{
    // A reset in the middle of an animation ends it here: its finish, which
    // would let the scroll view go again, never comes.
    if (auto* container = listContainer.Get()) UIAnimation::DestroyAllAnimations(*container);
    if (auto* view = listScrollView.Get()) view->SetEnabled(true);
    isExpandingOrCollapsing = false;
    ScrollToTop();
    // FillList adds items to empty placeholders only, so a row left with its item would not be set
    // up again.
    RemoveAllItems();
    // Every row back to its plain height: nothing is expanded any more.
    for (auto& ref : listItemPlaceholders)
        if (auto* placeholder = ref.Get()) {
            UIAnimation::DestroyAllAnimations(*placeholder);
            placeholder->Rect().SetSizeDelta({placeholder->Rect().SizeDelta().x, listItemSize.y});
        }
    RebuildLayout();
    // Cleared before the fill: SetPlaceholderSize would otherwise give the old row its expanded
    // height again.
    expandedItemIndex = -1;
    UpdateList(true);
}

void ExpandingRows::SetPlaceholderSize(int index, Node& placeholder, bool addingOnTop)
{
    float height = index == expandedItemIndex ? expandedHeight : listItemSize.y;
    float current = placeholder.Rect().Size().y;
    if (height == current) return;
    // A row above the view that grows from 180 to 420 pushes the rows below down by 240; moving
    // the offset from 1000 to 1240 keeps them still on screen.
    if (addingOnTop) SetScrollOffset(ScrollOffset() + height - current);
    placeholder.Rect().SetSizeDelta({placeholder.Rect().SizeDelta().x, height});
    // The rows below move now, not at the frame's layout: the fill goes on
    // reading their places.
    RebuildLayout();
}

float ExpandingRows::ScrollTarget(int index, float height) const
{
    auto* placeholder = Placeholder(index);
    if (!placeholder) return ScrollOffset();
    float s = ScrollOffset(), v = ViewportHeight();
    float y = placeholder->Rect().AnchoredPosition().y, h = placeholder->Rect().Size().y;
    float t = listItemSize.y;
    // Distance from the content's top to the row's top: y = -450 with h = 180 gives 360.
    float top = -y - h / 2;
    // A row expanded above this one is about to shrink back.
    bool otherExpanded = expandedItemIndex >= 0 && expandedItemIndex != index;
    if (otherExpanded && expandedItemIndex < index) top -= expandedHeight - t;

    float middle = top + height / 2;
    // The distance to scroll. With s = 0 and v = 1000, a row whose top is at 360 and which grows
    // to 420 has its middle at 570, so e is 70.
    float e = height > v ? top - s : middle - (s + v / 2);
    // The content's height once both rows have their new heights.
    float contentHeight = listContainer ? listContainer->Rect().Size().y : 0;
    contentHeight += height - h;
    if (otherExpanded) contentHeight -= expandedHeight - t;
    // A move down stops at the content's coming end. If the content is shorter than the view, say
    // 600 against 1000 at s = 0, this gives -400 and the next line brings it back to 0.
    if (e > 0) e = std::min(e, contentHeight - s - v);
    if (e < 0) e = std::max(e, -s);
    return s + e;
}

void ExpandingRows::ScrollToMiddle(int index, float height)
{
    if (!listContainer) return;
    // The content's anchored y is the scroll offset, so animating it scrolls the list.
    UIAnimation::PositionY(*listContainer, ScrollTarget(index, height), expandAnimDuration)
        .SetStyle(UIAnimation::Style::EaseOut)
        .SetStartOnFirstFrame(true)
        .Play();
}

void ExpandingRows::HoldScrolling()
{
    if (auto* view = listScrollView.Get()) {
        view->StopMovement();
        view->SetEnabled(false);
    }
}

void ExpandingRows::ExpandListItem(int index, float extraHeight)
{
    auto* placeholder = Placeholder(index);
    if (isExpandingOrCollapsing || !placeholder) return;
    // Comes before the flag is raised and the index changes, because CollapseListItem refuses a
    // call made during an animation or for a row that is not the expanded one.
    if (expandedItemIndex >= 0 && expandedItemIndex != index) CollapseListItem(expandedItemIndex, true);

    isExpandingOrCollapsing = true;
    float height = listItemSize.y + extraHeight;
    // ScrollTarget needs the old expandedItemIndex and expandedHeight to allow for the row that is
    // shrinking, so both are overwritten after this call.
    ScrollToMiddle(index, height);
    expandedItemIndex = index;
    expandedHeight = height;

    auto& grow = UIAnimation::Height(*placeholder, height, expandAnimDuration);
    HoldScrolling();
    // The handle expires with the list, so an animation that finishes later does nothing.
    grow.OnAnimationFinished.Connect([rows = std::weak_ptr<ExpandingRows*>(self)](Node&) {
        auto alive = rows.lock();
        if (!alive) return;
        ExpandingRows& list = **alive;
        if (auto* view = list.listScrollView.Get()) view->SetEnabled(true);
        list.isExpandingOrCollapsing = false;
    });
    grow.SetStyle(UIAnimation::Style::EaseOut).SetStartOnFirstFrame(true).Play();
    StartUpdatingWhileAnimating();
    if (auto* item = ItemOf(index)) SetItemExpanded(*item, true);
}

void ExpandingRows::CollapseListItem(int index, bool isExpandingNewItem)
{
    auto* placeholder = Placeholder(index);
    if (isExpandingOrCollapsing || index != expandedItemIndex || !placeholder) return;

    isExpandingOrCollapsing = true;
    auto& shrink = UIAnimation::Height(*placeholder, listItemSize.y, expandAnimDuration);
    std::weak_ptr<ExpandingRows*> rows = self;
    shrink.OnAnimationFinished.Connect([rows, index](Node&) {
        // A row that has left the view by now carries no item, and nobody is told.
        if (auto alive = rows.lock())
            if (auto* item = (*alive)->ItemOf(index)) (*alive)->ItemCollapsed(*item);
    });
    // In a switch, ExpandListItem does the scrolling, the hold and the per-frame updates for both
    // rows.
    if (!isExpandingNewItem) {
        ScrollToMiddle(index, listItemSize.y);
        expandedItemIndex = -1;
        HoldScrolling();
        // When a new row expands, its own animation ends the hold.
        shrink.OnAnimationFinished.Connect([rows](Node&) {
            auto alive = rows.lock();
            if (!alive) return;
            if (auto* view = (*alive)->listScrollView.Get()) view->SetEnabled(true);
            (*alive)->isExpandingOrCollapsing = false;
        });
        StartUpdatingWhileAnimating();
    }
    shrink.SetStyle(UIAnimation::Style::EaseOut).SetStartOnFirstFrame(true).Play();
    if (auto* item = ItemOf(index)) SetItemExpanded(*item, false);
}

void ExpandingRows::StartUpdatingWhileAnimating() { RoutineStarter::Start(UpdateListWhileAnimating(self)); }

Routine ExpandingRows::UpdateListWhileAnimating(std::weak_ptr<ExpandingRows*> rows)
{
    // The rows move under a still viewport: no scroll event tells of it.
    while (true) {
        auto alive = rows.lock();
        if (!alive) co_return;
        ExpandingRows& list = **alive;
        // Visibility is measured from the rows' places, so the layout must be current before the
        // update.
        list.RebuildLayout();
        list.UpdateList(false);
        // Tested after the update, so the final heights still get one pass.
        if (!list.isExpandingOrCollapsing) co_return;
        // Let go before the wait: a handle kept across frames would make lock succeed after the
        // list is destroyed, leaving a dangling pointer.
        alive.reset();
        co_await NextFrame{};
    }
}

} // namespace Tamarind::UI
