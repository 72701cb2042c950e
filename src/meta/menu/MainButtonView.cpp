/*
 * Chooses the play button's caption from the strip's current item and writes it to the label, on
 * start and again at each SetButtonText call, such as the one HeaderView makes in ToState.
 */
#include "meta/menu/MainButtonView.h"

#include "meta/menu/strip/InGameProgressService.h"
#include "meta/menu/strip/ProgressItem.h"

#include "core/localisation/TextLocalisation.h"
#include "core/storage/LSh.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace Tamarind::UI {

void MainButtonView::OnStarted()
{
    TamSingleton<MainButtonView>::OnStarted();
    SetButtonText();
}

std::string MainButtonView::ButtonText(ProgressItemType current)
{
    // Read on every call, so a changed language appears at the next refresh.
    const auto language = LSh::Language();
    switch (current) {
    case ProgressItemType::WordQuiz: return TextLocalisation::Text(TextNames::lhminileveltext5, language, true);
    case ProgressItemType::MiniGame: return TextLocalisation::Text(TextNames::vqminileveltext1, language, true);
    default:
        return fmt::format("{} {}", TextLocalisation::Text(TextNames::LevelText, language, true), LSh::CurrentLevel());
    }
}

void MainButtonView::SetButtonText()
{
    if (auto* label = buttonText.Get()) {
        ProgressItem* item = nullptr;
        if (auto* strip = InGameProgressService::Find()) item = strip->Current();
        // No strip or no current item becomes None, which ButtonText's default case turns into the
        // level caption.
        label->SetText(ButtonText(item ? item->ItemType : ProgressItemType::None));
    }
}

} // namespace Tamarind::UI
