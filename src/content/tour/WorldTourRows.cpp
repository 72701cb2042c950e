/*
 * Parses the table text, with fields split by bars, into rows and turns a row into a Location. The
 * embedded text is read once, on the first call of EmbeddedWorldTourRows, and one bad line fails
 * the whole parse with its number. Blank lines and lines starting with # give no row but still
 * count, so the number in an error matches the text.
 */
#include "content/tour/WorldTourRows.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace Tamarind {
namespace {

constexpr std::string_view EmbeddedTable =
#include "content/WorldTourRows.inc"
    ;

constexpr std::size_t FieldCount = 10;

// The whole field has to be one decimal int: an empty field, "12a" and a value past the range of
// int throw, and spaces are not skipped.
int ReadNumber(std::string_view field, int lineNumber)
{
    int value = 0;
    const auto* last = field.data() + field.size();
    const auto [end, error] = std::from_chars(field.data(), last, value);
    if (field.empty() || error != std::errc() || end != last)
        throw WorldTourRowsError(fmt::format("WorldTourRows line {}: '{}' is no number", lineNumber, field));
    return value;
}

} // namespace

std::vector<WorldTourRow> ParseWorldTourRows(std::string_view text)
{
    std::vector<WorldTourRow> rows;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        // The last line may lack its newline; start then moves past the size and ends the loop.
        if (end == std::string_view::npos) end = text.size();
        auto line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;

        std::array<std::string_view, FieldCount> fields;
        std::size_t count = 0;
        for (std::size_t from = 0;; ++count) {
            const auto bar = line.find('|', from);
            // Fields past the tenth are counted but not stored, so the array is not overrun and
            // the error gives the true number: "T|1" leaves count at 1 and reports 2 fields.
            if (count < FieldCount) fields[count] = line.substr(from, bar - from);
            if (bar == std::string_view::npos) break;
            from = bar + 1;
        }
        if (count + 1 != FieldCount)
            throw WorldTourRowsError(
                fmt::format("WorldTourRows line {}: {} fields, {} expected", lineNumber, count + 1, FieldCount));

        WorldTourRow row;
        if (fields[0] == "T") row.Kind = WorldTourRow::Kind::Tour;
        else if (fields[0] == "C") row.Kind = WorldTourRow::Kind::Challenge;
        else throw WorldTourRowsError(fmt::format("WorldTourRows line {}: unknown kind '{}'", lineNumber, fields[0]));
        row.CountryOrder = ReadNumber(fields[1], lineNumber);
        row.CountryName = fields[2];
        row.LocationId = ReadNumber(fields[3], lineNumber);
        row.LocationOrder = ReadNumber(fields[4], lineNumber);
        row.BackgroundId = ReadNumber(fields[5], lineNumber);
        row.Name = fields[6];
        // Colour texts are not checked here; one that does not parse becomes the all-zero colour
        // in GameplayColorMap.
        row.FoundBoxColorHex = fields[7];
        row.WordPreviewColorHex = fields[8];
        row.SelectedWheelLetterColorHex = fields[9];
        rows.push_back(std::move(row));
    }
    return rows;
}

const std::vector<WorldTourRow>& EmbeddedWorldTourRows()
{
    static const auto rows = ParseWorldTourRows(EmbeddedTable);
    return rows;
}

Location LocationFromRow(const WorldTourRow& row)
{
    Location location;
    location.SetCountryOrder(row.CountryOrder);
    location.SetCountryName(row.CountryName);
    location.SetLocationId(row.LocationId);
    location.SetLocationOrder(row.LocationOrder);
    location.SetBackgroundId(row.BackgroundId);
    location.SetName(row.Name);
    location.SetColorMap(
        GameplayColorMap::Create(row.FoundBoxColorHex, row.WordPreviewColorHex, row.SelectedWheelLetterColorHex));
    return location;
}

} // namespace Tamarind
