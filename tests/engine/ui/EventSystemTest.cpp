/*
 * Checks how pointer input finds a node and which handlers then hear of it: hit testing by draw
 * order, groups, masks and transforms, then presses, clicks, drags, several pointers and the back
 * key. Hit asks for the topmost node directly, with no frame needed. Pointer and key events are
 * queued and delivered by Frame. Recorder components write to one log shared by the test, so the
 * order of events across nodes can be compared as a single list.
 */
#include "UiScene.h"

#include "engine/ui/input/Raycaster.h"

#include <string>
#include <vector>

using namespace UiTest;

namespace {

// Logs every pointer event it takes as "kind:pointer".
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    // Not owned, and dereferenced by Add without a check, so it must be set before the first event
    // arrives. Record does this.
    std::vector<std::string>* log = nullptr;
    // Drag moves are kept here and not in the log, so the expected logs do not depend on how many
    // moves a drag takes.
    std::vector<PointerEventData> drags;
    void Add(const char* kind, const PointerEventData& e)
    {
        // The node's name leads the entry, as in "card.down:0".
        log->push_back(GetNode().Name() + "." + kind + ":" + std::to_string(e.pointerId));
    }
    void OnPointerDown(const PointerEventData& e) override { Add("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Add("click", e); }
    void OnBeginDrag(const PointerEventData& e) override { Add("begin", e); }
    void OnDrag(const PointerEventData& e) override { drags.push_back(e); }
    void OnEndDrag(const PointerEventData& e) override { Add("end", e); }
};

class EventSystemTest : public UiScene {
protected:
    std::vector<std::string> log;
    // Adds a recorder and points it at the fixture's log, which outlives the test body.
    Recorder& Record(Node& node)
    {
        auto& r = node.AddComponent<Recorder>();
        r.log = &log;
        return r;
    }
    std::string Hit(Vec2 p)
    {
        // A miss comes back as null and is turned into "none", so that every outcome can be
        // compared as a name.
        Node* n = events.HitNode(p);
        return n ? n->Name() : "none";
    }
};

TEST_F(EventSystemTest, RaycastTakesTheTopmostGraphicInDrawOrder)
{
    AddBox("back", {0, 0, 400, 400});
    AddBox("front", {100, 100, 200, 200});
    EXPECT_EQ(Hit({150, 150}), "front"); // later in tree order draws on top
    EXPECT_EQ(Hit({50, 50}), "back");
    EXPECT_EQ(Hit({500, 500}), "none");

    // An earlier subtree with override sorting draws above the rest.
    Node& popup = AddBox("popup", {600, 0, 300, 300});
    // Same rectangle as the popup, so only the sorting decides which of the two is hit.
    Node& later = AddBox("later", {600, 0, 300, 300});
    EXPECT_EQ(Hit({700, 100}), "later");
    // Sorting 5 lifts the popup above its unsorted sibling; the 7 given to the other one below
    // puts that back on top.
    popup.AddComponent<Canvas>().SetSorting(true, 5);
    EXPECT_EQ(Hit({700, 100}), "popup");
    later.AddComponent<Canvas>().SetSorting(true, 7);
    EXPECT_EQ(Hit({700, 100}), "later");
}

TEST_F(EventSystemTest, RaycastSkipsWhatCannotTakeInput)
{
    AddBox("under", {0, 0, 400, 400});
    Node& over = AddBox("over", {0, 0, 400, 400});
    EXPECT_EQ(Hit({200, 200}), "over");

    // Each case is a change that should make the node miss input, paired with the step that
    // reverts it.
    struct Case {
        const char* what;
        std::function<void()> apply, undo;
    };
    auto& group = over.AddComponent<CanvasGroup>();
    // The lambdas refer to the node and its group by reference; both stay in place for the whole
    // loop.
    std::vector<Case> cases = {
        {"inactive", [&] { over.SetActive(false); }, [&] { over.SetActive(true); }},
        {"no raycast target", [&] { over.GetComponent<Box>()->SetRaycastTarget(false); },
         [&] { over.GetComponent<Box>()->SetRaycastTarget(true); }},
        {"graphic disabled", [&] { over.GetComponent<Box>()->SetEnabled(false); },
         [&] { over.GetComponent<Box>()->SetEnabled(true); }},
        {"group blocks no raycasts", [&] { group.SetBlocksRaycasts(false); }, [&] { group.SetBlocksRaycasts(true); }},
        {"group transparent", [&] { group.SetAlpha(0); }, [&] { group.SetAlpha(1); }},
        {"scaled to nothing", [&] { over.Rect().SetLocalScale(0); }, [&] { over.Rect().SetLocalScale(1); }},
    };
    for (auto& c : cases) {
        c.apply();
        EXPECT_EQ(Hit({200, 200}), "under") << c.what;
        c.undo();
        // Checking after the undo proves that the next case starts from a node that can be hit, so
        // no case passes because of the one before.
        EXPECT_EQ(Hit({200, 200}), "over") << c.what;
    }

    // A group that ignores its parents takes input again under a blocking one.
    group.SetBlocksRaycasts(false);
    // The inner box has no group yet, so it falls under the blocking group of its parent and the
    // hit goes through to the box below.
    Node& inner = AddBox(over, "inner", {0, 0, 100, 100});
    EXPECT_EQ(Hit({50, 50}), "under");
    inner.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    EXPECT_EQ(Hit({50, 50}), "inner");
}

TEST_F(EventSystemTest, MaskClipsTheInputOfItsChildren)
{
    AddBox("under", {0, 0, 1000, 1000});
    Node& view = AddBox("view", {100, 100, 300, 300});
    view.AddComponent<RectMask>();
    // Placed relative to the view, the item covers x 100 to 700 while the mask ends at 400. The
    // point at 300 is inside both; 550 is on the item but cut off.
    AddBox(view, "item", {0, 0, 600, 100}); // sticks out to the right
    EXPECT_EQ(Hit({300, 150}), "item");
    EXPECT_EQ(Hit({550, 150}), "under"); // outside the mask
}

TEST_F(EventSystemTest, RaycastFollowsRotationAndScale)
{
    Node& bar = AddBox("bar", {0, 0, 400, 40});
    // Turned by 90 degrees about its centre at (500, 500), the 400 x 40 bar covers x 480 to 520
    // and y 300 to 700. So (500, 650) hits and (650, 500) misses.
    bar.Rect().SetPivot({0.5f, 0.5f}).SetAnchoredPosition({500, 500}).SetLocalRotationZ(90);
    EXPECT_EQ(Hit({500, 650}), "bar");
    EXPECT_EQ(Hit({650, 500}), "none");
    // Upright again at half size, the bar covers x 400 to 600, so 650 misses and 590 hits.
    bar.Rect().SetLocalRotationZ(0).SetLocalScale(0.5f);
    EXPECT_EQ(Hit({650, 500}), "none");
    EXPECT_EQ(Hit({590, 500}), "bar");
}

TEST_F(EventSystemTest, TappableWhenAPressAtTheCentreReachesTheNode)
{
    Node& button = AddBox("button", {0, 0, 200, 200});
    Node& icon = AddBox(button, "icon", {50, 50, 100, 100});
    Node& side = AddBox("side", {500, 0, 200, 200});
    EXPECT_TRUE(events.IsTappable(button)); // its child is hit, which counts
    EXPECT_TRUE(events.IsTappable(icon));
    EXPECT_TRUE(events.IsTappable(side));
    // Covers x 400 to 800 and y 0 to 400, which includes the centre of the side box at (600, 100).
    AddBox("cover", {400, 0, 400, 400});
    EXPECT_FALSE(events.IsTappable(side));
    side.SetActive(false);
    EXPECT_FALSE(events.IsTappable(side));
}

TEST_F(EventSystemTest, EventsWaitForTheNextFrameAndBubbleToTheNearestHandler)
{
    Node& card = AddBox("card", {0, 0, 400, 400});
    Record(card);
    AddBox(card, "label", {100, 100, 100, 100}); // no handler of its own
    // The point lies on the label, which has no handler, so the events climb to the card.
    Down({150, 150});
    EXPECT_TRUE(log.empty());
    Frame();
    Up({150, 150});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"card.down:0", "card.up:0", "card.click:0"}));
}

