// The blocks grid in a small scene of its own: presses and drags become
// straight runs, a found word's change plays onto the tiles, shuffles and
// hints reach the right tiles.

#include "gameplay/blocks/grid/GameGridView.h"
#include "../GameplayFixture.h"
#include "core/audio/AudioService.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/input/Raycaster.h"
#include "gameplay/blocks/grid/GridLetterTile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>

namespace {

using namespace Tamarind;
using namespace Tamarind::Blocks;
using Engine::Vec2;
using GameplayTest::Board;
using GameplayTest::RecordingDevice;

constexpr Vec2 BoardArea{900, 900};

class GameGridViewTest : public ::testing::Test {
protected:
    GameGridViewTest()
    {
        area.Rect().Place({0.5f, 0.5f}, BoardArea);
        view = &GameGridView::Create(area);
        container = view->GetNode().Find("grid_container");
        view->OnSelectedWordChanged = [this](const std::string& word) { changes.push_back(word); };
        view->OnWordSelected = [this](const std::string& word, const std::vector<GridPosition>& cells) {
            released.push_back({word, cells});
        };
        drag = GameGridView::DragChange.ConnectScoped([this](bool down) { drags.push_back(down); });
        Run(0.05f);
    }

    void Lay(std::vector<std::u32string> topFirst)
    {
        save.boardData = Board(std::move(topFirst));
        view->Setup(save);
    }
    void Run(float seconds)
    {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) {
            clock.Advance(std::chrono::microseconds(16667));
            scene.Step(1.0f / 60);
        }
    }
    // The canvas point of a cell's centre, nudged by a fraction of a tile.
    Vec2 At(int row, int col, Vec2 nudge = {}) const
    {
        const Vec2 local = view->CellPosition(row, col);
        const float size = view->ActiveTileSize();
        return container->Rect().LocalToWorld({local.x + nudge.x * size, local.y + nudge.y * size});
    }
    static Engine::PointerEventData Event(Vec2 position, int pointer = 1)
    {
        Engine::PointerEventData event;
        event.pointerId = pointer;
        event.position = position;
        return event;
    }
    void Press(Vec2 p, int pointer = 1) { view->OnPointerDown(Event(p, pointer)); }
    void Drag(Vec2 p, int pointer = 1) { view->OnDrag(Event(p, pointer)); }
    void Release(Vec2 p, int pointer = 1) { view->OnPointerUp(Event(p, pointer)); }

    // Every cell agrees with the record, and every tile sits at its cell.
    void ExpectInStep() const
    {
        const auto& board = *save.boardData;
        const auto& grid = view->Grid();
        for (int row = 0; row < static_cast<int>(grid.size()); ++row)
            for (int col = 0; col < static_cast<int>(grid[row].size()); ++col) {
                SCOPED_TRACE(testing::Message() << "cell " << row << "," << col);
                const auto& cell = grid[row][col];
                const char32_t letter = row < board.Rows && col < board.Cols ? board.Board[row][col] : 0;
                EXPECT_EQ(cell.letter, letter);
                EXPECT_EQ(cell.isBlank, letter == 0);
                ASSERT_EQ(cell.letterTile != nullptr, letter != 0);
                if (!cell.letterTile) continue;
                EXPECT_EQ(cell.letterTile->Letter(), letter);
                const Vec2 at = cell.letterTile->GetNode().Rect().AnchoredPosition();
                const Vec2 want = view->CellPosition(row, col);
                EXPECT_NEAR(at.x, want.x, 0.01f);
                EXPECT_NEAR(at.y, want.y, 0.01f);
            }
    }
    static bool Shown(GridLetterTile* tile) { return tile->CG().Alpha() > 0 && tile->LetterText()->IsEnabled(); }

    Engine::VirtualClock clock{Engine::WallTime{}};
    Engine::Scene scene{clock};
    Engine::Node& area = scene.Root().AddChild("board");
    GameGridView* view = nullptr;
    Engine::Node* container = nullptr;
    LevelSaveData save;
    std::vector<std::string> changes;
    std::vector<std::pair<std::string, std::vector<GridPosition>>> released;
    std::vector<bool> drags;
    Engine::ScopedConnection drag;
};

// Five by five, letter A at the bottom left, reading on by rows.
const std::vector<std::u32string> Letters = {U"UVWXY", U"PQRST", U"KLMNO", U"FGHIJ", U"ABCDE"};

