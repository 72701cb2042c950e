#pragma once
// LanguagePopupView: the choice of the game's language. It lists the
// languages a player may choose, each with its own name and flag; confirming
// a picked language stores it and marks the first choice, then closes.

#include "core/language/Language.h"
#include "core/navigation/GamePopupView.h"

#include <optional>

namespace Tamarind::Engine {
class Button;
class Label;
class ToggleGroup;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class LanguagePopupView : public GamePopupView<LanguagePopupView> {
public:
    static constexpr int Columns = 2;

    // Builds the popup's look under its node (called once by the scene).
    void Build();
    void OnOpenStart() override;
    void Confirm();
    std::optional<Language> Picked() const { return picked; }

private:
    void Pick(Language language);
    std::optional<Language> picked;
    Engine::Ref<Engine::Button> confirmButton;
    Engine::Ref<Engine::Label> confirmLabel;
    Engine::Ref<Engine::Label> titleLabel;
    Engine::Ref<Engine::ToggleGroup> group;
};

} // namespace Tamarind::UI
