// The gem flight in a small scene: the order the gems leave in, the moment
// the gain is shown and the completion, with and without a wallet to fly to.

#include "meta/rewards/GemCollect.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "meta/rewards/GemToWallet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using namespace Tamarind;
using namespace Tamarind::Engine;

class GemCollectTest : public ::testing::Test {
protected:
    GemCollectTest()
    {
        auto& root = scene.Root();
        wallet = &root.AddChild("wallet");
        wallet->Rect().Place({1, 1}, {10, 10}, {-100, -100});
        auto& node = root.AddChild("flight");
        node.SetActive(false);
        node.Rect().Stretch();
        flight = &node.AddComponent<GemCollect>();
        auto& target = node.AddChild("mainGemTarget");
        flight->mainGemTarget = target.Weak();
        // Two gems at the same x, the higher one listed second, and one to the left.
        for (auto [name, at] : {std::pair{"lower", Vec2{100, 0}}, {"higher", Vec2{100, 50}}, {"left", Vec2{-200, 0}}}) {
            auto& gem = node.AddChild(name);
            gem.Rect().Place({0.5f, 0.5f}, {40, 40}, at);
            gem.SetActive(false);
            flight->gems.push_back(gem.AddComponent<GemToWallet>().Weak<GemToWallet>());
        }
        auto& big = node.AddChild("big");
        big.Rect().Place({0.5f, 0.5f}, {80, 80});
        auto& main = big.AddComponent<GemToWallet>();
        main.isMain = true;
        flight->mainGem = main.Weak<GemToWallet>();
        flight->gemDelay = 0.5f;
        flight->Configure(30, nullptr, 0.5f, [this] { ++completions; });
        flight->goldArrived = [this] { ++gains; };
    }

    void Run(float seconds)
    {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) {
            clock.Advance(std::chrono::microseconds(16667));
            scene.Step(1.0f / 60);
        }
    }
    bool Moving(const std::string& name)
    {
        auto* gem = flight->GetNode().Find(name);
        return !gem || gem->GetComponent<GemToWallet>()->Moving();
    }

    VirtualClock clock{WallTime{}};
    Scene scene{clock};
    Node* wallet = nullptr;
    GemCollect* flight = nullptr;
    int completions = 0;
    int gains = 0;
};

// The small gems are out 2.25 s after the start (0.2 + 0.8 + 0.15 + 1.1).
constexpr float FirstDeparture = 2.25f;

TEST_F(GemCollectTest, TheRightmostGemLeavesFirstTheHigherOfTwoBeforeTheLower)
{
    flight->walletTarget = wallet->Weak();
    flight->GetNode().SetActive(true);
    Run(FirstDeparture - 0.1f);
    EXPECT_TRUE(flight->GetNode().Find("higher")->ActiveSelf()); // shown, waiting
    EXPECT_FALSE(Moving("higher") || Moving("lower") || Moving("left"));
    Run(0.2f);
    EXPECT_TRUE(Moving("higher"));
    EXPECT_FALSE(Moving("lower"));
    Run(0.5f);
    EXPECT_TRUE(Moving("lower"));
    EXPECT_FALSE(Moving("left"));
    EXPECT_EQ(gains, 0);
    Run(0.5f);
    EXPECT_TRUE(Moving("left"));
    Run(0.5f);
    EXPECT_EQ(gains, 1); // with the last small gem home, before the big one
    EXPECT_EQ(completions, 0);
    Run(1.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(flight->GetNode().Find("big"), nullptr); // flown in and gone
    Run(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(GemCollectTest, WithNoWalletToFlyToTheGemsVanishAndTheFlightStillEnds)
{
    flight->GetNode().SetActive(true);
    Run(FirstDeparture + 3 * 0.5f + 1.5f);
    EXPECT_EQ(gains, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(flight->GetNode().Find("left"), nullptr);
}

} // namespace
