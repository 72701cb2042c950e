#pragma once
// ActionButtonLook: the pieces every round action button of both boards is
// built from, so that the blocks row and the crossword's power-ups read as
// one game: a cream disc with its shadow and picture, and under it a stock
// badge over a price tag. Sizes are canvas units.

#include "core/economy/PowerUpType.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <string>

namespace Tamarind::Engine {
class Image;
class Label;
class Node;
struct Color;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class AmountIndicatorView;

namespace ActionButtonLook {

inline constexpr float TagHeight = 62; // the stock badge and the price tag under it
inline constexpr float TagWidth = 150;
inline constexpr float TagDrop = 10;   // how far the tag hangs below the circle's edge
inline constexpr float CountBadgeSize = 70;

// A disc filling parent.
Engine::Image& Disc(Engine::Node& parent, const std::string& name, Engine::Color color);
// A round button of the given diameter (placed by the caller) with its
// shadow, face and picture; the click and the canvas group sit on the
// returned node, as the action buttons expect.
Engine::Node& RoundButton(Engine::Node& parent, const std::string& name, const char* icon, float size);
// A white one-line label for a tag or a badge.
Engine::Label& TagLabel(Engine::Node& parent, const std::string& name, Engine::Vec2 size, Engine::Vec2 position);
// The stock badge over the price tag, the same size in the same place: the
// price shows exactly while the badge is hidden, that is at a stock of 0,
// and is uncovered as the badge flies off with the last unit. The badge
// follows the blocks power-up given; with None its button sets the count.
AmountIndicatorView& PowerUpTags(Engine::Node& button, PowerUpTypeBlocks type);

} // namespace ActionButtonLook
} // namespace Tamarind::Gameplay
