#pragma once
// GameGridView: the blocks board on screen. It lays the board out as letter
// tiles, turns a press and drag into a straight run of tiles (along the
// start tile's row or column, up to the first empty cell) and hands the run
// to whoever listens on release. It decides nothing about words: the blocks
// service judges the run, changes the board record and tells the grid what
// to play — a shake, a twist, the removal of a word with its falls and
// column shifts, a shuffle onto a new board, hint highlights. While any tile
// moves, or with no record, every pointer event is dropped. Tiles are
// pooled; removing a word never destroys one. Main thread only.

#include "core/records/LevelSaveData.h"
#include "core/ui/UIWidget.h"
#include "engine/Signal.h"
#include "engine/ui/input/PointerEvent.h"
#include "gameplay/blocks/BoardGravity.h"
#include "gameplay/blocks/SelectableWord.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamarind {
class ObjectPool;
}

namespace Tamarind::Blocks {

class GridLetterTile;

class GameGridView : public UI::UIWidget,
                     public Engine::IPointerDownHandler,
                     public Engine::IDragHandler,
                     public Engine::IPointerUpHandler {
public:
    enum class SelectState { None = 0, Selecting = 1 };

    struct GridCell {
        int row = 0;
        int col = 0;
        char32_t letter = 0;
        bool isBlank = true;
        GridLetterTile* letterTile = nullptr;
    };

    // Scene setting: builds one tile (with its look) under the node given.
    std::function<GridLetterTile&(Engine::Node& parent)> letterTileTemplate;

    // The letters of the run being dragged, after every change.
    std::function<void(const std::string&)> OnSelectedWordChanged;
    // A released run: its letters and cells in selection order.
    std::function<void(const std::string&, const std::vector<GridPosition>&)> OnWordSelected;
    // True on an accepted press, false on an accepted release (the first-word tutorial listens).
    static inline Engine::Signal<bool> DragChange;

    GameGridView();
    ~GameGridView() override;

    void Initialize();
    // Takes the record (kept by reference until Clear or NotifyLevelCompleted)
    // and lays its board out; hints are shown without animation.
    void Setup(const LevelSaveData& levelSaveData);
    void Clear();
    void ClearSelection();

    void OnPointerDown(const Engine::PointerEventData& event) override;
    void OnDrag(const Engine::PointerEventData& event) override;
    void OnPointerUp(const Engine::PointerEventData& event) override;

    void NotifyWordNotValid(const std::vector<GridPosition>& positions);
    void NotifyWordAlreadyFound(const std::vector<GridPosition>& positions);
    // The service has already applied the change to the record; the grid
    // fades the word's tiles out, drops the tiles above, then shifts columns.
    void NotifyWordFound(const BoardChange& change);
    // Waits until no tile moves, then moves every tile onto the record's
    // new board. A board with more rows or columns than the grid's cells is
    // laid out anew instead.
    Routine WaitForMovesThenShuffle(bool relayout);
    void UpdateTileHints(bool animate);
    void ShowHint(const SelectableWord& word, int letterIndex, bool animate);
    std::vector<GridLetterTile*> GetLetterTiles(const std::vector<GridPosition>& positions) const;
    std::vector<GridLetterTile*> GetTilesForSelectableWord(const SelectableWord& word) const;
    void SetSelectableWords(const std::vector<SelectableWord>* words) { selectableWords = words; }
    // The level is over: the record is let go and input is ignored until the next Setup.
    void NotifyLevelCompleted();

    // Every tile on the board now, rows from the bottom, columns from the left.
    std::vector<GridLetterTile*> ActiveTiles() const;
    const std::vector<std::vector<GridCell>>& Grid() const { return grid; }
    float ActiveTileSize() const { return activeTileSize; }
    int NumTilesMoving() const { return numTilesMoving; }
    const std::string& SelectedWord() const { return selectedWord; }
    SelectState GetSelectState() const { return selectState; }
    // Where the centre of a cell lies in the grid's container (canvas units).
    Engine::Vec2 CellPosition(int row, int col) const;

    // The view stretched over parent, with its container, tile pool and
    // the theme's tile.
    static GameGridView& Create(Engine::Node& parent);

private:
    void SetupGrid();
    static char32_t LetterAt(const BoardData& board, int row, int col);
    static int LetterCount(const std::string& word);
    GridCell* Cell(GridPosition position);
    const GridCell* Cell(GridPosition position) const;
    GridCell* CellAt(Engine::Vec2 local);
    GridCell* NearestCell(Engine::Vec2 local);
    void ApplyPosition(Engine::Vec2 canvasPoint);
    void SetSelectEnd(Engine::Vec2 local);
    void UpdateSelectedTiles();
    void PlaceTile(GridLetterTile& tile, int row, int col);
    void MoveTile(const TileMove& move);
    void SlideTile(GridLetterTile& tile, const GridCell& to);
    void PlayMoves(const std::vector<TileMove>& moves);
    void TileMoved(int moveGeneration);
    bool IgnoresInput() const;

    std::unique_ptr<ObjectPool> letterTilePool;
    Engine::Ref<Engine::Node> gridContainer;
    float activeTileSize = 0;
    const LevelSaveData* activeLevelSaveData = nullptr;
    std::vector<std::vector<GridCell>> grid;
    const std::vector<SelectableWord>* selectableWords = nullptr;
    int activePointerId = 0;
    SelectState selectState = SelectState::None;
    GridCell* selectStart = nullptr;
    GridCell* selectEnd = nullptr;
    std::vector<GridCell*> selectedGridCells;
    std::string selectedWord;
    int numTilesMoving = 0;
    bool initialized = false;
    // The size of a tile as built, read from the first one made.
    Engine::Vec2 templateSize;
    // The columns of the board the tiles are centred for.
    int boardCols = 0;
    // Column shifts that wait for the falls to land.
    std::vector<TileMove> pendingShifts;
    // Bumped by Clear, so the end of a move begun before is ignored.
    int moveGeneration = 0;
    // Shuffles started and still waiting for the tiles to settle.
    int shufflesWaiting = 0;
};

} // namespace Tamarind::Blocks
