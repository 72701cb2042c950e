#pragma once
// ContentSizeFitter: sizes its own node to what its content asks, per axis:
// the minimum or the preferred size of the node's layout group or graphic
// (a list that grows with its rows, a label's backing that grows with its
// text). The anchors stay; the pivot decides which edge stays put.

#include "engine/Component.h"

namespace Tamarind::Engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return horizontalFit; }
    FitMode VerticalFit() const { return verticalFit; }
    ContentSizeFitter& SetHorizontalFit(FitMode m)
    {
        horizontalFit = m;
        return *this;
    }
    ContentSizeFitter& SetVerticalFit(FitMode m)
    {
        verticalFit = m;
        return *this;
    }
    FitMode Fit(int axis) const { return axis == 0 ? horizontalFit : verticalFit; }

private:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

} // namespace Tamarind::Engine
