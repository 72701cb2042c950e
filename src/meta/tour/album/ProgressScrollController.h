#pragma once
// ProgressScrollController: the album's recycling list and its data, one
// card per world-tour country in country order, the challenge country last.
// The data is made anew at each opening of the album; only the cards in view
// exist, and a card scrolled back into view is drawn again from its data.

#include "core/ui/lists/ListRecycler.h"
#include "meta/tour/album/CountryData.h"

#include <vector>

namespace Tamarind {
class Country;
class Location;
} // namespace Tamarind

namespace Tamarind::UI {

class CountryView;

class ProgressScrollController : public ListRecycler {
public:
    static constexpr Engine::Vec2 CellViewSize{1055, 570};

    ProgressScrollController(Engine::Node& content, Engine::ScrollView& scroll);

    // The cards of the countries the world tour holds now, from the top.
    void GenerateData();
    // Listens to scrolling; once, before the first GenerateData.
    void Setup();

    int GetDataCount() const { return static_cast<int>(data.size()); }
    Engine::Vec2 GetCellViewSize(int) const { return CellViewSize; }
    void SetData(CountryView& cell, int dataIndex);

    const std::vector<CountryData>& Data() const { return data; }
    // The card showing a row, or null when the row is out of view.
    CountryView* CellAt(int dataIndex) const;

    // The tour's countries, in level order with the challenges last.
    static std::vector<CountryData> MakeData(const std::vector<const Country*>& countries, const Location& current);

protected:
    int RowCount() const override { return GetDataCount(); }
    void AddListItem(int index, Engine::Node& placeholder, bool addingOnTop) override;
    void RemoveListItem(Engine::Node& placeholder) override;

private:
    std::vector<CountryData> data;
};

} // namespace Tamarind::UI
