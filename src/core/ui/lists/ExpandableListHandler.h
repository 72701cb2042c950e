#pragma once
// ExpandableListHandler<T>: a recycling list of rows of one height, of which
// one at a time can be expanded (see ExpandingRows). The data list is the
// caller's, held by reference; its length is read once, by Setup.
//
//     ExpandableListHandler<Entry> list(entries, {MakeEntryView, {1000, 180}}, content, scroll, 0.3f);
//     list.Setup();
//     ... entryView.Expand(240);  // from the item view

#include "core/ui/lists/ExpandableListItem.h"
#include "core/ui/lists/ExpandingRows.h"
#include "engine/Node.h"

#include <functional>
#include <vector>

namespace Tamarind::UI {

template <class T>
class ExpandableListHandler : public ExpandingRows {
public:
    using Item = ExpandableListItem<T>;

    ExpandableListHandler(std::vector<T>& dataObjects, ListItemTemplate<Item> listItemTemplate,
                          Engine::Node& listContainer, Engine::ScrollView& listScrollView, float expandAnimDuration)
        : ExpandingRows(listContainer, listScrollView, NodeBuilder(listItemTemplate.Build), listItemTemplate.Size,
                        expandAnimDuration),
          dataObjects(dataObjects)
    {}

    // Called with each item view the pool had to make, before its Initialize.
    std::function<void(Item&)> OnItemCreated;

    // Setup again, with the present flags, for every row carrying an item.
    void Refresh()
    {
        for (int i = topItemIndex; i <= bottomItemIndex; ++i)
            if (auto* item = ItemAt(i)) {
                item->IsExpanded = i == expandedItemIndex;
                item->Setup(Data(i), item->IsExpanded);
            }
    }

    Item* ItemAt(int index) const
    {
        auto* node = ItemOf(index);
        return node ? node->template GetComponent<Item>() : nullptr;
    }

protected:
    int DataCount() const override { return static_cast<int>(dataObjects.size()); }

    void AddListItem(int index, Engine::Node& placeholder, bool addingOnTop) override
    {
        if (index >= DataCount()) return; // the caller's list shrank after Setup
        bool isNew = false;
        auto& node = TakeItem(placeholder, isNew);
        SetPlaceholderSize(index, placeholder, addingOnTop);
        node.Rect().SetAnchors({0, 0}, {1, 1});
        node.Rect().SetSizeDelta({0, 0});
        node.Rect().SetAnchoredPosition({0, 0});
        auto* item = node.template GetComponent<Item>();
        if (!item) return;
        item->Index = index;
        item->ExpandableListHandler = this;
        if (isNew) {
            if (OnItemCreated) OnItemCreated(*item);
            item->Initialize(Data(index));
        }
        item->IsExpanded = index == expandedItemIndex;
        item->Setup(Data(index), item->IsExpanded);
    }

    void RemoveListItem(Engine::Node& placeholder) override
    {
        if (placeholder.ChildCount() != 1) return;
        auto& node = *placeholder.Child(0);
        ObjectPool::ReturnObjectToPool(node);
        if (auto* item = node.template GetComponent<Item>()) item->Removed();
    }

    void SetItemExpanded(Engine::Node& node, bool isExpanded) override
    {
        if (auto* item = node.template GetComponent<Item>()) item->IsExpanded = isExpanded;
    }

    void ItemCollapsed(Engine::Node& node) override
    {
        if (auto* item = node.template GetComponent<Item>()) item->Collapsed();
    }

private:
    static std::function<Engine::Node&(Engine::Node&)> NodeBuilder(std::function<Item&(Engine::Node&)> build)
    {
        return [build = std::move(build)](Engine::Node& parent) -> Engine::Node& { return build(parent).GetNode(); };
    }
    T& Data(int index) { return dataObjects[static_cast<std::size_t>(index)]; }

    std::vector<T>& dataObjects;
};

} // namespace Tamarind::UI
