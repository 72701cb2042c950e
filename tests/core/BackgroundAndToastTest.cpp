/*
 * Exercises canvas sizes, singletons, the background blur, toasts and frame players in a small
 * scene. Most tests attach components to nodes, run the scene for a set time and look at the state
 * reached, so the run lengths are chosen to fall before or after a known step. Where a component
 * needs fields filled before it starts, its node is inactive until they are set.
 */
#include "core/background/BackgroundView.h"
#include "core/background/CanvasService.h"
#include "core/component/TamSingleton.h"
#include "core/toast/GifPlayer.h"
#include "core/toast/ToastMessageGlobal.h"
#include "core/toast/ToastMessageService.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Blur.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include "SceneFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Tamarind;
using namespace Tamarind::Engine;

namespace {
class SceneTest : public Testing::SceneFixture {};

// Two types, because the instance is held per type: what one half of the test registers cannot
// affect the other.
struct Lonely : TamSingleton<Lonely> {};
struct Twin : TamSingleton<Twin> {};

std::vector<std::string> Capture(std::function<void()> fn)
{
    std::vector<std::string> lines;
    // The listener refers to a local vector, so it has to be removed before this function returns.
    int id = Log::AddListener([&](LogLevel, std::string_view t) { lines.emplace_back(t); });
    fn();
    Log::RemoveListener(id);
    return lines;
}
} // namespace

TEST(CanvasMeasure, BackgroundCoversTheScreenOnEitherAxis)
{
    CanvasService service;
    service.UpdateSize({1080, 2400}, 1);
    EXPECT_FLOAT_EQ(service.ScreenWidth, 1080);
    EXPECT_FLOAT_EQ(service.ExpectedHeight, 2400);
    // The background keeps a 9 to 16 shape. On this tall screen the height decides and 2400 * 9 /
    // 16 = 1350 is wider than the screen; on the tablet below the width decides and 1536 * 16 / 9
    // gives 2730.67.
    EXPECT_FLOAT_EQ(service.ExpectedWidth, 1350);
    EXPECT_FLOAT_EQ(service.AnimScale, 1.2f);
    service.UpdateSize({1536, 2048}, 1); // a tablet: width fit
    EXPECT_FLOAT_EQ(service.ExpectedWidth, 1536);
    EXPECT_NEAR(service.ExpectedHeight, 2730.67f, 0.01f);
}

TEST_F(SceneTest, SingletonsRegisterOnceAndWarnAsTheyShould)
{
    auto& hidden = scene.Root().AddChild("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Lonely>();
    // A component on an inactive node has not registered, so the lookup warns and gives null.
    auto warn = Capture([] { EXPECT_EQ(Lonely::Instance(), nullptr); });
    ASSERT_FALSE(warn.empty());
    EXPECT_NE(warn.back().find("[SingletonComponent] Returning null instance for component of type"),
              std::string::npos);

    auto& first = scene.Root().AddChild("first").AddComponent<Twin>();
    auto dup = Capture([&] { scene.Root().AddChild("second").AddComponent<Twin>(); });
    // The second component does not replace the first.
    EXPECT_EQ(Twin::Instance(), &first);
    ASSERT_FALSE(dup.empty());
    EXPECT_NE(dup.back().find("[SingletonComponent] Instance already set for type"), std::string::npos);
}

TEST_F(SceneTest, BlurAndUnblurTurnBackFromWhereTheyAre)
{
    auto& node = scene.Root().AddChild("bg");
    node.SetActive(false);
    auto& view = node.AddComponent<BackgroundView>();
    auto& blur = node.AddChild("blur").AddComponent<Blur>();
    auto& shade = node.AddChild("shade").AddComponent<RawImage>();
    view.blurSource = blur.Weak<Blur>();
    view.shade = shade.Weak<RawImage>();
    // Activated only now, so the view finds its blur and shade already connected.
    node.SetActive(true);
    EXPECT_FALSE(shade.GetNode().ActiveSelf());

    bool completed = false;
    view.Blur([&] { completed = true; });
    EXPECT_TRUE(shade.GetNode().ActiveSelf());
    Run(0.25f);
    float midway = view.CurrentBlurStrength();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, BackgroundView::BlurStrength);
    // Called while the blur is still rising. The strength goes back down from where it is, and the
    // callback of the interrupted blur is dropped.
    view.Unblur();
    Run(0.6f);
    EXPECT_FALSE(completed); // only the latest request completes
    EXPECT_FLOAT_EQ(view.CurrentBlurStrength(), 0);
    EXPECT_FALSE(shade.GetNode().ActiveSelf());
    // An empty callback is allowed.
    view.Blur({});
    Run(0.6f);
    EXPECT_FLOAT_EQ(view.CurrentBlurStrength(), BackgroundView::BlurStrength);
    EXPECT_FLOAT_EQ(shade.GetColor().a, BackgroundView::ShadeAlpha);
}

