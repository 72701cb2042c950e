#pragma once
// RecyclableListItem<T>: the base of the item views of a recyclable list: a
// clickable row (its button reports the row's index and data object) that
// the list fills with a data object each time it shows a row.

#include "core/ui/ClickableListItem.h"

namespace Tamarind::UI {

template <class T>
class RecyclableListItem : public ClickableListItem {
public:
    // Once, when the pool made this view.
    virtual void Initialize(T dataObject) = 0;
    // Each time the view shows a row, and on the list's Refresh.
    virtual void Setup(T dataObject) = 0;
    // The view went back to the pool.
    virtual void Removed() = 0;
};

} // namespace Tamarind::UI
