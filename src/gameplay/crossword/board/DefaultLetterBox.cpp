/*
 * Builds one crossword cell, a well with an edge under a letter tile, and plays how it appears,
 * gets its letter and goes away. Create wires the parts, Configure sets letter and order, and
 * OnNotFoundBoxAppear shows the empty well while the tile stays at scale 0. A find call then
 * brings the tile in and sets the found flag when its animation starts, not when it ends; several
 * calls test that flag to avoid playing twice. Delayed callbacks hold weak references, so a cell
 * destroyed meanwhile is not touched.
 */
#include "gameplay/crossword/board/DefaultLetterBox.h"

#include "content/crossword/CrosswordPuzzle.h"
#include "core/audio/AudioService.h"
#include "core/background/CanvasService.h"
#include "core/state/Bootstrap.h"
#include "core/ui/Theme.h"
#include "engine/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/layout/LayoutElement.h"
#include "gameplay/blocks/grid/GridLetterTile.h"
#include "gameplay/blocks/words/WordLetterTile.h"
#include "gameplay/crossword/SelectedWordView.h"
#include "gameplay/crossword/board/TargetedHintAnimation.h"

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
// The tile picture reaches past its face by its lip and shadow room.
constexpr float PictureOverhang = (Theme::LetterTilePicture - Theme::LetterTileFace) / 2 / Theme::LetterTileFace;
// The letter's height as a share of the cell, and its lift above the lip,
// as on the blocks board's tiles.
constexpr float LetterShare = 100.0f / Theme::LetterTileFace;
constexpr float LetterRaise = 5.0f / Theme::LetterTileFace;
// A cell grows into place from this scale as it appears.
constexpr float HiddenScale = 0.8f;
constexpr float AppearFadeSeconds = 0.4f;
constexpr float AppearScaleSeconds = 0.2f;
constexpr float EdgeAlpha = 0.5f;
constexpr float SecretDelay = 0.1f;
constexpr float HintGrowSeconds = 0.5f;
constexpr float TargetedGrowSeconds = 0.2f;
constexpr float FlyLetterAlpha = 0.4f;
constexpr float LandSeconds = 0.1f;
constexpr float LandScale = 0.9f;
constexpr Color RivalFlyBackground{0.92f, 0.92f, 0.92f, 1};
constexpr float RivalTintSeconds = 0.05f;
constexpr float DuplicateInSeconds = 0.3f;
constexpr float DuplicateOutSeconds = 0.2f;
constexpr Vec2 DuplicatePunch{15, 0};
constexpr float DuplicatePunchSeconds = 0.6f;
constexpr float LastFadeSeconds = 0.8f;
constexpr Vec3 LastPunch{-0.25f, -0.25f, 0};
constexpr float LastPunchSeconds = 0.6f;
constexpr float VanishSeconds = 0.1f;
constexpr float DisappearSeconds = 0.2f;
constexpr float SwellScale = 0.9f;
constexpr float SwellSeconds = 0.3f;
constexpr float SwellPause = 0.05f;
constexpr float BrillienceShrinkSeconds = 0.7f;
constexpr float RewardShrinkSeconds = 0.8f;
constexpr float MiniGameDelay = 0.3f;
constexpr float MiniGameFadeSeconds = 0.6f;
constexpr int ReadyCellOrder = 90;
constexpr int ReadyLetterOrder = 100;
// A well that a secret word's letter is about to fill.
constexpr Color SecretWell = Color::Black();

void Play(Audio sound)
{
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(sound);
}

Image& Picture(Node& parent, const std::string& name, const char* sprite, Color color)
{
    auto& node = parent.AddChild(name);
    node.Rect().Stretch();
    auto& image = node.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// Removes the node when the time is up, unless it went first.
void DestroyAfter(Node& node, float seconds)
{
    Ref<Node> ref = node.Weak();
    Tweens::Delay(seconds).SetLink(node).OnComplete([ref] {
        if (auto* n = ref.Get()) n->Destroy();
    });
}
} // namespace

