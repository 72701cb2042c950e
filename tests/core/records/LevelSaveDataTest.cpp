// The stored form of a blocks level's progress, pinned by a small fixture:
// the field order, sets as arrays, the empty cell as U+0000.

#include "core/records/LevelSaveData.h"
#include "core/storage/JsonText.h"
#include "core/storage/catalogue/SKe.h"

#include <gtest/gtest.h>

namespace {

using namespace Tamarind;

// Raw strings keep the backslash, so the last cell is the six characters of the JSON escape and
// not a zero byte. The empty wordsInLevel and tileHints are still written out.
constexpr std::string_view Fixture =
    R"({"wordsInLevel":[],"foundLevelWords":["CAT"],"foundExtraWords":["AT","TA"],"letterHints":{"DOG":1},)"
    R"("tileHints":{},"boardData":{"Rows":2,"Cols":2,"Board":[["D","Ş"],["O","\u0000"]]}})";

LevelSaveData Sample()
{
    LevelSaveData save;
    save.foundLevelWords = {"CAT"};
    save.foundExtraWords = {"AT", "TA"};
    save.letterHints = {{"DOG", 1}};
    // Each row is a UTF-32 string, so one element is one cell even for Ş. The zero is appended by
    // itself, because building the string from a literal would stop at it.
    save.boardData = Blocks::BoardData{2, 2, {U"DŞ", std::u32string(U"O") + char32_t(0)}};
    return save;
}

TEST(LevelSaveDataTest, WritesItsFixedFormAndReadsItBack)
{
    EXPECT_EQ(ToJsonText(std::optional<LevelSaveData>(Sample())), Fixture);
    EXPECT_EQ(FromJsonText<std::optional<LevelSaveData>>(std::string(Fixture)), std::optional(Sample()));
    EXPECT_EQ(ToJsonText(std::optional<LevelSaveData>()), "") << "none clears the key";
}

TEST(LevelSaveDataTest, MissingFieldsReadEmptyAndDamageReadsAsNothing)
{
    auto read = [](std::string text) { return FromJsonText<std::optional<LevelSaveData>>(text); };
    LevelSaveData once;
    once.foundLevelWords = {"CAT"};
    // The repeated CAT collapses into one entry of the set, and a null board reads like a missing
    // one.
    EXPECT_EQ(read(R"({"foundLevelWords":["CAT","CAT"],"boardData":null})"), std::optional(once));
    // One bad field rejects the whole record instead of leaving that field empty.
    EXPECT_FALSE(read(R"({"boardData":{"Rows":1,"Cols":1,"Board":[["AB"]]}})")) << "a cell of two letters";
    EXPECT_FALSE(read(R"({"boardData":{"Rows":1,"Cols":1,"Board":[[7]]}})"));
    EXPECT_FALSE(read(R"({"foundLevelWords":"CAT"})"));
    EXPECT_FALSE(read("[1,2]"));
}

} // namespace
