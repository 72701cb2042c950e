// The word quiz's plain rules: where a sentence's blank is, how wide it
// grows, how the questions are laid on the levels, and what a question file
// from the cloud may hold.

#include "meta/quiz/WordQuizTable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using namespace Tamarind;
using namespace Tamarind::UI;
using json = nlohmann::json;

// Checks the quiz table's rules as plain functions, with no scene, store or clock. Most tests
// build their questions here, where only the number and the sentence vary, and pass them on
// directly or as JSON text. The number fills both QuestionNo and LevelNo, so a test can see when
// laying out replaces the level.
WordQuizQuestion Question(int levelNo, std::string sentence)
{
    return {.QuestionNo = levelNo,
            .LevelNo = levelNo,
            .Question = std::move(sentence),
            .CorrectAnswer = "a",
            .WrongAnswer = "b",
            .Language = Language::EN};
}

TEST(WordQuizTable, TheBlankIsTheFirstRunOfFourOrARunThatEndsTheSentence)
{
    struct Case {
        const char* sentence;
        int start, length; // -1: no blank
    };
    // In the second sentence the runs start at 1, 5 and 8, and only the last has four marks. Six
    // marks are taken whole. Two count at the end of a sentence but not inside it. The Cyrillic
    // blank starts at 3 in letters, though at 5 in bytes.
    const Case cases[] = {
        {"I ____ here.", 2, 4},         {"a___b__c____d", 8, 4}, // three, then two, then four: the four
        {"Wait ______ now ____", 5, 6}, {"Ends in __", 8, 2},     {"Жё ____ ß", 3, 4}, // letters, not bytes
        {"No blank here.", -1, 0},      {"Short __ run.", -1, 0},
    };
    for (const auto& c : cases) {
        const auto blank = WordQuizTable::FindBlank(std::string(c.sentence));
        if (c.start < 0) {
            EXPECT_FALSE(blank) << c.sentence;
            continue;
        }
        ASSERT_TRUE(blank) << c.sentence;
        EXPECT_EQ(blank->Start, c.start) << c.sentence;
        EXPECT_EQ(blank->Length, c.length) << c.sentence;
    }
}

TEST(WordQuizTable, TheWidenedBlankIsOddAndFourOrFiveLongerThanTheLongerAnswer)
{
    // Four is added, then one more if the sum is even: 6 gives 10 and so 11, while 7 gives 11 as
    // it is. No letters at all still give 5.
    EXPECT_EQ(WordQuizTable::WidenedLength(6), 11); // answers of 6 and 3 letters
    EXPECT_EQ(WordQuizTable::WidenedLength(7), 11); // answers of 7 and 2 letters
    EXPECT_EQ(WordQuizTable::WidenedLength(1), 5);
    EXPECT_EQ(WordQuizTable::WidenedLength(0), 5);
}

TEST(WordQuizTable, QuestionsLieOnEveryFifthLevelFromThreeByFallingNumber)
{
    const auto table = WordQuizTable::LayOut({Question(1, "one ____"), Question(3, "three ____"),
                                              Question(2, "first two ____"), Question(2, "second two ____")},
                                             3, 5);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table.at(3).Question, "three ____");
    EXPECT_EQ(table.at(8).Question, "first two ____") << "equal numbers keep their order";
    EXPECT_EQ(table.at(13).Question, "second two ____");
    EXPECT_EQ(table.at(18).Question, "one ____");
    // The level is rewritten to the place given: question 3 lies on level 3, but question 1 moves
    // to 18.
    for (const auto& [level, question] : table) EXPECT_EQ(question.LevelNo, level);
}

TEST(WordQuizTable, TheBuiltInArrayIsKeyedByNumberALaterRecordWinning)
{
    const json records = {Question(5, "old ____"), Question(7, "seven ____"), Question(5, "new ____")};
    const auto table = WordQuizTable::ReadBuiltIn(records.dump());
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at(5).Question, "new ____");
    // An object is refused, since the built-in file must be an array.
    EXPECT_THROW(WordQuizTable::ReadBuiltIn(R"({"1": {}})"), json::exception);
}

TEST(WordQuizTable, ACloudFileKeepsItsOrderDropsQuestionsWithoutABlankAndMustBeWhole)
{
    // Equal numbers, names out of order: the file's order decides.
    const std::string text = R"({"9": )" + json(Question(4, "late ____")).dump() + R"(, "2": )" +
                             json(Question(4, "no blank")).dump() + R"(, "10": )" +
                             json(Question(4, "later ____")).dump() + "}";
    const auto questions = WordQuizTable::ReadRemote(text);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].Question, "late ____");
    EXPECT_EQ(questions[1].Question, "later ____");

    // In turn: broken text, an array, a key that is no number, missing fields, and an unknown
    // language. One bad entry rejects the file.
    for (const std::string& bad :
         {std::string("not json"), std::string("[]"), R"({"x": )" + json(Question(1, "a ____")).dump() + "}",
          std::string(R"({"1": {"Question": "a ____"}})"),
          std::string(R"({"1": )") + R"({"QuestionNo":1,"LevelNo":1,"Question":"a ____",)" +
              R"("CorrectAnswer":"a","WrongAnswer":"b","Language":99}})"})
        EXPECT_THROW(WordQuizTable::ReadRemote(bad), json::exception) << bad;
}

} // namespace
