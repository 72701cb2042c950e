#include "core/ui/lists/ListRecycler.h"

#include "engine/Node.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>

namespace Tamarind::UI {

using namespace Engine;

namespace {
// Top-left, as the content's layout group places its rows.
constexpr Vec2 PlaceholderAnchor{0, 1};
constexpr Vec2 PlaceholderPivot{0.5f, 0.5f};
} // namespace

ListRecycler::ListRecycler(Node& container, ScrollView& scrollView, std::function<Node&(Node&)> buildItem,
                           Vec2 itemSize)
    : listContainer(container.Weak()), listScrollView(scrollView.Weak<ScrollView>()), listItemSize(itemSize),
      // Inactive, so it takes no room in the content's layout.
      poolContainer(ObjectPool::CreatePoolContainer(container, "pool_container")->Weak()),
      listItemPool(std::move(buildItem), 0, *poolContainer.Get(), ObjectPool::PoolBehaviour::SceneObject)
{}

ListRecycler::~ListRecycler() = default;

Node* ListRecycler::Placeholder(int index) const
{
    if (index < 0 || index >= PlaceholderCount()) return nullptr;
    return listItemPlaceholders[static_cast<std::size_t>(index)].Get();
}

Node* ListRecycler::ItemOf(int index) const
{
    auto* placeholder = Placeholder(index);
    return placeholder && placeholder->ChildCount() == 1 ? placeholder->Child(0) : nullptr;
}

int ListRecycler::LiveItemCount() const
{
    int live = 0;
    for (int i = 0; i < PlaceholderCount(); ++i)
        if (ItemOf(i)) ++live;
    return live;
}

void ListRecycler::SubscribeToScrolling()
{
    if (auto* view = listScrollView.Get())
        scrolled = view->OnValueChanged.ConnectScoped([this](Vec2 position) { OnListScrolled(position); });
}

Node& ListRecycler::AddPlaceholder()
{
    Node& placeholder = listContainer->AddChild("list_item");
    placeholder.Rect().SetAnchors(PlaceholderAnchor, PlaceholderAnchor).SetPivot(PlaceholderPivot);
    placeholder.Rect().SetSizeDelta(listItemSize);
    listItemPlaceholders.push_back(placeholder.Weak());
    return placeholder;
}

void ListRecycler::RebuildLayout()
{
    if (auto* container = listContainer.Get()) LayoutRebuilder::ForceRebuildImmediate(*container);
}

float ListRecycler::ScrollOffset() const { return listContainer ? listContainer->Rect().AnchoredPosition().y : 0; }

void ListRecycler::SetScrollOffset(float offset)
{
    if (!listContainer) return;
    Vec2 position = listContainer->Rect().AnchoredPosition();
    listContainer->Rect().SetAnchoredPosition({position.x, offset});
}

float ListRecycler::ViewportHeight() const
{
    auto* view = listScrollView.Get();
    return view ? view->Viewport()->Rect().Size().y : 0;
}

void ListRecycler::ScrollToTop()
{
    if (listContainer) listContainer->Rect().SetAnchoredPosition({0, 0});
    if (auto* view = listScrollView.Get()) view->StopMovement();
}

void ListRecycler::RemoveAllItems()
{
    for (auto& ref : listItemPlaceholders)
        if (auto* placeholder = ref.Get()) RemoveListItem(*placeholder);
}

Node& ListRecycler::TakeItem(Node& placeholder, bool& isNew) { return listItemPool.GetObject(placeholder, &isNew); }

// With the row's pivot at its middle, y its anchored y (negative downwards)
// and h its height, the row spans h/2 - y (its bottom) to -y - h/2 (its top)
// below the content's top; the view shows s to s + v of it.
bool ListRecycler::IsVisible(int index) const
{
    auto* placeholder = Placeholder(index);
    if (!placeholder || !IsRow(index)) return false;
    float y = placeholder->Rect().AnchoredPosition().y;
    float h = placeholder->Rect().Size().y;
    float s = ScrollOffset();
    return s < h / 2 - y && -y - h / 2 < s + ViewportHeight();
}

int ListRecycler::FillList(int startIndex, int step)
{
    int last = startIndex;
    for (int i = startIndex; IsRow(i) && IsVisible(i); i += step) {
        auto* placeholder = Placeholder(i);
        if (placeholder->ChildCount() == 0) AddListItem(i, *placeholder, step < 0);
        last = i;
    }
    return last;
}

void ListRecycler::UpdateList(bool reset)
{
    if (reset) {
        topItemIndex = 0;
        bottomItemIndex = RowCount() > 0 ? FillList(0, +1) : -1;
        return;
    }
    if (RowCount() == 0) {
        topItemIndex = 0;
        bottomItemIndex = -1;
        return;
    }
    RecycleList();
    if (!IsRow(topItemIndex) || !IsRow(bottomItemIndex)) return; // nothing in view
    topItemIndex = FillList(topItemIndex, -1);
    bottomItemIndex = FillList(bottomItemIndex, +1);
}

void ListRecycler::RecycleList()
{
    // A list that shrank leaves its range past the end.
    bottomItemIndex = std::min(bottomItemIndex, RowCount() - 1);
    while (topItemIndex <= bottomItemIndex && !IsVisible(topItemIndex)) {
        if (auto* placeholder = Placeholder(topItemIndex)) RemoveListItem(*placeholder);
        ++topItemIndex;
    }
    while (bottomItemIndex >= topItemIndex && !IsVisible(bottomItemIndex)) {
        if (auto* placeholder = Placeholder(bottomItemIndex)) RemoveListItem(*placeholder);
        --bottomItemIndex;
    }
    if (bottomItemIndex >= topItemIndex) return;

    // Every row went out of view at once (the view jumped): find a row in
    // view from where the range was, in the direction the view went.
    int start = IsRow(topItemIndex) ? topItemIndex : bottomItemIndex;
    if (!IsRow(start)) start = std::clamp(start, 0, RowCount() - 1);
    float rowMiddle = -Placeholder(start)->Rect().AnchoredPosition().y;
    int step = ScrollOffset() > rowMiddle ? +1 : -1;
    for (int i = start; IsRow(i); i += step)
        if (IsVisible(i)) {
            topItemIndex = bottomItemIndex = i;
            return;
        }
}

} // namespace Tamarind::UI
