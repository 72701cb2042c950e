// Word reports from the bonus popup's report control, played through the
// driver: a missing word spelled on the report wheel becomes one record
// under "reports"; nothing is sent without a word, for a selection of two
// letters, or for a word the level knows; with the cloud failing the player
// is told the report did not go and no record is made; the invalid-word
// report lists the level's found words.

#include "ScenarioHarness.h"
#include "content/crossword/CrosswordPuzzle.h"
#include "core/state/Bootstrap.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Tamarind;
using Scenarios::Harness;
using json = nlohmann::json;

namespace {

// A level of TEA across and EAT down, found, with ATE found as a bonus word.
CrosswordPuzzle SmallLevel()
{
    CrosswordPuzzle puzzle;
    puzzle.Dimensions = {3, 3};
    puzzle.Letters = U"TEA";
    puzzle.Lookup.Set("TEA", {{0, 0}, {1, 0}, {2, 0}});
    puzzle.Lookup.Set("EAT", {{1, 0}, {1, 1}, {1, 2}});
    for (auto [cell, c] : std::vector<std::pair<Cell, char32_t>>{
             {{0, 0}, U'T'}, {{1, 0}, U'E'}, {{2, 0}, U'A'}, {{1, 1}, U'A'}, {{1, 2}, U'T'}}) {
        puzzle.PositionToLetter[cell] = c;
        puzzle.SolvedPositions.insert(cell);
    }
    puzzle.BonusWords = {"ATE", "TAE"};
    puzzle.SolvedBonusWords = {"ATE"};
    puzzle.LevelHash = "EN_crossword_7";
    return puzzle;
}

bool Shows(const json& node, const std::string& text)
{
    if (node.is_array()) {
        for (auto& child : node)
            if (Shows(child, text)) return true;
        return false;
    }
    if (!node.is_object()) return false;
    if (node.value("text", "") == text) return true;
    return node.contains("children") && Shows(node["children"], text);
}

// The report wheel's letters by letter, with their centres in pixels.
std::map<std::string, std::pair<double, double>> WheelLetters(const json& node)
{
    std::map<std::string, std::pair<double, double>> letters;
    auto visit = [&](auto& self, const json& n) -> void {
        if (n.is_array()) {
            for (auto& child : n) self(self, child);
            return;
        }
        bool letter = false;
        for (auto& type : n.value("types", json::array())) letter = letter || type == "WheelLetterView";
        if (letter)
            for (auto& child : n.value("children", json::array()))
                if (child.value("name", "") == "text" && child.contains("text")) {
                    auto& r = n["rect"];
                    letters[child["text"]] = {r[0].get<double>() + r[2].get<double>() / 2,
                                              r[1].get<double>() + r[3].get<double>() / 2};
                }
        if (n.contains("children")) self(self, n["children"]);
    };
    visit(visit, node);
    return letters;
}

// Spells word on the report wheel as a finger would.
void Spell(Harness& game, const std::string& word)
{
    auto letters = WheelLetters(game.Look()["nodes"]);
    ASSERT_EQ(letters.size(), 3u) << game.Look().dump();
    for (std::size_t i = 0; i < word.size(); ++i) {
        auto [x, y] = letters.at(word.substr(i, 1));
        game.Do({{"do", i == 0 ? "press" : "move"}, {"x", x}, {"y", y}});
        game.Do({{"do", "move"}, {"x", x + 1}, {"y", y + 1}});
    }
    auto [x, y] = letters.at(word.substr(word.size() - 1));
    game.Do({{"do", "release"}, {"x", x}, {"y", y}});
}

json Reports(Harness& game) { return game.Do({{"do", "cloud"}, {"path", "reports"}})["value"]; }

// Taps report and waits out the write and the toast's start.
bool Reported(Harness& game, const std::string& toast)
{
    game.Tap("reportButton");
    for (int i = 0; i < 40; ++i) {
        if (Shows(game.Look()["nodes"], toast)) return true;
        game.Wait(0.1);
    }
    return false;
}

} // namespace

TEST(WordReportScenario, AMissingWordIsOneRecordAndOnlyAConfirmedOneIsThanked)
{
    Harness game("word-reports");
    game.Do({{"do", "prefs"}, {"set", {{"GameMilestone__FirstLanguageSelected", 1}, {"Language", 7}}}});
    game.Wait(3);
    auto puzzle = SmallLevel();
    Bootstrap::Puzzle = &puzzle;

    game.Do({{"do", "open"}, {"view", "BonusWordsPopupView"}});
    game.Wait(1);
    game.Tap("reportPopupButton");
    game.Wait(1.5);
    ASSERT_EQ(game.Look()["popups"].back(), "ReportMissingWordPopupView");

    const std::string thanks = "Thanks! We'll take a look at it.";
    EXPECT_TRUE(Reported(game, "Please enter a word!"));
    Spell(game, "AT");
    EXPECT_FALSE(Shows(game.Look()["nodes"], "AT")) << "two letters clear the label";
    game.Wait(3.5);
    EXPECT_TRUE(Reported(game, "Please enter a word!")) << "and count as no word";
    EXPECT_TRUE(Reports(game).is_null());

    game.Wait(3.5);
    Spell(game, "ETA");
    EXPECT_TRUE(Shows(game.Look()["nodes"], "ETA"));
    EXPECT_TRUE(Reported(game, thanks));
    auto reports = Reports(game);
    ASSERT_TRUE(reports.is_object()) << reports.dump();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.begin().key().size(), 36u) << "a GUID";
    auto record = reports.begin().value();
    EXPECT_EQ(record["Word"], "ETA");
    EXPECT_EQ(record["Type"], "WordMissing");
    EXPECT_EQ(record["Language"], "EN");
    EXPECT_EQ(record["LevelHash"], "EN_crossword_7");
    EXPECT_TRUE(record["LevelId"].is_number_integer());
    EXPECT_TRUE(record["UserId"].is_string() && !record["UserId"].get<std::string>().empty());
    EXPECT_TRUE(record["Date"].is_string());
    EXPECT_EQ(game.Look()["popups"].back(), "ReportMissingWordPopupView") << "the popup stays open";

    // The cloud failing: the player hears of it and nothing is written.
    game.Do({{"do", "fault"}, {"service", "cloud"}, {"mode", "fail"}});
    game.Wait(2.5);
    Spell(game, "TAE");
    EXPECT_TRUE(Reported(game, thanks)) << "a bonus word of the level needs no record";
    game.Wait(2.5);
    Spell(game, "ATE");
    EXPECT_TRUE(Reported(game, thanks)) << "nor a found one";
    game.Wait(2.5);
    Spell(game, "AET");
    EXPECT_TRUE(Reported(game, "Oops, your report didn't go through. Try again later!"));
    EXPECT_EQ(Reports(game).size(), 1u);

    // The invalid-word report: the found words, each once, in order.
    game.Wait(2.5);
    game.Tap("invalidOptionButton");
    game.Wait(1.5);
    ASSERT_EQ(game.Look()["popups"].back(), "ReportInvalidWordPopupView");
    auto look = game.Look()["nodes"];
    EXPECT_TRUE(Shows(look, "ATE") && Shows(look, "EAT") && Shows(look, "TEA"));
    EXPECT_TRUE(Reported(game, "Please select a word!"));
    Bootstrap::Puzzle = nullptr;
}
