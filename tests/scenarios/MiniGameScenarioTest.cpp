// The mini game through the driver, as a player meets it: the title card,
// the start button and one row of hidden cells; one letter revealed at each
// step of the timer; a word found on the wheel pays the reward and the
// mini-game panel shows; a run-out loses; back takes the timer and the
// title away.

#include "ScenarioHarness.h"

#include "core/economy/WalletStore.h"
#include "engine/ui/RichText.h"
#include "gameplay/crossword/mini/MiniGameBroker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Tamarind;
using Gameplay::MiniGameBroker;
using Scenarios::Harness;
using json = nlohmann::json;

namespace {

// Calls each on a node before its children, in the order of the look. Every node must carry a
// children array, since operator[] on a const json cannot add a missing key. To walk one subtree
// only, callers wrap its root as the single entry of a nodes array.
void Visit(const json& look, const std::function<void(const json&)>& each)
{
    std::function<void(const json&)> walk = [&](const json& node) {
        each(node);
        for (const auto& child : node["children"]) walk(child);
    };
    for (const auto& node : look["nodes"]) walk(node);
}

bool HasType(const json& node, const std::string& type)
{
    const auto& types = node["types"];
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Returns copies, so the result may outlive the look it came from; DragOnWheel relies on this when
// it passes a temporary look.
std::vector<json> OfType(const json& look, const std::string& type)
{
    std::vector<json> found;
    Visit(look, [&](const json& node) {
        if (HasType(node, type)) found.push_back(node);
    });
    return found;
}

// The rect holds left, top or bottom edge, width and height: [10, 20, 40, 60] gives (30, 50).
Engine::Vec2 Centre(const json& node)
{
    const auto& r = node["rect"];
    return {r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
}

bool Shown(Harness& game, const std::string& name) { return Harness::Find(game.Look(), name) != nullptr; }

bool Tappable(Harness& game, const std::string& name)
{
    // The look needs a name of its own here, because node points into it and is still read on the
    // last line.
    auto look = game.Look();
    const auto* node = Harness::Find(look, name);
    return node && node->value("tappable", false);
}

bool Has(const json& list, const std::string& item) { return std::find(list.begin(), list.end(), item) != list.end(); }

// The challenge events in a log.
std::vector<json> Challenges(const json& log)
{
    // Keeps only the params of each event, so the tests read goldReward straight from an entry.
    std::vector<json> found;
    for (const auto& event : log["events"])
        if (event.value("name", "") == "oneWordChallenge") found.push_back(event["params"]);
    return found;
}

bool PopupOpen(Harness& game, const std::string& id)
{
    auto popups = game.Look()["popups"];
    return std::find(popups.begin(), popups.end(), id) != popups.end();
}

// Cells whose letter shows.
int RevealedCells(const json& look)
{
    int count = 0;
    // Counts text nodes rather than boxes, so the result is the number of revealed cells as long
    // as a box shows one text. An empty text or a single space counts as hidden.
    for (const auto& cell : OfType(look, "DefaultLetterBox"))
        Visit(json{{"nodes", json::array({cell})}}, [&count](const json& node) {
            if (!node.value("text", std::string{}).empty() && node.value("text", std::string{}) != " ") ++count;
        });
    return count;
}

// Opens the mini game (economy profile A) and waits until its start button
// takes a tap.
void OpenMiniGame(Harness& game)
{
    game.Do({{"do", "prefs"}, {"set", {{"GemConfigKeyVQ", 0}}}});
    auto opened = game.Do({{"do", "open"}, {"view", "GameplayView"}, {"mode", "MiniGame"}});
    ASSERT_TRUE(opened.value("ok", false)) << opened.dump();
    // Polls for at most 40 x 0.25 = 10 s of game time. The ASSERT after the loop ends only this
    // helper, not the test that called it.
    for (int i = 0; i < 40 && !Tappable(game, "miniGameStartButton"); ++i) game.Wait(0.25);
    ASSERT_TRUE(Tappable(game, "miniGameStartButton"));
}

// Drags the word over the wheel's letters, a letter used once each.
void DragOnWheel(Harness& game, const std::string& word)
{
    auto letters = OfType(game.Look(), "WheelLetterView");
    std::vector<bool> used(letters.size(), false);
    std::vector<Engine::Vec2> path;
    // Compares whole code points, not bytes, so a letter that takes several bytes in UTF-8 still
    // matches one wheel letter. For a doubled letter, used makes the second one take another wheel
    // letter instead of returning to the first.
    for (char32_t letter : Engine::DecodeUtf8(word)) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            std::string text;
            Visit(json{{"nodes", json::array({letters[i]})}}, [&text](const json& node) {
                if (text.empty()) text = node.value("text", std::string{});
            });
            if (!used[i] && Engine::DecodeUtf8(text) == std::u32string(1, letter)) {
                used[i] = true;
                path.push_back(Centre(letters[i]));
                break;
            }
        }
    }
    // A letter without a free match leaves the path short, and the drag stops here before anything
    // is pressed. The word must not be empty, since the press reads path.front().
    ASSERT_EQ(path.size(), Engine::DecodeUtf8(word).size()) << "the wheel does not spell " << word;
    game.Do({{"do", "press"}, {"x", path.front().x}, {"y", path.front().y}});
    for (const auto& p : path) {
        // The first move repeats the point of the press; the short wait lets game time pass at
        // each letter before the drag goes on.
        game.Do({{"do", "move"}, {"x", p.x}, {"y", p.y}});
        game.Wait(0.05);
    }
    game.Do({{"do", "release"}, {"x", path.back().x}, {"y", path.back().y}});
}

} // namespace