DefaultLetterBox& DefaultLetterBox::Create(Node& parent)
{
    auto& node = parent.AddChild("DefaultLetterBox");
    node.Rect().Place({0.5f, 0.5f}, {Theme::LetterTileFace, Theme::LetterTileFace});
    node.Rect().SetLocalScale(HiddenScale);
    // The cell and its letter each get a canvas, so a flying letter can be raised over other cells
    // without taking the well with it.
    auto& cellCanvas = node.AddComponent<Canvas>();
    auto& background = Picture(node, "backgroundImage", Theme::LetterSlotSprite, Theme::White.WithAlpha(0));
    auto& edge = Picture(node, "edge", Theme::LetterSlotEdgeSprite, Theme::White.WithAlpha(0));

    auto& letters = node.AddChild("letterTransform");
    letters.Rect().Stretch();
    auto& letterCanvas = letters.AddComponent<Canvas>();
    auto& container = Picture(letters, "letterContainer", Theme::LetterTileSprite, Theme::Cream);
    // Anchors are shares of the cell: an overhang of 0.1 would run them from -0.1 to 1.1, and with
    // the size delta at 0 the picture stays 1.2 cells wide at whatever size the cell gets.
    container.GetNode().Rect().SetAnchors({-PictureOverhang, -PictureOverhang},
                                          {1 + PictureOverhang, 1 + PictureOverhang});
    container.GetNode().Rect().SetSizeDelta({0, 0});
    container.GetNode().Rect().SetLocalScale(0);
    auto& textNode = container.GetNode().AddChild("letterText");
    // The label covers the face only, not the picture's shadow room.
    const float inset = PictureOverhang / (1 + 2 * PictureOverhang);
    // The inset turns the overhang from a share of the cell into one of the picture: 0.1 of a cell
    // on a picture 1.2 cells wide is 0.1 / 1.2, about 0.083. Both anchors rise by the same amount,
    // so the label moves up without changing height.
    textNode.Rect().SetAnchors({inset, inset + LetterRaise}, {1 - inset, 1 - inset + LetterRaise});
    textNode.Rect().SetSizeDelta({0, 0});
    auto& text = textNode.AddComponent<Label>();
    text.SetRichText(false);
    text.SetWrap(false);
    text.SetOverflow(TextOverflow::Overflow);
    text.SetWeight(Theme::BodyWeight);
    text.SetAlignment(TextAlign::Center);
    text.SetColor(Theme::Cocoa);
    text.SetFontSize(Theme::LetterTileFace * LetterShare);
    text.SetRaycastTarget(false);

    auto& cell = node.AddComponent<DefaultLetterBox>();
    cell.FoundColor = Theme::Cream;
    cell.DuplicateColor = Theme::Orange;
    cell.RivalColor = Theme::SkySoft;
    cell.resultColor = cell.FoundColor;
    cell.magicAnimationTemplate = &DefaultLetterBox::CreateMagicAnimation;
    cell.targetAnimationTemplate = &TargetedHintAnimation::Create;
    cell.brillienceTemplate = &DefaultLetterBox::CreateBrillience;
    cell.backgroundImage = background.Weak<Image>();
    cell.letterContainerImage = container.Weak<Image>();
    cell.edge = edge.Weak<Image>();
    cell.letterTransform = letters.Weak();
    cell.letterText = text.Weak<Label>();
    cell.letterCanvas = letterCanvas.Weak<Canvas>();
    cell.transformCanvas = cellCanvas.Weak<Canvas>();
    return cell;
}

Node& DefaultLetterBox::CreateMagicAnimation(Node& parent) { return Blocks::GridLetterTile::CreateHintEffect(parent); }

Node& DefaultLetterBox::CreateBrillience(Node& parent)
{
    auto& node = Blocks::WordLetterTile::CreateBrilliance(parent);
    // Beside the cells of a grid, it takes no cell of its own.
    node.AddComponent<LayoutElement>().SetIgnoreLayout(true);
    return node;
}