TEST_F(GameGridViewTest, ADiagonalDragSnapsToTheStartsRowOrColumn)
{
    Lay(Letters);
    struct Case {
        int row, col;
        const char* word;
    } cases[] = {
        {2, 3, "ABCD"}, // three columns, two rows: along the row
        {3, 2, "AFKP"}, // two columns, three rows: up the column
        {2, 2, "ABC"},  // a tie goes along the row
        {0, 4, "ABCDE"}, {4, 0, "AFKPU"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        released.clear();
        Press(At(0, 0));
        Drag(At(c.row, c.col, {0.3f, -0.3f}));
        EXPECT_EQ(view->SelectedWord(), c.word);
        Release(At(c.row, c.col));
        ASSERT_EQ(released.size(), 1u);
        EXPECT_EQ(released[0].first, c.word);
        EXPECT_EQ(released[0].second.size(), std::string(c.word).size());
        EXPECT_EQ(view->GetSelectState(), GameGridView::SelectState::None);
    }

    // Backwards and downwards read from the start tile.
    released.clear();
    Press(At(4, 4));
    Drag(At(4, 1));
    Release(At(4, 1));
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].first, "YXWV");
    EXPECT_EQ(released[0].second.front(), (GridPosition{4, 4}));
    EXPECT_EQ(released[0].second.back(), (GridPosition{4, 1}));
}

TEST_F(GameGridViewTest, ARunStopsBeforeAnEmptyCellAndOnlyItsTilesAreSelected)
{
    Lay({U"AB.CD"});
    Press(At(0, 0));
    Drag(At(0, 4));
    EXPECT_EQ(view->SelectedWord(), "AB");
    Release(At(0, 4));
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].first, "AB");
    EXPECT_EQ(released[0].second, (std::vector<GridPosition>{{0, 0}, {0, 1}}));

    // Dragging back shrinks the run and deselects the tile left behind.
    auto tiles = view->ActiveTiles();
    Press(At(0, 0));
    Drag(At(0, 1));
    EXPECT_EQ(tiles[1]->bkgImage->GetColor(), tiles[1]->selectedBkgColor);
    Drag(At(0, 0));
    EXPECT_EQ(view->SelectedWord(), "A");
    EXPECT_EQ(tiles[1]->bkgImage->GetColor(), tiles[1]->normalBkgColor);
    EXPECT_EQ((std::vector<std::string>{changes.end() - 3, changes.end()}), (std::vector<std::string>{"A", "AB", "A"}));
}

TEST_F(GameGridViewTest, ADragStepSoundsOnceWhenTheRunGrowsOrShrinks)
{
    auto store = Platform::MemoryPreferences();
    LocalStorageManager::SetStore(store.get());
    RecordingDevice device;
    auto& node = scene.Root().AddChild("Audio");
    node.SetActive(false);
    auto& audio = node.AddComponent<Services::AudioService>();
    for (auto id : {Audio::TileSelected, Audio::TileDeselected}) audio.Sounds.push_back({std::string(AudioName(id))});
    audio.soundSource = AudioSource::Effects(device, 0);
    node.SetActive(true);

    Lay(Letters);
    Press(At(0, 0));
    Drag(At(0, 2));                // A to ABC at once
    Drag(At(0, 2, {0.3f, 0.2f})); // the same run
    Drag(At(0, 1));
    Drag(At(1, 1));                // AB again, snapped to the row
    Release(At(1, 1));
    EXPECT_EQ(device.clips, (std::vector<std::string>{"TileSelected", "TileSelected", "TileDeselected"}));

    node.Destroy();
    Run(0.05f);
    Services::AudioService::SetInstance(nullptr);
    LocalStorageManager::SetStore(nullptr);
}

TEST_F(GameGridViewTest, APressOnAnEmptyCellOrOutsideStartsNothingUntilTheDragReachesATile)
{
    Lay({U"A.BCD"});
    Press(At(0, 1));
    EXPECT_EQ(drags, std::vector<bool>{true}); // the press is still a press
    EXPECT_EQ(view->GetSelectState(), GameGridView::SelectState::None);
    Drag(At(0, 1, {0.2f, 0.3f}));
    EXPECT_TRUE(changes.empty());
    Drag(At(0, 2));
    EXPECT_EQ(view->SelectedWord(), "B");
    Drag(At(0, 4));
    EXPECT_EQ(view->SelectedWord(), "BCD");
    Release(At(0, 4));
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].first, "BCD");
    EXPECT_EQ(drags, (std::vector<bool>{true, false}));

    // Far outside the board: nothing is selected, and the release judges nothing.
    Press(At(0, 0, {0, 4}));
    Release(At(0, 0, {0, 4}));
    EXPECT_EQ(released.size(), 1u);
    EXPECT_EQ(drags.size(), 4u);
}

