#pragma once
// ScrollSnap: turns a horizontal ScrollView on the same node into pages.
//
// The pages are the active children of the content, one viewport wide each,
// laid side by side. A released drag settles on the nearest page, or on the
// next one in the drag's direction once it was pulled more than SwipeFraction
// of a page or flicked faster than SwipeSpeed on average. OnPageChanged tells the page
// the view settled on.

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/ui/input/PointerEvent.h"

namespace Tamarind::Engine {

class ScrollView;

class ScrollSnap : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    static constexpr float SwipeFraction = 0.15f;
    static constexpr float SwipeSpeed = 1000;    // canvas units a second
    static constexpr float SnapDuration = 0.25f; // seconds of the glide to a page

    int PageCount() const;
    int CurrentPage() const { return currentPage; }
    // Moves to the page (clamped), gliding or at once.
    void GoToPage(int page, bool animate = true);
    void NextPage() { GoToPage(currentPage + 1); }
    void PreviousPage() { GoToPage(currentPage - 1); }
    bool IsSnapping() const { return snapping; }

    Signal<int> OnPageChanged;

    void OnStarted() override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnLateUpdate(float deltaTime) override;

private:
    ScrollView* View() const;
    // The scroll position of a page, 0..1.
    float PagePosition(int page) const;
    void Arrive();

    int currentPage = 0;
    int targetPage = 0;
    bool snapping = false;
    float snapFrom = 0;
    float snapTime = 0;
    float dragStartPosition = 0;
    double dragStartTime = 0;
};

} // namespace Tamarind::Engine
