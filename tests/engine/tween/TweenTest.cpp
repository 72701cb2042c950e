// Single tweens: values over time, easing, delays, callbacks, controls.
#include "TweenTestSupport.h"

#include <cmath>

using namespace TweenTest;

namespace {

// Makes a tween from inside a component's own update, once for each time spawn is set. The target
// must be set before spawn, because the update dereferences it.
struct Spawner : Component {
    Node* target = nullptr;
    bool spawn = false;
    void OnUpdate(float) override
    {
        if (!spawn) return;
        spawn = false;
        Tweens::AnchorPosX(*target, 100, 1).SetEase(Ease::Linear);
    }
};

using TweenTestF = TweenFixture;

} // namespace

TEST(Ease, EveryEasingStartsAtZeroAndEndsAtOne)
{
    // The loop counts through the enum's values, so it relies on them running without gaps from
    // Linear to InOutBounce. An easing placed outside that range would not be tested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        auto ease = static_cast<Ease>(e);
        EXPECT_EQ(Evaluate(ease, 0), 0.0f) << e;
        EXPECT_EQ(Evaluate(ease, 1), 1.0f) << e;
        // Times outside 0 to 1 are held at the nearer end, so a frame that overshoots the duration
        // cannot extrapolate the value.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << e;
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << e;
    }
}

TEST(Ease, KnownMidpoints)
{
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
    // The Out form mirrors the In form: 1 - (1 - 0.5)^2 = 0.75, against 0.5^2 = 0.25 for InQuad.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.5f), 0.5f);
    // Half time falls in the second arc of the usual bounce curve: 0.75 + 7.5625 * (0.5 - 1.5 /
    // 2.75)^2 = 0.765625.
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.5f), 0.765625f, 1e-5);
}

TEST(Ease, BackOvershootsByItsOvershoot)
{
    float peak = 0, dip = 0;
    // The extreme lies somewhere inside the range, so it is searched for in steps of 0.001 and
    // compared with a tolerance.
    for (int i = 0; i <= 1000; ++i) {
        float t = i / 1000.0f;
        peak = std::max(peak, Evaluate(Ease::OutBack, t));
        dip = std::min(dip, Evaluate(Ease::InBack, t));
    }
    EXPECT_NEAR(peak, 1.1f, 0.005f); // the usual 10%
    EXPECT_NEAR(dip, -0.1f, 0.005f);
    float bigger = 0;
    // The third argument replaces the default overshoot. A larger one must swing further out and
    // still land on exactly 1, as checked below.
    for (int i = 0; i <= 1000; ++i) bigger = std::max(bigger, Evaluate(Ease::OutBack, i / 1000.0f, 4));
    EXPECT_GT(bigger, peak + 0.1f);
    EXPECT_EQ(Evaluate(Ease::OutBack, 1, 4), 1.0f);
}

TEST_F(TweenTestF, LinearValueAtGivenTimesAndExactEnd)
{
    node.Rect().SetAnchoredPosition({0, 7});
    auto t = Tweens::AnchorPosX(node, 100, 1).SetEase(Ease::Linear);
    // Run steps in frames of 0.125, which floats hold exactly. The quarter, three-quarter and full
    // second are therefore hit without drift.
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 25);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 75);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsComplete());
    Run(0.25f);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(node.Rect().AnchoredPosition().y, 7); // y kept
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenTestF, DefaultEaseIsOutQuad)
{
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
    Tweens::AnchorPosX(node, 100, 1);
    // At half time OutQuad has covered 0.75 of the way, where a linear tween would show 50.
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 75);
}

TEST_F(TweenTestF, EndValueIsExactAfterUnevenFrames)
{
    node.Rect().SetAnchoredPosition({0.1f, 0});
    Tweens::AnchorPosX(node, 0.7f, 0.5f);
    // 40 frames of 1/60 last about 0.67 s, past the 0.5 s duration. The exact comparison needs the
    // given end value itself, not a result of interpolating from 0.1 that is off by a rounding
    // error.
    for (int i = 0; i < 40; ++i) Step(1.0f / 60);
    EXPECT_EQ(X(), 0.7f);
}

TEST_F(TweenTestF, StartsOnTheFrameAfterItWasMade)
{
    auto& spawner = scene.Root().AddChild("spawner").AddComponent<Spawner>();
    spawner.target = &node;
    Step(0.25f); // OnStarted
    spawner.spawn = true;
    Step(0.25f); // made during this frame's update: does not move in it
    EXPECT_EQ(X(), 0);
    // The next frame counts in full: 0.25 of a one-second linear tween gives 25.
    Step(0.25f);
    EXPECT_FLOAT_EQ(X(), 25);
}

