#pragma once
// ReportSelectedWordView: the word spelled on the report wheel, on a pill
// in the location's word-preview colour. It keeps the last word shown as
// the word to report, also after its label was cleared.

#include "core/component/TamBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

#include <string>

namespace Tamarind::Engine {
class Image;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class ReportSelectedWordView : public TamBehaviour {
public:
    static constexpr float Height = 120;
    static constexpr float SidePadding = 48;

    // Scene settings.
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Label> text;

    // The label, empty, at position in parent.
    static ReportSelectedWordView& Create(Engine::Node& parent, Engine::Vec2 position, float width);

    void OnCreated() override;
    void OnShown() override;

    // Shows word; an empty word or the one shown already changes nothing.
    void SetWord(const std::string& word);
    // Hides the label; the word to report stays.
    void RemoveTextAndBackground();
    // Clears the word to report too (a new popup).
    void Forget();

    const std::string& CurrentWord() const { return currentWord; }

private:
    std::string currentWord;
    Engine::Tween currentAnim;
};

} // namespace Tamarind::Gameplay
