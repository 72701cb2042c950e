#pragma once
// ExpandableListItem<T>: the base of the item views of an expandable list.
// The list tells it which row it shows and whether that row is expanded;
// the view grows or shrinks its own row through Expand and Collapse.
// Include ExpandableListHandler.h to use them.

#include "engine/Component.h"
#include "engine/RectTransform.h"

namespace Tamarind::UI {

template <class T>
class ExpandableListHandler;

template <class T>
class ExpandableListItem : public Engine::Component {
public:
    int Index = 0;
    Tamarind::UI::ExpandableListHandler<T>* ExpandableListHandler = nullptr;
    bool IsExpanded = false;

    Engine::RectTransform& RectT() const { return Rect(); }

    // Once, when the pool made this view.
    virtual void Initialize(T dataObject) = 0;
    // Each time the view shows a row, and on the list's Refresh.
    virtual void Setup(T dataObject, bool isExpanded) = 0;
    // The row's collapse animation finished.
    virtual void Collapsed() = 0;
    // The view went back to the pool.
    virtual void Removed() = 0;

    // Grows this row by extraHeight (ignored while the list animates).
    void Expand(float extraHeight)
    {
        if (ExpandableListHandler) ExpandableListHandler->ExpandListItem(Index, extraHeight);
    }
    void Collapse()
    {
        if (ExpandableListHandler) ExpandableListHandler->CollapseListItem(Index, false);
    }
};

} // namespace Tamarind::UI
