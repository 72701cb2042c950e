#include "meta/sun/Sun.h"

#include "core/localisation/TextLocalisation.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace Tamarind::UI {

using namespace Engine;

namespace {
// The label sits on the sun's disc, inside its rays.
constexpr float LabelWidth = 260;
constexpr float LabelHeight = 200;
constexpr float OutlineWidth = 5;
// The caption shrinks to fit the disc; the number keeps its size.
constexpr float CaptionSize = 42;
constexpr float MinCaptionSize = 24;

std::string Caption()
{
    try {
        return TextLocalisation::Text(TextNames::ingame210, true);
    } catch (const std::exception& e) {
        // No text table: the number alone still says what it is.
        Log::Warning("[Sun] The caption is missing: {}", e.what());
        return {};
    }
}
} // namespace

Sun& Sun::Create(Node& parent)
{
    auto& node = parent.AddChild("Sun");
    node.Rect().Place({0.5f, 0.5f}, {PictureSize, PictureSize});
    auto& sun = node.AddComponent<Sun>();
    Ui::Icon(node, "picture", Theme::SunIcon, {PictureSize, PictureSize});
    auto& label = Ui::Text(node, "text", "", CaptionSize, {LabelWidth, LabelHeight});
    label.SetColor(Theme::SunText);
    label.SetOutline(Theme::SunTextOutline, OutlineWidth);
    label.SetWrap(false);
    label.SetLineSpacing(0.9f);
    label.SetOverflow(TextOverflow::Overflow);
    label.SetAutoSize(true, MinCaptionSize, CaptionSize);
    sun.text = label.Weak<Label>();
    return sun;
}

void Sun::SetPosition(Vec2 canvasPosition) { GetNode().Rect().SetPosition(canvasPosition); }

void Sun::SetBrilliance(int b)
{
    brilliance = b;
    if (text) text->GetNode().SetActive(true);
    UpdateText();
    GetNode().Rect().SetLocalScale(1.0f);
}

void Sun::UpdateText()
{
    if (!text) return;
    // Plain digits, as the score boards write it.
    text->SetText(fmt::format("{}\n<size={}>{}</size>", Caption(), NumberSize, brilliance));
}

} // namespace Tamarind::UI