TEST_F(TweenTestF, DelayCountsFromCreation)
{
    auto t = Tweens::AnchorPosX(node, 100, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Mark("start"));
    // Three frames reach 0.375 s, still 0.125 short of the delay, so neither the value nor the
    // start callback may have been touched.
    Run(0.375f);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(trace.empty());
    node.Rect().SetAnchoredPosition({20, 0}); // start value read when the delay ends
    // Now 0.75 s have passed, 0.25 of them beyond the delay. From the new start of 20 the
    // remaining distance is 80, so X is 20 + 80 * 0.25 = 40. Elapsed leaves the delay out.
    Run(0.375f);
    EXPECT_EQ(trace, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(X(), 20 + 80 * 0.25f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.25f);
}

TEST_F(TweenTestF, CallbackOrder)
{
    auto t = Tweens::AnchorPosX(node, 10, 0.25f)
                 .OnStart(Mark("start"))
                 .OnUpdate(Mark("update"))
                 .OnComplete(Mark("complete"))
                 .OnKill(Mark("kill"));
    // Two frames of 0.125 give two updates. The last update comes before complete, and kill closes
    // the list even when a tween runs out by itself.
    Run(0.25f);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "update", "update", "complete", "kill"}));
}

TEST_F(TweenTestF, ZeroDurationSetsTheEndOnItsFirstFrame)
{
    auto t = Tweens::AnchorPosX(node, 42, 0).OnComplete(Mark("done"));
    // Even with no duration, making the tween writes nothing; the value waits for the first step.
    EXPECT_EQ(X(), 0);
    Step();
    EXPECT_EQ(X(), 42);
    EXPECT_EQ(trace, std::vector<std::string>{"done"});
}

TEST_F(TweenTestF, PauseAndPlay)
{
    auto t = Tweens::AnchorPosX(node, 100, 1).SetEase(Ease::Linear);
    Run(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // A paused tween still exists but drops out of the playing count, and the time that passes
    // meanwhile is not made up after Play.
    EXPECT_EQ(Tweens::PlayingCount(), 0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 25);
    t.Play();
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 50);
}

TEST_F(TweenTestF, GotoJumps)
{
    auto t = Tweens::AnchorPosX(node, 100, 1).SetEase(Ease::Linear);
    // Goto writes the value at once, with no frame in between, and can go backwards. A time past
    // the end is held to the duration and completes the tween.
    t.Goto(0.5f);
    EXPECT_FLOAT_EQ(X(), 50);
    t.Goto(0.25f);
    EXPECT_FLOAT_EQ(X(), 25);
    t.Goto(2);
    EXPECT_EQ(X(), 100);
    EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenTestF, ScaledAndUnscaledTime)
{
    Node& other = scene.Root().AddChild("other");
    scene.SetTimeScale(0.5f);
    Tweens::AnchorPosX(node, 100, 1).SetEase(Ease::Linear);
    Tweens::AnchorPosX(other, 100, 1).SetEase(Ease::Linear).SetUnscaledTime();
    // Half a second of real frames is 0.25 s of scene time at scale 0.5. The scaled tween reaches
    // 25 and the unscaled one 50.
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 25);
    EXPECT_FLOAT_EQ(other.Rect().AnchoredPosition().x, 50);
}

TEST_F(TweenTestF, EmptyHandleIgnoresEverything)
{
    // A handle made without a tween accepts the whole chain of calls and drops the callbacks given
    // to it.
    Tween t;
    t.SetEase(Ease::InBack).SetDelay(1).OnComplete(Mark("never"));
    t.Kill(true);
    t.Play();
    t.Goto(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsComplete());
    // The wait must be ready straight away, or code awaiting an empty handle would never continue.
    EXPECT_TRUE(t.WaitForCompletion().ready());
    Sequence s;
    s.Append(Tweens::Delay(1)).AppendCallback(Mark("never"));
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(trace.empty());
}

TEST_F(TweenTestF, EndedTweenIgnoresCalls)
{
    auto t = Tweens::AnchorPosX(node, 10, 0.125f);
    // One default step of 0.125 is the whole duration, so the tween is over before the calls
    // below.
    Step();
    ASSERT_FALSE(t.IsActive());
    // A callback added after the end is not run late, and Goto(0) does not rewind the node: X
    // stays at 10.
    t.OnComplete(Mark("late"));
    t.Kill(true);
    t.Goto(0);
    EXPECT_EQ(X(), 10);
    EXPECT_TRUE(trace.empty());
}

