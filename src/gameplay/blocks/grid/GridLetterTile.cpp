/*
 * Builds the letter tile and plays its looks and movements. The tile remembers a resting position
 * and scale; Setup, Remove and Move all pass through Settle, which stops what is running and
 * returns the tile to that rest state before anything new begins. Colours are always derived in
 * ApplyColors from the selected and hinted flags, so callers change a flag and then reapply. A
 * generation number, raised by Setup, keeps the end of an old fade from acting on a tile already
 * in use again.
 */
#include "gameplay/blocks/grid/GridLetterTile.h"

#include "core/ui/Theme.h"
#include "core/ui/UIAnimation.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEmitter.h"

namespace Tamarind::Blocks {

using namespace Engine;

namespace {
// The picture holds the face with room for its shadow on every side.
constexpr float FaceSize = Theme::LetterTileFace;
// Half the difference in size, one share for each side: a picture of 160 around a face of 140
// would give 10. It is negated when stretching, so the picture reaches beyond the node while the
// node itself keeps the size of the face.
constexpr float PictureMargin = (Theme::LetterTilePicture - Theme::LetterTileFace) / 2;
constexpr float LetterSize = 100;
// The face's lip takes its lower edge: the letter sits a little higher.
constexpr float LetterRaise = 5;

constexpr int SparkleCount = 16;
constexpr float SparkleLifetime = 0.7f;
constexpr float SparkleSpeed = 340;
constexpr float SparkleSize = 30;
constexpr Color SparkleColor = Color::Rgb(0xDDF3FF);
constexpr Color SparkleFade = Color::Rgb(0x6EC3EE, 0);
} // namespace

GridLetterTile& GridLetterTile::Create(Node& parent)
{
    auto& node = parent.AddChild("letterTile");
    node.Rect().Place({0.5f, 0.5f}, {FaceSize, FaceSize});
    node.AddComponent<CanvasGroup>();

    auto& body = node.AddChild("letterTileObj");
    body.Rect().Stretch();
    auto& bkg = body.AddChild("bkgImage");
    bkg.Rect().Stretch(-PictureMargin);
    auto& image = bkg.AddComponent<Image>();
    image.SetSprite(Theme::LetterTileSprite);
    // Neither the picture nor the letter is a raycast target, so the tile's graphics do not catch
    // the pointer themselves.
    image.SetRaycastTarget(false);

    auto& textNode = body.AddChild("letterText");
    textNode.Rect().Stretch();
    textNode.Rect().SetAnchoredPosition({0, LetterRaise});
    auto& text = textNode.AddComponent<Label>();
    text.SetRichText(false);
    text.SetWrap(false);
    text.SetFontSize(LetterSize);
    text.SetWeight(Theme::BodyWeight);
    text.SetAlignment(TextAlign::Center);
    text.SetRaycastTarget(false);

    auto& tile = node.AddComponent<GridLetterTile>();
    tile.letterTileObj = body.Weak();
    tile.bkgImage = image.Weak<Image>();
    tile.letterText = text.Weak<Label>();
    tile.hintAnimationTemplate = &GridLetterTile::CreateHintEffect;
    tile.normalBkgColor = Theme::Cream;
    tile.normalLetterColor = Theme::Cocoa;
    tile.selectedBkgColor = Theme::Orange;
    tile.selectedLetterColor = Theme::White;
    tile.hintBkgColor = Theme::SkySoft;
    tile.hintLetterColor = Theme::Navy;
    // Has to come after the colours and the weak references are set, as it reads both.
    tile.ApplyColors(false);
    return tile;
}

Node& GridLetterTile::CreateHintEffect(Node& parent)
{
    auto& node = parent.AddChild("hintEffect");
    node.Rect().Place({0.5f, 0.5f}, {FaceSize, FaceSize});
    auto& sparkles = node.AddComponent<ParticleEmitter>();
    sparkles.SetRaycastTarget(false);
    ParticleSettings settings;
    settings.sprite = Theme::CircleSprite;
    settings.lifetime = SparkleLifetime;
    settings.lifetimeSpread = SparkleLifetime / 4;
    settings.speed = SparkleSpeed;
    settings.speedSpread = SparkleSpeed / 3;
    settings.gravity = {0, -SparkleSpeed};
    settings.startSize = SparkleSize;
    settings.endSize = SparkleSize / 4;
    settings.startColor = SparkleColor;
    settings.endColor = SparkleFade;
    sparkles.SetSettings(settings);
    sparkles.Burst(SparkleCount);
    return node;
}

// The node must already be at its place and scale when this is called, because both are read here
// as the new rest state. They are read before Settle, which writes the stored values back; the
// other way round, a pooled tile would jump to its previous place.
void GridLetterTile::Setup(char32_t value)
{
    auto& rect = GetNode().Rect();
    scale = {rect.LocalScale().x, rect.LocalScale().y};
    position = rect.AnchoredPosition();
    initialized = true;
    ++generation;
    Settle();
    LetterTile::Setup(value);
    // The fade runs on the canvas group, which Settle does not touch, so it is killed separately.
    // Otherwise it could go on lowering the alpha restored below.
    Tweens::Kill(&CG());
    CG().SetAlpha(1);
    if (auto* text = letterText.Get()) text->SetEnabled(true);
    // Cleared before SetSelected, which picks the colours from this flag.
    isHintDisplayed = false;
    SetSelected(false, false);
}

void GridLetterTile::Settle()
{
    StopAllRoutines();
    auto& node = GetNode();
    UI::UIAnimation::DestroyAllAnimations(node);
    Tweens::Kill(&node);
    node.Rect().SetLocalRotationZ(0);
    // Before the first set-up the stored position is only a default, and applying it would move
    // the tile away from where it was placed.
    if (initialized) {
        node.Rect().SetLocalScale(Vec3{scale.x, scale.y, 1});
        node.Rect().SetAnchoredPosition(position);
    }
}

void GridLetterTile::SetSelected(bool selected, bool justSelected)
{
    isSelected = selected;
    ApplyColors(false);
    if (justSelected) Pulse(scale, pulseAmount, pulseForce, pulseAnimDuration);
}

// Selection wins over a hint, but the hint flag is kept, so a hinted tile shows its hint colours
// again once deselected. Running colour tweens are killed first; a hint hidden halfway through its
// fade-in would otherwise be coloured by two tweens at once.
void GridLetterTile::ApplyColors(bool animate)
{
    Color bkg = isHintDisplayed ? hintBkgColor : normalBkgColor;
    Color letter = isHintDisplayed ? hintLetterColor : normalLetterColor;
    if (isSelected) {
        bkg = selectedBkgColor;
        letter = selectedLetterColor;
    }
    auto* image = bkgImage.Get();
    auto* text = letterText.Get();
    if (image) Tweens::Kill(image);
    if (text) Tweens::Kill(text);
    if (animate) {
        if (image) Tweens::Colour(*image, bkg, hintAnimDuration);
        if (text) Tweens::Colour(*text, letter, hintAnimDuration);
        return;
    }
    if (image) image->SetColor(bkg);
    if (text) text->SetColor(letter);
}

void GridLetterTile::ShowHint(bool animate)
{
    isHintDisplayed = true;
    if (animate && hintAnimationTemplate) {
        // The effect hangs beside the tile, not under it, so the tile's own fade, scale or slide
        // does not affect the sparkles. A tile without a parent falls back to its own node.
        auto& parent = GetNode().Parent() ? *GetNode().Parent() : GetNode();
        auto& effect = hintAnimationTemplate(parent);
        effect.Rect().SetPosition(GetNode().Rect().Position());
        // Held weakly because the effect can be destroyed along with its parent before the delay
        // runs out.
        Ref<Node> ref = effect.Weak();
        Tweens::Delay(HintEffectLifetime).SetLink(effect).OnComplete([ref] {
            if (auto* n = ref.Get()) n->Destroy();
        });
    }
    ApplyColors(animate);
}

void GridLetterTile::HideHint(bool animate)
{
    isHintDisplayed = false;
    ApplyColors(animate);
}

// The callback hands the tile back to its owner, so it must not run for a tile that has been set
// up again. The generation is captured here and compared at the end: if Setup raised it from 4 to
// 5 meanwhile, the callback is dropped.
void GridLetterTile::Remove(std::function<void()> onRemoved)
{
    Settle();
    if (auto* text = letterText.Get()) text->SetEnabled(false);
    auto& group = CG();
    Tweens::Kill(&group);
    const int removing = generation;
    Ref<GridLetterTile> self = Weak<GridLetterTile>();
    Tweens::Fade(group, 0, fadeAnimDuration)
        .SetEase(Ease::OutQuad)
        .OnComplete([self, removing, onRemoved = std::move(onRemoved)] {
            auto* tile = self.Get();
            if (tile && tile->generation == removing && onRemoved) onRemoved();
        });
}

void GridLetterTile::Move(Vec2 toPos, std::function<void()> onMoved)
{
    // Settle must run before position changes: it puts the tile at its old rest place, where the
    // slide begins. The target is stored straight away, so a Settle during the slide places the
    // tile at its destination, not somewhere between cells.
    Settle();
    position = toPos;
    Tweens::AnchorPos(GetNode(), toPos, moveAnimDuration).SetEase(Ease::OutCubic).OnComplete(std::move(onMoved));
}

// Passes the stored x, not the node's present one, so a shake begun during another is not given a
// displaced position as its centre.
void GridLetterTile::Shake() { UIWidget::Shake(position.x, shakeAmount, shakeForce, shakeAnimDuration); }

void GridLetterTile::Twist() { UIWidget::Twist(twistAmount, twistForce, twistAnimDuration); }

} // namespace Tamarind::Blocks