TEST_F(GameGridViewTest, PressesGoToTheGridAndNotToItsTiles)
{
    Lay({U"CAT"});
    auto* hit = Engine::Raycaster::Raycast(scene.Root(), At(0, 1));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(&hit->GetNode(), &view->GetNode());
}

TEST_F(GameGridViewTest, EventsAreDroppedWithoutARecordWhileTilesMoveAndFromAnotherPointer)
{
    // No record yet.
    Press(At(0, 0));
    Release(At(0, 0));
    EXPECT_TRUE(drags.empty());

    Lay({U"DOG", U"CAT"});
    // A second pointer cannot drag or release the first one's run.
    Press(At(0, 0), 1);
    Drag(At(0, 2), 2);
    EXPECT_EQ(view->SelectedWord(), "C");
    Release(At(0, 2), 2);
    EXPECT_TRUE(released.empty());
    Release(At(0, 0), 1);
    ASSERT_EQ(released.size(), 1u);

    // While the tiles fall, nothing is taken; once they land, presses count again.
    auto change = BoardGravity::RemoveWord(*save.boardData, {{0, 0}, {0, 1}, {0, 2}});
    view->NotifyWordFound(change);
    EXPECT_GT(view->NumTilesMoving(), 0);
    drags.clear();
    Press(At(0, 0));
    EXPECT_TRUE(drags.empty());
    EXPECT_EQ(view->GetSelectState(), GameGridView::SelectState::None);
    Run(0.5f);
    EXPECT_EQ(view->NumTilesMoving(), 0);
    Press(At(0, 0));
    EXPECT_EQ(view->SelectedWord(), "D");

    // A finished level lets go of the record: the release is dropped and the run stays.
    view->NotifyLevelCompleted();
    Release(At(0, 0));
    EXPECT_EQ(view->SelectedWord(), "D");
    EXPECT_EQ(released.size(), 1u);
}

TEST_F(GameGridViewTest, AFoundWordFadesItsTilesAndTheTilesAboveFall)
{
    Lay({U"DOG", U"CAT", U"SUN"});
    const auto word = view->GetLetterTiles({{1, 0}, {1, 1}, {1, 2}});
    auto change = BoardGravity::RemoveWord(*save.boardData, {{1, 0}, {1, 1}, {1, 2}});
    view->NotifyWordFound(change);
    for (auto* tile : word) EXPECT_FALSE(tile->LetterText()->IsEnabled()); // the letters go at once
    EXPECT_EQ(view->NumTilesMoving(), 3);
    Run(0.5f);
    EXPECT_EQ(view->NumTilesMoving(), 0);
    ExpectInStep();
    for (auto* tile : word) EXPECT_EQ(tile->CG().Alpha(), 0);
    EXPECT_EQ(view->ActiveTiles().size(), 6u);

    // A vertical word of three leaves its column, which falls by three.
    Lay({U"X..", U"D..", U"C..", U"A..", U"SUN"});
    change = BoardGravity::RemoveWord(*save.boardData, {{1, 0}, {2, 0}, {3, 0}});
    view->NotifyWordFound(change);
    Run(0.5f);
    ExpectInStep();
    EXPECT_EQ(view->Grid()[1][0].letter, U'X');
}

TEST_F(GameGridViewTest, ColumnsCloseOnlyOnceTheFallsHaveLanded)
{
    // Bottom row after the word: A X . D . — the block closes to the right.
    Lay({U".X...", U"ACBD."});
    auto change = BoardGravity::RemoveWord(*save.boardData, {{0, 1}, {0, 2}});
    ASSERT_FALSE(change.shifts.empty());
    view->NotifyWordFound(change);
    EXPECT_EQ(view->NumTilesMoving(), 1); // the fall only
    auto* x = view->Grid()[0][1].letterTile;
    EXPECT_EQ(view->Grid()[0][2].letterTile, nullptr); // the record has closed up, the tiles not yet
    Run(GridLetterTile::MoveAnimDuration + 0.05f);
    EXPECT_EQ(view->NumTilesMoving(), 2); // A and X on their way right
    EXPECT_EQ(view->Grid()[0][2].letterTile, x);
    Run(0.5f);
    EXPECT_EQ(view->NumTilesMoving(), 0);
    ExpectInStep();
    EXPECT_EQ(view->Grid()[0][2].letterTile, x);
    EXPECT_EQ(view->Grid()[0][1].letter, U'A');

    // Nothing to fall: A . B B . closes at once by moving A right.
    Lay({U"AC...", U"ACBB."});
    change = BoardGravity::RemoveWord(*save.boardData, {{0, 1}, {1, 1}});
    view->NotifyWordFound(change);
    EXPECT_GT(view->NumTilesMoving(), 0);
    Run(0.5f);
    ExpectInStep();
    EXPECT_EQ(view->Grid()[0][1].letter, U'A');
}

