#pragma once
// WordSelectButton: one row of the invalid-word report's list, a word the
// player found on the level. Turning it on names the word to report;
// turning it off leaves that choice as it was.

#include "core/component/TamBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <string>

namespace Tamarind::Engine {
class Label;
class Toggle;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class WordSelectButton : public TamBehaviour {
public:
    static constexpr Engine::Vec2 Size{250, 96};

    // Scene settings.
    Engine::Ref<Engine::Toggle> selectButton;
    Engine::Ref<Engine::Label> text;

    Engine::Signal<const std::string&> WordSelected;

    // A row under parent (the list's layout places it).
    static WordSelectButton& Create(Engine::Node& parent);

    void OnShown() override;
    void OnHidden() override;
    void SetWord(const std::string& value);
    const std::string& Word() const { return word; }

private:
    void OnSelectButtonValueChanged(bool isSelected);

    std::string word;
    Engine::ScopedConnection valueChanged;
};

} // namespace Tamarind::Gameplay
