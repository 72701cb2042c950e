// The first level's tutorial as a new player sees it at the phone size the
// driver starts with: its bubble names the word and hides none of the tiles.

#include "ScenarioHarness.h"

#include <gtest/gtest.h>

using namespace Tamarind;
using Scenarios::Harness;
using json = nlohmann::json;

namespace {

void Collect(const json& node, const std::string& name, std::vector<json>& rects)
{
    if (node.value("name", "") == name) rects.push_back(node["rect"]);
    for (const auto& child : node["children"]) Collect(child, name, rects);
}

bool Overlap(const json& a, const json& b)
{
    auto v = [](const json& r, int i) { return r[i].get<double>(); };
    return v(a, 0) < v(b, 0) + v(b, 2) && v(b, 0) < v(a, 0) + v(a, 2) && v(a, 1) < v(b, 1) + v(b, 3) &&
           v(b, 1) < v(a, 1) + v(a, 3);
}

} // namespace

TEST(TutorialScenario, TheFirstWordsBubbleHidesNoTileOfTheBoard)
{
    Harness game("first-word-bubble");
    game.Wait(1.2);
    game.Tap("EN");
    game.Wait(0.6);
    game.Tap("confirmButton");
    game.Wait(6);
    auto look = game.Look();
    ASSERT_EQ(look["popups"], json::array({"GameplayTutorialView2"}));
    const json* bubble = Harness::Find(look, "boxTransform");
    ASSERT_NE(bubble, nullptr);
    const json& box = (*bubble)["rect"];
    EXPECT_GE(box[1].get<double>(), 0) << "the bubble stays on the screen";
    std::vector<json> tiles;
    for (const auto& node : look["nodes"]) Collect(node, "letterTile", tiles);
    ASSERT_FALSE(tiles.empty());
    for (const auto& tile : tiles) EXPECT_FALSE(Overlap(box, tile)) << box.dump() << " over " << tile.dump();
}
