// The drawer around the grid: the side buttons' slides, the lucky-wheel
// button's late entry and the large-wheel layout, and the three removals of
// the board with their order, their sound and their callback.

#include "gameplay/crossword/CrosswordDrawer.h"
#include "BoardFixture.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "gameplay/crossword/board/DefaultLetterBox.h"

namespace BoardTest {
namespace {

using Engine::Node;

class CrosswordDrawerTest : public BoardFixture {
protected:
    CrosswordDrawerTest()
    {
        auto& holder = content.AddChild("drawerHolder");
        holder.Rect().Stretch();
        holder.SetActive(false);
        drawer = &CrosswordDrawer::Create(holder);
        hint = &Button(holder, "hintButton", -470);
        lucky = &Button(holder, "luckyWheelButton", -470);
        wand = &Button(holder, "wandButton", 470);
        bonus = &Button(holder, "bonusButton", -470);
        wheel = &holder.AddChild("wheel");
        drawer->hintButton = hint->Weak();
        drawer->luckyWheelButton = lucky->Weak();
        drawer->wandButton = wand->Weak();
        drawer->bonusButton = bonus->Weak();
        drawer->wheelTransform = wheel->Weak();
        holder.SetActive(true);
        Step();
    }
    ~CrosswordDrawerTest() override { CrosswordDrawer::SetInstance(nullptr); }

    static Node& Button(Node& parent, const std::string& name, float x)
    {
        auto& node = parent.AddChild(name);
        node.Rect().Place({0.5f, 0}, {160, 160}, {x, 800});
        return node;
    }
    static float X(const Node* node) { return node->Rect().AnchoredPosition().x; }
    float Half() const { return scene.Metrics().pixels.x * 0.5f / scene.Metrics().scale; }

