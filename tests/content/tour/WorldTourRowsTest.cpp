/*
 * Feeds text rows to the parser and colour strings to the colour map. A damaged row stops parsing
 * with an error that names its line, while a bad colour only turns into transparent black.
 */
#include "content/tour/WorldTourRows.h"
#include "content/tour/GameplayColorMap.h"

#include <gtest/gtest.h>

namespace Tamarind {
namespace {

TEST(WorldTourRowsTest, ReadsRowsAndRefusesDamagedLinesByNumber)
{
    // The comment and the blank line yield no row. The first row ends in a carriage return that
    // must not end up in its last colour, and the second has no line end at all.
    const auto rows = ParseWorldTourRows("# a comment\n\nT|2|New Zealand|61|1|61||#ffab08|#8c11ff|#ffab08\r\n"
                                         "C|5|USA|10005|5|10005|Montana|#000000|#ffffff|#123456");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Kind, WorldTourRow::Kind::Tour);
    EXPECT_EQ(rows[0].CountryName, "New Zealand");
    EXPECT_EQ(rows[0].Name, "");
    EXPECT_EQ(rows[0].SelectedWheelLetterColorHex, "#ffab08");
    EXPECT_EQ(rows[1].Kind, WorldTourRow::Kind::Challenge);
    EXPECT_EQ(rows[1].LocationId, 10005);
    EXPECT_EQ(rows[1].Name, "Montana");

    const char* damaged[] = {
        "T|1|Italy|11|1|11|Rome|#ffab08|#8c11ff",            // a field short
        "T|1|Italy|11|1|11|Rome|#ffab08|#8c11ff|#ffab08|x", // a field too many
        "T|one|Italy|11|1|11|Rome|#ffab08|#8c11ff|#ffab08", "T|1|Italy|11x|1|11|Rome|#ffab08|#8c11ff|#ffab08",
        "T|1|Italy||1|11|Rome|#ffab08|#8c11ff|#ffab08",     "X|1|Italy|11|1|11|Rome|#ffab08|#8c11ff|#ffab08",
    };
    for (const char* line : damaged) {
        try {
            ParseWorldTourRows(std::string("# header\n") + line);
            ADD_FAILURE() << line;
        } catch (const WorldTourRowsError& error) {
            EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
        }
    }
}

TEST(GameplayColorMapTest, ParsesHtmlColoursAndGivesZeroForAnythingElse)
{
    const auto map = GameplayColorMap::Create("#ffab08", "#8c11ff", "nonsense");
    EXPECT_EQ(map.FoundBoxColor(), Engine::Color::Rgb(0xffab08));
    EXPECT_EQ(map.WordPreviewColor(), Engine::Color::Rgb(0x8c11ff));
    EXPECT_EQ(map.SelectedWheelLetterColor(), (Engine::Color{0, 0, 0, 0}));
    // The text is kept as given even when it does not parse.
    EXPECT_EQ(map.SelectedWheelLetterColorHex(), "nonsense");
    // The signed entries have the right length, and a general number parser could accept their
    // sign, so each of the six characters has to be a hex digit.
    for (const char* bad : {"", "#ffab0", "#ffab088", "ffab08#", "#ffab0g", "#-fab08", "#+fab08"})
        EXPECT_EQ(GameplayColorMap::ParseHex(bad), (Engine::Color{0, 0, 0, 0})) << bad;
}

} // namespace
} // namespace Tamarind
