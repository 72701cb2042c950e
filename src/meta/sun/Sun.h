#pragma once
// Sun: the brilliance score as the menu shows it: a golden sun with the
// caption and the number over its face. It only shows a number; the score
// itself lives in the brilliance records.

#include "core/component/TamBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace Tamarind::Engine {
class Label;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class Sun : public TamBehaviour {
public:
    static constexpr float PictureSize = 400;
    static constexpr float NumberSize = 84;

    // Scene settings.
    Engine::Ref<Engine::Label> text;

    // A sun in parent, at its centre: the picture and the label.
    static Sun& Create(Engine::Node& parent);

    void SetPosition(Engine::Vec2 canvasPosition);
    // Shows b under the caption (upper-cased in the game's language) and
    // brings the sun back to its own size.
    void SetBrilliance(int b);
    // Writes the stored number again, with the caption of the current language.
    void UpdateText();
    int Brilliance() const { return brilliance; }

private:
    int brilliance = 0;
};

} // namespace Tamarind::UI
