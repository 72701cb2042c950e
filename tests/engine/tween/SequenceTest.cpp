// Sequences: append, join, insert, prepend, intervals, callbacks, nesting.
#include "TweenTestSupport.h"

using namespace TweenTest;

namespace {
using SequenceTest = TweenFixture;
} // namespace

// A tween's start value is read when its turn comes, not when it is appended. The second therefore
// runs from 1.5 to 1, and halfway, at 0.625 s, the scale is 1.25.
TEST_F(SequenceTest, AppendedTweensRunOneAfterAnotherFromWhereTheLastEnded)
{
    node.Rect().SetLocalScale(0.5f);
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::Scale(node, 1.5f, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(node, 1.0f, 0.25f).SetEase(Ease::Linear))
        .AppendCallback(Mark("done"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.75f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(ScaleOf(node), 1.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(ScaleOf(node), 1.5f);
    Run(0.125f);
    EXPECT_FLOAT_EQ(ScaleOf(node), 1.25f);
    EXPECT_TRUE(trace.empty());
    Run(0.125f);
    EXPECT_EQ(ScaleOf(node), 1.0f);
    EXPECT_EQ(trace, std::vector<std::string>{"done"});
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(seq.IsComplete());
}

TEST_F(SequenceTest, CrossingABoundaryInOneFrameEndsTheFirstBeforeTheNextReadsIt)
{
    node.Rect().SetLocalScale(0.5f);
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::Scale(node, 1.1f, 0.4f)).Append(Tweens::Scale(node, 1.0f, 0.2f));
    // The third step goes from 0.30 s to 0.45 s, across the boundary at 0.4 s. The first tween
    // must be set to its end value of 1.1 before the second reads its start, which puts the scale
    // between 1.1 and 1.
    for (int i = 0; i < 3; ++i) Step(0.15f); // 0.45 s: past the first
    float s = ScaleOf(node);
    EXPECT_LT(s, 1.1f);
    EXPECT_GT(s, 1.0f);
    Step(0.15f);
    EXPECT_EQ(ScaleOf(node), 1.0f);
}

// The joined tween shares the start of the one before it, not its end, and being shorter it is
// done at 0.25 s. The next append still waits for the longer one, so y moves from 0.5 s to 0.75 s.
TEST_F(SequenceTest, JoinStartsWithTheLastAppended)
{
    Node& other = scene.Root().AddChild("other");
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::AnchorPosX(node, 100, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::AnchorPosX(other, 100, 0.25f).SetEase(Ease::Linear))
        .Append(Tweens::AnchorPosY(node, 100, 0.25f).SetEase(Ease::Linear));
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 50);
    EXPECT_EQ(other.Rect().AnchoredPosition().x, 100);
    EXPECT_EQ(node.Rect().AnchoredPosition().y, 0);
    Run(0.5f);
    EXPECT_EQ(node.Rect().AnchoredPosition().y, 100);
}

TEST_F(SequenceTest, InsertAndCallbacksRunInTimeOrder)
{
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::AnchorPosX(node, 100, 1).OnStart(Mark("move start")).OnComplete(Mark("move end")))
        .InsertCallback(0.5f, Mark("at 0.5"))
        .InsertCallback(0.25f, Mark("at 0.25"))
        .Insert(0.75f, Tweens::Delay(0.5f).OnStart(Mark("delay start")).OnComplete(Mark("delay end")))
        .AppendCallback(Mark("end"))
        .InsertCallback(0, Mark("at 0"))
        .OnComplete(Mark("sequence complete"));
    // The inserted delay runs from 0.75 s to 1.25 s and outlasts the move, so it sets the length.
    // The callback appended after it lands at 1.25 s, not at 1 s.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);
    Run(0.125f);
    // Both belong to time 0, and the move was added first, so its start comes before the callback.
    EXPECT_EQ(trace, (std::vector<std::string>{"move start", "at 0"}));
    Run(0.5f);
    EXPECT_EQ(trace, (std::vector<std::string>{"move start", "at 0", "at 0.25", "at 0.5"}));
    Run(1);
    // Callbacks run by time and not by the order of the calls above: the delay starts at 0.75 s,
    // before the move ends at 1 s. The sequence's own completion comes after its last item.
    EXPECT_EQ(trace, (std::vector<std::string>{"move start", "at 0", "at 0.25", "at 0.5", "delay start", "move end",
                                               "delay end", "end", "sequence complete"}));
}

TEST_F(SequenceTest, CallbacksAtTheSameTimeRunInTheOrderAdded)
{
    auto seq = Tweens::NewSequence();
    // A callback takes up no time, so the second append is still at 0.25 s and all three share one
    // moment.
    seq.AppendInterval(0.25f).AppendCallback(Mark("a")).InsertCallback(0.25f, Mark("b")).AppendCallback(Mark("c"));
    Run(0.25f);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c"}));
}

// A sequence of length zero does not run its callbacks while being built. It needs one step, in
// which it runs them all and ends.
TEST_F(SequenceTest, OnlyCallbacksRunOnTheFirstFrame)
{
    auto seq = Tweens::NewSequence();
    seq.AppendCallback(Mark("one")).AppendCallback(Mark("two"));
    EXPECT_TRUE(trace.empty());
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(seq.IsActive());
}

