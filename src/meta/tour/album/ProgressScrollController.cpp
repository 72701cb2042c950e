/*
 * Turns the world tour's countries into card data and feeds it to the recycling list. GenerateData
 * rebuilds the data and the placeholders, then has the base list fill the rows in view; the list
 * calls back AddListItem, which takes a card and draws it from the data, and RemoveListItem, which
 * gives the card back to the pool.
 */
#include "meta/tour/album/ProgressScrollController.h"

#include "content/tour/Country.h"
#include "content/tour/Location.h"
#include "content/tour/WorldTourData.h"
#include "engine/Node.h"
#include "meta/MetaHooks.h"
#include "meta/tour/album/CountryView.h"

#include <algorithm>

namespace Tamarind::UI {

using namespace Engine;

// A row is 570 high and a card 540, so cards centred in their rows stand 30 apart.
ProgressScrollController::ProgressScrollController(Node& content, ScrollView& scroll)
    : ListRecycler(
          content, scroll, [](Node& parent) -> Node& { return CountryView::Create(parent).GetNode(); }, CellViewSize)
{}

void ProgressScrollController::Setup() { SubscribeToScrolling(); }

// Each entry keeps the address of the current location, which must therefore outlive the data.
// Nulls are dropped before sorting, as the sort reads every country's order.
std::vector<CountryData> ProgressScrollController::MakeData(const std::vector<const Country*>& countries,
                                                            const Location& current)
{
    std::vector<const Country*> ordered(countries.begin(), countries.end());
    std::erase(ordered, nullptr);
    std::ranges::sort(ordered, {}, [](const Country* c) { return c->CountryOrder(); });
    std::vector<CountryData> cards;
    for (const auto* country : ordered) {
        const auto& places = country->Locations();
        bool here = std::ranges::any_of(
            places, [&](const Location* place) { return place && place->LocationId() == current.LocationId(); });
        // The index is the number of cards made so far, so it counts from 0 without gaps even
        // where nulls were dropped.
        cards.push_back({country, &current, here, static_cast<int>(cards.size())});
    }
    return cards;
}

void ProgressScrollController::GenerateData()
{
    const std::vector<const Country*>* countries = nullptr;
    // A hook, when set, replaces the tour's own list entirely; if it returns null the album is
    // empty.
    if (auto& tour = MetaHooks::Current().TourCountries) countries = tour();
    else countries = WorldTourData::CountryList();
    data = countries ? MakeData(*countries, WorldTourData::Current()) : std::vector<CountryData>{};

    // One active placeholder per card; spare ones take no room.
    while (PlaceholderCount() < GetDataCount()) AddPlaceholder();
    // Placeholders are kept between openings: with 12 from before and 10 countries now, the last
    // two are switched off.
    for (int i = 0; i < PlaceholderCount(); ++i)
        if (auto* placeholder = Placeholder(i)) placeholder->SetActive(i < GetDataCount());
    ScrollToTop();
    // Cards still showing the old data go back first, so that the forced update draws every row in
    // view from the new data.
    RemoveAllItems();
    RebuildLayout();
    UpdateList(true);
}

void ProgressScrollController::SetData(CountryView& cell, int dataIndex)
{
    if (dataIndex >= 0 && dataIndex < GetDataCount()) cell.Initialize(data[static_cast<std::size_t>(dataIndex)]);
}

CountryView* ProgressScrollController::CellAt(int dataIndex) const
{
    auto* node = ItemOf(dataIndex);
    return node ? node->GetComponent<CountryView>() : nullptr;
}

void ProgressScrollController::AddListItem(int index, Node& placeholder, bool)
{
    bool isNew = false;
    auto& node = TakeItem(placeholder, isNew);
    node.Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}).SetAnchoredPosition({});
    if (auto* cell = node.GetComponent<CountryView>()) SetData(*cell, index);
}

void ProgressScrollController::RemoveListItem(Node& placeholder)
{
    // A row out of view holds no card, so there is nothing to return.
    if (placeholder.ChildCount() != 1) return;
    ObjectPool::ReturnObjectToPool(*placeholder.Child(0));
}

} // namespace Tamarind::UI