// Cells on one diagonal share a delay: (2, 3) and (4, 1) both add up to 5 and wait 5 /
// AppearStagger seconds, so the board appears as a wave from cell (0, 0), and
// DisappearWithAnimation clears it in the same order.
float DefaultLetterBox::AppearDelay(Cell position)
{
    return static_cast<float>(position.X + position.Y) / AppearStagger;
}

TargetedHintAnimation* DefaultLetterBox::TargetAnimation() const
{
    auto* node = targetAnimation.Get();
    return node && !node->IsDestroyed() ? node->GetComponent<TargetedHintAnimation>() : nullptr;
}

Node* DefaultLetterBox::Container() const
{
    auto* image = letterContainerImage.Get();
    return image ? &image->GetNode() : nullptr;
}

void DefaultLetterBox::SetLetterSorting(int order)
{
    // The grid is a sorting scope: these orders count among the board's cells only.
    if (auto* canvas = letterCanvas.Get()) canvas->SetSorting(true, order);
}

void DefaultLetterBox::Configure(CrosswordPuzzle* puzzle, const std::string& themeName, char32_t letter, Cell position,
                                 Vec2 targetSize)
{
    // A cell configured again drops the rival's colour here, which Duplicate would otherwise flash
    // back to.
    resultColor = FoundColor;
    LetterBox::Configure(puzzle, themeName, letter, position, targetSize);
    if (auto* text = letterText.Get()) {
        text->SetText(EncodeUtf8(std::u32string(1, letter)));
        text->SetFontSize(targetSize.y * LetterShare);
    }
    // A greater Y gets a smaller order: the cell at Y 2 lies one above the cell at Y 3, which
    // settles how the tile pictures overlap where they reach past their faces. Both flights return
    // to this same value when they land.
    SetLetterSorting(BaseSortingOrder - position.Y);
}

// The theme name picks nothing here; the tile takes FoundColor whatever is passed, with that
// colour's alpha.
void DefaultLetterBox::SetTheme(const std::string& /*themeName*/)
{
    if (auto* image = letterContainerImage.Get()) image->SetColor(FoundColor);
}

void DefaultLetterBox::DestroySelf() { GetNode().Destroy(); }

void DefaultLetterBox::OnNotFoundBoxAppear()
{
    auto* border = edge.Get();
    if (border) border->SetColor(Theme::White.WithAlpha(0));
    auto sequence = Tweens::NewSequence();
    sequence.AppendInterval(AppearDelay(Position()));
    if (auto* background = backgroundImage.Get())
        sequence.Append(Tweens::Fade(*background, NotFoundAlpha, AppearFadeSeconds));
    sequence.Join(Tweens::Scale(GetNode(), backgroundScale, AppearScaleSeconds));
    if (border) sequence.Join(Tweens::Fade(*border, EdgeAlpha, AppearFadeSeconds));
    sequence.SetLink(GetNode());
}

// Shows a cell that is already solved. The tile gets its full scale at once and is carried by the
// node's growth, so no tween runs on the container.
void DefaultLetterBox::OnFoundBoxAppear()
{
    if (IsFound()) return;
    OnNotFoundBoxAppear();
    if (auto* container = Container()) container->Rect().SetLocalScale(letterScale);
    SetIsFound(true);
}

void DefaultLetterBox::OnSecretFromProgress()
{
    if (IsFound()) return;
    isSecret = true;
    Ref<DefaultLetterBox> self = Weak<DefaultLetterBox>();
    Tweens::Delay(SecretDelay).SetLink(GetNode()).OnComplete([self] {
        if (auto* cell = self.Get()) cell->OnFoundBoxAppear();
    });
}

void DefaultLetterBox::SpawnMagic()
{
    if (!magicAnimationTemplate) return;
    auto& effect = magicAnimationTemplate(GetNode());
    DestroyAfter(effect, EffectLifetime);
}

