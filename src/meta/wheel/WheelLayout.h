#pragma once
// WheelLayout: the scene of the lucky wheel, built once with the popup.
//
// Under the popup's "Content" (which fades as one) lies innerContent, which
// grows out of the launch button: the title ribbon (top) and the lower
// group (bottom) slide out from behind the wheel to their targets. The
// wheel's picture turns under a pointer at its top; its twelve slots are
// the children Reward_1 to Reward_12, slot n's middle lying (n - 0.5) x 30
// degrees clockwise from the top, each with its gold label and its "Icon".
// The lamp ring and the hub stay still around and over the turning wheel.

#include "engine/Math.h"
#include "engine/Ref.h"

#include <vector>

namespace Tamarind::Engine {
class Button;
class CanvasGroup;
class Graphic;
class Label;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::UI::WheelLayout {

using Engine::Vec2;

inline constexpr int SlotCount = 12;
inline constexpr int LampCount = 24;
inline constexpr int IndicatorCount = 6;
inline constexpr Vec2 WheelCentre{0, 60};
inline constexpr float DiscSize = 880;
inline constexpr float DisabledAlpha = 0.5f;

// The wheel's pictures, made by the content build.
inline constexpr const char* DiscPicture = "UI/Wheel/Disc";
inline constexpr const char* FramePicture = "UI/Wheel/Frame";
inline constexpr const char* PointerPicture = "UI/Wheel/Pointer";
inline constexpr const char* HubPicture = "UI/Wheel/Hub";
inline constexpr const char* LampPicture = "UI/Wheel/Lamp";
inline constexpr const char* IndicatorPicture = "UI/Wheel/Indicator";
inline constexpr const char* VideoIcon = "UI/Icons/video";

struct Parts {
    Engine::Ref<Engine::Node> innerContent, top, topTarget, bottom, bottomTarget, bottomStart;
    Engine::Ref<Engine::CanvasGroup> topAlpha, bottomAlpha;
    Engine::Ref<Engine::Node> wheel;
    std::vector<Engine::Ref<Engine::Graphic>> lamps;
    std::vector<Engine::Ref<Engine::Node>> indicators;
    Engine::Ref<Engine::Button> spinButton;
    Engine::Ref<Engine::Node> cameraIcon;
    Engine::Ref<Engine::Node> timer;
    Engine::Ref<Engine::Label> timerText;
};

// Builds the wheel under popup, whose first child becomes "Content".
Parts Build(Engine::Node& content);

} // namespace Tamarind::UI::WheelLayout
