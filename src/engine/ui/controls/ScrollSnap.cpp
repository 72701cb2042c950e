/*
 * Settles a horizontal scroll view on whole pages. A drag's start position and time are kept until
 * its end, where distance and mean speed choose a page for GoToPage. That either jumps at once or
 * starts a glide which OnLateUpdate carries on, and both ways finish in Arrive, where the current
 * page changes and listeners hear of it.
 */
#include "engine/ui/controls/ScrollSnap.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/controls/ScrollView.h"

#include <cmath>

namespace Tamarind::Engine {

ScrollView* ScrollSnap::View() const { return GetComponent<ScrollView>(); }

int ScrollSnap::PageCount() const
{
    auto* view = View();
    auto* content = view ? view->Content() : nullptr;
    if (!content) return 0;
    int count = 0;
    for (auto& child : content->Children()) count += child->ActiveSelf() ? 1 : 0;
    return count;
}

float ScrollSnap::PagePosition(int page) const
{
    int count = PageCount();
    // Of four pages, page 1 is at 1/3 and page 3 at 1. A single page has nowhere to scroll and
    // would divide by zero.
    return count > 1 ? static_cast<float>(page) / static_cast<float>(count - 1) : 0;
}

void ScrollSnap::OnStarted()
{
    // The snap moves the content itself; the view's glide would fight it.
    if (auto* view = View()) {
        view->SetInertia(false);
        view->SetHorizontal(true);
        view->SetVertical(false);
    }
}

void ScrollSnap::GoToPage(int page, bool animate)
{
    auto* view = View();
    int count = PageCount();
    // An empty content must stop here, since clamp needs an upper bound that is not below 0.
    if (!view || count == 0) return;
    page = std::clamp(page, 0, count - 1);
    targetPage = page;
    view->StopMovement();
    if (!animate) {
        view->SetHorizontalNormalizedPosition(PagePosition(page));
        // Cleared before Arrive, so a listener that starts a new glide from OnPageChanged does not
        // have it cancelled.
        snapping = false;
        Arrive();
        return;
    }
    snapFrom = view->HorizontalNormalizedPosition();
    snapTime = 0;
    snapping = true;
}

void ScrollSnap::OnBeginDrag(const PointerEventData&)
{
    // A drag takes over from a running glide, which would otherwise keep moving the content.
    snapping = false;
    dragStartTime = GetScene().Time().unscaledTime;
    if (auto* view = View()) dragStartPosition = view->HorizontalNormalizedPosition();
}

void ScrollSnap::OnEndDrag(const PointerEventData&)
{
    auto* view = View();
    int count = PageCount();
    if (!view || count == 0) return;
    float pages = static_cast<float>(std::max(1, count - 1));
    float moved = (view->HorizontalNormalizedPosition() - dragStartPosition) * pages; // in pages
    // The mean speed of the drag tells a flick from a slow pull.
    double seconds = std::max(GetScene().Time().unscaledTime - dragStartTime, 1e-3);
    float speed = std::fabs(moved) * view->Viewport()->Rect().Size().x / static_cast<float>(seconds);
    // With three pages in a viewport 1000 wide, a move of 0.05 in scroll position is 0.1 page, or
    // 100 units. Too short for a swipe, it still turns the page when done in 0.08 seconds (1250
    // units a second), but not in 0.5 (200).
    bool turn = std::fabs(moved) > SwipeFraction || speed > SwipeSpeed;
    int page = static_cast<int>(std::lround(view->HorizontalNormalizedPosition() * pages));
    // A turn goes one page from the current one, however far the drag went.
    if (turn && moved > 0) page = currentPage + 1;
    else if (turn && moved < 0) page = currentPage - 1;
    GoToPage(page);
}

void ScrollSnap::OnLateUpdate(float)
{
    if (!snapping) return;
    auto* view = View();
    if (!view) {
        snapping = false;
        return;
    }
    snapTime += GetScene().Time().unscaledDeltaTime;
    float t = SnapDuration > 0 ? Clamp01(snapTime / SnapDuration) : 1;
    // Fast at first, then slowing: halfway through the time, 1 - 0.125 = 0.875 of the way is done.
    float eased = 1 - (1 - t) * (1 - t) * (1 - t); // ease out
    view->SetHorizontalNormalizedPosition(Lerp(snapFrom, PagePosition(targetPage), eased));
    if (t >= 1) {
        snapping = false;
        Arrive();
    }
}

void ScrollSnap::Arrive()
{
    // Coming back to the same page, as after a short pull, raises no signal.
    if (targetPage == currentPage) return;
    currentPage = targetPage;
    OnPageChanged.Emit(currentPage);
}

} // namespace Tamarind::Engine
