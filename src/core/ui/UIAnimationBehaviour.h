#pragma once
// UIAnimationBehaviour: a UIWidget whose Shake() does nothing.

#include "core/ui/UIWidget.h"

namespace Tamarind::UI {

class UIAnimationBehaviour : public UIWidget {
public:
    using UIWidget::Shake;
    void Shake() {}
};

} // namespace Tamarind::UI
