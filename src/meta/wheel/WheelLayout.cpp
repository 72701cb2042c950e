/*
 * Builds the wheel popup's node tree under a given content node and hands back references to the
 * parts that the popup moves, lights or fills later. Build makes a stretched holder with a
 * fixed-size inner area, and the wheel, the ribbon and the bottom panel are then added to that
 * area as siblings. Positions are offsets from the parent's centre with y upwards, while places on
 * the wheel are given as clockwise angles from the top and turned into offsets by Polar. One Parts
 * value is passed through the three builders, each filling its own share.
 */
#include "meta/wheel/WheelLayout.h"

#include "core/localisation/TextNames.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

#include <cmath>
#include <numbers>
#include <string>

namespace Tamarind::UI::WheelLayout {

using namespace Engine;

namespace {
constexpr Vec2 InnerSize{1060, 1900};
constexpr float FrameSize = 1010;
// A lamp's outer edge lies at 468 + 32 = 500, just inside the frame's half width of 505.
constexpr float LampRadius = 468;
constexpr float LampSize = 64;
constexpr Vec2 PointerSize{180, 180};
constexpr float PointerDrop = 70; // how far the pointer's tip reaches into the wheel
constexpr float HubSize = 200;
constexpr float LabelRadius = 288;
constexpr Vec2 LabelBox{210, 100};
constexpr float LabelSize = 64;
constexpr float LabelOutline = 6;
constexpr float IconRadius = 372;
constexpr Vec2 IconSize{88, 88};

constexpr Vec2 RibbonSize{840, 190};
constexpr float RibbonTextSize = 92;
constexpr float RibbonOutline = 8;
constexpr Vec2 TopTarget{0, WheelCentre.y + FrameSize / 2 + 110};

// From the panel's centre the indicators' pill covers 142 to 238, the spin button -70 to 110, and
// the timer reaches down to -280, the panel's lower edge. A change to one height or offset has to
// be checked against its neighbours.
constexpr Vec2 BottomSize{1000, 560};
constexpr Vec2 BottomTarget{0, WheelCentre.y - FrameSize / 2 - 250};
// With its centre 160 below the wheel's, the panel spans from 120 above to 440 below that point,
// within the frame's half height of 505. At BottomTarget it stands 755 below instead.
constexpr Vec2 BottomStart{0, WheelCentre.y - 160};
constexpr float IndicatorsY = 190;
constexpr Vec2 IndicatorsPill{560, 96};
constexpr float IndicatorGap = 84;
constexpr float IndicatorSize = 60;
constexpr float SocketAlpha = 0.35f;
constexpr Vec2 SpinSize{560, 180};
constexpr float SpinY = 20;
constexpr float SpinTextSize = 80;
constexpr Vec2 CameraSize{84, 84};
constexpr float CameraX = -190;
constexpr float TimerY = -170;
constexpr Vec2 TimerCaptionBox{960, 80};
constexpr Vec2 TimerTextBox{600, 100};
constexpr float TimerTextSize = 82;

constexpr Color LampOn = Color::Rgb(0xFFE9A0);

// Slot n's middle, clockwise from the top, in degrees.
float SlotAngle(int n) { return (static_cast<float>(n) - 0.5f) * 360.0f / SlotCount; }

// Sine gives x and cosine gives y because the angle starts at the top and runs clockwise: 0
// degrees gives {0, radius} and 90 gives {radius, 0}.
Vec2 Polar(float clockwiseDegrees, float radius)
{
    float r = clockwiseDegrees * std::numbers::pi_v<float> / 180;
    return {radius * std::sin(r), radius * std::cos(r)};
}

Node& Group(Node& parent, const std::string& name, Vec2 size, Vec2 position = {})
{
    auto& node = parent.AddChild(name);
    node.Rect().Place({0.5f, 0.5f}, size, position);
    return node;
}

// The group lets one alpha fade the node together with its children. The node keeps the component;
// the caller gets a weak reference.
Ref<CanvasGroup> Fading(Node& node) { return node.AddComponent<CanvasGroup>().Weak<CanvasGroup>(); }

// Slots are children of the disc, so they turn with it. Names count from 1 while wheel indices
// count from 0: with twelve slots, Reward_1 has its middle at 15 degrees, which is where
// LuckyWheelSpin stops for index 0.
void Slots(Node& wheel)
{
    for (int n = 1; n <= SlotCount; ++n) {
        auto& slot = wheel.AddChild("Reward_" + std::to_string(n));
        // Stretched over the whole disc, each slot shares the disc's centre, which Polar's offsets
        // are measured from.
        slot.Rect().Stretch();
        float angle = SlotAngle(n);
        auto& label = Ui::Text(slot, "amountText", "", LabelSize, LabelBox, Polar(angle, LabelRadius));
        label.SetWeight(Theme::TitleWeight);
        label.SetColor(Theme::White);
        label.SetOutline(Theme::Cocoa, LabelOutline);
        label.SetWrap(false);
        label.SetAutoSize(true, LabelSize * 0.6f, LabelSize);
        auto& icon = Ui::Icon(slot, "Icon", Theme::GemIcon, IconSize, Polar(angle, IconRadius));
        // Rotation is positive counter-clockwise and the slot's angle is clockwise, hence the
        // minus. It points the icon's top outwards, away from the hub.
        icon.GetNode().Rect().SetLocalRotationZ(-angle);
        icon.SetRaycastTarget(false);
    }
}

// Later siblings are drawn over earlier ones, so the order is frame, disc, lamps, hub, pointer.
// Only the disc is handed out as the wheel; the others are its siblings and stand still while it
// turns.
void WheelParts(Node& inner, Parts& parts)
{
    auto& holder = Group(inner, "wheelHolder", {FrameSize, FrameSize}, WheelCentre);
    auto& frame = Ui::Icon(holder, "frame", FramePicture, {FrameSize, FrameSize});
    frame.SetRaycastTarget(false);
    auto& disc = Ui::Icon(holder, "wheelTransform", DiscPicture, {DiscSize, DiscSize});
    disc.SetRaycastTarget(false);
    parts.wheel = disc.GetNode().Weak();
    Slots(disc.GetNode());

    auto& lamps = Group(holder, "peripheralLamps", {FrameSize, FrameSize});
    for (int i = 0; i < LampCount; ++i) {
        // In ring order, clockwise from the top.
        float angle = 360.0f * static_cast<float>(i) / LampCount;
        auto& lamp =
            Ui::Icon(lamps, "lamp" + std::to_string(i), LampPicture, {LampSize, LampSize}, Polar(angle, LampRadius));
        lamp.SetColor(LampOn);
        lamp.SetRaycastTarget(false);
        parts.lamps.push_back(lamp.Weak<Graphic>());
    }
    Ui::Icon(holder, "hub", HubPicture, {HubSize, HubSize}).SetRaycastTarget(false);
    // Half the pointer's height is 90, so its centre lies 90 - 70 = 20 above the disc's edge and
    // the lower end of its picture 70 inside it.
    auto& pointer =
        Ui::Icon(holder, "pointer", PointerPicture, PointerSize, {0, DiscSize / 2 + PointerSize.y / 2 - PointerDrop});
    pointer.SetRaycastTarget(false);
}

void TopParts(Node& inner, Parts& parts)
{
    auto& top = Group(inner, "top", RibbonSize, TopTarget);
    parts.top = top.Weak();
    parts.topAlpha = Fading(top);
    auto& ribbon = top.AddChild("ribbon");
    ribbon.Rect().Stretch();
    auto& face = ribbon.AddComponent<Image>();
    face.SetSprite(Ui::SlicedSprite(Theme::PillSprite));
    face.SetType(ImageType::Sliced);
    face.SetColor(Theme::OrangeDeep);
    face.SetRaycastTarget(false);
    auto& title = Ui::Text(top, "titleText", TextNames::SpinnerRibbonText, RibbonTextSize,
                           {RibbonSize.x - 80, RibbonSize.y - 40}, {0, 8});
    title.SetWeight(Theme::TitleWeight);
    title.SetColor(Theme::White);
    title.SetOutline(Theme::Cocoa, RibbonOutline);
    title.SetWrap(false);
    title.SetAutoSize(true, RibbonTextSize * 0.5f, RibbonTextSize);
    // An empty mark at the ribbon's resting place. It is a sibling of the ribbon and not its
    // child, so it stays put while the ribbon is moved.
    parts.topTarget = Group(inner, "topTarget", {}, TopTarget).Weak();
}

void BottomParts(Node& inner, Parts& parts)
{
    parts.bottomStart = Group(inner, "bottomStart", {}, BottomStart).Weak();
    parts.bottomTarget = Group(inner, "bottomTarget", {}, BottomTarget).Weak();
    auto& bottom = Group(inner, "bottom", BottomSize, BottomTarget);
    // Drawn behind the wheel, so that it slides out from under it.
    bottom.SetSiblingIndex(0);
    parts.bottom = bottom.Weak();
    parts.bottomAlpha = Fading(bottom);

    auto& pill = Group(bottom, "spinCountIndicators", IndicatorsPill, {0, IndicatorsY});
    auto& back = pill.AddComponent<Image>();
    back.SetSprite(Ui::SlicedSprite(Theme::PillSprite));
    back.SetType(ImageType::Sliced);
    back.SetColor(Theme::NavyPill);
    back.SetRaycastTarget(false);
    for (int i = 0; i < IndicatorCount; ++i) {
        // Centres the row on the pill. Six indicators would run from -2.5 x 84 = -210 to 210;
        // dividing by 2.0f keeps the half that an even count needs.
        float x = (static_cast<float>(i) - (IndicatorCount - 1) / 2.0f) * IndicatorGap;
        // A dim socket shows a spin that is used.
        auto& socket = Ui::Icon(pill, "socket" + std::to_string(i), Theme::CircleSprite,
                                {IndicatorSize * 0.6f, IndicatorSize * 0.6f}, {x, 0});
        socket.SetColor(Theme::White.WithAlpha(SocketAlpha));
        // Added after its socket at the same spot and larger than it (60 against 36), so the
        // socket shows only once the indicator is hidden.
        auto& indicator = Ui::Icon(pill, "spinIndicator" + std::to_string(i), IndicatorPicture,
                                   {IndicatorSize, IndicatorSize}, {x, 0});
        indicator.SetRaycastTarget(false);
        parts.indicators.push_back(indicator.GetNode().Weak());
    }

    auto& spin = Ui::PrimaryButton(bottom, "spinButton", TextNames::SpinnerButtonText, {0, SpinY}, SpinSize);
    spin.GetNode().AddComponent<CanvasGroup>();
    auto& label = Ui::ButtonLabel(spin);
    label.SetFontSize(SpinTextSize);
    label.SetOutline(Theme::GreenDeep, 4);
    auto& camera = Ui::Icon(spin.GetNode(), "cameraIcon", VideoIcon, CameraSize, {CameraX, 4});
    camera.SetColor(Theme::White);
    // Leaves a press on the camera to the button beneath it.
    camera.SetRaycastTarget(false);
    parts.spinButton = spin.Weak<Button>();
    parts.cameraIcon = camera.GetNode().Weak();

    auto& timer = Group(bottom, "timer", {BottomSize.x, 220}, {0, TimerY});
    auto& caption = Ui::Text(timer, "timerCaption", TextNames::limit4, Theme::BodySize, TimerCaptionBox, {0, 50});
    caption.SetColor(Theme::White);
    caption.SetOutline(Theme::Cocoa, 5);
    caption.SetWrap(false);
    caption.SetAutoSize(true, Theme::SmallSize * 0.8f, Theme::BodySize);
    auto& time = Ui::Text(timer, "timerText", "00:00:00", TimerTextSize, TimerTextBox, {0, -50});
    time.SetWeight(Theme::TitleWeight);
    time.SetColor(Theme::White);
    time.SetOutline(Theme::Cocoa, 6);
    time.SetWrap(false);
    // The timer starts hidden, so the placeholder time is not seen until the node is switched on
    // through parts.timer.
    timer.SetActive(false);
    parts.timer = timer.Weak();
    parts.timerText = time.Weak<Label>();
}
} // namespace

Parts Build(Node& content)
{
    Parts parts;
    auto& holder = content.AddChild("Content");
    holder.Rect().Stretch();
    holder.AddComponent<CanvasGroup>();
    auto& inner = Group(holder, "innerContent", InnerSize);
    parts.innerContent = inner.Weak();
    WheelParts(inner, parts);
    TopParts(inner, parts);
    BottomParts(inner, parts);
    return parts;
}

} // namespace Tamarind::UI::WheelLayout
