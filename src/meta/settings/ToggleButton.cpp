/*
 * Builds and runs an on/off switch. Create assembles track, knob and two anchor nodes, whose
 * positions are the knob's two ends; OnStarted connects the tap. Taps and outside calls both pass
 * through SetValue, which stores the state and starts the slides, but only OnTap emits to the
 * listeners.
 */
#include "meta/settings/ToggleButton.h"

#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr float KnobInset = 10;
} // namespace

ToggleButton& ToggleButton::Create(Node& parent, const std::string& name, Vec2 position)
{
    auto& node = parent.AddChild(name);
    node.Rect().Place({0.5f, 0.5f}, Size, position);
    auto& track = node.AddComponent<Image>();
    track.SetSprite(Ui::SlicedSprite(Theme::PillSprite));
    track.SetType(ImageType::Sliced);
    auto& tap = node.AddComponent<Button>();

    // With a size of 190 by 100 the knob is 100 - 20 = 80 across and travels 45 to either side,
    // which leaves the inset of 10 at the track's ends as well.
    const float knob = Size.y - 2 * KnobInset;
    const float travel = (Size.x - Size.y) / 2;
    auto anchor = [&](const char* anchorName, float x) -> Node& {
        auto& child = node.AddChild(anchorName);
        child.Rect().Place({0.5f, 0.5f}, {0, 0}, {x, 0});
        return child;
    };
    auto& on = anchor("onPosition", travel);
    auto& off = anchor("offPosition", -travel);
    // Starts at the off end, matching the initial state of current.
    auto& knobImage = Ui::Icon(node, "buttonImage", Theme::CircleSprite, {knob, knob}, {-travel, 0});
    knobImage.SetColor(Theme::White);
    knobImage.SetRaycastTarget(false);

    auto& toggle = node.AddComponent<ToggleButton>();
    toggle.button = tap.Weak<Button>();
    toggle.image = track.Weak<Image>();
    toggle.buttonImage = knobImage.Weak<Image>();
    toggle.onPosition = on.Weak();
    toggle.offPosition = off.Weak();
    toggle.onColor = Theme::Green;
    toggle.offColor = Theme::Disabled;
    track.SetColor(toggle.offColor);
    return toggle;
}

void ToggleButton::OnStarted()
{
    if (auto* b = button.Get()) tapConnection = b->OnClick.ConnectScoped([this] { OnTap(); });
}

void ToggleButton::OnDestroyed()
{
    // Stops both slides so that neither goes on with a switch that is gone.
    knobTween.Kill();
    colorTween.Kill();
}

void ToggleButton::OnTap()
{
    SetValue(!current);
    // Emitted after SetValue, so a listener that asks Value() sees the new state.
    valueChanged.Emit(current);
}

void ToggleButton::SetValue(bool value)
{
    current = value;
    // The old slide is stopped before a new one starts, or two would pull the knob at once.
    knobTween.Kill();
    if (auto* knob = buttonImage.Get())
        if (auto* target = (value ? onPosition : offPosition).Get())
            knobTween = Tweens::AnchorPos(knob->GetNode(), target->Rect().AnchoredPosition(), SlideSeconds);
    colorTween.Kill();
    if (auto* track = image.Get()) colorTween = Tweens::Colour(*track, value ? onColor : offColor, SlideSeconds);
}

std::uint64_t ToggleButton::AddValueListener(std::function<void(bool)> listener)
{
    return valueChanged.Connect(std::move(listener));
}

void ToggleButton::RemoveValueListener(std::uint64_t listener) { valueChanged.Disconnect(listener); }

} // namespace Tamarind::UI
