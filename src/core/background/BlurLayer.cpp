/*
 * Builds the three stretched nodes of a popup's backdrop under one new node and returns weak
 * references to their components, so the node tree owns them and the struct only points at them.
 */
#include "core/background/BlurLayer.h"

#include "core/ui/Theme.h"
#include "engine/Node.h"
#include "engine/ui/Blur.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Tamarind {

using namespace Engine;

BlurLayer BlurLayer::Create(Node& parent)
{
    auto& node = parent.AddChild("BlurLayer");
    node.Rect().Stretch();
    BlurLayer layer;
    auto& blurNode = node.AddChild("blur");
    blurNode.Rect().Stretch();
    auto& blurImage = blurNode.AddComponent<Blur>();
    blurImage.SetRaycastTarget(false);
    blurImage.SetColor(Color::Clear()); // the shade below is its own layer
    auto& shadeNode = node.AddChild("shade");
    shadeNode.Rect().Stretch();
    auto& shadeImage = shadeNode.AddComponent<RawImage>();
    // Alpha 0 means a new layer darkens nothing until its shade is faded in.
    shadeImage.SetColor(Theme::Shade.WithAlpha(0));
    auto& overlayNode = node.AddChild("animationOverlay");
    overlayNode.Rect().Stretch();
    auto& overlayGroup = overlayNode.AddComponent<CanvasGroup>();
    // The overlay covers the whole parent, so it must not take the taps meant for what lies
    // beneath.
    overlayGroup.SetBlocksRaycasts(false);
    layer.blur = blurImage.Weak<Blur>();
    layer.shade = shadeImage.Weak<RawImage>();
    layer.overlay = overlayGroup.Weak<CanvasGroup>();
    return layer;
}

} // namespace Tamarind