void DefaultLetterBox::OnFoundViaHint()
{
    if (IsFound()) return;
    if (auto* container = Container()) {
        Tweens::Kill(container);
        container->Rect().SetLocalScale(0);
        Tweens::Scale(*container, letterScale, HintGrowSeconds);
    }
    SpawnMagic();
    SetIsFound(true);
}

void DefaultLetterBox::OnFoundViaTargetedHint()
{
    // The flag goes up before the shot: LightOff leaves found cells alone, so it cannot remove the
    // marker while the tile still waits for the shot's callback.
    SetIsFound(true);
    Play(Audio::Special27);
    auto* container = Container();
    if (!container) return;
    Tweens::Kill(container);
    container->Rect().SetLocalScale(0);
    Ref<Node> grow = container->Weak();
    const float scale = letterScale;
    auto land = [grow, scale] {
        if (auto* node = grow.Get()) Tweens::Scale(*node, scale, TargetedGrowSeconds);
    };
    // Without a marker (nothing was lit) the letter simply shows.
    if (auto* marker = TargetAnimation()) marker->Shoot(land);
    else land();
}

// Makes a loose label with the cell's letter at the given position, for the caller to fly and
// destroy. It uses letterTransform without a test, so callers check that first. As a child of the
// raised letter canvas the copy passes over the other cells.
Node& DefaultLetterBox::FlyingCopy(Vec2 from)
{
    auto& copy = letterTransform->AddChild("flyingLetter");
    auto* text = letterText.Get();
    const Vec2 size = text ? text->GetNode().Rect().Size() : GetNode().Rect().Size();
    copy.Rect().Place({0.5f, 0.5f}, size);
    auto& label = copy.AddComponent<Label>();
    label.SetRichText(false);
    label.SetWrap(false);
    label.SetOverflow(TextOverflow::Overflow);
    label.SetAlignment(TextAlign::Center);
    label.SetRaycastTarget(false);
    if (text) {
        label.SetWeight(text->Weight());
        label.SetFontSize(text->FontSize());
        label.SetText(text->Text());
        // OnFoundViaWheel has dimmed the cell's own letter by now, so the copy takes its colour
        // with the alpha put back to 1.
        label.SetColor(text->GetColor().WithAlpha(1));
    }
    copy.Rect().SetLocalScale(FlyingCopyScale);
    copy.Rect().SetPosition(from);
    return copy;
}