TEST_F(EventSystemTest, MovingPastTheThresholdStartsADragAndCancelsTheClick)
{
    Node& card = AddBox("card", {0, 0, 600, 600});
    auto& recorder = Record(card);
    float threshold = events.DragThreshold();

    // At 0.8 of the threshold the pointer has moved but not dragged, so the release still counts
    // as a click.
    Drag({100, 100}, {100 + threshold * 0.8f, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"card.down:0", "card.up:0", "card.click:0"}));
    EXPECT_TRUE(recorder.drags.empty());

    log.clear();
    // Three thresholds in three moves makes each move one threshold long, which is the delta
    // expected of the last drag event.
    Drag({100, 100}, {100 + threshold * 3, 100}, 3);
    // Once a drag has begun the release brings up and then end, and no click.
    EXPECT_EQ(log, (std::vector<std::string>{"card.down:0", "card.begin:0", "card.up:0", "card.end:0"}));
    ASSERT_FALSE(recorder.drags.empty());
    auto& last = recorder.drags.back();
    EXPECT_EQ(last.pressPosition, (Vec2{100, 100}));
    EXPECT_NEAR(last.position.x, 100 + threshold * 3, 1e-3);
    EXPECT_NEAR(last.delta.x, threshold, 1e-3);

    // Released off the handler: no click either.
    log.clear();
    AddBox("elsewhere", {700, 0, 200, 200});
    Down({100, 100});
    Frame();
    // Raised so that the 700 units to the release point cannot start a drag. That leaves the
    // release over another node as the only reason for the missing click.
    events.SetDragThreshold(10000);
    Up({800, 100});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"card.down:0", "card.up:0"}));
}

