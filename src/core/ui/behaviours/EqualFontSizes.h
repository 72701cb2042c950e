#pragma once
// EqualFontSizes: gives a set of labels one font size, the smallest that
// automatic sizing picks for any of them, so buttons side by side read
// alike. Runs each time its object is shown; automatic sizing is left off.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <vector>

namespace Tamarind::Engine {
class Label;
}

namespace Tamarind::UI {

class EqualFontSizes : public Engine::Component {
public:
    // Frames each sizing step is given to lay out.
    static constexpr int SettleFrames = 2;

    // Scene setting.
    std::vector<Engine::Ref<Engine::Label>> texts;

    void OnShown() override;
    Engine::Routine Run();
};

} // namespace Tamarind::UI
