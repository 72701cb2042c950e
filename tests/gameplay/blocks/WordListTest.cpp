// The word list, its tiles, the selected-word label and the hint panel, in a
// small scene of their own stepped on a virtual clock.

#include "core/records/LevelSaveData.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "gameplay/blocks/words/HintArea.h"
#include "gameplay/blocks/words/SelectedWordHandler.h"
#include "gameplay/blocks/words/TextTypePlayer.h"
#include "gameplay/blocks/words/WordLetterTile.h"
#include "gameplay/blocks/words/WordListHandler.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Tamarind;
using namespace Tamarind::Blocks;
using namespace Tamarind::Engine;

// Handed to the scene as each step's length. Run moves the clock by 16667 microseconds per step, a
// third of a microsecond more, so the two agree to well within a frame.
constexpr float Frame = 1.0f / 60;

// Shared stage for the tests here: a 1000 x 600 board on a 1125 x 2436 canvas, with every log
// message above Info kept in console. Nothing moves until Run steps the scene, so a check made
// straight after a call sees the state before any animation has advanced.
class WordListTest : public ::testing::Test {
protected:
    WordListTest()
    {
        scene.SetCanvasSize({1125, 2436});
        LayoutSystem::Install(scene);
        board.Rect().Place({0.5f, 0.5f}, {1000, 600});
        // The callback holds this and writes to console, so the destructor has to take it off the
        // log before the members go.
        listener = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level != LogLevel::Info) console.emplace_back(text);
        });
    }
    ~WordListTest() override { Log::RemoveListener(listener); }

    // Moves the clock and the scene together in whole frames; a time that is no multiple of a
    // frame is rounded to the nearest, so Run(0.7f) makes 42 steps.
    void Run(float seconds)
    {
        // Rounded, not cut off: a float product that lands just under a whole number would
        // otherwise lose a frame.
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) {
            clock.Advance(std::chrono::microseconds(16667));
            scene.Step(Frame);
        }
    }
    // Fills the table with a single entry, so the nearest key is the same for any row count and
    // widths can be worked out by hand. The fields are set before Initialize and before any Setup.
    // A fraction in tileSize is dropped.
    WordListHandler& List(float tileSize = 100, float letterGap = 0, float wordGap = 80)
    {
        auto& list = WordListHandler::Create(board);
        list.tileSizes = {{8, static_cast<int>(tileSize), 60}};
        list.spaceBetweenLetters = letterGap;
        list.spaceBetweenWords = wordGap;
        list.Initialize();
        return list;
    }
    static LevelSaveData Record(int rows = 8)
    {
        LevelSaveData record;
        record.boardData = BoardData{};
        record.boardData->Rows = rows;
        record.boardData->Cols = 6;
        return record;
    }
    static BlocksLevelData Level(std::vector<std::string> words)
    {
        return BlocksLevelData(1, BlocksRemoteLevelData{std::move(words), std::nullopt});
    }
    // A letter counts as visible only when its tile is active up to the root, its own label is
    // switched on and its fade is all but complete; one halfway through a fade counts as hidden.
    static bool LetterVisible(const WordLetterTile& tile)
    {
        return tile.letterTileObj->ActiveInHierarchy() && tile.LetterText()->GetNode().ActiveSelf() &&
               tile.LetterText()->GetColor().a > 0.99f;
    }
    // Kept apart from LetterVisible because a hinted letter is visible while this is false: its
    // letter object is active, but the face image inside it is switched off.
    static bool FaceShown(const WordLetterTile& tile)
    {
        return tile.letterTileObj->ActiveSelf() && tile.bkgImage->GetNode().ActiveSelf();
    }

    // The order of these members matters: the scene is built on the clock and the board is a child
    // of the scene's root, so each must follow the one it uses.
    VirtualClock clock{WallTime{}};
    Scene scene{clock};
    Node& board = scene.Root().AddChild("board");
    std::vector<std::string> console;
    int listener = 0;
};

