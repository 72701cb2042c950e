/*
 * Layers a well, a cream face and a letter in one slot and changes the look by switching these
 * parts on and off. Setup comes first on a pooled tile, since it undoes what the last use left;
 * SetBlank or SetShown then picks the resting look, ShowAsHint puts a bare letter in the well, and
 * Show fades the face in. ToBrilliance shrinks the tile to scale 0. The shownAsHint flag tells
 * Show whether the letter is already on view.
 */
#include "gameplay/blocks/words/WordLetterTile.h"

#include "core/ui/Theme.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEmitter.h"
#include "gameplay/GameplayHooks.h"

namespace Tamarind::Blocks {

using namespace Engine;

namespace {
// The tile picture reaches past its face by its lip and shadow room.
constexpr float PictureOverhang = (Theme::LetterTilePicture - Theme::LetterTileFace) / 2 / Theme::LetterTileFace;
constexpr float HintOutlineWidth = 4;
constexpr int SparkleCount = 16;
constexpr float SparkleLifetime = 0.8f;
constexpr float SparkleRemoveAfter = 1.2f; // the last sparkle has faded by then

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
} // namespace

WordLetterTile& WordLetterTile::Create(Node& parent)
{
    auto& node = parent.AddChild("WordLetterTile");
    node.Rect().Stretch();
    auto& blank = Picture(node, "blankTileObj", Theme::LetterSlotSprite, Theme::SlotWell);
    auto& body = node.AddChild("letterTileObj");
    body.Rect().Stretch();
    auto& face = Picture(body, "bkgImage", Theme::LetterTileSprite, Theme::Cream);
    // The anchors run past the slot by the picture's rim, so the face itself covers the slot at
    // any tile size. If the picture were 120 wide and its face 100, the overhang would be 0.1 and
    // the anchors -0.1 and 1.1.
    face.GetNode().Rect().SetAnchors({-PictureOverhang, -PictureOverhang}, {1 + PictureOverhang, 1 + PictureOverhang});
    face.GetNode().Rect().SetSizeDelta({0, 0});
    auto& letterNode = body.AddChild("letterText");
    letterNode.Rect().Stretch();
    auto& letter = letterNode.AddComponent<Label>();
    letter.SetRichText(false);
    letter.SetWeight(Theme::TitleWeight);
    letter.SetColor(Theme::Cocoa);
    letter.SetWrap(false);
    letter.SetOverflow(TextOverflow::Overflow);
    letter.SetRaycastTarget(false);

    auto& tile = node.AddComponent<WordLetterTile>();
    tile.letterTileObj = body.Weak();
    tile.letterText = letter.Weak<Label>();
    tile.bkgImage = face.Weak<Image>();
    tile.blankTileObj = blank.GetNode().Weak();
    tile.hintPulseScale = HintPulse;
    tile.brillianceAnimation = [](Node& at) -> Node& { return CreateBrilliance(at); };
    return tile;
}

Node& WordLetterTile::CreateBrilliance(Node& parent)
{
    auto& node = parent.AddChild("brillianceAnimation");
    node.Rect().Place({0.5f, 0.5f}, {10, 10});
    auto& sparkles = node.AddComponent<ParticleEmitter>();
    ParticleSettings burst;
    burst.sprite = Theme::CircleSprite;
    burst.lifetime = SparkleLifetime;
    burst.lifetimeSpread = 0.2f;
    burst.speed = 320;
    burst.speedSpread = 120;
    burst.gravity = {0, -320};
    burst.startSize = 30;
    burst.endSize = 4;
    burst.startColor = Theme::SparkleGold;
    burst.endColor = Theme::White.WithAlpha(0);
    burst.maxParticles = SparkleCount;
    sparkles.SetSettings(burst);
    sparkles.SetRaycastTarget(false);
    sparkles.Burst(SparkleCount);
    // Where the tile leaves a grain of brilliance for the sun to collect.
    auto& spawnPoint = node.AddChild("tinyBrillianceSpawnPoint");
    // The hook is optional; with none set the spawn point stays a plain empty node.
    if (auto& mark = Gameplay::GameplayHooks::Current().MarkBrillianceSpawnPoint) mark(spawnPoint);
    Ref<Node> ref = node.Weak();
    // The link ties the delay to the node, and the Ref is checked again before Destroy, in case
    // the effect has already gone with its parent.
    Tweens::Delay(SparkleRemoveAfter).SetLink(node).OnComplete([ref] {
        if (auto* n = ref.Get()) n->Destroy();
    });
    return node;
}

// Each target matches tweens started elsewhere: the tile's node for ToBrilliance, the face for
// Show, the label and its node for the hint's fade and pulse. A tween added on another target
// needs its own Kill here.
void WordLetterTile::StopAnimations()
{
    Tweens::Kill(&GetNode());
    if (auto* face = bkgImage.Get()) Tweens::Kill(face);
    if (auto* label = letterText.Get()) {
        Tweens::Kill(label);
        Tweens::Kill(&label->GetNode());
    }
}

void WordLetterTile::SetHintLook(bool hint)
{
    auto* label = letterText.Get();
    if (!label) return;
    label->SetColor(hint ? Theme::White : Theme::Cocoa);
    label->SetOutline(hint ? Theme::HintOutline : Color::Clear(), hint ? HintOutlineWidth : 0);
}

void WordLetterTile::Setup(char32_t value)
{
    // A pooled tile may come back mid-animation from the last level.
    StopAnimations();
    // ToBrilliance leaves the node at scale 0, so a reused tile would stay invisible without this.
    GetNode().Rect().SetLocalScale(1);
    LetterTile::Setup(value);
    shownAsHint = false;
    SetHintLook(false);
    if (auto* label = letterText.Get()) {
        label->GetNode().SetActive(true);
        label->GetNode().Rect().SetLocalScale(1);
    }
    if (auto* face = bkgImage.Get()) {
        // ShowAsHint switches the face off, and a Show stopped midway leaves it partly
        // transparent.
        face->GetNode().SetActive(true);
        face->SetAlpha(1);
    }
}

void WordLetterTile::SetBlank()
{
    LetterTile::SetBlank();
    if (auto* blank = blankTileObj.Get()) blank->SetActive(true);
}

void WordLetterTile::SetShown()
{
    LetterTile::SetShown();
    if (auto* blank = blankTileObj.Get()) blank->SetActive(false);
}

void WordLetterTile::SetLetterSize(float size)
{
    if (auto* label = letterText.Get()) label->SetFontSize(size);
}

void WordLetterTile::ShowAsHint(bool animate)
{
    if (auto* body = letterTileObj.Get()) body->SetActive(true);
    if (auto* face = bkgImage.Get()) face->GetNode().SetActive(false);
    shownAsHint = true;
    SetHintLook(true);
    auto* label = letterText.Get();
    if (!label) return;
    auto& letterNode = label->GetNode();
    letterNode.SetActive(true);
    if (!animate) return;
    // With 0.5 s the letter fades in and grows to hintPulseScale in the first 0.25 s, then shrinks
    // back to 1 in the second. At a scale of 1, the field's default, there is no pulse.
    float half = hintAnimDuration / 2;
    label->SetAlpha(0);
    Tweens::Fade(*label, 1, half);
    auto pulse = Tweens::NewSequence();
    pulse.Append(Tweens::Scale(letterNode, hintPulseScale, half)).Append(Tweens::Scale(letterNode, 1, half));
}

void WordLetterTile::Show(int index)
{
    if (auto* body = letterTileObj.Get()) body->SetActive(true);
    auto* face = bkgImage.Get();
    auto* label = letterText.Get();
    if (label) {
        SetHintLook(false);
        label->SetAlpha(1);
        // A hinted letter is already on view and stays so through the fade; any other waits until
        // the fade is done.
        if (!shownAsHint) label->GetNode().SetActive(false);
    }
    if (!face) return;
    face->GetNode().SetActive(true);
    face->SetAlpha(0);
    Ref<WordLetterTile> self = Weak<WordLetterTile>();
    // With the default timing, index 4 starts 0.2 s after the call and is done at 0.85 s. The well
    // goes only at the end, as the face is see-through until then.
    Tweens::Fade(*face, 1, fadeAnimDuration).SetDelay(startDelay * static_cast<float>(index)).OnComplete([self] {
        auto* tile = self.Get();
        if (!tile) return;
        if (auto* letter = tile->letterText.Get()) letter->GetNode().SetActive(true);
        if (auto* blank = tile->blankTileObj.Get()) blank->SetActive(false);
    });
}

// Once the delay is over, growing, pausing and shrinking take 0.3 + 0.05 + 0.7 = 1.05 s.
void WordLetterTile::ToBrilliance(float delay)
{
    auto& node = GetNode();
    Ref<WordLetterTile> self = Weak<WordLetterTile>();
    auto sequence = Tweens::NewSequence();
    sequence.AppendInterval(delay)
        .AppendCallback([self] {
            auto* tile = self.Get();
            if (!tile || !tile->brillianceAnimation) return;
            auto& tileNode = tile->GetNode();
            // The effect hangs beside the tile, under the same parent, since a child of the tile
            // would be scaled to 0 along with it.
            Node* parent = tileNode.Parent();
            if (!parent) return;
            auto& effect = tile->brillianceAnimation(*parent);
            effect.Rect().SetPosition(tileNode.Rect().Position());
        })
        .Append(Tweens::Scale(node, BrillianceGrowScale, BrillianceGrowSeconds).SetEase(Ease::OutBack))
        .AppendInterval(BrilliancePause)
        .Append(Tweens::Scale(node, 0, BrillianceShrinkSeconds).SetEase(Ease::InBack));
}

} // namespace Tamarind::Blocks
