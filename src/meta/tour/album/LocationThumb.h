#pragma once
// LocationThumb: one location's picture on an album card. A location the
// player has reached shows its thumbnail and opens the location popup when
// tapped; one still ahead is a dark, locked tile that takes no tap; the
// challenge card's places are not shown at all.

#include "core/component/TamBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <string>

namespace Tamarind {
class Location;
}

namespace Tamarind::Engine {
class Button;
class Node;
class RawImage;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class LocationThumb : public TamBehaviour {
public:
    // The tint of a locked tile: black at 118 of 255.
    static constexpr Engine::Color LockedTint{0, 0, 0, 118.0f / 255.0f};
    static constexpr Engine::Vec2 Size{190, 338};

    // Scene parts.
    Engine::Ref<Engine::RawImage> image;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Node> lockImage;
    Engine::Ref<Engine::Node> frame; // the photograph's white border

    static LocationThumb& Create(Engine::Node& parent, const std::string& name);

    // Reveals the location when the player's current location ends at or
    // past its end, else locks it.
    void Initialize(const Location& location, const Location& current);
    void Reveal();
    void Hide();
    void Remove();
    // Opens the location popup on this location.
    void Show();

    const Location* ShownLocation() const { return location; }
    // Whether a tap opens the popup (a revealed thumbnail).
    bool Tappable() const { return tappable; }

private:
    void SetFrame(bool shown);
    void TakeNoTap();

    const Location* location = nullptr;
    bool tappable = false;
    Engine::ScopedConnection clicked;
};

} // namespace Tamarind::UI