TEST_F(SceneTest, OneOffToastFadesInStaysThenCallsBackAndGoes)
{
    auto& services = scene.Root().AddChild("services");
    auto& toasts = services.AddComponent<ToastMessageService>();
    // A weak reference: it turns false once the toast's node is destroyed, which the last check
    // relies on.
    Ref<Node> made;
    toasts.toastTemplate = [&](Node& parent) -> ToastMessageGlobal& {
        auto& node = parent.AddChild("toast");
        auto& image = node.AddComponent<Image>();
        auto& text = node.AddChild("text").AddComponent<Label>();
        auto& toast = node.AddComponent<ToastMessageGlobal>();
        toast.image = image.Weak<Graphic>();
        toast.text = text.Weak<Label>();
        made = node.Weak();
        return toast;
    };
    int called = 0;
    toasts.Show("Saved", 3, [&] { ++called; }, ToastPosition::Bottom);
    ASSERT_TRUE(made);
    // The y axis points up, so a smaller value is lower on the screen.
    EXPECT_LT(made->Rect().Position().y, scene.CanvasSize().y / 2); // below the middle
    Run(0.55f);
    EXPECT_FLOAT_EQ(made->GetComponent<Image>()->GetColor().a, 1);
    // The stay of 3 begins after the fade-in. At 3.15 in total the callback is still due, at 3.6
    // it has run once, and by 3.7 the node is gone.
    Run(2.6f);
    EXPECT_EQ(called, 0);
    Run(0.45f);
    EXPECT_EQ(called, 1);
    Run(0.1f);
    EXPECT_FALSE(made);
}

TEST_F(SceneTest, FramePlayersLoopAndHandOverTheirFrame)
{
    auto& a = scene.Root().AddChild("a");
    a.AddComponent<RawImage>();
    auto& next = a.AddComponent<GifPlayer>();
    auto& b = scene.Root().AddChild("b");
    b.SetActive(false);
    b.AddComponent<RawImage>();
    auto& player = b.AddComponent<GifPlayer>();
    for (int i = 0; i < 10; ++i) player.gifParts.push_back("frame" + std::to_string(i));
    player.next = next.Weak<GifPlayer>();
    b.SetActive(true);
    player.Play();
    Run(1.0f);
    // One second is 24 frames, and 24 mod 10 = 4.
    EXPECT_EQ(player.CurrentFrame(), 4); // 24 frames a second, 10 frames
    // Switching the node off hands the current frame to the next player, which would start from
    // there.
    b.SetActive(false);
    EXPECT_EQ(next.StartFrame, 4);

    // Numbered frames from the resources: frame 1 shows at creation, not a blank.
    auto root = std::filesystem::path(::testing::TempDir()) / "gif-frames";
    std::filesystem::create_directories(root / "Frames");
    // The files hold no real picture, as the test only looks at the texture's path.
    for (int i = 1; i <= 2; ++i) std::ofstream(root / "Frames" / ("f" + std::to_string(i) + ".png")) << "x";
    auto previousRoot = Assets::Root();
    Assets::SetRoot(root);
    auto& c = scene.Root().AddChild("c");
    c.SetActive(false);
    auto& picture = c.AddComponent<RawImage>();
    auto& numbered = c.AddComponent<GifPlayer2>();
    // Ten frames are declared but just two files exist, so the run below lands on a frame without
    // a file.
    numbered.totalFrames = 10;
    numbered.prefix = "Frames/f";
    c.SetActive(true);
    EXPECT_EQ(picture.Texture(), "Frames/f1");
    numbered.Play();
    Run(0.5f);
    EXPECT_EQ(numbered.CurrentFrame(), 3); // 12 mod 10 + 1
    EXPECT_TRUE(picture.Texture().empty()); // a missing frame shows nothing, quietly
    // The asset root is shared by the whole process, so it is put back for the tests that follow.
    Assets::SetRoot(previousRoot);
}