TEST(MiniGameScenario, RevealsALetterAStepPaysAFoundWordShowsItsPanelAndBackLeaves)
{
    Harness game("mini-game");
    game.ToMenu(5);
    OpenMiniGame(game);
    auto look = game.Look();
    EXPECT_NE(Harness::Find(look, "miniGameHeader"), nullptr);
    const auto cells = OfType(look, "DefaultLetterBox");
    ASSERT_EQ(cells.size(), 5u) << "one row of five hidden cells";
    // Equal vertical positions show that the five cells form a single row.
    for (const auto& cell : cells) EXPECT_EQ(cell["rect"][1], cells[0]["rect"][1]);
    EXPECT_EQ(RevealedCells(look), 0);

    const int gold = WalletStore::GoldAmount();
    game.Do({{"do", "log"}});
    game.Tap("miniGameStartButton");
    game.Wait(0.5);
    EXPECT_FALSE(Shown(game, "miniGameHeader")) << "the title fades out at the start";
    game.Wait(7); // past the first fifth of 30 s, the wheel's appearance included
    EXPECT_EQ(RevealedCells(game.Look()), 1);
    // 13.5 s after the tap the second step of 30 / 5 = 6 s has passed, at 12 s, and the third, at
    // 18 s, is still to come, even with some delay for the wheel's appearance.
    game.Wait(6);
    EXPECT_EQ(RevealedCells(game.Look()), 2);
    auto log = game.Do({{"do", "log"}});
    for (const char* clip : {"Counter", "ChainSuccess"}) EXPECT_TRUE(Has(log["sounds"], clip)) << clip;

    DragOnWheel(game, MiniGameBroker::MiniGameWord);
    game.Wait(4);
    log = game.Do({{"do", "log"}});
    for (const char* clip : {"GemSplash", "Positive3"}) EXPECT_TRUE(Has(log["sounds"], clip)) << clip;
    auto events = Challenges(log);
    ASSERT_EQ(events.size(), 1u);
    // Two letters were revealed before the word was found, so the reward is 100 - 2 x 15 = 70.
    EXPECT_EQ(events[0]["goldReward"], 70);
    EXPECT_TRUE(PopupOpen(game, "LevelCompleteView"));
    EXPECT_TRUE(Shown(game, "minigameCompletedView"));
    game.Wait(3);
    EXPECT_EQ(WalletStore::GoldAmount(), gold + 70) << "25 x (1 + 3) - 2 x 15";
    EXPECT_FALSE(PopupOpen(game, "LevelCompleteView")) << "the panel closes itself";

    game.Do({{"do", "back"}});
    game.Wait(2);
    EXPECT_FALSE(Shown(game, "timeContainer"));
    EXPECT_FALSE(Shown(game, "miniGameHeader"));
    EXPECT_EQ(game.Look()["screen"], "MainView");
}

TEST(MiniGameScenario, ARunOutLosesAndBackDuringAGameTakesTheTimerAway)
{
    Harness game("mini-game-lost");
    game.ToMenu(5);
    OpenMiniGame(game);
    const int gold = WalletStore::GoldAmount();
    game.Do({{"do", "log"}});
    game.Tap("miniGameStartButton");
    // The full 30 s of the timer and 3 s more for the wheel's appearance and the end of the game.
    game.Wait(33);
    // Find may return null, which counts as not won; the check before the arrow keeps Won from
    // being called on it.
    EXPECT_FALSE(MiniGameBroker::Find() && MiniGameBroker::Find()->Won());
    EXPECT_TRUE(PopupOpen(game, "LevelCompleteView"));
    auto log = game.Do({{"do", "log"}});
    for (const char* clip : {"Counter2", "MiniGameNotFoundFinal"}) EXPECT_TRUE(Has(log["sounds"], clip)) << clip;
    auto events = Challenges(log);
    ASSERT_EQ(events.size(), 1u);
    // All five letters were revealed, so the event reports 100 - 75 = 25. The wallet check below
    // shows that a loss does not pay this amount.
    EXPECT_EQ(events[0]["goldReward"], 100 - 5 * 15);
    EXPECT_EQ(WalletStore::GoldAmount(), gold);
    game.Wait(3);

    game.Do({{"do", "back"}});
    game.Wait(2);
    // A second game in the same session, this time left while its timer still runs.
    OpenMiniGame(game);
    game.Tap("miniGameStartButton");
    game.Wait(3);
    // Without this check the timer's absence after back would prove nothing, as it might never
    // have appeared.
    EXPECT_TRUE(Shown(game, "timeContainer"));
    game.Do({{"do", "back"}});
    // Only a tenth of a second: the timer and the title must go with the back key itself, not
    // later with the return to the menu, which gets 2 s more.
    game.Wait(0.1);
    EXPECT_FALSE(Shown(game, "timeContainer"));
    EXPECT_FALSE(Shown(game, "miniGameHeader"));
    game.Wait(2);
    EXPECT_EQ(game.Look()["screen"], "MainView");
}
