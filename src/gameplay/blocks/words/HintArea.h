#pragma once
// HintArea: the panel that shows a level's hint text over the board. A
// level without a hint hides it; otherwise it waits folded and empty, opens
// a moment after the board has popped in and types the hint, and folds away
// when the level ends or is left. Main thread only.

#include "core/component/TamBehaviour.h"
#include "engine/Ref.h"

#include <optional>
#include <string>

namespace Tamarind::Engine {
class CanvasGroup;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::Blocks {

class TextTypePlayer;

class HintArea : public TamBehaviour {
public:
    static constexpr float CardWidth = 960;
    static constexpr float CardHeight = 190;
    static constexpr float TextInset = 36;
    static constexpr float FoldedHeightScale = 0.3f;

    // Scene settings.
    Engine::Ref<Engine::CanvasGroup> hintArea;
    Engine::Ref<Engine::Label> hintText;
    Engine::Ref<TextTypePlayer> hintTextPlayer;

    // A cream card with the hint in cocoa, centred in parent.
    static HintArea& Create(Engine::Node& parent);

    // At the level's set-up: hides the panel for no hint (or an empty one),
    // else folds it, empties it, and opens it and types the hint after the
    // board's pop-in.
    void Setup(const std::optional<std::string>& hint);
    // Folds the panel away (level finished or left).
    void Hide();

private:
    void StopAnimations();
};

} // namespace Tamarind::Blocks