// Flies a copy of the letter from the selected word to the cell, then lets the tile fade in under
// it. An unfound cell hides its tile and dims its letter during the flight; a cell found before
// keeps both as they are and only receives the copy and the bounce.
void DefaultLetterBox::OnFoundViaWheel(int charIdx)
{
    isMoving = true;
    const int solved = Puzzle() ? Puzzle()->SolvedPositionCount() : 0;
    // The order grows with the solved count: with 7 cells solved it is FlyingSortingOrder + 7, so
    // letters sent off after more cells are solved lie above those still in the air.
    SetLetterSorting(solved + FlyingSortingOrder);
    auto* containerImage = letterContainerImage.Get();
    auto* text = letterText.Get();
    // Flag and colour are read before the changes below; afterwards the flag would be true and the
    // colour would have alpha 0, and the tile could not fade back in.
    const bool wasFound = IsFound();
    const Color remembered = containerImage ? containerImage->GetColor() : FoundColor;
    if (!wasFound) {
        if (containerImage) containerImage->SetAlpha(0);
        if (text) text->SetAlpha(Bootstrap::IsMiniGame() ? 0 : FlyLetterAlpha);
    }
    if (auto* container = Container()) {
        Tweens::Kill(container);
        container->Rect().SetAnchoredPosition({0, 0});
        container->Rect().SetLocalScale(letterScale);
    }
    if (!letterTransform) return;

    auto* label = SelectedWordView::Find();
    const Vec2 labelPos = label ? label->GetNode().Rect().Position() : GetNode().Rect().Position();
    // The label answers in world units; the flight runs in canvas units.
    const Vec2 from = label ? CanvasService::WorldToCanvas(label->GetLetterPos(charIdx)) : labelPos;
    const Vec2 cellPos = GetNode().Rect().Position();
    auto& copy = FlyingCopy(from);
    // Later letters fly longer, so a word lands letter by letter: index 2 arrives 2 / FlySteps
    // seconds after index 0 if both leave together.
    const float seconds = (static_cast<float>(charIdx) + FlyStepOffset) / FlySteps;

    Ref<Node> copyRef = copy.Weak();
    Ref<Label> textRef = letterText;
    auto sequence = Tweens::NewSequence();
    // The middle point lies at the cell's x and the label's y: with the label at y -300 and the
    // cell at (40, 200) it is (40, -300), so the letter first moves sideways and then along its
    // column.
    sequence.Append(Tweens::Path(copy, {from, {cellPos.x, labelPos.y}, cellPos}, seconds));
    sequence.Join(Tweens::Scale(copy, 1, seconds));
    // The swap happens in one callback, so the cell's letter becomes opaque as the copy goes and
    // neither a gap nor a double shows.
    sequence.AppendCallback([copyRef, textRef] {
        Play(Audio::LetterFoundClick);
        if (auto* t = textRef.Get()) t->SetAlpha(1);
        if (auto* c = copyRef.Get()) c->Destroy();
    });
    // The colour tween brings the hidden tile's alpha back. A tile that was not hidden gets a
    // pause of the same 0.1 s, so the bounce joined next has a step to run beside and takes 0.2 s
    // either way.
    if (wasFound || !containerImage) sequence.AppendInterval(LandSeconds);
    else sequence.Append(Tweens::Colour(*containerImage, remembered, LandSeconds));
    sequence.Join(Tweens::Scale(GetNode(), LandScale, LandSeconds));
    sequence.Append(Tweens::Scale(GetNode(), backgroundScale, LandSeconds));
    Ref<DefaultLetterBox> self = Weak<DefaultLetterBox>();
    sequence.AppendCallback([self] {
        if (auto* cell = self.Get()) {
            cell->isMoving = false;
            cell->SetLetterSorting(BaseSortingOrder - cell->Position().Y);
        }
    });
    sequence.SetLink(GetNode());
    SetIsFound(true);
}

void DefaultLetterBox::OnSecretFound(int charIdx)
{
    isSecret = true;
    // Scale, edge and well go to their final values without a fade, so the flight that starts 0.1
    // s later has a visible cell to land in even if none appeared before.
    GetNode().Rect().SetLocalScale(backgroundScale);
    if (auto* border = edge.Get()) border->SetColor(Theme::White.WithAlpha(EdgeAlpha));
    if (auto* background = backgroundImage.Get()) background->SetColor(SecretWell.WithAlpha(NotFoundAlpha));
    Ref<DefaultLetterBox> self = Weak<DefaultLetterBox>();
    Tweens::Delay(SecretDelay).SetLink(GetNode()).OnComplete([self, charIdx] {
        if (auto* cell = self.Get()) cell->OnFoundViaWheel(charIdx);
    });
}

void DefaultLetterBox::OnSolvedByRival()
{
    if (IsFound()) return;
    // Duplicate returns to resultColor, so a cell the rival solved flashes back to RivalColor.
    resultColor = RivalColor;
    if (auto* image = letterContainerImage.Get()) image->SetColor(RivalColor);
    if (auto* container = Container()) {
        Tweens::Kill(container);
        container->Rect().SetLocalScale(0);
        Tweens::Scale(*container, letterScale, HintGrowSeconds);
    }
    SpawnMagic();
    SetIsFound(true);
}

void DefaultLetterBox::OnSecretSolvedByRival(int /*index*/)
{
    SetTheme("famous");
    Ref<DefaultLetterBox> self = Weak<DefaultLetterBox>();
    Tweens::Delay(SecretDelay).SetLink(GetNode()).OnComplete([self] {
        if (auto* cell = self.Get()) cell->FlyFromRival();
    });
}

