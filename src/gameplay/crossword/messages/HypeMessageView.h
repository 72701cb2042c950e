#pragma once
// HypeMessageView: the praise banner on a ribbon, the older look of the
// banner. It shows the next praise text of its own cycle (or a text it is
// given) on a ribbon in the location's word-preview colour, swells, then
// fades, shrinks and sinks away and removes itself. The board shows the
// plain banner (HypeMessageViewV2); this one stays available to a screen
// that wants the ribbon.

#include "core/component/TamBehaviour.h"
#include "core/localisation/TextNames.h"
#include "engine/Ref.h"
#include "gameplay/crossword/messages/HypeMessageViewV2.h"

namespace Tamarind::Engine {
class Image;
class Label;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class HypeMessageView : public TamBehaviour {
public:
    static constexpr float FadeInSeconds = 0.2f;
    static constexpr float StartScale = 0.8f;
    static constexpr float SwellScale = 1.2f;
    static constexpr float SwellSeconds = 0.4f;
    static constexpr float HoldSeconds = 0.8f;
    static constexpr float FadeOutSeconds = 0.5f;
    static constexpr float ShrinkSeconds = 3;
    static constexpr float SinkSeconds = 3.5f;
    static constexpr float SinkY = -2000;
    // The same praise texts as the plain banner, in a cycle of its own.
    static constexpr auto HypeWords = HypeMessageViewV2::HypeWords;

    // A hidden ribbon banner under parent; ShowMessage brings it in.
    static HypeMessageView& Create(Engine::Node& parent);

    void ShowMessage(TextNames text);
    void OnShown() override;

    static int HypeWordIndex() { return hypeWordIndex; }
    static void ResetHypeWordIndex() { hypeWordIndex = 0; }

    // Scene settings.
    Engine::Ref<Engine::Label> messageText;
    Engine::Ref<Engine::Image> ribbon;

private:
    static inline int hypeWordIndex = 0;
};

} // namespace Tamarind::Gameplay
