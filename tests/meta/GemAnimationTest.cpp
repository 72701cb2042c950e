// The reward picture's steps in a small scene on the virtual clock: the
// gem's shake, the tiny brilliance kept only in the campaign, and the two
// reveals, one flying a copy of the gem into the counter.

#include "meta/sun/GemAnimation.h"
#include "core/economy/Wallet.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LocalStorageManager.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "platform/Preferences.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace Tamarind;
using namespace Tamarind::Engine;
using UI::GemAnimation;
using UI::GemAnimationNoGem;

// Holds a wallet with a coin icon to fly to and a gift to animate, and leaves the choice of the
// animation component to each test through Make.
class GemAnimationTest : public ::testing::Test {
protected:
    GemAnimationTest()
    {
        LocalStorageManager::SetStore(store.get());
        auto& root = scene.Root();
        auto& icon = root.AddChild("coinIcon");
        icon.Rect().Place({1, 1}, {60, 60}, {-100, -100});
        wallet = &root.AddChild("wallet").AddComponent<Wallet>();
        // The icon is the target of the flying gem. It sits 100 units in from the corner at anchor
        // (1, 1), far from the gift, so arriving there cannot be mistaken for staying put.
        wallet->CoinIconTransform = icon.Weak();
        popup = &root.AddChild("popup");
        popup->Rect().Stretch();
        // The extra level matters: popup, holder, gift makes popup the gift's grandparent, and
        // that is where the flying copy is expected.
        auto& holder = popup->AddChild("holder");
        holder.Rect().Stretch();
        gift = &holder.AddChild("gift");
        gift->Rect().Place({0.5f, 0.5f}, {300, 300}, {0, 200});
    }
    ~GemAnimationTest() override
    {
        // The game mode is static and one test changes it, so the campaign is restored for the
        // tests that follow.
        Bootstrap::GameMode = GameMode::SinglePlayer;
        LocalStorageManager::SetStore(nullptr);
    }
    // Adds the animation to the gift and wires the parts it needs. These are weak references,
    // which turn false once their node is destroyed; the tests use that to see when a part has
    // gone.
    template <class T>
    T& Make()
    {
        auto& animation = gift->AddComponent<T>();
        auto& picture = gift->AddChild("gemImage").AddComponent<Image>();
        picture.GetNode().Rect().Place({0.5f, 0.5f}, {240, 240});
        animation.gemImage = picture.template Weak<Image>();
        auto& sparkles = gift->AddChild("sparkles");
        animation.sparkles = sparkles.Weak();
        animation.tinyBrilliance = gift->AddChild("tinyBrilliance").Weak();
        // Gives the reveal its gem, at full size under the parent it passes in. The node belongs
        // to that parent, so the returned reference lasts as long as the node does.
        animation.gemTemplate = [](Node& parent) -> Image& {
            auto& gem = parent.AddChild("gem");
            gem.Rect().Place({0.5f, 0.5f}, {240, 240});
            return gem.AddComponent<Image>();
        };
        return animation;
    }
    void Run(float seconds)
    {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) {
            clock.Advance(std::chrono::microseconds(16667));
            scene.Step(1.0f / 60);
        }
    }

    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    VirtualClock clock{WallTime{}};
    Scene scene{clock};
    Wallet* wallet = nullptr;
    Node* popup = nullptr;
    Node* gift = nullptr;
};

TEST_F(GemAnimationTest, TheGemShakesAndComesToRestWhereItWas)
{
    auto& animation = Make<GemAnimation>();
    const Vec2 start = gift->Rect().AnchoredPosition();
    animation.ShakeGem();
    Run(0.3f);
    const Vec2 during = gift->Rect().AnchoredPosition();
    // The two axes are added up, because a shake may pass through zero on one of them in the very
    // frame that is looked at.
    EXPECT_GT(std::abs(during.x - start.x) + std::abs(during.y - start.y), 0.5f);
    EXPECT_LT(std::abs(during.x - start.x), 2 * GemAnimation::ShakeStrength);
    // With the 0.3 s already run this goes past the end of the shake, so the gift must be back at
    // its start and not merely near it in passing.
    Run(GemAnimation::ShakeSeconds);
    EXPECT_NEAR(gift->Rect().AnchoredPosition().x, start.x, 1e-3f);
    EXPECT_NEAR(gift->Rect().AnchoredPosition().y, start.y, 1e-3f);
}

TEST_F(GemAnimationTest, TheTinyBrillianceStaysOnlyInTheCampaign)
{
    auto& animation = Make<GemAnimation>();
    // The campaign is tried first, since the other mode removes the node and there would be
    // nothing left to keep.
    Bootstrap::GameMode = GameMode::SinglePlayer;
    animation.TinyBrilliance();
    Run(0.1f);
    EXPECT_TRUE(animation.tinyBrilliance);
    Bootstrap::GameMode = GameMode::MultiPlayer;
    animation.TinyBrilliance();
    Run(0.1f);
    EXPECT_FALSE(animation.tinyBrilliance);
}

TEST_F(GemAnimationTest, TheRevealGrowsAGemThenFliesItsCopyIntoTheCounter)
{
    auto& animation = Make<GemAnimation>();
    animation.GemRevealAnimation();
    Node* gem = gift->Find("gem");
    ASSERT_NE(gem, nullptr);
    // At 0.5 s the gem is still growing and no copy exists. The next 33 frames bring the time to
    // 1.05 s, when the gem is full size and its copy has just been made.
    Run(0.5f);
    EXPECT_GT(gem->Rect().LocalScale().x, 0.3f);
    EXPECT_EQ(popup->Find("flyingGem"), nullptr);
    Run(0.55f);
    EXPECT_NEAR(gem->Rect().LocalScale().x, 1, 0.02f);
    // The copy starts under the picture's grandparent, where the gift is.
    Node* copy = popup->Find("flyingGem");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), popup);
    // The copy is destroyed when it arrives, so it is watched through a weak reference; the plain
    // pointer would dangle by the last checks.
    const Ref<Node> flying = copy->Weak();
    // 1.65 s after the start the copy is within 10 units of the icon, and by 1.85 s it is gone.
    // The sparkles outlast it and have left by 2.15 s.
    Run(0.6f);
    ASSERT_TRUE(flying);
    const Vec2 icon = wallet->CoinIconTransform->Rect().Position();
    EXPECT_NEAR(flying->Rect().Position().x, icon.x, 10) << "nearly there";
    EXPECT_NEAR(flying->Rect().Position().y, icon.y, 10);
    Run(0.2f);
    EXPECT_FALSE(flying) << "gone on arrival";
    EXPECT_TRUE(animation.sparkles);
    Run(0.3f);
    EXPECT_FALSE(animation.sparkles);
    EXPECT_EQ(gift->Find("gem"), nullptr);
}

TEST_F(GemAnimationTest, WithoutAGemTheRevealOnlyLetsTheSparklesGo)
{
    auto& animation = Make<GemAnimationNoGem>();
    animation.GemRevealAnimation();
    // Make supplies a gem template here too, but this variant leaves it unused. The sparkles are
    // still there at 1.9 s and gone at 2.1 s, about when they go in the reveal with a gem.
    Run(1.9f);
    EXPECT_TRUE(animation.sparkles);
    EXPECT_EQ(gift->Find("gem"), nullptr);
    Run(0.2f);
    EXPECT_FALSE(animation.sparkles);
    EXPECT_EQ(popup->Find("flyingGem"), nullptr);
}

} // namespace
