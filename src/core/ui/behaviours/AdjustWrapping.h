#pragma once
// AdjustWrapping: lets a set of labels wrap only when the first one's text
// is long: at least maxWordCount spaces (more than maxWordCount words)
// wraps, a shorter text stays on one line, where automatic sizing keeps it
// large. The first label decides for all, so a row of labels stays alike.
// Runs each time its object is shown, once the texts of that showing are in.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string_view>
#include <vector>

namespace Tamarind::Engine {
class Label;
}

namespace Tamarind::UI {

class AdjustWrapping : public Engine::Component {
public:
    // Frames given to whoever sets the texts on the same showing.
    static constexpr int SettleFrames = 3;

    // Scene settings.
    int maxWordCount = 0;
    std::vector<Engine::Ref<Engine::Label>> texts;

    void OnShown() override;
    Engine::Routine Run();

    // Whether a text with this many words or more than maxWordCount wraps.
    static bool ShouldWrap(std::string_view text, int maxWordCount);
};

} // namespace Tamarind::UI
