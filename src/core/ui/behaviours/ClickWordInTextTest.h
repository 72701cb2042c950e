#pragma once
// ClickWordInTextTest: tells which of a list of words was tapped in a
// label's text. A word counts where it first occurs in the text as shown;
// a tap on any of its letters raises OnWordClick with it, once for each
// listed word so hit (a word listed twice is raised twice).

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/input/PointerEvent.h"

#include <string>
#include <vector>

namespace Tamarind::Engine {
class Label;
}

namespace Tamarind::UI {

class ClickWordInTextTest : public Engine::Component, public Engine::IPointerClickHandler {
public:
    // Scene settings: the label (its own node's when unset) and the words.
    Engine::Ref<Engine::Label> TheTextComponent;
    std::vector<std::string> ClickableWords;
    Engine::Signal<const std::string&> OnWordClick;

    void OnStarted() override;
    void OnPointerClick(const Engine::PointerEventData& event) override { OnClickReceived(event); }
    void OnClickReceived(const Engine::PointerEventData& click);
    // Character pos of the laid-out text, in the label's space; empty past the end.
    Engine::Rect GetCharacterRect(int pos) const;

    // Left and bottom edges inside, right and top outside, so a tap on the
    // line between two letters counts for one of them only.
    static bool Holds(const Engine::Rect& r, Engine::Vec2 p)
    {
        return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
    }

private:
    std::vector<Engine::Rect> generator;
};

} // namespace Tamarind::UI