TEST_F(TweenTestF, ManagerIsInstalledOnceAsAnAnimateSystem)
{
    EXPECT_EQ(scene.FindSystem<TweenManager>(), nullptr);
    // The first tween made installs the manager; the second one and Of must find that same
    // instance, so both delays show up in one count.
    Tweens::Delay(1);
    auto* manager = scene.FindSystem<TweenManager>();
    ASSERT_NE(manager, nullptr);
    Tweens::Delay(1);
    EXPECT_EQ(&TweenManager::Of(scene), manager);
    EXPECT_EQ(manager->PlayingCount(), 2);
}

TEST_F(TweenTestF, MarksTheSceneDirtyWhileRunning)
{
    Step();
    // ConsumeDirty reads the mark and clears it. This call discards what the setup left behind, so
    // the next check sees only an idle frame.
    scene.ConsumeDirty();
    Step();
    EXPECT_FALSE(scene.ConsumeDirty());
    Tweens::AnchorPosX(node, 100, 0.25f);
    Step();
    EXPECT_TRUE(scene.ConsumeDirty());
    Step();
    EXPECT_TRUE(scene.ConsumeDirty());
    // The 0.25 s tween used up the two frames before this one, so a third must leave the scene
    // unmarked.
    Step();
    EXPECT_FALSE(scene.ConsumeDirty());
}

TEST_F(TweenTestF, ValueTweensOfEveryKind)
{
    float f = 1;
    Vec2 v2{0, 0};
    Vec3 v3{1, 1, 1};
    Color c{0, 0, 0, 0};
    // The lambdas hold references to the locals, which must live as long as the tweens. The getter
    // supplies the start value: from 1 to 3, halfway is 2.
    Tweens::To([&] { return f; }, [&](float x) { f = x; }, 3.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::To([&] { return v2; }, [&](Vec2 x) { v2 = x; }, Vec2{10, 20}, 0.5f).SetEase(Ease::Linear);
    Tweens::To([&] { return v3; }, [&](Vec3 x) { v3 = x; }, Vec3{3, 3, 3}, 0.5f).SetEase(Ease::Linear);
    Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color{1, 1, 1, 1}, 0.5f).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_FLOAT_EQ(f, 2);
    EXPECT_EQ(v2, (Vec2{5, 10}));
    EXPECT_EQ(v3, (Vec3{2, 2, 2}));
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    Run(0.25f);
    EXPECT_EQ(f, 3);
    EXPECT_EQ(c, Color::White());
}

TEST_F(TweenTestF, NodeTweens)
{
    node.Rect().Place({0.5f, 0.5f}, {100, 100});
    auto& root = scene.Root();
    Vec2 start = node.Rect().Position();
    Tweens::Move(node, start + Vec2{200, 0}, 0.5f);
    // Tweens on separate axes of the same scale run side by side without overwriting each other,
    // and z keeps its 1.
    Tweens::ScaleX(node, 2, 0.5f);
    Tweens::ScaleY(node, 3, 0.5f);
    Tweens::Rotate(node, 90, 0.5f);
    Tweens::Size(node, {300, 50}, 0.5f);
    Run(0.5f);
    EXPECT_NEAR(node.Rect().Position().x, start.x + 200, 1e-3);
    EXPECT_EQ(node.Rect().LocalScale(), (Vec3{2, 3, 1}));
    EXPECT_EQ(node.Rect().LocalRotationZ(), 90);
    EXPECT_EQ(node.Rect().SizeDelta(), (Vec2{300, 50}));
    Tweens::AnchorPos(node, {5, 6}, 0.25f);
    Tweens::Scale(node, 1, 0.25f);
    Run(0.25f);
    EXPECT_EQ(node.Rect().AnchoredPosition(), (Vec2{5, 6}));
    EXPECT_EQ(node.Rect().LocalScale(), Vec3::One());
    (void)root;
}

