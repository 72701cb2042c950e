#pragma once
// Blur: a translucent blur of everything drawn before it, behind a popup.
//
// It captures the frame as drawn so far, blurs it at a quarter of the size
// and draws it back over the whole screen, then lays its colour over it as a
// shade. Strength 0 leaves only the shade; strength and shade are tweened by
// whoever opens the popup.

#include "engine/ui/Graphic.h"

namespace Tamarind::Engine {

class Blur : public Graphic {
public:
    // Roughly the blur radius in window pixels.
    float Strength() const { return strength; }
    void SetStrength(float s)
    {
        strength = s < 0 ? 0 : s;
        MarkDirty();
    }

    void Draw(DrawList& list) override;

private:
    float strength = 0;
};

} // namespace Tamarind::Engine
