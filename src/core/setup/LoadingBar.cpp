/*
 * Builds a full-size layer under the parent with the bar's node inside it, and returns handles to
 * the slider and its group.
 */
#include "core/setup/LoadingBar.h"

#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Slider.h"

namespace Tamarind::Setup {

using namespace Engine;

namespace {
constexpr float BarWidth = 720;
constexpr float BarHeight = 40;
constexpr float BarBottom = 260;
} // namespace

LoadingBar LoadingBar::Create(Node& parent)
{
    auto& layer = parent.AddChild("Loading");
    layer.Rect().Stretch();
    auto& node = layer.AddChild("progress");
    node.Rect().Place({0.5f, 0}, {BarWidth, BarHeight}, {0, BarBottom});
    auto& barGroup = node.AddComponent<CanvasGroup>();
    // The group sits on the bar's node, so one alpha value hides or shows the whole bar.
    barGroup.SetAlpha(0);
    barGroup.SetBlocksRaycasts(false);
    auto& bar = Ui::ProgressBar(node, Theme::NavyPill);
    // Weak handles: the node tree owns both components, so a holder must check Get() before each
    // use.
    return {bar.Weak<Slider>(), barGroup.Weak<CanvasGroup>()};
}

} // namespace Tamarind::Setup