// Works like OnFoundViaWheel, but the copies leave from the label's own position instead of from
// single letters and take RivalFlySeconds whatever their index, so letters that leave together
// land together, without the click. The well also turns light grey if the cell was not found yet.
void DefaultLetterBox::FlyFromRival()
{
    isMoving = true;
    const int solved = Puzzle() ? Puzzle()->SolvedPositionCount() : 0;
    SetLetterSorting(solved + FlyingSortingOrder);
    auto* containerImage = letterContainerImage.Get();
    const bool wasFound = IsFound();
    const Color remembered = containerImage ? containerImage->GetColor() : FoundColor;
    if (!wasFound) {
        if (containerImage) containerImage->SetAlpha(0);
        if (auto* background = backgroundImage.Get()) Tweens::Colour(*background, RivalFlyBackground, RivalTintSeconds);
    }
    if (auto* container = Container()) {
        Tweens::Kill(container);
        container->Rect().SetAnchoredPosition({0, 0});
        container->Rect().SetLocalScale(letterScale);
    }
    if (!letterTransform) return;
    auto* label = SelectedWordView::Find();
    const Vec2 from = label ? label->GetNode().Rect().Position() : GetNode().Rect().Position();
    const Vec2 cellPos = GetNode().Rect().Position();
    auto& copy = FlyingCopy(from);
    Ref<Node> copyRef = copy.Weak();
    auto sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Path(copy, {from, {cellPos.x, from.y}, cellPos}, RivalFlySeconds));
    sequence.Join(Tweens::Scale(copy, 1, RivalFlySeconds));
    sequence.AppendCallback([copyRef] {
        if (auto* c = copyRef.Get()) c->Destroy();
    });
    if (wasFound || !containerImage) sequence.AppendInterval(LandSeconds);
    else sequence.Append(Tweens::Colour(*containerImage, remembered, LandSeconds));
    sequence.Join(Tweens::Scale(GetNode(), LandScale, LandSeconds));
    sequence.Append(Tweens::Scale(GetNode(), backgroundScale, LandSeconds));
    Ref<DefaultLetterBox> self = Weak<DefaultLetterBox>();
    sequence.AppendCallback([self] {
        if (auto* cell = self.Get()) {
            cell->isMoving = false;
            cell->SetLetterSorting(BaseSortingOrder - cell->Position().Y);
        }
    });
    sequence.SetLink(GetNode());
    SetIsFound(true);
}

void DefaultLetterBox::Duplicate()
{
    if (auto* image = letterContainerImage.Get()) {
        // Stops a flash still running; since the new one ends at resultColor and not at the colour
        // the tile has now, repeated duplicates do not leave it stuck in orange.
        Tweens::Kill(image);
        auto flash = Tweens::NewSequence();
        flash.Append(Tweens::Colour(*image, DuplicateColor, DuplicateInSeconds));
        flash.Append(Tweens::Colour(*image, resultColor, DuplicateOutSeconds));
    }
    Tweens::PunchPosition(GetNode(), DuplicatePunch, DuplicatePunchSeconds, 10, 0);
}

void DefaultLetterBox::AnimateLast(float delay)
{
    auto sequence = Tweens::NewSequence();
    sequence.AppendInterval(delay);
    // The well is raised to full alpha and left there, while the scale punch swings back by
    // itself.
    if (auto* background = backgroundImage.Get()) sequence.Append(Tweens::Fade(*background, 1, LastFadeSeconds));
    sequence.Join(Tweens::PunchScale(GetNode(), LastPunch, LastPunchSeconds, 1, 1));
    sequence.SetLink(GetNode());
}

void DefaultLetterBox::DisappearWithAnimation()
{
    Tweens::Scale(GetNode(), 0, VanishSeconds).SetDelay(AppearDelay(Position()));
}

void DefaultLetterBox::Disappear()
{
    // Makes DisappearBeforeReward skip this cell, which would otherwise swell from 0 to 0.9 and
    // show itself again. DisappearWithAnimation does not set it.
    isDisappeared = true;
    Tweens::Scale(GetNode(), 0, DisappearSeconds);
}