    CrosswordDrawer* drawer = nullptr;
    Node* hint = nullptr;
    Node* lucky = nullptr;
    Node* wand = nullptr;
    Node* bonus = nullptr;
    Node* wheel = nullptr;
};

TEST_F(CrosswordDrawerTest, ButtonsHideByHalfAScreenEachTimeAndShowAtTheTargetsPlaceOnTheirSide)
{
    // Hidden at once when the drawer is made.
    EXPECT_FLOAT_EQ(X(hint), -470 - Half());
    EXPECT_FLOAT_EQ(X(wand), 470 + Half());
    drawer->HideButtons(0.2f);
    drawer->HideButtons(0.2f); // even before the first slide has ended
    Run(0.3f);
    EXPECT_FLOAT_EQ(X(hint), -470 - 3 * Half());
    EXPECT_FLOAT_EQ(X(wand), 470 + 3 * Half());

    Lay({U"GO"});
    drawer->SetBroker(broker);
    ASSERT_FALSE(drawer->LargeLayout());
    drawer->ShowButtons(0.5f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(X(hint), -470);
    EXPECT_FLOAT_EQ(X(bonus), -470);
    EXPECT_FLOAT_EQ(X(wand), 470);
    EXPECT_LT(X(lucky), -470 - Half()); // its turn comes 5 s after the others
    Run(4.2f);
    EXPECT_LT(X(lucky), -470 - Half());
    Run(0.9f);
    EXPECT_FLOAT_EQ(X(lucky), -470);
    EXPECT_FLOAT_EQ(lucky->Rect().LocalScale().x, 1);

    // Hiding before the 5 s are up cancels the lucky wheel's entry.
    drawer->HideButtons(0);
    Step();
    const float hidden = X(lucky);
    drawer->ShowButtons(0.5f);
    Run(1);
    drawer->HideButtons(0.2f);
    Run(6);
    EXPECT_FLOAT_EQ(X(lucky), hidden - Half());
}

TEST_F(CrosswordDrawerTest, AboveLevelOneTheWheelGrowsLargerAndTheLuckyWheelButtonNeverShows)
{
    LS::Set(SKe::Level, 2);
    Lay({U"GO"});
    drawer->SetBroker(broker);
    ASSERT_TRUE(drawer->LargeLayout());
    drawer->ShowButtons(0.5f);
    drawer->ShowWheel();
    Run(0.6f);
    EXPECT_FLOAT_EQ(drawer->TargetWheelScale(), 1.2f);
    EXPECT_FLOAT_EQ(wheel->Rect().LocalScale().x, 1.2f);
    EXPECT_NEAR(wheel->Rect().Position().y, drawer->wheelCenterLargeLayoutPosition->Rect().Position().y, 1e-3);
    EXPECT_NEAR(wand->Rect().Position().x, drawer->wandLargeLayoutPosition->Rect().Position().x, 1e-3);
    EXPECT_NEAR(wand->Rect().Position().y, drawer->wandLargeLayoutPosition->Rect().Position().y, 1e-3);
    EXPECT_NEAR(bonus->Rect().Position().y, drawer->bonusButtonLargeLayoutPosition->Rect().Position().y, 1e-3);
    Run(6);
    EXPECT_EQ(lucky->Rect().LocalScale().x, 0);
    EXPECT_FLOAT_EQ(X(lucky), -470 - Half()); // where the drawer's creation put it

    // The larger scale stays for the rest of the run, back at level 1 too.
    LS::Set(SKe::Level, 1);
    drawer->SetBroker(broker);
    EXPECT_FALSE(drawer->LargeLayout());
    drawer->ShowWheel();
    Run(0.4f);
    EXPECT_FLOAT_EQ(wheel->Rect().LocalScale().x, 1.2f);
}

TEST_F(CrosswordDrawerTest, TheRemovalsVisitCellsInTheirOrderAndCallBackWhenTheyEnd)
{
    Lay({U"CAT", U"A.O", U"BOG"});
    view->ToSecret(U'E', {1, 1}); // last in the list, so last of its diagonal
    drawer->SetBroker(broker);
    auto scale = [](LetterBox* cell) { return cell->GetNode().Rect().LocalScale().x; };
    auto box = [&](int x, int y) { return CellAt(x, y); };

    // Leaving: each cell shrinks (x + y) / 40 s in; the call comes at 4 / 40 s.
    bool done = false;
    drawer->Remove(broker, [&] { done = true; }, false);
    Run(0.05f);
    EXPECT_LT(scale(box(0, 0)), 0.8f);
    EXPECT_FLOAT_EQ(scale(box(2, 2)), 0.8f); // (2, 2) waits 0.1 s
    EXPECT_FALSE(done);
    Run(0.07f);
    EXPECT_TRUE(done);
    Run(0.2f);
    EXPECT_EQ(scale(box(0, 0)), 0);
    EXPECT_EQ(scale(box(2, 2)), 0);

    // A completed level: the brilliance runs 0.8 / n apart in diagonal order,
    // the chimes with the third cell, the call 1.3 s later.
    Lay({U"CAT", U"A.O", U"BOG"});
    view->ToSecret(U'E', {1, 1});
    device.clips.clear();
    done = false;
    drawer->RemoveSinglePlayer(broker, [&] { done = true; });
    EXPECT_EQ(device.clips, std::vector<std::string>{"MagicChimes2"});
    const auto order = broker.LetterBoxViews();
    std::vector<float> started(order.size(), -1);
    for (int frame = 1; frame <= 80; ++frame) {
        Step();
        for (std::size_t i = 0; i < order.size(); ++i)
            if (started[i] < 0 && scale(order[i]) != 0.8f && scale(order[i]) != 0) started[i] = frame / 60.0f;
        if (frame == 77) EXPECT_FALSE(done);
    }
    Run(0.05f);
    EXPECT_TRUE(done);
    // The secret cell at (1, 1) moved to the list's end: it swells after (0, 2) and (2, 0).
    auto startOf = [&](int x, int y) {
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i]->Position() == Cell{x, y}) return started[i];
        return -1.0f;
    };
    EXPECT_LT(startOf(0, 0), startOf(1, 0));
    EXPECT_LT(startOf(2, 0), startOf(1, 1));
    EXPECT_LT(startOf(0, 2), startOf(1, 1));
    EXPECT_LT(startOf(1, 1), startOf(2, 1));

    // A match won: row by row, 0.1 s apart, the call 0.05 s after the last row.
    Lay({U"CAT", U"A.O", U"BOG"});
    done = false;
    drawer->RemoveMultiplayerEnd(broker, [&] { done = true; });
    Run(0.34f);
    EXPECT_FALSE(done);
    Run(0.05f);
    EXPECT_TRUE(done);
}

} // namespace
} // namespace BoardTest
