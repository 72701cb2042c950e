/*
 * Draws a name as two labels under one node, a dark shadow and a light face, and fades them.
 * Create leaves both empty and transparent, FadeIn gives them the text and raises their alpha, and
 * FadeOut ends by destroying the node with both labels. The labels are held weakly, so a missing
 * one is skipped.
 */
#include "meta/tour/FlashText.h"

#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr float BoxWidth = 1000;
constexpr float ShadowAlpha = 0.55f;
constexpr float OutlineWidth = 8;

Label& Line(Node& parent, const std::string& name, float size)
{
    auto& label = Ui::Text(parent, name, "", size, {BoxWidth, size * 1.4f});
    label.SetWeight(Theme::TitleWeight);
    label.SetWrap(false);
    // A long name shrinks to half the size at most: 100 may go down to 50. Wrapping is off, so it
    // stays on one line.
    label.SetAutoSize(true, size * 0.5f, size);
    label.SetRaycastTarget(false);
    label.SetColor(Theme::White.WithAlpha(0));
    return label;
}
} // namespace

FlashText& FlashText::Create(Node& at, float size)
{
    auto& node = at.AddChild("FlashText");
    node.Rect().Place({0.5f, 0.5f}, {BoxWidth, size * 1.4f});
    // Made before the face, so that it is drawn beneath it.
    auto& shadow = Line(node, "secondText", size);
    shadow.Rect().SetAnchoredPosition({ShadowShift, -ShadowShift});
    shadow.SetOutline(Theme::Shade.WithAlpha(ShadowAlpha), OutlineWidth);
    auto& face = Line(node, "text", size);
    face.SetOutline(Theme::Cocoa, OutlineWidth);
    auto& flash = node.AddComponent<FlashText>();
    flash.text = face.Weak<Label>();
    flash.secondText = shadow.Weak<Label>();
    return flash;
}

void FlashText::FadeIn(const std::string& t)
{
    if (auto* face = text.Get()) {
        face->SetText(t);
        Tweens::Fade(*face, 1, FadeInSeconds);
    }
    if (auto* shadow = secondText.Get()) {
        shadow->SetText(t);
        // Replaces the white that Line gave the label. The alpha starts at 0 here and rises only
        // to ShadowAlpha, which keeps the shadow soft.
        shadow->SetColor(Theme::Shade.WithAlpha(0));
        Tweens::Fade(*shadow, ShadowAlpha, FadeInSeconds);
    }
}

void FlashText::FadeOut()
{
    auto* face = text.Get();
    if (!face) return;
    const auto node = GetNode().Weak();
    // The callback holds the node weakly, as it may be gone before the fade ends.
    Tweens::Fade(*face, 0, FadeOutSeconds).OnComplete([node] {
        if (auto* n = node.Get()) n->Destroy();
    });
}

void FlashText::SetPosition(Vec2 canvasPosition) { GetNode().Rect().SetPosition(canvasPosition); }

} // namespace Tamarind::UI
