/*
 * Lays the level's words out as rows of letter slots, each holding a tile, and later finds the
 * tiles again by word. Setup takes rows, slots, spacers and tiles from four pools and records each
 * word's cells in wordLetterCells, while wordOrder keeps the level's order; Clear hands everything
 * back and empties both. The lookups read those two, so they answer for the last Setup only. Tile
 * pointers given out return to the pool at the next Clear or Setup and must not be used past it.
 */
#include "gameplay/blocks/words/WordListHandler.h"

#include "core/pool/ObjectPool.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/RichText.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "gameplay/blocks/words/WordLetterTile.h"

#include <algorithm>
#include <stdexcept>

namespace Tamarind::Blocks {

using namespace Engine;

WordListHandler::WordListHandler() = default;
// Destroying the pools held by unique_ptr needs ObjectPool as a complete type, which it is here.
WordListHandler::~WordListHandler() = default;

// Despite its name, numWordsInLevel is matched against the board's row count, since that is what
// Setup passes to GetTileSize. So {4, 110, 68} gives a board of 4 rows slots of 110 with letters
// of 68.
std::vector<WordListHandler::TileSizeInfo> WordListHandler::BuiltTileSizes()
{
    // Taller boards leave less room above them; the letter takes about
    // three fifths of its slot.
    return {{4, 110, 68}, {5, 105, 65}, {6, 100, 62}, {7, 95, 59},  {8, 90, 56}, {9, 85, 53},
            {10, 80, 50}, {11, 75, 47}, {12, 70, 44}, {13, 65, 41}, {14, 60, 38}};
}

WordListHandler& WordListHandler::Create(Node& parent)
{
    auto& node = parent.AddChild("wordListHandler");
    node.Rect().Stretch();
    auto& handler = node.AddComponent<WordListHandler>();
    handler.letterTileTemplate = [](Node& at) -> WordLetterTile& { return WordLetterTile::Create(at); };
    handler.spaceBetweenLetters = BuiltLetterGap;
    handler.spaceBetweenWords = BuiltWordGap;
    handler.spaceBetweenRows = BuiltRowGap;
    handler.tileSizes = BuiltTileSizes();
    return handler;
}

Node& WordListHandler::AddPlacement(Node& parent)
{
    auto& node = parent.AddChild("tile_placement");
    node.Rect().SetSizeDelta({tileSize, tileSize});
    return node;
}

Node& WordListHandler::AddRow(Node& parent)
{
    auto& node = parent.AddChild("tile_row");
    auto& row = node.AddComponent<HorizontalLayoutGroup>();
    row.SetChildAlignment(Alignment::MiddleCenter);
    row.SetSpacing(spaceBetweenLetters);
    row.SetChildControlSize(false, false);
    row.SetChildForceExpand(false, false);
    return node;
}

Node& WordListHandler::AddSpacer(Node& parent)
{
    auto& node = parent.AddChild("word_space");
    node.Rect().SetSizeDelta({spaceBetweenWords, 0});
    return node;
}

void WordListHandler::Initialize()
{
    // Setup calls this every time, and a second run would replace pools whose objects are still in
    // use.
    if (initialized) return;
    initialized = true;
    auto& node = GetNode();
    using Behaviour = ObjectPool::PoolBehaviour;
    auto makeTile = [this](Node& parent) -> Node& {
        if (!letterTileTemplate) throw std::logic_error("WordListHandler: no letter tile template");
        return letterTileTemplate(parent).GetNode();
    };
    letterTilePool = std::make_unique<ObjectPool>(
        makeTile, 1, *ObjectPool::CreatePoolContainer(node, "letter_tile_pool"), Behaviour::SceneObject);
    wordLetterCells.clear();
    wordOrder.clear();

    auto* rows = node.GetComponent<VerticalLayoutGroup>();
    if (!rows) rows = &node.AddComponent<VerticalLayoutGroup>();
    // Rows take the full width and the height of their tallest slot.
    rows->SetSpacing(spaceBetweenRows);
    rows->SetChildAlignment(Alignment::UpperCenter);
    rows->SetChildControlSize(true, true);
    rows->SetChildForceExpand(true, false);

    tilePlacementPool = std::make_unique<ObjectPool>([this](Node& parent) -> Node& { return AddPlacement(parent); }, 1,
                                                     *ObjectPool::CreatePoolContainer(node, "tile_placement_pool"),
                                                     Behaviour::SceneObject);
    tileRowPool =
        std::make_unique<ObjectPool>([this](Node& parent) -> Node& { return AddRow(parent); }, 1,
                                     *ObjectPool::CreatePoolContainer(node, "tile_row_pool"), Behaviour::SceneObject);
    tileSpacerPool = std::make_unique<ObjectPool>([this](Node& parent) -> Node& { return AddSpacer(parent); }, 1,
                                                  *ObjectPool::CreatePoolContainer(node, "tile_spacer_pool"),
                                                  Behaviour::SceneObject);
}

void WordListHandler::Clear()
{
    // Tiles first: they sit in the slots, which sit in the rows.
    for (auto* pool : {letterTilePool.get(), tilePlacementPool.get(), tileSpacerPool.get(), tileRowPool.get()})
        if (pool) pool->ReturnAllObjectsToPool();
    wordLetterCells.clear();
    wordOrder.clear();
}

// Returns the slot size and also sets fontSize, so it has to run before the tiles get their letter
// size. With keys 4 and 8, n = 5 is 1 away from 4 and 3 from 8 and takes 4, while n = 6 is 2 away
// from both and takes 8. A record without a board passes 0 and gets the smallest key's entry.
float WordListHandler::GetTileSize(int n)
{
    fontSize = DefaultFontSize;
    if (tileSizes.empty()) return DefaultTileSize;
    // The loop takes the first key not below n and looks one entry back, which is right only in
    // ascending order.
    std::sort(tileSizes.begin(), tileSizes.end(),
              [](const TileSizeInfo& a, const TileSizeInfo& b) { return a.numWordsInLevel < b.numWordsInLevel; });
    for (size_t i = 0; i < tileSizes.size(); ++i) {
        const auto& entry = tileSizes[i];
        if (entry.numWordsInLevel < n) continue;
        const TileSizeInfo* chosen = &entry;
        // Between two keys the nearer wins; a tie goes to the larger key.
        if (entry.numWordsInLevel != n && i > 0 && n - tileSizes[i - 1].numWordsInLevel < entry.numWordsInLevel - n)
            chosen = &tileSizes[i - 1];
        fontSize = chosen->fontSizeToUse;
        return static_cast<float>(chosen->tileSizeToUse);
    }
    // Every key is below n: the smallest slots, at the default letter size.
    return static_cast<float>(tileSizes.back().tileSizeToUse);
}

void WordListHandler::Setup(const BlocksLevelData& level, const LevelSaveData& record)
{
    Initialize();
    Clear();
    tileSize = GetTileSize(record.boardData ? record.boardData->Rows : 0);
    auto& node = GetNode();
    // Words wrap against the width the node has now, so it needs its size before Setup; a later
    // resize does not wrap them again.
    const float width = node.Rect().Size().x;
    Node* row = &tileRowPool->GetObject(node);
    float runningWidth = 0;
    const auto& words = level.Words();
    for (size_t w = 0; w < words.size(); ++w) {
        const std::string& word = words[w];
        if (wordLetterCells.contains(word)) {
            // The same word twice would share one entry; the service finds it once.
            Log::Warning("[WordListHandler] The word \"{}\" is listed twice in the level; shown once", word);
            continue;
        }
        // Counting decoded letters instead of bytes gives an accented letter stored as one code
        // point a single slot.
        const std::u32string letters = DecodeUtf8(word);
        const auto length = static_cast<float>(letters.size());
        // Four letters at 100 with gaps of 10 take 4 * 100 + 3 * 10 = 430. The max keeps an empty
        // word from counting a negative gap.
        float wordWidth = tileSize * length + spaceBetweenLetters * std::max(0.0f, length - 1);
        if (w > 0) wordWidth += spaceBetweenWords;
        // In a row 850 wide with a word gap of 30, two such words need 430 + 460 = 890, so the
        // second opens a new row, without a spacer, and counts as 460 there. The first word stays
        // where it is with a warning, as a new row would be no wider.
        if (runningWidth + wordWidth > width) {
            if (w > 0) {
                row = &tileRowPool->GetObject(node);
                runningWidth = 0;
            } else {
                Log::Warning("The word \"{}\" is to large to fit in the tileContainer using a size of {}", word,
                             tileSize);
            }
        } else if (w > 0) {
            tileSpacerPool->GetObject(*row).Rect().SetSizeDelta({spaceBetweenWords, 0});
        }
        // A word that opened a row still counts its gap, as it always has.
        runningWidth += wordWidth;

        const bool found = LevelSaveData::Contains(record.foundLevelWords, word);
        auto hint = record.letterHints.find(word);
        // The record holds the last hinted index, counted from 0: a value of 2 shows letters 0, 1
        // and 2, and -1 shows none. A found word is shown whole whatever its hints.
        const int hintedUpTo = hint == record.letterHints.end() ? -1 : hint->second;
        auto& cells = wordLetterCells[word];
        for (size_t i = 0; i < letters.size(); ++i) {
            auto& slot = tilePlacementPool->GetObject(*row);
            slot.Rect().SetSizeDelta({tileSize, tileSize});
            auto* tile = letterTilePool->GetObject<WordLetterTile>(slot);
            tile->Setup(letters[i]);
            tile->SetLetterSize(fontSize);
            if (found) {
                tile->SetShown();
            } else {
                tile->SetBlank();
                // Follows SetBlank, because the hinted letter stands in the well; a hint restored
                // from the record appears without the pulse.
                if (hintedUpTo >= static_cast<int>(i)) tile->ShowAsHint(false);
            }
            // Has to follow tile->Setup, which puts the scale back to 1. A tile that fills its
            // slot gets 1 and one built 50 wide for a slot of 100 gets 2; the smaller ratio keeps
            // a tile that is not square inside. A size of 0 would divide by zero, so the scale
            // stays 1.
            Vec2 size = tile->GetNode().Rect().Size();
            float scale = size.x > 0 && size.y > 0 ? std::min(tileSize / size.x, tileSize / size.y) : 1;
            tile->GetNode().Rect().SetLocalScale(Vec3{scale, scale, 1});
            cells.push_back({slot.Weak(), tile});
        }
        wordOrder.push_back(word);
    }
}

// An unknown word is logged under the caller's name and gives null, so each caller checks the
// result. The pointer leads into the map and lasts only until the next Clear.
const std::vector<WordListHandler::LetterCell>* WordListHandler::Cells(const std::string& word,
                                                                       const char* caller) const
{
    auto it = wordLetterCells.find(word);
    if (it != wordLetterCells.end()) return &it->second;
    Log::Error("[WordListHandler] {}: \"{}\" is not a word of the level", caller, word);
    return nullptr;
}

void WordListHandler::NotifyWordFound(const std::string& word)
{
    const auto* cells = Cells(word, "NotifyWordFound");
    if (!cells) return;
    // The letter's index sets how long its tile waits in Show, so the word fills in from its first
    // letter.
    for (size_t i = 0; i < cells->size(); ++i)
        if (auto* tile = (*cells)[i].letterTile) tile->Show(static_cast<int>(i));
}

std::vector<WordLetterTile*> WordListHandler::GetLetterTiles(const std::string& word) const
{
    std::vector<WordLetterTile*> tiles;
    if (const auto* cells = Cells(word, "GetLetterTiles"))
        for (const auto& cell : *cells) tiles.push_back(cell.letterTile);
    return tiles;
}

void WordListHandler::ShowLetterAsHint(const std::string& word, int letterIndex)
{
    const auto* cells = Cells(word, "ShowLetterAsHint");
    if (!cells) return;
    // The index counts decoded letters, as the cells do, not bytes of the word.
    if (letterIndex < 0 || letterIndex >= static_cast<int>(cells->size())) {
        Log::Error("[WordListHandler] ShowLetterAsHint: \"{}\" has no letter {}", word, letterIndex);
        return;
    }
    if (auto* tile = (*cells)[letterIndex].letterTile) tile->ShowAsHint(true);
}

std::vector<WordLetterTile*> WordListHandler::AllTiles() const
{
    std::vector<WordLetterTile*> tiles;
    // Going by wordOrder gives the tiles in the level's order, whatever order the map keeps. The
    // at() call finds each word, since Setup adds to both and Clear empties both.
    for (const auto& word : wordOrder)
        for (const auto& cell : wordLetterCells.at(word)) tiles.push_back(cell.letterTile);
    return tiles;
}

} // namespace Tamarind::Blocks
