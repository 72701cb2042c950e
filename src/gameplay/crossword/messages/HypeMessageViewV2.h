#pragma once
// HypeMessageViewV2: the praise banner that pops up over the board after a
// found word. Each banner shows the next of the praise texts (they cycle,
// shared by every banner of the run) unless it is given a text of its own,
// and removes itself 0.8 s after it was shown.

#include "core/component/TamBehaviour.h"
#include "core/localisation/TextNames.h"
#include "engine/Ref.h"

#include <array>

namespace Tamarind::Engine {
class Label;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class HypeMessageViewV2 : public TamBehaviour {
public:
    static constexpr float LifeSeconds = 0.8f;
    static constexpr float TextSize = 120;
    static constexpr float PopSeconds = 0.25f;
    static constexpr float FadeSeconds = 0.2f;

    // The praise texts in the order they are shown.
    static constexpr std::array<TextNames, 15> HypeWords{
        TextNames::RibbonText1,  TextNames::RibbonText2,  TextNames::RibbonText3,  TextNames::RibbonText4,
        TextNames::RibbonText5,  TextNames::RibbonText6,  TextNames::RibbonText7,  TextNames::RibbonText8,
        TextNames::RibbonText9,  TextNames::RibbonText10, TextNames::RibbonText11, TextNames::RibbonText12,
        TextNames::RibbonText13, TextNames::RibbonText14, TextNames::RibbonText16};

    // A banner over the grid, popping in and fading away in its 0.8 s.
    static HypeMessageViewV2& Create(Engine::Node& parent);

    // NoText: the next praise text. Every call moves the cycle on, also
    // one that names its own text.
    void ShowMessage(TextNames text);
    void OnShown() override;

    static int HypeWordIndex() { return hypeWordIndex; }
    static void ResetHypeWordIndex() { hypeWordIndex = 0; }

    // Scene settings.
    Engine::Ref<Engine::Label> messageText;

private:
    Routine DestroyLater();
    static inline int hypeWordIndex = 0;
};

} // namespace Tamarind::Gameplay