TEST_F(WordListTest, TheTileSizeTablePicksTheNearestKeyAndTiesGoToTheLargerOne)
{
    auto& list = WordListHandler::Create(board);
    list.tileSizes = {{10, 60, 30}, {6, 100, 50}, {8, 80, 40}}; // sorted on first use
    struct Case {
        int rows;
        float tile, font;
    };
    // Row count 7 lies one away from both 6 and 8 and takes key 8, hence 80; 4 and 12 lie outside
    // the keys and take the tile of the nearest end. At 12 the expected font is 40, the value an
    // empty table gives too.
    for (auto c : std::vector<Case>{
             {4, 100, 50}, {6, 100, 50}, {7, 80, 40}, {8, 80, 40}, {9, 60, 30}, {10, 60, 30}, {12, 60, 40}}) {
        SCOPED_TRACE(c.rows);
        // FontSize takes no row count and answers for the latest GetTileSize, so the two calls
        // must stay in this order.
        EXPECT_EQ(list.GetTileSize(c.rows), c.tile);
        EXPECT_EQ(list.FontSize(), c.font);
    }
    // The table was written with key 10 first; finding 6 in front shows that the lookup sorted the
    // public vector itself, not a copy.
    EXPECT_EQ(list.tileSizes.front().numWordsInLevel, 6);
    list.tileSizes.clear();
    // With no entries left the lookup falls back to a tile of 50 and a font of 40.
    EXPECT_EQ(list.GetTileSize(7), 50);
    EXPECT_EQ(list.FontSize(), 40);

    // The built table gives every board size a slot that fits the screen.
    auto& built = WordListHandler::Create(board);
    for (int rows = 3; rows <= 16; ++rows) {
        float size = built.GetTileSize(rows);
        EXPECT_GE(size, 60);
        EXPECT_LE(size, 110);
        EXPECT_LT(built.FontSize(), size);
    }
}

TEST_F(WordListTest, RowsWrapAtThePanelWidthAndARowOpenedByAWordCountsItsGap)
{
    // Tiles of 100, no letter gap and a word gap of 80 against a panel 1000 wide. The third row
    // opens at 80 + 500 = 580, and PQ adds 80 + 200 to make 860, so it stays there.
    auto& list = List();
    // 600; then 80 + 400 overflows and opens a row at 480; then 80 + 500
    // makes 1060 (980 without the counted gap) and opens a third.
    list.Setup(Level({"ABCDEF", "GHIJ", "KLMNO", "PQ"}), Record());
    Run(Frame);
    // A tile sits in a slot and the slot sits in a row, hence two steps up from the word's first
    // letter.
    auto rowOf = [&](const std::string& word) { return list.GetLetterTiles(word)[0]->GetNode().Parent()->Parent(); };
    std::vector<Node*> rows;
    for (auto& child : list.GetNode().Children())
        if (child->ActiveSelf() && child->Name() == "tile_row") rows.push_back(child.get());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rowOf("ABCDEF"), rows[0]);
    EXPECT_EQ(rowOf("GHIJ"), rows[1]);
    EXPECT_EQ(rowOf("KLMNO"), rows[2]);
    EXPECT_EQ(rowOf("PQ"), rows[2]);
    // A word that opens a row has no gap before it; the next one in the row has one.
    EXPECT_EQ(rows[1]->ChildCount(), 4);
    // Five slots, one gap node, two slots. The gap counted into the width of a newly opened row
    // has no node of its own, which is why the row of GHIJ has four children and not five.
    ASSERT_EQ(rows[2]->ChildCount(), 5 + 1 + 2);
    EXPECT_EQ(rows[2]->Child(5)->Name(), "word_space");
    // Laid out: rows stacked downwards, slots side by side at the table's size.
    auto first = list.GetLetterTiles("ABCDEF");
    EXPECT_NEAR(first[1]->GetNode().Rect().Position().x - first[0]->GetNode().Rect().Position().x, 100, 0.01);
    EXPECT_NEAR(first[0]->GetNode().Rect().Size().x, 100, 0.01);
    // The y axis points up, so the earlier row has the larger y.
    EXPECT_GT(rows[0]->Rect().Position().y, rows[1]->Rect().Position().y);
    EXPECT_TRUE(console.empty());

    // A first word wider than the panel stays in the first row, with a warning.
    list.Setup(Level({"ABCDEFGHIJK", "LM"}), Record());
    // Eleven tiles of 100 need 1100 of the 1000 available. Comparing the whole vector demands
    // exactly one message, matched character for character.
    EXPECT_EQ(console, std::vector<std::string>{
                           "The word \"ABCDEFGHIJK\" is to large to fit in the tileContainer using a size of 100"});
    EXPECT_EQ(list.GetLetterTiles("ABCDEFGHIJK").size(), 11u);
    EXPECT_NE(rowOf("ABCDEFGHIJK"), rowOf("LM"));

    // A word listed twice is laid out once: the service can find it only once.
    console.clear();
    list.Setup(Level({"CAT", "CAT", "DOG"}), Record());
    // Three tiles for CAT and three for DOG; a second layout of CAT would make nine. The single
    // message is about the repeat.
    EXPECT_EQ(list.AllTiles().size(), 6u);
    EXPECT_EQ(console.size(), 1u);
}