TEST_F(TweenTestF, GraphicFadeMovesAlphaOnly)
{
    auto& g = node.AddComponent<TestGraphic>();
    g.SetColor({1, 0, 0, 0.25f});
    Tweens::Fade(g, 1, 0.5f).SetEase(Ease::Linear);
    Run(0.25f);
    // Halfway from 0.25 to 1: 0.25 + 0.75 * 0.5 = 0.625.
    EXPECT_FLOAT_EQ(g.GetColor().a, 0.625f);
    g.SetColor({0, 1, 0, g.GetColor().a}); // someone else recolours it meanwhile
    Run(0.25f);
    // The green set in mid-fade survives because the tween writes alpha alone and takes the other
    // channels from the current colour.
    EXPECT_EQ(g.GetColor(), (Color{0, 1, 0, 1}));
}

TEST_F(TweenTestF, ColourAndCanvasGroupFade)
{
    auto& g = node.AddComponent<TestGraphic>();
    auto& group = node.AddComponent<CanvasGroup>();
    g.SetColor({1, 0, 0, 0.3f});
    Tweens::Colour(g, Color::White(), 0.25f);
    Tweens::Fade(group, 0, 0.25f);
    Run(0.25f);
    EXPECT_EQ(g.GetColor(), Color::White());
    EXPECT_EQ(group.Alpha(), 0);
}

TEST_F(TweenTestF, ComponentTweensTargetTheComponentWhateverItsStaticType)
{
    auto& g = node.AddComponent<TestGraphic>();
    auto t = Tweens::Fade(g, 0, 1);
    EXPECT_EQ(t.Target(), TargetKey(&g));
    // Looking up through a base pointer must find the tween made through the derived type, or code
    // holding only a Component could not stop it. The node is a separate target and does not
    // match.
    const Component* asComponent = &g;
    EXPECT_TRUE(Tweens::IsTweening(asComponent));
    EXPECT_FALSE(Tweens::IsTweening(&node));
    EXPECT_EQ(Tweens::Kill(asComponent), 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTestF, RemovedComponentEndsItsTweenSilently)
{
    auto& g = node.AddComponent<TestGraphic>();
    auto t = Tweens::Fade(g, 0, 1).OnComplete(Mark("complete")).OnKill(Mark("kill"));
    Step();
    // With its target gone the tween ends on its own, and neither the complete nor the kill
    // callback runs.
    node.RemoveComponent(g);
    Step();
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(trace.empty());
}

TEST_F(TweenTestF, CallbacksMayKillAndMakeTweens)
{
    Node& other = scene.Root().AddChild("other");
    Tween second;
    // This callback ends one tween and makes another while the frame's tweens are being updated,
    // so the manager must cope with its collection changing in the middle of a pass.
    auto first = Tweens::AnchorPosX(node, 10, 0.25f).OnUpdate([&] {
        second.Kill();
        Tweens::AnchorPosX(other, 10, 0.25f);
    });
    second = Tweens::AnchorPosX(other, 50, 1);
    Step();
    EXPECT_FALSE(second.IsActive());
    // Declared before it is assigned so that the lambda can capture it by reference. The callback
    // first runs in a later step, when the handle is already set.
    Tween self;
    self = Tweens::AnchorPosY(node, 10, 1).OnUpdate([&] { self.Kill(true); }).OnComplete(Mark("self complete"));
    // Kill(true) jumps to the end value, so y is 10 long before the second is over. It reports
    // completion once, although it is called from the tween's own update.
    Run(0.5f);
    EXPECT_EQ(trace, std::vector<std::string>{"self complete"});
    EXPECT_EQ(node.Rect().AnchoredPosition().y, 10);
}

TEST_F(TweenTestF, ExceptionInACallbackEndsThatTweenAlone)
{
    Node& other = scene.Root().AddChild("other");
    // The exception must not escape Step, or the test would stop here and the other tween would
    // not reach its end.
    auto bad = Tweens::AnchorPosX(node, 10, 1).OnUpdate([] { throw std::runtime_error("boom"); });
    auto good = Tweens::AnchorPosX(other, 10, 0.25f);
    Run(0.25f);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_EQ(other.Rect().AnchoredPosition().x, 10);
}

TEST_F(TweenTestF, HandlesOutliveTheScene)
{
    Tween t;
    {
        VirtualClock c2{WallTime{}};
        // The scene is declared after the clock it uses, so it is destroyed first, while that
        // clock still exists.
        Scene inner{c2};
        Node& n = inner.Root().AddChild("n");
        t = Tweens::AnchorPosX(n, 10, 1);
        EXPECT_TRUE(t.IsActive());
    }
    // The handle notices that its tween went with the scene, and the Kill below does nothing.
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);
}
