#pragma once
// RecyclableListHandler<T>: a recycling list of rows of one height showing
// the caller's data objects (held by reference, so UpdateDataObjects takes
// a new list rather than a copy). A row's click reports its data object.
// Placeholders are kept when the list shrinks, hidden, and reused when it
// grows again.
//
//     RecyclableListHandler<Score> list(scores, {MakeScoreRow, {1000, 150}}, content, scroll);
//     list.OnListItemClicked = [](Score s) { ... };
//     list.Setup();

#include "core/ui/lists/ListRecycler.h"
#include "core/ui/lists/RecyclableListItem.h"
#include "engine/Node.h"

#include <any>
#include <functional>
#include <vector>

namespace Tamarind::UI {

template <class T>
class RecyclableListHandler : public ListRecycler {
public:
    using Item = RecyclableListItem<T>;

    RecyclableListHandler(std::vector<T>& dataObjects, ListItemTemplate<Item> listItemTemplate,
                          Engine::Node& listContainer, Engine::ScrollView& listScrollView)
        : ListRecycler(listContainer, listScrollView, NodeBuilder(listItemTemplate.Build), listItemTemplate.Size),
          dataObjects(&dataObjects)
    {}

    std::function<void(Item&)> OnListItemCreated;
    // The clicked row's data object. Rows shown while it is unset do not report.
    std::function<void(T)> OnListItemClicked;

    // Once: listens to scrolling, makes the placeholders, shows the top.
    void Setup()
    {
        SubscribeToScrolling();
        SyncPlaceholdersObjects();
        RebuildLayout();
        Reset();
    }

    void UpdateDataObjects(std::vector<T>& newDataObjects)
    {
        dataObjects = &newDataObjects;
        SyncPlaceholdersObjects();
        Reset();
    }

    void Reset()
    {
        ScrollToTop();
        RemoveAllItems();
        RebuildLayout();
        UpdateList(true);
    }

    void Refresh()
    {
        for (int i = std::max(0, topItemIndex); i <= bottomItemIndex && IsRow(i); ++i)
            if (auto* item = ItemAt(i)) item->Setup(Data(i));
    }

    void OnItemClicked(int, const std::any& dataObject)
    {
        if (OnListItemClicked) OnListItemClicked(std::any_cast<T>(dataObject));
    }

    Item* ItemAt(int index) const
    {
        auto* node = ItemOf(index);
        return node ? node->template GetComponent<Item>() : nullptr;
    }

protected:
    int RowCount() const override { return static_cast<int>(dataObjects->size()); }

    void AddListItem(int index, Engine::Node& placeholder, bool) override
    {
        bool isNew = false;
        auto* item = TakeItem(placeholder, isNew).template GetComponent<Item>();
        if (!item) return;
        item->Index = index;
        if (OnListItemClicked) {
            item->Data = Data(index);
            item->OnListItemClicked = [this](int i, const std::any& data) { OnItemClicked(i, data); };
        } else {
            // A reused view must not report the row it showed before.
            item->Data.reset();
            item->OnListItemClicked = {};
        }
        if (isNew) {
            if (OnListItemCreated) OnListItemCreated(*item);
            item->Initialize(Data(index));
        }
        item->Setup(Data(index));
    }

    void RemoveListItem(Engine::Node& placeholder) override
    {
        if (placeholder.ChildCount() != 1) return;
        auto& node = *placeholder.Child(0);
        ObjectPool::ReturnObjectToPool(node);
        if (auto* item = node.template GetComponent<Item>()) item->Removed();
    }

private:
    // One active placeholder per data object; spare ones are hidden, so
    // they take no room in the content's layout.
    void SyncPlaceholdersObjects()
    {
        int n = RowCount();
        while (PlaceholderCount() < n) AddPlaceholder();
        for (int i = 0; i < PlaceholderCount(); ++i)
            if (auto* placeholder = Placeholder(i)) placeholder->SetActive(i < n);
    }

    static std::function<Engine::Node&(Engine::Node&)> NodeBuilder(std::function<Item&(Engine::Node&)> build)
    {
        return [build = std::move(build)](Engine::Node& parent) -> Engine::Node& { return build(parent).GetNode(); };
    }
    T& Data(int index) { return (*dataObjects)[static_cast<std::size_t>(index)]; }

    std::vector<T>* dataObjects;
};

} // namespace Tamarind::UI