TEST_F(WordListTest, AResumedRecordShowsFoundWordsAndHintedLettersFromPooledTiles)
{
    auto& list = List(60);
    auto record = Record();
    record.foundLevelWords = {"DOGS"};
    // The number is the zero-based index of the last hinted letter, and all before it are shown
    // too: 2 reveals S, U and N, while 0 reveals just the C.
    record.letterHints = {{"SUNNY", 2}, {"CAT", 0}};
    list.Setup(Level({"CAT", "DOGS", "SUNNY"}), record);
    Run(Frame);

    for (auto* tile : list.GetLetterTiles("DOGS")) {
        EXPECT_TRUE(FaceShown(*tile));
        EXPECT_TRUE(LetterVisible(*tile));
        EXPECT_FALSE(tile->blankTileObj->ActiveSelf());
    }
    auto sunny = list.GetLetterTiles("SUNNY");
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sunny[i]->ShownAsHint(), i <= 2);
        EXPECT_EQ(LetterVisible(*sunny[i]), i <= 2);
        EXPECT_FALSE(FaceShown(*sunny[i])); // a hint stands in the well, without a face
        EXPECT_TRUE(sunny[i]->blankTileObj->ActiveSelf());
    }
    EXPECT_EQ(sunny[2]->LetterText()->Text(), "N");
    auto cat = list.GetLetterTiles("CAT");
    EXPECT_TRUE(cat[0]->ShownAsHint());
    EXPECT_FALSE(LetterVisible(*cat[1]));
    EXPECT_EQ(list.AllTiles().size(), 12u);
    // AllTiles follows the order of the level's words: CAT fills 0 to 2, so DOGS starts at 3, and
    // 3 + 4 + 5 letters make the 12 above.
    EXPECT_EQ(list.AllTiles()[3], list.GetLetterTiles("DOGS")[0]);

    // The next level reuses the tiles: nothing of the last one shows.
    list.NotifyWordFound("CAT");
    list.Setup(Level({"AT", "GO"}), Record());
    Run(Frame);
    int active = 0;
    std::vector<WordLetterTile*> all;
    list.GetNode().GetComponentsInChildren(all);
    for (auto* tile : all) active += tile->GetNode().ActiveInHierarchy() ? 1 : 0;
    // Two words of two letters: the rest of the twelve tiles used before must be inactive.
    EXPECT_EQ(active, 4);
    for (auto* tile : list.AllTiles()) {
        EXPECT_FALSE(tile->ShownAsHint());
        EXPECT_FALSE(LetterVisible(*tile));
        EXPECT_EQ(tile->GetNode().Rect().LocalScale().x, 1);
    }
    Run(1);
    for (auto* tile : list.AllTiles()) EXPECT_FALSE(LetterVisible(*tile)); // no stale fade shows a letter
}