TEST_F(GameGridViewTest, AShuffleMovesTheSameTilesOntoTheNewBoard)
{
    Lay({U"DOG", U"CAT"});
    const auto before = view->ActiveTiles();
    view->ActiveTiles()[0]->SetSelected(true, false);
    save.boardData = Board({U"TAG", U"COD"});
    view->StartRoutine(view->WaitForMovesThenShuffle(false));
    EXPECT_GT(view->NumTilesMoving(), 0);
    Run(0.5f);
    EXPECT_EQ(view->NumTilesMoving(), 0);
    ExpectInStep();
    auto after = view->ActiveTiles();
    EXPECT_EQ(std::set<GridLetterTile*>(before.begin(), before.end()),
              std::set<GridLetterTile*>(after.begin(), after.end()));
    for (auto* tile : after) EXPECT_EQ(tile->bkgImage->GetColor(), tile->normalBkgColor);

    // A narrower board fills the cells from the left and is centred for its own width.
    save.boardData = Board({U"AT", U"DO"});
    view->StartRoutine(view->WaitForMovesThenShuffle(false));
    Run(0.5f);
    ExpectInStep();
    EXPECT_NEAR(view->CellPosition(0, 0).x, -view->ActiveTileSize() / 2, 0.01f);
    EXPECT_EQ(view->ActiveTiles().size(), 4u);
}

TEST_F(GameGridViewTest, AShuffleWaitsForTheFallsAndABiggerBoardIsLaidOutAnew)
{
    area.Rect().SetSizeDelta({600, 600});
    Lay({U"DO", U"CA"});
    EXPECT_FLOAT_EQ(view->ActiveTileSize(), 144);
    auto change = BoardGravity::RemoveWord(*save.boardData, {{0, 0}, {0, 1}});
    view->NotifyWordFound(change);
    ASSERT_EQ(view->NumTilesMoving(), 2);
    save.boardData = Board({U"..T..", U"SUNOA", U"CATDG"});
    view->StartRoutine(view->WaitForMovesThenShuffle(true));
    Run(0.1f);
    EXPECT_EQ(view->Grid().size(), 2u); // not before the tiles have landed
    Run(0.8f);
    EXPECT_EQ(view->NumTilesMoving(), 0);
    ASSERT_EQ(view->Grid().size(), 3u);
    EXPECT_EQ(view->Grid()[0].size(), 5u);
    EXPECT_FLOAT_EQ(view->ActiveTileSize(), 120);
    ExpectInStep();
    for (auto* tile : view->ActiveTiles()) EXPECT_NEAR(tile->GetNode().Rect().LocalScale().x, 120.0f / 144, 1e-4f);

    // Even unasked, a board that outgrows the cells gets new ones.
    save.boardData = Board({U"DOGS", U"CATS", U"SUNS", U"FOXY"});
    view->StartRoutine(view->WaitForMovesThenShuffle(false));
    Run(0.8f);
    ASSERT_EQ(view->Grid().size(), 4u);
    ExpectInStep();
}

