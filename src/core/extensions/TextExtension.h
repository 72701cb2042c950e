#pragma once
// Whether a text fits the height of its box. Works on any text graphic with
// PreferredHeight(width) (a Label): wrapped text needs more lines when its
// box is narrower, so the height is measured at the box's own width.

#include "engine/Node.h"

namespace Tamarind::Extensions {

struct TextExtension {
    // The box's height minus the text's height; negative when it overflows.
    template <class Text>
    static float TextFreeArea(const Text& text)
    {
        auto size = text.GetNode().Rect().Size();
        return size.y - text.PreferredHeight(size.x);
    }
    template <class Text>
    static bool IsOverflowingVerticle(const Text& text)
    {
        return TextFreeArea(text) < 0;
    }
};

} // namespace Tamarind::Extensions