// Each prepend shifts what is already there. The callback moves from 0.25 s to 0.5 s and then to
// 0.75 s, and the tween ends up between 0.25 s and 0.5 s, after the prepended interval.
TEST_F(SequenceTest, IntervalsAndPrepend)
{
    auto seq = Tweens::NewSequence();
    seq.AppendInterval(0.25f)
        .AppendCallback(Mark("after interval"))
        .Prepend(Tweens::AnchorPosX(node, 100, 0.25f).SetEase(Ease::Linear))
        .PrependInterval(0.25f);
    EXPECT_FLOAT_EQ(seq.Duration(), 0.75f);
    Run(0.25f);
    EXPECT_EQ(X(), 0);
    Run(0.125f);
    EXPECT_FLOAT_EQ(X(), 50);
    Run(0.125f);
    EXPECT_EQ(X(), 100);
    EXPECT_TRUE(trace.empty());
    Run(0.25f);
    EXPECT_EQ(trace, std::vector<std::string>{"after interval"});
}

// The delay becomes part of the tween's length, 0.25 + 0.25 = 0.5, so the appended callback waits
// for both and x stays at 0 for the first half.
TEST_F(SequenceTest, DelayOfANestedTweenCountsInsideTheSequence)
{
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::AnchorPosX(node, 100, 0.25f).SetEase(Ease::Linear).SetDelay(0.25f)).AppendCallback(Mark("end"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
    Run(0.25f);
    EXPECT_EQ(X(), 0);
    Run(0.125f);
    EXPECT_FLOAT_EQ(X(), 50);
    Run(0.125f);
    EXPECT_EQ(trace, std::vector<std::string>{"end"});
}

TEST_F(SequenceTest, NestedSequence)
{
    auto inner = Tweens::NewSequence();
    inner.Append(Tweens::AnchorPosX(node, 100, 0.25f).SetEase(Ease::Linear)).AppendCallback(Mark("inner end"));
    auto outer = Tweens::NewSequence();
    outer.AppendInterval(0.25f).Append(inner).AppendCallback(Mark("outer end"));
    // Once appended, inner is driven by outer, so it must not also show up as a second tween
    // playing by itself.
    EXPECT_FALSE(inner.IsPlaying() && Tweens::PlayingCount() == 2);
    Run(0.375f);
    EXPECT_FLOAT_EQ(X(), 50);
    Run(0.125f);
    // Both callbacks fall at 0.5 s; the nested sequence finishes its own items before the outer
    // one goes on.
    EXPECT_EQ(trace, (std::vector<std::string>{"inner end", "outer end"}));
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, ATweenCannotJoinTwoSequencesOrAStartedOne)
{
    auto t = Tweens::AnchorPosX(node, 100, 0.5f);
    auto a = Tweens::NewSequence();
    auto b = Tweens::NewSequence();
    a.Append(t);
    // The tween already belongs to the first sequence, so this append is ignored and b keeps a
    // length of 0. Two owners would both drive the same tween.
    b.Append(t);
    EXPECT_FLOAT_EQ(a.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(b.Duration(), 0.0f);
    // Appending a sequence to itself is ignored as well; the length stays 0.5.
    a.Append(a);
    EXPECT_FLOAT_EQ(a.Duration(), 0.5f);
    Step();
    a.AppendCallback(Mark("too late"));
    EXPECT_FLOAT_EQ(a.Duration(), 0.5f);
}

// After joining, only the sequence decides when the tween runs. Kill and Pause on its handle have
// no effect, and it turns inactive and complete when its time is up.
TEST_F(SequenceTest, ControlsOfANestedTweenAreIgnored)
{
    auto t = Tweens::AnchorPosX(node, 100, 0.5f).SetEase(Ease::Linear);
    auto seq = Tweens::NewSequence();
    seq.Append(t);
    t.Kill();
    t.Pause();
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 50);
    EXPECT_TRUE(t.IsActive());
    Run(0.25f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
}

TEST_F(SequenceTest, WaitForCompletionInARoutine)
{
    // An empty component is enough here: it exists only to start the routine.
    struct Host : Component {};
    auto& host = node.AddComponent<Host>();
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::AnchorPosX(node, 100, 0.5f));
    struct Waiter {
        // A coroutine copies its parameters into its frame, so the sequence handle passed by value
        // lasts through the wait. The trace is passed as a pointer and has to outlive the routine,
        // which the fixture's member does.
        static Routine Run(Sequence s, std::vector<std::string>* trace)
        {
            co_await s.WaitForCompletion();
            trace->push_back("resumed");
        }
    };
    host.StartRoutine(Waiter::Run(seq, &trace));
    Run(0.375f);
    EXPECT_TRUE(trace.empty());
    Run(0.125f);  // ends in the Animate phase, after routines ran
    EXPECT_TRUE(trace.empty());
    // Routines run before tweens within a step, so the waiter notices the end one step later.
    Step();
    EXPECT_EQ(trace, std::vector<std::string>{"resumed"});
}
