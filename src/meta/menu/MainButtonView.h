#pragma once
// MainButtonView: the label of the main menu's play button. It says what the
// button will do: "LEVEL 12", or the word quiz or the mini game when the
// strip's current item is one of those, in the stored language, upper-cased.

#include "core/component/TamSingleton.h"
#include "core/records/ProgressItemType.h"
#include "engine/Ref.h"

#include <string>

namespace Tamarind::Engine {
class Label;
}

namespace Tamarind::UI {

class MainButtonView : public TamSingleton<MainButtonView> {
public:
    // Scene settings.
    Engine::Ref<Engine::Label> buttonText;

    void OnStarted() override;
    void SetButtonText();
    // The label for the stored level and language, given the strip's current item.
    static std::string ButtonText(ProgressItemType current);
};

} // namespace Tamarind::UI
