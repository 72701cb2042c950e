#pragma once
// TextTypePlayer: types a text into its label letter by letter. The letters
// still to come are laid out already, only invisible, so the lines do not
// jump while the text grows; a text that could be read as markup is typed
// as plain growing text instead (hints come from the cloud and are never
// read as markup). Frame time, main thread only.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Tamarind::Engine {
class Label;
}

namespace Tamarind::Blocks {

class TextTypePlayer : public Engine::Component {
public:
    static constexpr float LettersPerSecond = 30;

    // Scene settings.
    Engine::Ref<Engine::Label> text;
    float lettersPerSecond = LettersPerSecond;

    // Starts typing the text from its first letter.
    void Play(const std::string& utf8);
    // Shows the text whole at once and stops typing ("" empties the label).
    void SetText(const std::string& utf8);
    bool IsPlaying() const { return playing; }
    // Letters shown so far.
    int Shown() const { return static_cast<int>(shown); }

    void OnUpdate(float deltaTime) override;

private:
    void Show(size_t count);

    std::u32string letters;
    size_t shown = 0;
    float elapsed = 0;
    bool playing = false;
    bool canHideRest = false;
};

} // namespace Tamarind::Blocks
