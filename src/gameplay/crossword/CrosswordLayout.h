#pragma once
// Where the crossword board's parts sit on the gameplay screen, in canvas
// units of the 1125 x 2436 reference. The screen's content fills the safe
// area; heights marked "from the top" hang under the header, the rest stand
// on the bottom edge, and every x is from the centre line.

#include "core/ui/Theme.h"
#include "engine/Math.h"

namespace Tamarind::Gameplay::CrosswordLayout {

// The grid lies between its two markers, as wide as the reference less a margin.
inline constexpr float GridTopFromTop = Theme::HeaderHeight + 60;
inline constexpr float GridBottom = 1260;
inline constexpr float GridWidth = 1085;

// The selected-word label, between the grid and the wheel.
inline constexpr float SelectedWordY = 1160;

// The wheel's centre, and the larger wheel's in the large-wheel layout.
inline constexpr float WheelCenterY = 660;
inline constexpr float WheelCenterLargeY = 680;
// The wheel disc's diameter at scale 1.
inline constexpr float WheelDiameter = 760;

// The side buttons' shown x, their size and their heights. A side button
// shows again on the side it stands on, but the drawer brings the bonus-words
// button in on the left (x = -SideButtonX) and the wand on the right, so
// those two stand there; each height holds one button a side.
inline constexpr float SideButtonX = 470;
inline constexpr float SideButtonSize = 160;
inline constexpr float UpperButtonY = 1160;
inline constexpr float MiddleButtonY = 975;
inline constexpr float LowerButtonY = 360;
// The wand and bonus buttons' places in the large-wheel layout.
inline constexpr float LargeLayoutButtonY = 170;

} // namespace Tamarind::Gameplay::CrosswordLayout
