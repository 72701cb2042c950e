#pragma once
// WordListHandler: the level's words above the board, a row of slots each.
// A word not yet found is a row of blank slots, a found word shows its
// letters, and a hinted letter stands in its slot before the word is found.
// Rows wrap to the panel's width; the slot size follows the board's height
// through a small table. Everything is pooled and rebuilt from the record
// at every set-up, so a resumed level shows what was found and hinted.
// Main thread only.

#include "content/blocks/BlocksLevelData.h"
#include "core/records/LevelSaveData.h"
#include "core/ui/UIWidget.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamarind {
class ObjectPool;
}

namespace Tamarind::Blocks {

class WordLetterTile;

class WordListHandler : public UI::UIWidget {
public:
    struct TileSizeInfo {
        int numWordsInLevel = 0; // compared with the board's row count
        int tileSizeToUse = 0;
        float fontSizeToUse = 0;
    };
    struct LetterCell {
        Engine::Ref<Engine::Node> placementTile;
        WordLetterTile* letterTile = nullptr;
    };

    // Scene settings.
    std::function<WordLetterTile&(Engine::Node& parent)> letterTileTemplate;
    float spaceBetweenLetters = 2;
    float spaceBetweenWords = 15;
    float spaceBetweenRows = 15;
    std::vector<TileSizeInfo> tileSizes;

    // Scene values the builder sets.
    static constexpr float BuiltLetterGap = 6;
    static constexpr float BuiltWordGap = 36;
    static constexpr float BuiltRowGap = 16;
    static constexpr int DefaultTileSize = 50; // with no table at all
    static constexpr float DefaultFontSize = 40;

    WordListHandler();
    ~WordListHandler() override;

    // The word list stretched over parent, with its tile builder and a
    // tile-size table for boards of 4 to 14 rows on a 1125-unit-wide screen.
    static WordListHandler& Create(Engine::Node& parent);
    static std::vector<TileSizeInfo> BuiltTileSizes();

    void Initialize();
    void Setup(const BlocksLevelData& level, const LevelSaveData& record);
    void Clear();
    void NotifyWordFound(const std::string& word);
    std::vector<WordLetterTile*> GetLetterTiles(const std::string& word) const;
    void ShowLetterAsHint(const std::string& word, int letterIndex);
    // Every tile of the list in the level's word order (the pop-in plays them in turn).
    std::vector<WordLetterTile*> AllTiles() const;

    // The slot side for a board of n rows; sets FontSize.
    float GetTileSize(int n);
    float FontSize() const { return fontSize; }
    float TileSize() const { return tileSize; }

private:
    Engine::Node& AddPlacement(Engine::Node& parent);
    Engine::Node& AddRow(Engine::Node& parent);
    Engine::Node& AddSpacer(Engine::Node& parent);
    const std::vector<LetterCell>* Cells(const std::string& word, const char* caller) const;

    std::unique_ptr<ObjectPool> letterTilePool, tilePlacementPool, tileRowPool, tileSpacerPool;
    std::map<std::string, std::vector<LetterCell>> wordLetterCells;
    std::vector<std::string> wordOrder;
    float tileSize = 0;
    float fontSize = DefaultFontSize;
    bool initialized = false;
};

} // namespace Tamarind::Blocks
