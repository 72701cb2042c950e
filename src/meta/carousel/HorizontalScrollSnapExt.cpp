/*
 * Lays the active children of the scroll view's content out in a row, one panel width apart, and
 * turns them by drag. Adding and removing pages goes the same way: reparent the node, let
 * DistributePages place the pages and size the content, then call GoToPage so that a page still
 * there is in view. The panel size is read afresh each time, so after a resize UpdateLayout is
 * enough.
 */
#include "meta/carousel/HorizontalScrollSnapExt.h"

#include "engine/Node.h"
#include "engine/ui/controls/ScrollView.h"

#include <cmath>

namespace Tamarind::UI {

using namespace Engine;

namespace {
// Pages are hung by their left middle, as the content is.
constexpr Vec2 ChildAnchor{0, 0.5f};
} // namespace

Node* HorizontalScrollSnapExt::Container() const
{
    auto* view = GetComponent<ScrollView>();
    return view ? view->Content() : nullptr;
}

Vec2 HorizontalScrollSnapExt::PanelSize() const
{
    auto* view = GetComponent<ScrollView>();
    auto* viewport = view ? view->Viewport() : nullptr;
    return viewport ? viewport->Rect().Size() : Rect().Size();
}

void HorizontalScrollSnapExt::OnStarted()
{
    ScrollSnap::OnStarted();
    UpdateLayout();
}

void HorizontalScrollSnapExt::OnShown() { UpdateLayout(); }

void HorizontalScrollSnapExt::UpdateLayout()
{
    DistributePages();
    GoToPage(CurrentPage(), false);
}

void HorizontalScrollSnapExt::DistributePages()
{
    auto* container = Container();
    if (!container) return;
    const Vec2 panel = PanelSize();
    // Whole steps keep the page positions off fractions: a panel 720.6 wide gives a step of 720,
    // so three pages stand at 0, 720 and 1440 and the content is 2160 wide.
    const float step = std::floor(panel.x);
    float right = 0;
    int i = 0;
    for (auto& child : container->Children()) {
        // An inactive child takes no slot, so a page switched off before its destruction leaves no
        // gap.
        if (!child->ActiveSelf()) continue;
        auto& page = child->Rect();
        page.SetAnchors(ChildAnchor, ChildAnchor).SetPivot(ChildAnchor).SetSizeDelta(panel);
        right = std::floor(step * static_cast<float>(i++));
        page.SetAnchoredPosition({right, 0});
    }
    container->Rect().SetAnchors({0, 0}, {0, 1}).SetPivot(ChildAnchor);
    container->Rect().SetSizeDelta({i > 0 ? right + step : 0, 0});
}

void HorizontalScrollSnapExt::AddChild(Node& page, bool worldPositionStays)
{
    auto* container = Container();
    if (!container) return;
    const Vec2 world = page.Rect().Position();
    page.SetParent(*container);
    if (worldPositionStays) page.Rect().SetPosition(world);
    DistributePages();
    GoToPage(CurrentPage(), false);
}

Node* HorizontalScrollSnapExt::RemoveChild(int index, Node& parent, bool worldPositionStays)
{
    auto* container = Container();
    if (!container || index < 0 || index >= container->ChildCount()) return nullptr;
    auto* page = container->Child(index);
    const Vec2 world = page->Rect().Position();
    page->SetParent(parent);
    if (worldPositionStays) page->Rect().SetPosition(world);
    DistributePages();
    // Without the clamp the index could point past the end: with 3 pages left and page 3 current,
    // min(3, 2) gives 2; with none left it is 0.
    GoToPage(std::min(CurrentPage(), std::max(0, PageCount() - 1)), false);
    return page;
}

std::vector<Node*> HorizontalScrollSnapExt::RemoveAllChildren(Node& parent, bool worldPositionStays)
{
    std::vector<Node*> pages;
    auto* container = Container();
    if (!container) return pages;
    // Backwards, since each reparenting takes a child out of the container and would shift the
    // indices still to come.
    for (int i = container->ChildCount() - 1; i >= 0; --i) {
        auto* page = container->Child(i);
        const Vec2 world = page->Rect().Position();
        page->SetParent(parent);
        if (worldPositionStays) page->Rect().SetPosition(world);
        pages.push_back(page);
    }
    DistributePages();
    GoToPage(0, false);
    return pages;
}

void HorizontalScrollSnapExt::OnEndDrag(const PointerEventData& event)
{
    onUserSwipe.Emit();
    // Stops the view's own motion first, so that leftover speed does not work against the page
    // turn.
    if (auto* view = GetComponent<ScrollView>()) view->StopMovement();
    // One page a drag, however far or fast it went.
    if (event.position.x < event.pressPosition.x) NextPage();
    else PreviousPage();
}

} // namespace Tamarind::UI
