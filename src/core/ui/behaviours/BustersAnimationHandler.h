#pragma once
// BustersAnimationHandler: a letter flicker. Each call shows on every label
// one character of `alpha`, drawn for that label alone, so a row of tiles
// shuffles through letters while an animation calls it frame after frame.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace Tamarind::Engine {
class Label;
}

namespace Tamarind::UI {

class BustersAnimationHandler : public Engine::Component {
public:
    // Scene settings. The characters are code points (UTF-8 in and out).
    std::vector<Engine::Ref<Engine::Label>> texts;
    std::u32string alpha = U"     ";

    void ChangeCharecter();
};

} // namespace Tamarind::UI