TEST_F(GameGridViewTest, TileHintsFollowTheRecordsHintsOverTheReadableWords)
{
    // CAT along row 1; GOD reversed down column 2 from the top: D at row 0.
    const std::vector<SelectableWord> words = {
        {.word = "CAT", .startRow = 1, .startCol = 0},
        {.word = "GOD", .startRow = 0, .startCol = 3, .isVertical = true, .isReversed = true},
    };
    view->SetSelectableWords(&words);
    save.tileHints = {{"CAT", 1}, {"GOD", 0}};
    Lay({U"...G", U"CATO", U"SUND"});
    auto hinted = [this] {
        std::set<std::pair<int, int>> cells;
        for (const auto& line : view->Grid())
            for (const auto& cell : line)
                if (cell.letterTile && cell.letterTile->IsHintDisplayed()) cells.insert({cell.row, cell.col});
        return cells;
    };
    EXPECT_EQ(hinted(), (std::set<std::pair<int, int>>{{1, 0}, {1, 1}, {2, 3}}));
    auto* c = view->Grid()[1][0].letterTile;
    EXPECT_EQ(c->bkgImage->GetColor(), c->hintBkgColor);
    EXPECT_EQ(view->GetTilesForSelectableWord(words[1]),
              view->GetLetterTiles({{2, 3}, {1, 3}, {0, 3}})); // in the word's letter order

    // A selected hinted tile looks selected, and hinted again once let go.
    Press(At(1, 0));
    EXPECT_EQ(c->bkgImage->GetColor(), c->selectedBkgColor);
    Release(At(1, 0));
    EXPECT_EQ(c->bkgImage->GetColor(), c->hintBkgColor);

    // Fewer hints: the tiles let go of theirs, animated.
    save.tileHints = {{"GOD", 2}};
    view->UpdateTileHints(true);
    EXPECT_EQ(hinted(), (std::set<std::pair<int, int>>{{2, 3}, {1, 3}, {0, 3}}));
    Run(GridLetterTile::HintAnimDuration + 0.1f);
    EXPECT_EQ(c->bkgImage->GetColor(), c->normalBkgColor);
    auto* o = view->Grid()[1][3].letterTile;
    EXPECT_EQ(o->bkgImage->GetColor(), o->hintBkgColor);
    EXPECT_NE(container->Find("hintEffect"), nullptr);
    Run(GridLetterTile::HintEffectLifetime);
    EXPECT_EQ(container->Find("hintEffect"), nullptr);

    view->ShowHint(words[0], 2, false);
    EXPECT_TRUE(view->Grid()[1][2].letterTile->IsHintDisplayed());
}

// The board as a player sees it, drawn headlessly over a location picture:
// cream tiles, an orange selected run and a sky-blue hinted tile.
TEST_F(GameGridViewTest, TheTilesDrawInTheirColours)
{
    const std::filesystem::path resources = TAMARIND_RESOURCES;
    if (!std::filesystem::exists(resources / "UI/Sprites/LetterTile.png")) GTEST_SKIP() << "no built pictures";
    Engine::Assets::SetRoot(resources);
    auto renderer = Engine::Renderer::CreateHeadless(540, 1170);
    auto& picture = scene.Root().AddChild("picture");
    picture.Rect().Stretch();
    picture.SetSiblingIndex(0);
    picture.AddComponent<Engine::RawImage>().SetTexture("Backgrounds/FullSize/11.jpg");

    const std::vector<SelectableWord> words = {{.word = "SUN", .startRow = 0, .startCol = 0}};
    view->SetSelectableWords(&words);
    save.tileHints = {{"SUN", 0}};
    Lay({U"DOG.", U"CATS", U"SUNA"});
    Press(At(1, 0));
    Drag(At(1, 2));
    Run(0.3f);
    renderer->Draw(scene);
    const auto file =
        std::filesystem::temp_directory_path() / ("tamarind-grid-board-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(renderer->SaveScreenshot(file.string()));
    Engine::Assets::SetRoot(".");

    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(png);
    // The face colour a little inside a tile's corner, clear of its letter.
    auto face = [&](int row, int col) {
        const Vec2 canvas = At(row, col, {-0.3f, 0.3f});
        const int x = static_cast<int>(canvas.x * rgb->w / scene.CanvasSize().x);
        const int y = static_cast<int>((scene.CanvasSize().y - canvas.y) * rgb->h / scene.CanvasSize().y);
        const auto* p = static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch + x * 4;
        return Engine::Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    };
    auto near = [](Engine::Color a, Engine::Color b) {
        return std::fabs(a.r - b.r) < 0.12f && std::fabs(a.g - b.g) < 0.12f && std::fabs(a.b - b.b) < 0.12f;
    };
    auto* tile = view->Grid()[0][0].letterTile;
    EXPECT_TRUE(near(face(2, 0), tile->normalBkgColor));
    EXPECT_TRUE(near(face(1, 1), tile->selectedBkgColor));
    EXPECT_TRUE(near(face(0, 0), tile->hintBkgColor));
    SDL_FreeSurface(rgb);
}

} // namespace
