/*
 * Builds the board's node tree and turns the service's signals into calls on its parts and into
 * tweens. Create makes the parts and keeps weak references to them; OnStarted initialises them and
 * then connects the signals. Handlers fetch a part again whenever they need it and skip it when it
 * is gone. Letters in flight are pooled labels, separate from the tiles: TakeLetter lends one out,
 * and the end of its tween hands it to ReturnLetter.
 */
#include "gameplay/blocks/BlocksBoardView.h"

#include "content/blocks/BlocksLevelData.h"
#include "core/pool/ObjectPool.h"
#include "core/records/LevelSaveData.h"
#include "core/ui/Theme.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "gameplay/blocks/WordBlocksGameService.h"
#include "gameplay/blocks/buttons/WordBlocksButtonsManager.h"
#include "gameplay/blocks/grid/GameGridView.h"
#include "gameplay/blocks/grid/GridLetterTile.h"
#include "gameplay/blocks/words/HintArea.h"
#include "gameplay/blocks/words/SelectedWordHandler.h"
#include "gameplay/blocks/words/WordLetterTile.h"
#include "gameplay/blocks/words/WordListHandler.h"
#include "gameplay/buttons/BonusWordsButton.h"

namespace Tamarind::Blocks {

using namespace Engine;

namespace {
// The screen from the top: the header, the word list, a band shared by the
// hint panel and the selected-word label, the grid, and the buttons' row.
// The word list and the grid share what the screen's height leaves.
constexpr float SideMargin = 40;
constexpr float WordListTop = Theme::HeaderHeight + 10;
// A share of the height measured from the bottom: on a canvas 2000 units tall the word list ends
// at 1360, and the band hangs below that line.
constexpr float WordListBottomAnchor = 0.68f;
constexpr float BandHeight = HintArea::CardHeight + 10;
constexpr float GridTopGap = 10;
constexpr float ButtonsHeight = 280;
constexpr float GridBottom = ButtonsHeight + 20;
constexpr int FlyingLettersUpFront = 10;
constexpr float FlightStartDelay = 0.05f;

// Looked up at each use and tested for null by the callers, so no pointer to the service is kept
// between signals.
WordBlocksGameService* Service() { return WordBlocksGameService::Find(); }

// A band across the screen between two anchors, inset by offsets (canvas units).
Node& Band(Node& parent, const std::string& name, float bottomAnchor, float topAnchor, float bottom, float top,
           float side = SideMargin)
{
    auto& node = parent.AddChild(name);
    // With a centred pivot, the two insets become a smaller size and a shifted centre. For bottom
    // 300 and top 100 the height shrinks by 400 and the centre rises by 100, which puts the edges
    // exactly 300 and 100 inside the anchors.
    node.Rect()
        .SetAnchors({0, bottomAnchor}, {1, topAnchor})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta({-2 * side, -(bottom + top)})
        .SetAnchoredPosition({0, (bottom - top) / 2});
    return node;
}

// The pool's factory. It sets only what all flying letters share, since TakeLetter fills in text,
// size and colour for each flight. The label is no raycast target, so a letter passing over the
// board does not catch the pointer.
Node& FlyingLetter(Node& parent)
{
    auto& node = parent.AddChild("letter_tile_text_template");
    node.Rect().Place({0.5f, 0.5f}, {Theme::LetterTileFace, Theme::LetterTileFace});
    auto& label = node.AddComponent<Label>();
    label.SetWeight(Theme::TitleWeight);
    label.SetColor(Theme::Cocoa);
    label.SetWrap(false);
    label.SetRaycastTarget(false);
    return node;
}
} // namespace

// Both are defined here because the header only declares ObjectPool, and the unique_ptr member
// needs the complete type to destroy it.
BlocksBoardView::BlocksBoardView() = default;
BlocksBoardView::~BlocksBoardView() = default;

BlocksBoardView& BlocksBoardView::Create(Node& parent)
{
    auto& node = parent.AddChild("Board");
    node.Rect().Stretch();
    auto& view = node.AddComponent<BlocksBoardView>();
    view.boardContainer = node.Weak();

    auto& words = Band(node, "wordList", WordListBottomAnchor, 1, 0, WordListTop);
    view.wordListHandler = WordListHandler::Create(words).Weak<WordListHandler>();
    auto& band = Band(node, "wordBand", WordListBottomAnchor, WordListBottomAnchor, 0, 0);
    // Both anchors lie on the same line, so Band left it without height. It now gets BandHeight
    // and a centre half of that below the line, which puts its top edge on the line.
    band.Rect().SetSizeDelta({-2 * SideMargin, BandHeight}).SetAnchoredPosition({0, -BandHeight / 2});
    view.hintArea = HintArea::Create(band).Weak<HintArea>();
    auto& grid = Band(node, "grid", 0, WordListBottomAnchor, GridBottom, BandHeight + GridTopGap);
    view.gridHandler = GameGridView::Create(grid).Weak<GameGridView>();
    // Over the hint panel while a run is dragged.
    view.selectedWordHandler = SelectedWordHandler::Create(band).Weak<SelectedWordHandler>();

    // Both anchors are on the bottom edge, and the negative top inset makes the height: the size
    // becomes 280 and the centre rises by 140, so the row covers 0 to 280.
    auto& buttons = Band(node, "buttons", 0, 0, 0, -ButtonsHeight, 0);
    view.buttonsManager = WordBlocksButtonsManager::Create(buttons).Weak<WordBlocksButtonsManager>();

    // Added after the other parts so that the letters fly over them, and stretched over the whole
    // board because flights cross from one part to another.
    auto& flights = node.AddChild("animation_container");
    flights.Rect().Stretch();
    view.animationContainer = flights.Weak();
    return view;
}

// Connect comes last, so that no signal reaches a part before it is initialised.
void BlocksBoardView::OnStarted()
{
    TamBehaviour::OnStarted();
    if (auto* words = wordListHandler.Get()) words->Initialize();
    if (auto* label = selectedWordHandler.Get()) label->Initialize();
    if (auto* grid = gridHandler.Get()) grid->Initialize();
    Connect();
}

// Wires both directions: the grid's callbacks report the player's selection to the service, and
// the service's signals come back to the view. The scoped connections are kept in a member, so
// they end with the view and no handler runs on a destroyed this. Without a service or a grid
// nothing is connected at all.
void BlocksBoardView::Connect()
{
    auto* service = Service();
    auto* grid = gridHandler.Get();
    if (!service || !grid) return;
    grid->OnSelectedWordChanged = [](const std::string& word) {
        if (auto* s = Service()) s->OnGridHandlerSelectedWordChanged(word);
    };
    grid->OnWordSelected = [](const std::string& word, const std::vector<GridPosition>& cells) {
        if (auto* s = Service()) s->OnGridHandlerWordSelected(word, cells);
    };
    // Passes the address of the service's own container, not a copy, so it has to stay alive for
    // as long as the grid reads it.
    grid->SetSelectableWords(&service->SelectableWords());

    // Resolves the weak reference when a signal fires, not when it is connected, so a label
    // destroyed in between shows up as null.
    auto label = [this] { return selectedWordHandler.Get(); };
    connections.push_back(service->LevelSetUp.ConnectScoped(
        [this](const BlocksLevelData& level, const LevelSaveData& record) { OnLevelSetUp(level, record); }));
    connections.push_back(service->SelectedWordChanged.ConnectScoped([label](const std::string& word) {
        if (auto* l = label()) l->SetSelectedLetters(word);
    }));
    connections.push_back(service->WordNotValid.ConnectScoped([this, label](const std::vector<GridPosition>& cells) {
        if (auto* l = label()) l->ShakeAndFadeOut();
        if (auto* g = gridHandler.Get()) g->NotifyWordNotValid(cells);
    }));
    connections.push_back(
        service->WordAlreadyFound.ConnectScoped([this, label](const std::vector<GridPosition>& cells, bool bonus) {
            if (auto* l = label()) l->FadeOut();
            if (auto* g = gridHandler.Get()) g->NotifyWordAlreadyFound(cells);
            // The jar reacts only when the repeated word is a bonus word; a repeated level word
            // just fades the label and notifies the grid.
            if (auto* jar = Gameplay::BonusWordsButton::Find(); jar && bonus) jar->Duplicate();
        }));
    connections.push_back(service->LevelWordFound.ConnectScoped(
        [this](const std::string& word, const std::vector<GridPosition>& cells, const BoardChange& change) {
            OnLevelWordFound(word, cells, change);
        }));
    connections.push_back(
        service->ExtraWordAdded.ConnectScoped([this](const std::string& word, const std::vector<GridPosition>& cells,
                                                     int count) { OnExtraWordAdded(word, cells, count); }));
    connections.push_back(service->BoardShuffled.ConnectScoped([this](const BoardData&, bool relayout) {
        if (auto* g = gridHandler.Get()) g->StartRoutine(g->WaitForMovesThenShuffle(relayout));
    }));
    connections.push_back(service->TileHintsRefreshed.ConnectScoped([this](bool animate) {
        if (auto* g = gridHandler.Get()) g->UpdateTileHints(animate);
    }));
    connections.push_back(service->LetterHintShown.ConnectScoped([this](const std::string& word, int index) {
        if (auto* w = wordListHandler.Get()) w->ShowLetterAsHint(word, index);
    }));
    connections.push_back(service->TileHintShown.ConnectScoped([this](const SelectableWord& word, int index) {
        if (auto* g = gridHandler.Get()) g->ShowHint(word, index, true);
    }));
    connections.push_back(service->LevelFinished.ConnectScoped([this] { OnLevelFinished(); }));
    connections.push_back(service->Cleared.ConnectScoped([this] { OnCleared(); }));
}

// PopIn has to run last, because it reads the scales of the tiles that the Setup calls put in
// place. The grid is set up from the service's active data, and only when the record holds a
// board.
void BlocksBoardView::OnLevelSetUp(const BlocksLevelData& level, const LevelSaveData& record)
{
    auto* service = Service();
    if (auto* words = wordListHandler.Get()) words->Setup(level, record);
    if (auto* label = selectedWordHandler.Get()) label->Clear();
    if (auto* grid = gridHandler.Get(); grid && service && record.boardData)
        grid->Setup(service->ActiveLevelSaveData());
    // The number comes from the record, so a level resumed with bonus words already found starts
    // with their count on the jar.
    if (Gameplay::BonusWordsButton::Exists())
        Gameplay::BonusWordsButton::Instance()->SetNumberOfBonusWords(static_cast<int>(record.foundExtraWords.size()));
    if (auto* area = hintArea.Get()) area->Setup(level.Hint());
    PopIn();
}

// Shrinks the tiles to nothing and tweens each back to the scale it had, which must therefore be
// read before it is set to zero.
void BlocksBoardView::PopIn()
{
    if (auto* words = wordListHandler.Get()) {
        int k = 0;
        for (auto* tile : words->AllTiles()) {
            auto& node = tile->GetNode();
            const auto scale = node.Rect().LocalScale();
            node.Rect().SetLocalScale(0);
            // The counter starts at 0, so the first tile pops at once and the third waits two
            // staggers.
            Tweens::Scale(node, scale, WordBlocksGameService::WordListPopSeconds)
                .SetDelay(k++ * WordBlocksGameService::WordListPopStagger)
                .SetEase(Ease::OutBack);
        }
    }
    if (auto* grid = gridHandler.Get()) {
        int k = 0;
        for (auto* tile : grid->ActiveTiles()) {
            auto& node = tile->GetNode();
            const auto scale = node.Rect().LocalScale();
            node.Rect().SetLocalScale(0);
            // Grid tiles share a starting delay on top of their stagger, counted afresh from the
            // first grid tile.
            Tweens::Scale(node, scale, WordBlocksGameService::TilePopSeconds)
                .SetDelay(WordBlocksGameService::TilePopDelay + k++ * WordBlocksGameService::TilePopStagger)
                .SetEase(Ease::OutBack);
        }
    }
}

void BlocksBoardView::OnLevelWordFound(const std::string& word, const std::vector<GridPosition>& positions,
                                       const BoardChange& change)
{
    if (auto* label = selectedWordHandler.Get()) label->FadeOut();
    // The letters leave from the tiles before the grid takes them away.
    AnimateLettersToWordList(word, positions);
    if (auto* words = wordListHandler.Get()) words->NotifyWordFound(word);
    if (auto* grid = gridHandler.Get()) grid->NotifyWordFound(change);
}

// Nothing here tells the grid to remove the tiles: only copies of the letters fly to the jar.
void BlocksBoardView::OnExtraWordAdded(const std::string& word, const std::vector<GridPosition>& positions, int count)
{
    if (auto* label = selectedWordHandler.Get()) label->FadeOut();
    AnimateLettersToExtraWords(word, positions);
    if (auto* jar = Gameplay::BonusWordsButton::Find()) jar->SetNumberOfBonusWords(count);
}

void BlocksBoardView::OnLevelFinished()
{
    if (auto* grid = gridHandler.Get()) grid->NotifyLevelCompleted();
    if (auto* wordBlocksButtonsManager = WordBlocksButtonsManager::Find()) wordBlocksButtonsManager->RemoveForGameEnd();
    if (auto* area = hintArea.Get()) area->Hide();
}

void BlocksBoardView::OnCleared()
{
    if (auto* words = wordListHandler.Get()) words->Clear();
    if (auto* label = selectedWordHandler.Get()) label->Clear();
    if (auto* grid = gridHandler.Get()) grid->Clear();
    if (auto* area = hintArea.Get()) area->Hide();
}

// Lays a pooled label over the tile's letter with the same text, font size, position and scale.
// The container is used untested, so callers check it first. Each label taken must end in one
// ReturnLetter call, or it stays out of the pool and in the count.
Label& BlocksBoardView::TakeLetter(const LetterTile& from)
{
    auto* container = animationContainer.Get();
    // Made on the first flight, so a board on which no word is found never builds the pool.
    if (!tileLetterTextPool) {
        auto* poolParent = ObjectPool::CreatePoolContainer(GetNode(), "letter_tile_text_pool_container");
        tileLetterTextPool = std::make_unique<ObjectPool>(FlyingLetter, FlyingLettersUpFront, *poolParent,
                                                          ObjectPool::PoolBehaviour::SceneObject);
    }
    auto& node = tileLetterTextPool->GetObject(*container);
    auto& label = *node.GetComponent<Label>();
    const auto* source = from.LetterText();
    label.SetText(source ? source->Text() : std::string());
    label.SetFontSize(source ? source->FontSize() : Theme::TitleSize);
    // The copied font size has to hold, since the flight to the word list works out its final
    // scale from it.
    label.SetAutoSize(false);
    label.SetColor(source ? source->GetColor().WithAlpha(1) : Theme::Cocoa);
    const auto& tileRect = source ? source->GetNode().Rect() : from.GetNode().Rect();
    node.Rect().SetPosition(tileRect.Position());
    const auto world = tileRect.WorldMatrix();
    // The tile's world scale becomes the label's local scale, which matches in size as long as the
    // container itself is unscaled.
    node.Rect().SetLocalScale(Vec3{world.ScaleX(), world.ScaleY(), 1});
    ++lettersInFlight;
    return label;
}

void BlocksBoardView::ReturnLetter(Label& label)
{
    --lettersInFlight;
    // The flight to the jar ends at alpha 0, so the label is made opaque again before it is
    // pooled.
    label.SetColor(label.GetColor().WithAlpha(1));
    ObjectPool::ReturnObjectToPool(label.GetNode());
}

void BlocksBoardView::AnimateLettersToWordList(const std::string& word, const std::vector<GridPosition>& positions)
{
    auto* grid = gridHandler.Get();
    auto* words = wordListHandler.Get();
    if (!grid || !words || !animationContainer) return;
    const auto from = grid->GetLetterTiles(positions);
    const auto to = words->GetLetterTiles(word);
    // Counts code points, not bytes: "ñu" takes three bytes in UTF-8 but has two letters and needs
    // two tiles.
    const auto length = DecodeUtf8(word).size();
    // Checked before any label is taken, so a mismatch leaves no letter stranded halfway; the word
    // simply has no flight.
    if (word.empty() || from.size() != length || to.size() != length) {
        Log::Error("[GridController] AnimateLettersToWordList: The word length does not match!!");
        return;
    }
    for (std::size_t i = 0; i < length; ++i) {
        // A missing tile is skipped but keeps its place in the delays, so the other letters hold
        // their rhythm.
        if (!from[i] || !to[i]) continue;
        auto& label = TakeLetter(*from[i]);
        const auto& target = to[i]->GetNode().Rect();
        const auto world = target.WorldMatrix();
        // The label keeps its font size in flight, so the scale makes up the difference: from 60
        // to a word list at 30 the factor is 0.5. A size of zero falls back to 1 instead of
        // dividing by it.
        const float factor = label.FontSize() > 0 ? words->FontSize() / label.FontSize() : 1;
        // With the default settings the third letter (i = 2) leaves after 0.15 s and lands at 0.75
        // s.
        const float delay = delayBetweenLetters * static_cast<float>(i) + FlightStartDelay;
        auto& node = label.GetNode();
        Tweens::Move(node, target.Position(), letterAnimDuration).SetDelay(delay).SetEase(Ease::OutQuad);
        // The completion callback holds a weak reference, so a label destroyed in mid-flight is
        // not touched. Move and scale share delay and duration, so one callback can end both.
        const auto ref = label.Weak<Label>();
        Tweens::Scale(node, Vec3{world.ScaleX() * factor, world.ScaleY() * factor, 1}, letterAnimDuration)
            .SetDelay(delay)
            .SetEase(Ease::OutQuad)
            .OnComplete([this, ref] {
                if (auto* l = ref.Get()) ReturnLetter(*l);
            });
    }
}

void BlocksBoardView::AnimateLettersToExtraWords(const std::string& word, const std::vector<GridPosition>& positions)
{
    auto* grid = gridHandler.Get();
    if (!grid || !animationContainer) return;
    const auto from = grid->GetLetterTiles(positions);
    if (word.empty() || from.size() != DecodeUtf8(word).size()) {
        Log::Error("[GridController] AnimateLettersToExtraWords: The word length does not match!!");
        return;
    }
    auto* jar = Gameplay::BonusWordsButton::Find();
    Node* marker = jar ? &jar->GetNode() : nullptr;
    // A hidden jar counts as no jar: the letters then stay where they are, shrink to half scale
    // and fade.
    if (!marker || !marker->ActiveInHierarchy()) marker = nullptr;
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (!from[i]) continue;
        auto& label = TakeLetter(*from[i]);
        auto& node = label.GetNode();
        const float delay = delayBetweenLetters * static_cast<float>(i);
        const Vec2 target = marker ? marker->Rect().Position() : node.Rect().Position();
        const float scale = marker ? marker->Rect().WorldMatrix().ScaleX() * 0.6f : 0.5f;
        Tweens::Move(node, target, letterAnimDuration).SetDelay(delay).SetEase(Ease::OutQuad);
        Tweens::Scale(node, Vec3{scale, scale, 1}, letterAnimDuration).SetDelay(delay).SetEase(Ease::OutQuad);
        const auto ref = label.Weak<Label>();
        // Fades over the last third of the flight, by default from 0.4 s to 0.6 s after the start
        // for the first letter. It ends together with the move, so its completion returns the
        // label.
        Tweens::Fade(label, 0, letterAnimDuration / 3)
            .SetDelay(delay + letterAnimDuration * 2 / 3)
            .OnComplete([this, ref] {
                if (auto* l = ref.Get()) ReturnLetter(*l);
            });
    }
}

} // namespace Tamarind::Blocks
