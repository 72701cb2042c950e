#pragma once
// BonusWord: one row of the bonus-words list: the word, and a small star
// that marks a secret word (see-through for the others, so every row keeps
// the same shape).

#include "core/component/TamBehaviour.h"
#include "engine/Ref.h"

#include <string>

namespace Tamarind::Engine {
class Graphic;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class BonusWord : public TamBehaviour {
public:
    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::Graphic> secret;

    void Configure(const std::string& word, bool isSecret);

    // A row as the popup's list shows it, under parent.
    static BonusWord& Create(Engine::Node& parent);
};

} // namespace Tamarind::UI