void DefaultLetterBox::DisappearBeforeBrillience(float delay)
{
    Ref<DefaultLetterBox> self = Weak<DefaultLetterBox>();
    auto sequence = Tweens::NewSequence();
    sequence.AppendInterval(delay);
    sequence.AppendCallback([self] {
        auto* cell = self.Get();
        if (!cell || !cell->brillienceTemplate) return;
        auto& node = cell->GetNode();
        // The shine goes into the cell's parent, since as a child it would shrink to 0 with the
        // cell; a cell without a parent has to hold it itself.
        auto& parent = node.Parent() ? *node.Parent() : node;
        auto& effect = cell->brillienceTemplate(parent);
        effect.Rect().SetPosition(node.Rect().Position());
    });
    sequence.Append(Tweens::Scale(GetNode(), SwellScale, SwellSeconds).SetEase(Ease::OutBack));
    sequence.AppendInterval(SwellPause);
    sequence.Append(Tweens::Scale(GetNode(), 0, BrillienceShrinkSeconds).SetEase(Ease::InBack));
    sequence.SetLink(GetNode());
}

void DefaultLetterBox::DisappearBeforeReward()
{
    if (isDisappeared) return;
    auto sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Scale(GetNode(), SwellScale, SwellSeconds).SetEase(Ease::OutBack));
    sequence.AppendInterval(SwellPause);
    sequence.Append(Tweens::Scale(GetNode(), 0, RewardShrinkSeconds).SetEase(Ease::InBack));
    sequence.SetLink(GetNode());
}

void DefaultLetterBox::LightUp()
{
    if (!targetAnimationTemplate) return;
    if (auto* old = targetAnimation.Get()) old->Destroy();
    auto& marker = targetAnimationTemplate(GetNode());
    // Children are ordered well, edge, letters, so index 1 puts the marker just over the well and
    // under the edge and the letter.
    marker.GetNode().SetSiblingIndex(1);
    targetAnimation = marker.GetNode().Weak();
}

void DefaultLetterBox::LightOff()
{
    if (IsFound()) return;
    if (auto* marker = targetAnimation.Get()) marker->Destroy();
}

// The letter fades in on the spot: the positions are not used, and text and tile reach full alpha
// together 0.9 s after the call, 0.3 s of wait and 0.6 s of fade.
void DefaultLetterBox::OnFoundViaMiniGame(Vec2 /*targetPosition*/, Vec2 /*otherPosition*/)
{
    SetIsFound(true);
    auto* image = letterContainerImage.Get();
    auto* text = letterText.Get();
    if (auto* container = Container()) container->Rect().SetLocalScale(1);
    if (image) image->SetColor(FoundColor.WithAlpha(0));
    if (text) text->SetAlpha(0);
    auto sequence = Tweens::NewSequence();
    sequence.AppendInterval(MiniGameDelay);
    if (text) sequence.Append(Tweens::Fade(*text, 1, MiniGameFadeSeconds));
    if (image) sequence.Join(Tweens::Fade(*image, 1, MiniGameFadeSeconds));
    sequence.SetLink(GetNode());
}

// Turns the cell into a finished tile outside the row order: the well is hidden, the tile is
// opaque, and the canvases get fixed orders, 90 for the cell and 100 for its letter, whatever the
// row. The stretched parts follow the new size.
void DefaultLetterBox::Ready(Vec2 targetSize)
{
    if (auto* canvas = transformCanvas.Get()) canvas->SetSorting(true, ReadyCellOrder);
    if (auto* canvas = letterCanvas.Get()) canvas->SetSorting(true, ReadyLetterOrder);
    if (auto* container = Container()) {
        container->Rect().SetAnchoredPosition({0, 0});
        container->Rect().SetLocalScale(letterScale);
    }
    SetIsFound(true);
    if (auto* background = backgroundImage.Get()) background->SetAlpha(0);
    if (auto* image = letterContainerImage.Get()) image->SetAlpha(1);
    GetNode().Rect().SetSize(targetSize);
}

} // namespace Tamarind::Gameplay