TEST_F(WordListTest, AFoundWordShowsEachLetterWhenItsTileHasFadedIn)
{
    auto& list = List(60);
    auto record = Record();
    record.letterHints = {{"DOGS", 0}};
    list.Setup(Level({"CAT", "DOGS"}), record);
    Run(Frame);
    auto tiles = list.GetLetterTiles("DOGS");
    const float fade = tiles[0]->fadeAnimDuration, step = tiles[0]->startDelay;

    list.NotifyWordFound("DOGS");
    EXPECT_TRUE(LetterVisible(*tiles[0])); // the hinted letter stays
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(LetterVisible(*tiles[i]));
    // The sample times suit a letter i that is done at fade + i * step. At 1.5 steps past the fade
    // letter 1 is done and letter 2 is not; two steps later, at 3.5, the last one, letter 3, is
    // done as well.
    Run(fade + step * 1.5f);
    EXPECT_TRUE(LetterVisible(*tiles[1]));
    EXPECT_FALSE(LetterVisible(*tiles[2]));
    EXPECT_LT(tiles[3]->bkgImage->GetColor().a, 1);
    Run(step * 2);
    for (auto* tile : tiles) {
        EXPECT_TRUE(LetterVisible(*tile));
        EXPECT_EQ(tile->bkgImage->GetColor().a, 1);
        // Letter 0 was shown as a hint beforehand; once the word is found it must have the same
        // colour as its neighbours.
        EXPECT_EQ(tile->LetterText()->GetColor(), list.GetLetterTiles("DOGS")[1]->LetterText()->GetColor());
    }

    // A hint reveals its letter with a pulse that settles back.
    auto cat = list.GetLetterTiles("CAT");
    list.ShowLetterAsHint("CAT", 1);
    EXPECT_EQ(cat[1]->LetterText()->GetColor().a, 0);
    Run(cat[1]->hintAnimDuration / 2);
    EXPECT_GT(cat[1]->LetterText()->GetNode().Rect().LocalScale().x, 1.1f);
    // The two extra frames absorb the rounding in Run and the frame on which the animation starts.
    Run(cat[1]->hintAnimDuration / 2 + 2 * Frame);
    EXPECT_TRUE(LetterVisible(*cat[1]));
    // Unlike an index in a saved record, ShowLetterAsHint reveals that one letter and leaves those
    // before it hidden.
    EXPECT_FALSE(LetterVisible(*cat[0]));
    EXPECT_NEAR(cat[1]->LetterText()->GetNode().Rect().LocalScale().x, 1, 1e-4);

    // Words that are not the level's change nothing and say so.
    console.clear();
    list.NotifyWordFound("EMU");
    // CAT has indices 0 to 2, so 3 is one past the end. This call, the unknown word above and the
    // lookup below account for the three messages.
    list.ShowLetterAsHint("CAT", 3);
    EXPECT_TRUE(list.GetLetterTiles("EMU").empty());
    EXPECT_EQ(console.size(), 3u);
}

TEST_F(WordListTest, ToBrillianceSparklesThenShrinksTheTileAway)
{
    auto& list = List(60);
    list.Setup(Level({"CAT"}), Record());
    auto* tile = list.GetLetterTiles("CAT")[1];
    // The effect is looked for in the slot, beside the tile and not under it: the tile shrinks to
    // nothing, and a child would shrink with it.
    Node* slot = tile->GetNode().Parent();
    tile->ToBrilliance(0.2f);
    Run(0.1f);
    EXPECT_EQ(slot->Find("brillianceAnimation"), nullptr);
    // Together with the first 0.1 s this passes the 0.2 s delay given to ToBrilliance, with two
    // frames to spare.
    Run(0.1f + 2 * Frame);
    Node* effect = slot->Find("brillianceAnimation");
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->GetComponent<ParticleEmitter>()->Particles().empty());
    EXPECT_NEAR(effect->Rect().Position().x, tile->GetNode().Rect().Position().x, 0.01);
    Run(0.3f + 0.05f + 0.7f + 2 * Frame);
    EXPECT_NEAR(tile->GetNode().Rect().LocalScale().x, 0, 1e-4);
    Run(0.5f);
    EXPECT_EQ(slot->Find("brillianceAnimation"), nullptr); // the effect removes itself
}

