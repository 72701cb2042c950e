#pragma once
// BlocksBoardView: the blocks board's moving parts on the game screen — the
// word list, the hint panel, the selected-word label, the grid and the row
// of power-up buttons — and the wiring that plays every change the blocks
// service makes: the pop-in of a new level, the letters that fly from the
// board to the word list or into the jar, the shake, the twist, the falls,
// the shuffle and the hints. The service decides; this only shows, so the
// whole game also runs without it.

#include "core/component/TamBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "gameplay/blocks/SelectableWord.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamarind {
class ObjectPool;
class BlocksLevelData;
struct LevelSaveData;
} // namespace Tamarind

namespace Tamarind::Engine {
class Label;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::Blocks {

class GameGridView;
class HintArea;
class LetterTile;
class SelectedWordHandler;
class WordBlocksButtonsManager;
class WordListHandler;
struct BoardChange;

class BlocksBoardView : public TamBehaviour {
public:
    // Scene settings.
    Engine::Ref<GameGridView> gridHandler;
    Engine::Ref<WordListHandler> wordListHandler;
    Engine::Ref<SelectedWordHandler> selectedWordHandler;
    Engine::Ref<HintArea> hintArea;
    Engine::Ref<WordBlocksButtonsManager> buttonsManager;
    Engine::Ref<Engine::Node> boardContainer;
    Engine::Ref<Engine::Node> animationContainer;
    float letterAnimDuration = 0.6f;
    float delayBetweenLetters = 0.05f;

    // Lays the board out in parent, the screen's node (which fills the screen).
    static BlocksBoardView& Create(Engine::Node& parent);

    BlocksBoardView();
    ~BlocksBoardView() override;

    void OnStarted() override;

    // The letter labels in flight now.
    int LettersInFlight() const { return lettersInFlight; }

private:
    void Connect();
    void OnLevelSetUp(const BlocksLevelData& level, const LevelSaveData& record);
    void OnLevelWordFound(const std::string& word, const std::vector<GridPosition>& positions,
                          const BoardChange& change);
    void OnExtraWordAdded(const std::string& word, const std::vector<GridPosition>& positions, int count);
    void OnLevelFinished();
    void OnCleared();
    void PopIn();
    void AnimateLettersToWordList(const std::string& word, const std::vector<GridPosition>& positions);
    void AnimateLettersToExtraWords(const std::string& word, const std::vector<GridPosition>& positions);
    Engine::Label& TakeLetter(const LetterTile& from);
    void ReturnLetter(Engine::Label& label);

    std::unique_ptr<ObjectPool> tileLetterTextPool;
    std::vector<Engine::ScopedConnection> connections;
    int lettersInFlight = 0;
};

} // namespace Tamarind::Blocks