TEST_F(EventSystemTest, TwoPointersDragTwoThingsAtOnce)
{
    Node& left = AddBox("left", {0, 0, 500, 1000});
    Node& right = AddBox("right", {600, 0, 500, 1000});
    auto& l = Record(left);
    auto& r = Record(right);
    Down({100, 100}, 1);
    Down({700, 100}, 2);
    Frame();
    // Both pointers move in the same frames but in opposite directions, so mixing up their
    // positions or their targets would show.
    for (int i = 1; i <= 5; ++i) {
        Move({100, 100.0f + 40 * i}, 1);
        Move({700, 100.0f - 10 * i}, 2);
        Frame();
    }
    // Lifting pointer 1 ends only its own drag; pointer 2 must still be down after the frame.
    Up({100, 300}, 1);
    Frame();
    EXPECT_TRUE(events.IsPointerDown(2));
    Up({700, 50}, 2);
    Frame();

    EXPECT_EQ(log, (std::vector<std::string>{"left.down:1", "right.down:2", "left.begin:1", "right.begin:2",
                                             "left.up:1", "left.end:1", "right.up:2", "right.end:2"}));
    for (auto& e : l.drags) EXPECT_EQ(e.pointerId, 1);
    for (auto& e : r.drags) EXPECT_EQ(e.pointerId, 2);
    EXPECT_EQ(r.drags.back().pressPosition, (Vec2{700, 100}));
}

TEST_F(EventSystemTest, ADragTakenByAnAncestorEndsThePressOfTheChild)
{
    Node& list = AddBox("list", {0, 0, 600, 600});
    Record(list); // takes drags
    // Handles presses and clicks but no drags, so a drag that starts on it has to go to the list
    // above it.
    struct Press : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
        std::vector<std::string>* log;
        void OnPointerDown(const PointerEventData&) override { log->push_back("item.down"); }
        void OnPointerUp(const PointerEventData&) override { log->push_back("item.up"); }
        void OnPointerClick(const PointerEventData&) override { log->push_back("item.click"); }
    };
    Node& item = AddBox(list, "item", {0, 0, 600, 100});
    item.AddComponent<Press>().log = &log;
    Drag({50, 50}, {50, 300}, 4);
    // The item gets its up when the list takes the drag, before begin, so it is not left pressed.
    // No click follows, and the list sees no down or up because the press was not its own.
    EXPECT_EQ(log, (std::vector<std::string>{"item.down", "item.up", "list.begin:0", "list.end:0"}));
}

TEST_F(EventSystemTest, BackKeyRaisesTheSignalOnTheNextFrame)
{
    int backs = 0;
    events.OnBack.Connect([&] { ++backs; });
    // Two presses before one frame are both kept and raised together. The later frame adds none,
    // so the queue was emptied.
    events.BackKey();
    events.BackKey();
    EXPECT_EQ(backs, 0);
    Frame();
    EXPECT_EQ(backs, 2);
    Frame();
    EXPECT_EQ(backs, 2);
}

TEST_F(EventSystemTest, PixelsMapToTheCanvasOfTheWindow)
{
    // A 540 x 960 window: the canvas is wider than the reference, y flips.
    metrics = ScreenMetrics::ForWindow({540, 960});
    // The mapping must be in place before the pointer event, whose position is given in window
    // pixels.
    events.SetScreenMetrics(metrics);
    Node& corner = AddBox("corner", {0, 0, 100, 100});
    Record(corner);
    // Pixel y runs the other way from canvas y: 955 of 960 is 5 pixels from the bottom edge, which
    // falls inside the 100 x 100 box at the canvas origin.
    events.PointerDown(0, {10, 955}); // bottom left in pixels
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"corner.down:0"}));
}

} // namespace