class SelectedWordTest : public WordListTest {
protected:
    // The base class is complete before label is bound, so the board already exists when Create
    // puts the handler under it.
    SelectedWordTest() : label(SelectedWordHandler::Create(board))
    {
        label.Initialize();
        Run(Frame);
    }
    float Alpha() const { return label.container->Alpha(); }
    float X() const { return label.selectedLettersText->GetNode().Rect().AnchoredPosition().x; }

    SelectedWordHandler& label;
};

TEST_F(SelectedWordTest, ARefusedWordSwingsLeftRightLeftReturnsAndThenFades)
{
    EXPECT_EQ(Alpha(), 0);
    label.SetSelectedLetters("CAT");
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(label.selectedLettersText->Text(), "CAT");
    label.ShakeAndFadeOut();
    // The times at which the label reaches each end of its swing, and the end.
    std::vector<std::pair<float, float>> turns; // (time, x)
    float t = 0, firstFaded = -1, pillGap = 0;
    // The expected course is a swing end at 0.5, 1 and 1.5 s, back at the centre by 2 s and faded
    // by 2.5 s; 3.2 s leaves room to catch an extra turn.
    while (t < 3.2f) {
        Run(Frame);
        t += Frame;
        float x = X();
        // Records a turn when x is within a thousandth of the full swing on either side. An x
        // equal to the last one recorded is skipped, so an end held for several frames counts
        // once.
        if (std::abs(std::abs(x) - label.shakeForce) < 1e-3f && (turns.empty() || turns.back().second != x))
            turns.emplace_back(t, x);
        if (firstFaded < 0 && Alpha() < 1e-4f) firstFaded = t;
        if (t < 2.0f) EXPECT_EQ(Alpha(), 1) << t;
        // Keeps the largest distance seen on any frame, so a lag of even one frame would show in
        // the check for exactly 0 below.
        pillGap = std::max(pillGap, std::abs(label.pill->Rect().AnchoredPosition().x - x));
    }
    ASSERT_EQ(turns.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(turns[i].first, 0.5f * (i + 1), 3 * Frame) << i;
        EXPECT_EQ(turns[i].second, i % 2 == 0 ? -10 : 10);
    }
    EXPECT_EQ(X(), 0);
    EXPECT_NEAR(firstFaded, 2.5f, 3 * Frame);
    EXPECT_EQ(pillGap, 0); // the pill swings with the letters

    // A new selection mid-swing stops it where it stands: centred and opaque.
    label.SetSelectedLetters("DO");
    label.ShakeAndFadeOut();
    // By 0.7 s the label has passed its left end and is on its way right. The 3 s that follow
    // outlast the whole 2.5 s course, so a swing or fade that was not cancelled would be noticed.
    Run(0.7f);
    label.SetSelectedLetters("DOG");
    Run(3);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Alpha(), 1);

    label.FadeOut();
    Run(label.fadeAnimDuration + 2 * Frame);
    EXPECT_EQ(Alpha(), 0);
    label.SetSelectedLetters("GO");
    label.FadeOut();
    Run(0.2f);
    // Clear must hide the label at once, without a step, and the fade it interrupts must not bring
    // any of it back in the next half second.
    label.Clear();
    EXPECT_EQ(Alpha(), 0);
    Run(0.5f);
    EXPECT_EQ(Alpha(), 0);
}

