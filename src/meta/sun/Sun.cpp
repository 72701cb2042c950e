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
constexpr float LabelWidth = 300;
constexpr float LabelHeight = 170;
constexpr float OutlineWidth = 5;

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

Sun& Sun::Build(Node& parent)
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
    text->SetText(fmt::format("{}\n<size={}>{}</size>", Caption(), NumberSize, Ui::GroupedNumber(brilliance)));
}

} // namespace Tamarind::UI
