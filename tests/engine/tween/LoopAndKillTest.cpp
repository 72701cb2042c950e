// Loops; kill by target with and without completing; the object's life.
#include "TweenTestSupport.h"

using namespace TweenTest;

namespace {
using LoopTest = TweenFixture;
using KillTest = TweenFixture;
using LifeTest = TweenFixture;
} // namespace

// After 1.5 s the second pass is halfway and back at 50. The completion callback waits for the
// last loop, while Duration reports a single pass, 1 and not 2.
TEST_F(LoopTest, Restart)
{
    auto t = Tweens::AnchorPosX(node, 100, 1).SetEase(Ease::Linear).SetLoops(2).OnComplete(Mark("complete"));
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 50);
    Run(1);
    EXPECT_FLOAT_EQ(X(), 50);
    EXPECT_TRUE(trace.empty());
    Run(0.5f);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(trace, std::vector<std::string>{"complete"});
    EXPECT_FLOAT_EQ(t.Duration(), 1);
}

// Even passes run backward: 1.25 s is a quarter into the way back, so 75. An odd number of loops
// ends at the target, an even one at the start.
TEST_F(LoopTest, Yoyo)
{
    Tweens::AnchorPosX(node, 100, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
    Run(1.25f);
    EXPECT_FLOAT_EQ(X(), 75);
    Run(0.75f);
    EXPECT_EQ(X(), 0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 50);
    Run(0.5f);
    EXPECT_EQ(X(), 100);
}

// InQuad gives 0.5 * 0.5 = 0.25 halfway, so 25. The way back retraces the same curve and passes 25
// again at 1.5 s; easing it afresh from 100 would give 75.
TEST_F(LoopTest, YoyoWithAnEaseMirrorsIt)
{
    Tweens::AnchorPosX(node, 100, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 25);
    Run(1);
    EXPECT_FLOAT_EQ(X(), 25);
    Run(0.5f);
    EXPECT_EQ(X(), 0);
}

// Each loop starts where the last ended and adds the same distance, 20 - 10 = 10. At 1.5 s that is
// 20 + 5 = 25, and after three loops 10 + 30 = 40.
TEST_F(LoopTest, Incremental)
{
    node.Rect().SetAnchoredPosition({10, 0});
    Tweens::AnchorPosX(node, 20, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    Run(1.5f);
    EXPECT_FLOAT_EQ(X(), 25);
    Run(1.5f);
    EXPECT_FLOAT_EQ(X(), 40);
}

TEST_F(LoopTest, ForeverUntilKilledAndCompletesToTheEndOfItsLoop)
{
    auto t = Tweens::AnchorPosX(node, 100, 1).SetEase(Ease::Linear).SetLoops(-1).OnComplete(Mark("complete"));
    // Ten whole loops and a quarter of the eleventh, so 25.
    Run(10.25f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FLOAT_EQ(X(), 25);
    t.Kill(true);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(trace, std::vector<std::string>{"complete"});

    // The completed kill left x at 100, so this tween runs from 100 to 0 and its return leg heads
    // for 100.
    auto y = Tweens::AnchorPosX(node, 0, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Run(1.5f); // going back, from 0 towards 100
    EXPECT_FLOAT_EQ(X(), 50);
    // With no last loop to jump to, completing ends the leg under way. That leg is the return, so
    // x ends at 100 and not at the tween's target of 0.
    y.Complete();
    EXPECT_EQ(X(), 100);
}

TEST_F(LoopTest, SequenceRestartRunsItsCallbacksEveryLoop)
{
    node.Rect().SetLocalScale(1);
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::Scale(node, 2.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Mark("half"))
        .Append(Tweens::Scale(node, 3.0f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2);
    // Halfway through the second tween, between 2 and 3. The callback at 0.5 s has been passed
    // once.
    Run(0.75f);
    EXPECT_FLOAT_EQ(ScaleOf(node), 2.5f);
    Run(0.5f); // second loop starts over from the first tween's start
    EXPECT_FLOAT_EQ(ScaleOf(node), 1.5f);
    EXPECT_EQ(trace, std::vector<std::string>{"half"});
    Run(0.75f);
    EXPECT_EQ(ScaleOf(node), 3.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"half", "half"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(LoopTest, SequenceYoyoPlaysBackward)
{
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::AnchorPosX(node, 100, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Mark("middle"))
        .Append(Tweens::AnchorPosY(node, 100, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Mark("complete"));
    Run(1);
    EXPECT_EQ(node.Rect().AnchoredPosition(), (Vec2{100, 100}));
    Run(0.25f);
    // On the way back the tweens are undone in reverse order: y returns first while x holds its
    // end value, and the callback at the midpoint is not reached until 1.5 s.
    EXPECT_EQ(X(), 100);
    EXPECT_FLOAT_EQ(node.Rect().AnchoredPosition().y, 50);
    EXPECT_EQ(trace, std::vector<std::string>{"middle"});
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 50);
    EXPECT_EQ(node.Rect().AnchoredPosition().y, 0);
    // Crossing the midpoint backward runs the callback again, so two yoyo passes give two marks.
    EXPECT_EQ(trace, (std::vector<std::string>{"middle", "middle"}));
    Run(0.25f);
    EXPECT_EQ(node.Rect().AnchoredPosition(), (Vec2{0, 0}));
    EXPECT_EQ(trace, (std::vector<std::string>{"middle", "middle", "complete"}));
}

// An endless child would push everything after it out of reach. It counts as one pass of 0.5 s,
// and the appended callback runs on time.
TEST_F(LoopTest, InfiniteLoopsInsideASequenceCountAsOne)
{
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::AnchorPosX(node, 100, 0.5f).SetLoops(-1)).AppendCallback(Mark("end"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
    Run(0.5f);
    EXPECT_EQ(trace, std::vector<std::string>{"end"});
}

TEST_F(KillTest, ByTargetWithoutCompleting)
{
    Node& other = scene.Root().AddChild("other");
    auto t = Tweens::AnchorPosX(node, 100, 1).SetEase(Ease::Linear).OnComplete(Mark("complete")).OnKill(Mark("kill"));
    Tweens::ScaleX(node, 2, 1);
    auto o = Tweens::AnchorPosX(other, 100, 1);
    Run(0.5f);
    // The count covers both tweens on the node, the move and the scale, but not the one on the
    // other node. Only the move has a kill callback, hence a single mark.
    EXPECT_EQ(Tweens::Kill(&node), 2);
    EXPECT_FLOAT_EQ(X(), 50);
    EXPECT_EQ(trace, std::vector<std::string>{"kill"});
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsComplete());
    EXPECT_TRUE(o.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(&node));
    EXPECT_TRUE(Tweens::IsTweening(&other));
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 50);
}

TEST_F(KillTest, ByTargetCompleting)
{
    auto t = Tweens::AnchorPosX(node, 100, 1)
                 .SetDelay(0.5f)
                 .OnStart(Mark("start"))
                 .OnComplete(Mark("complete"))
                 .OnKill(Mark("kill"));
    Run(0.25f);
    // The kill falls inside the 0.5 s delay, before the tween has started. Completing still runs
    // the whole life in order: start, complete, kill.
    EXPECT_EQ(Tweens::Kill(&node, true), 1);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_TRUE(t.IsComplete());
}

TEST_F(KillTest, ASequenceTakesTheTargetOfItsFirstTween)
{
    node.Rect().SetLocalScale(0.5f);
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::Scale(node, 1.1f, 0.4f)).Append(Tweens::Scale(node, 1, 0.2f)).AppendCallback(Mark("done"));
    // No target was set on the sequence itself, so killing by node reaches it only through this
    // adopted key.
    EXPECT_EQ(seq.Target(), TargetKey(&node));
    Step();
    // The count is 1 because the nested tweens are not killed one by one; the sequence is
    // completed as a whole and ends at the last tween's value.
    EXPECT_EQ(Tweens::Kill(&node, true), 1);
    EXPECT_EQ(ScaleOf(node), 1.0f);
    EXPECT_EQ(trace, std::vector<std::string>{"done"}); // its callbacks still to come run
}

TEST_F(KillTest, ByIdAndAll)
{
    Tweens::AnchorPosX(node, 100, 1).SetId("slide");
    Tweens::AnchorPosY(node, 100, 1).SetId("rise");
    Tweens::Delay(1);
    EXPECT_EQ(Tweens::KillById("slide"), 1);
    EXPECT_EQ(Tweens::PlayingCount(), 2);
    // The remaining two are the rise and the bare delay. The slide was killed without completing
    // before any step, so x stays 0 while y jumps to 100.
    EXPECT_EQ(Tweens::KillAll(true), 2);
    EXPECT_EQ(node.Rect().AnchoredPosition(), (Vec2{0, 100}));
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(KillTest, ExplicitTarget)
{
    int slider = 0;
    float value = 0;
    // A tween built from a getter and a setter knows no object, so it gets a key to be killed by.
    // The address serves as that key; slider's value is never read. Both lambdas capture value by
    // reference, so the tween has to end before this scope does.
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1).SetTarget(&slider);
    EXPECT_EQ(Tweens::Kill(&slider, true), 1);
    EXPECT_EQ(value, 1);
}

TEST_F(LifeTest, DestroyedTargetEndsSilently)
{
    Node& child = node.AddChild("child");
    auto t = Tweens::AnchorPosX(child, 100, 1).OnComplete(Mark("complete")).OnKill(Mark("kill"));
    auto s = Tweens::NewSequence();
    s.Append(Tweens::ScaleX(child, 2, 1)).AppendCallback(Mark("sequence callback")).OnKill(Mark("sequence kill"));
    Run(0.25f);
    node.Destroy(); // the parent: the child goes with it
    // Destroying a node does not notify its tweens. The handle stays active until the next step
    // finds the target gone, and then neither the complete nor the kill callback runs.
    EXPECT_TRUE(t.IsActive()); // not yet looked at: ends on the next step
    Step();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(s.IsActive());
    Run(1);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Tweens::Kill(static_cast<const void*>(&child), true), 0);
}

// Losing one joined tween does not shorten or stop the sequence: the other still reaches 100 and
// the callback runs at 0.5 s.
TEST_F(LifeTest, DestroyedTweenInsideASequenceStopsWhileTheSequenceGoesOn)
{
    Node& a = scene.Root().AddChild("a");
    Node& b = scene.Root().AddChild("b");
    auto s = Tweens::NewSequence();
    s.Append(Tweens::AnchorPosX(a, 100, 0.5f)).Join(Tweens::AnchorPosX(b, 100, 0.5f)).AppendCallback(Mark("end"));
    Run(0.25f);
    b.Destroy();
    Run(0.25f);
    EXPECT_EQ(a.Rect().AnchoredPosition().x, 100);
    EXPECT_EQ(trace, std::vector<std::string>{"end"});
}

// Inactive is not destroyed. A hidden node's tween keeps its pace and completes, so code that
// hides a node must kill the tween itself if it should stop.
TEST_F(LifeTest, DeactivatedTargetGoesOn)
{
    auto t = Tweens::AnchorPosX(node, 100, 1).SetEase(Ease::Linear).OnComplete(Mark("complete"));
    Run(0.5f);
    node.SetActive(false);
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 75);
    Run(0.25f);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(trace, std::vector<std::string>{"complete"});
}

TEST_F(LifeTest, LinkedGenericTweenEndsWithItsNode)
{
    float value = 0;
    // The setter touches only a local variable, so nothing else ties this tween to the node; the
    // link is what ends it when the node is destroyed.
    auto t = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1).SetLink(node);
    Run(0.25f);
    float before = value;
    node.Destroy();
    Run(0.5f);
    EXPECT_EQ(value, before);
    EXPECT_FALSE(t.IsActive());
}