class HintAreaTest : public WordListTest {
protected:
    // Only steps one frame; each test calls Setup itself, since whether the panel is active
    // depends on the hint given.
    HintAreaTest() : area(HintArea::Create(board)) { Run(Frame); }
    Node& Panel() const { return area.hintArea->GetNode(); }

    HintArea& area;
};

TEST_F(HintAreaTest, TheHintOpensAfterThePopInAndIsTypedLetterByLetter)
{
    // No hint and an empty hint are treated alike: the panel stays switched off.
    area.Setup(std::nullopt);
    EXPECT_FALSE(Panel().ActiveSelf());
    area.Setup(std::string());
    EXPECT_FALSE(Panel().ActiveSelf());

    const std::string hint = "Pets at home";
    area.Setup(hint);
    EXPECT_TRUE(Panel().ActiveSelf());
    EXPECT_EQ(area.hintArea->Alpha(), 0);
    // The opening pose is flat in x and 0.3 high, and alpha stays 0 for at least 1.1 s; the panel
    // is fully open about 1.5 s after Setup.
    EXPECT_EQ(Panel().Rect().LocalScale().x, 0);
    EXPECT_NEAR(Panel().Rect().LocalScale().y, 0.3f, 1e-6);
    EXPECT_EQ(area.hintText->PlainText(), "");
    Run(1.1f);
    EXPECT_EQ(area.hintArea->Alpha(), 0);
    Run(0.4f + 2 * Frame);
    EXPECT_EQ(area.hintArea->Alpha(), 1);
    EXPECT_NEAR(Panel().Rect().LocalScale().x, 1, 1e-5);
    auto& player = *area.hintTextPlayer;
    EXPECT_TRUE(player.IsPlaying());
    Run(0.2f);
    // The hint has 12 characters, so these bounds catch the typing partway without fixing its
    // exact speed.
    EXPECT_GT(player.Shown(), 2);
    EXPECT_LT(player.Shown(), 10);
    EXPECT_EQ(area.hintText->PlainText(), hint); // the rest is laid out, unseen
    Run(1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(area.hintText->Text(), hint);

    // Markup in a hint is typed as it stands, never read.
    player.Play("<b>A</b> {fade}");
    Run(1);
    EXPECT_FALSE(area.hintText->RichText());
    EXPECT_EQ(area.hintText->PlainText(), "<b>A</b> {fade}");

    area.Hide();
    Run(0.2f + 2 * Frame);
    EXPECT_EQ(area.hintArea->Alpha(), 0);
    EXPECT_NEAR(Panel().Rect().LocalScale().y, 0, 1e-5);

    // A level set up while the last one's panel was still opening starts afresh.
    area.Setup(hint);
    Run(0.5f);
    area.Setup(std::string("Fruit"));
    Run(1.0f);
    // This is 1.5 s after the first Setup but only 1 s after the second. Had the first opening
    // carried on, the panel would be opaque by now.
    EXPECT_EQ(area.hintArea->Alpha(), 0);
    Run(0.6f + 0.4f);
    EXPECT_EQ(area.hintText->Text(), "Fruit");
}

// Draws the word list over a dark sky with the game's own pictures and
// fonts; TAMARIND_LOOK_DIR keeps the picture for a person to look at.
TEST_F(WordListTest, TheListDrawsFacesWellsAndHints)
{
    const std::filesystem::path resources = TAMARIND_RESOURCES;
    // Without the pictures and fonts there is nothing meaningful to compare, so the test is
    // skipped, before any shared setting has been changed.
    if (!std::filesystem::exists(resources / "UI/Sprites/LetterTile.png") ||
        !std::filesystem::exists(resources / "Fonts"))
        GTEST_SKIP() << "no built pictures under " << resources;
    auto previous = Assets::Root();
    Assets::SetRoot(resources);
    {
        // The inner block ends the renderer's life before the asset root is put back.
        auto renderer = Renderer::CreateHeadless(540, 960);
        renderer->SyncSize();
        const auto& metrics = renderer->Metrics();
        // The scene is laid out with the renderer's metrics, so the same metrics can later turn a
        // tile's canvas position into a pixel of the picture.
        scene.SetMetrics(metrics);
        const float previousPixels = Fonts::PixelsPerUnit();
        Fonts::SetPixelsPerUnit(metrics.scale);
        auto& sky = scene.Root().AddChild("sky");
        sky.Rect().Stretch();
        sky.AddComponent<Image>().SetColor(Color::Rgb(0x3A5A8C));
        // The sky was added after the board and covers the whole canvas; as first sibling it lies
        // behind the board.
        sky.SetAsFirstSibling();
        board.Rect().Place({0.5f, 0.5f}, {1000, 500}, {0, 500});
        // Made with Create and not with List, so the built size table stays in use.
        auto& list = WordListHandler::Create(board);
        auto record = Record(7);
        // The level holds each look at once: TAMARIND found, the first two letters of LIME hinted,
        // and the other words blank.
        record.foundLevelWords = {"TAMARIND"};
        record.letterHints = {{"LIME", 1}};
        list.Setup(Level({"TAMARIND", "LIME", "FIG", "MANGO", "KIWI"}), record);
        auto& label = SelectedWordHandler::Create(board);
        label.GetNode().Rect().SetAnchoredPosition({0, -300});
        label.SetSelectedLetters("MANGO");
        auto& hint = HintArea::Create(scene.Root());
        hint.GetNode().Rect().SetAnchoredPosition({0, -200});
        hint.Setup(std::string("Sweet fruit of the tropics"));
        Run(2.5f);
        ASSERT_TRUE(renderer->DrawIfDirty(scene));
        auto dir = std::getenv("TAMARIND_LOOK_DIR");
        auto file = (dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) / "word-list.png";
        ASSERT_TRUE(renderer->SaveScreenshot(file.string()));

        SDL_Surface* png = IMG_Load(file.string().c_str());
        ASSERT_NE(png, nullptr);
        // In this format the bytes lie in memory as red, green, blue, alpha on any machine, which
        // is what pixelAt reads.
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
        auto pixelAt = [&](Vec2 canvas) {
            Vec2 px = metrics.CanvasToPixel(canvas);
            int x = static_cast<int>(px.x), y = static_cast<int>(px.y);
            // Rows are stepped by pitch, the surface's own row length in bytes, which can be more
            // than four times the width.
            auto* p = static_cast<std::uint8_t*>(rgb->pixels) + y * rgb->pitch + x * 4;
            return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
        };
        // A found tile's face is cream near its corner; a blank well lightens the sky a little.
        auto face = list.GetLetterTiles("TAMARIND")[0]->GetNode().Rect().WorldBounds();
        // A fifth in from two edges, to stay clear of the letter in the middle of the face.
        auto cream = pixelAt({face.x + face.width * 0.2f, face.y + face.height * 0.8f});
        EXPECT_GT(cream.r, 0.9f);
        EXPECT_GT(cream.b, 0.8f);
        auto well = list.GetLetterTiles("FIG")[1]->GetNode().Rect().WorldBounds().Center();
        auto wellColour = pixelAt(well);
        // The sky's red is 0x3A / 255, about 0.23, so the well must exceed about 0.28 yet stay
        // under 0.75, well short of the face. FIG is neither found nor hinted, so no letter covers
        // the centre.
        EXPECT_GT(wellColour.r, 0x3A / 255.0f + 0.05f);
        EXPECT_LT(wellColour.r, 0.75f);
        // The picture is kept only when a directory was asked for; a copy in the temporary
        // directory is removed.
        if (!dir) std::filesystem::remove(file);
        SDL_FreeSurface(rgb);
        SDL_FreeSurface(png);
        Fonts::SetPixelsPerUnit(previousPixels);
    }
    Assets::SetRoot(previous);
}

} // namespace
