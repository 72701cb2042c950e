#pragma once
// WorldTourRows: the rows of WorldTourRows.txt, the one table of the world
// tour and its challenge locations. The picture generator of the content build
// reads the same file, so the tour and its pictures cannot drift apart.
//
// The file is compiled into the program; ParseWorldTourRows also reads any
// text in its format, so a damaged table is a clear error, not a crash.

#include "content/tour/Location.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tamarind {

class WorldTourRowsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WorldTourRow {
    enum class Kind { Tour, Challenge };
    Tamarind::WorldTourRow::Kind Kind = Kind::Tour;
    int CountryOrder = 0;
    std::string CountryName;
    int LocationId = 0;
    int LocationOrder = 0;
    int BackgroundId = 0;
    std::string Name;
    std::string FoundBoxColorHex;
    std::string WordPreviewColorHex;
    std::string SelectedWheelLetterColorHex;
};

// Rows in file order. Throws WorldTourRowsError naming the line for a line
// that does not have the ten fields, a kind or a number that does not read.
std::vector<WorldTourRow> ParseWorldTourRows(std::string_view text);

// The location a row describes; its country is linked by WorldTourData.
Location LocationFromRow(const WorldTourRow& row);

// The compiled-in table, parsed once.
const std::vector<WorldTourRow>& EmbeddedWorldTourRows();

} // namespace Tamarind
