/*
 * Lets the player pick a language and applies it only on confirmation. The first opening that
 * finds a layout and a template creates the buttons; switching one on raises its signal, which
 * leads to SetCurrentLanguage, and that updates the title and the confirm button. OnConfirmClick
 * then writes the choice to the app state and storage and goes back. isFirstTimeLanguageSelection
 * steers the opening, the confirmation and the closing sound, so it keeps its value until the
 * close has ended.
 */
#include "meta/settings/LanguagePopupView.h"

#include "core/config/RemoteConfig.h"
#include "core/language/LanguageUtil.h"
#include "core/localisation/TextLocalisation.h"
#include "core/navigation/BackKey.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "meta/settings/LanguageButtonView.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr Vec2 CardSize{1000, 2150};
constexpr Vec2 ButtonGap{14, 14};
constexpr int Columns = 2;
constexpr float LayoutTop = 200;   // below the title, from the card's top
constexpr float ConfirmBottom = 135; // the confirm button's middle, from the card's bottom

} // namespace

// Walks the enum values from 0 to LanguageCount - 1, so the order of the buttons is the order of
// the enum.
std::vector<Language> LanguagePopupView::OfferedLanguages()
{
    std::vector<Language> offered;
    for (int i = 0; i < LanguageCount; ++i)
        if (IsOffered(static_cast<Language>(i))) offered.push_back(static_cast<Language>(i));
    return offered;
}

void LanguagePopupView::Build(Node& content)
{
    settings.popupSize = PopupSize::Large;
    auto& card = Ui::Card(content, CardSize);
    title = Ui::Title(card, "title").Weak<Label>(); // its text comes with each opening
    auto& close = Ui::CloseButton(card, "closeButton");
    closeButton = close.Weak<Button>();
    BackKey::Register(close);
    close.OnClick.Connect([this] {
        if (!Closed()) OnBackClick();
    });

    auto& layout = card.AddChild("languageLayout");
    layout.Rect().Stretch();
    auto& grid = layout.AddComponent<GridLayoutGroup>();
    grid.SetCellSize(LanguageButtonView::Size);
    grid.SetSpacing(ButtonGap);
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, Columns);
    grid.SetChildAlignment(Alignment::UpperCenter);
    // The bottom padding of 270 keeps a band free with the confirm button in its middle, 135 above
    // the card's edge. That leaves 2150 - 200 - 270 = 1680 for the grid: 14 rows take 14 * 104 +
    // 13 * 14 = 1638, so up to 28 languages fit in two columns.
    grid.SetPadding({.top = LayoutTop, .bottom = ConfirmBottom * 2});
    languageLayout = layout.Weak();
    languageTemplate = LanguageButtonView::Create;

    // Placed from the card's middle: -1075 + 135 puts the button at y = -940.
    auto& confirm = Ui::PrimaryButton(card, "confirmButton", {0, -CardSize.y / 2 + ConfirmBottom});
    confirmButton = confirm.Weak<Button>();
    auto& confirmLabel = Ui::ButtonLabel(confirm);
    confirmLabel.GetNode().SetName("confirmButtonText");
    confirmButtonText = confirmLabel.Weak<Label>();
}

void LanguagePopupView::OnCreated()
{
    GamePopupView<LanguagePopupView>::OnCreated();
    isFirstTimeLanguageSelection = !LS::HasMilestoneReached(Milestone::FirstLanguageSelected);
}

void LanguagePopupView::OnOpenStart()
{
    bool chosenBefore = LS::HasMilestoneReached(Milestone::FirstLanguageSelected);
    if (auto* t = title.Get()) {
        t->Rect().SetLocalScale(0);
        // Until a button has been switched on there is no current language, so the title falls
        // back to the general text. Otherwise it names the last language picked, even one that was
        // not confirmed; ToggleLanguage below then brings the choice back to the language in use.
        t->SetText(currentLanguage ? LanguageUtil::GetNativeLanguageName(*currentLanguage)
                                   : TextLocalisation::Text(TextNames::LanguageSelectionText));
    }
    if (auto* close = closeButton.Get()) close->GetNode().SetActive(chosenBefore);
    // This popup's own close button stands for the general one, which the
    // first choice must not offer at all.
    if (auto* nav = Navigation()) nav->DisableBodyClose();
    if (auto* confirm = confirmButton.Get())
        confirmConnection = confirm->OnClick.ConnectScoped([this] { OnConfirmClick(); });

    if (!isLanguageLayoutCreated) CreateLanguageLayout();
    // On the first choice nothing is preselected: the confirm button stays hidden until
    // SetCurrentLanguage brings it up, so a language has to be picked before it can be confirmed.
    if (isFirstTimeLanguageSelection) {
        if (auto* confirm = confirmButton.Get()) {
            confirm->GetNode().SetActive(false);
            confirm->Rect().SetLocalScale(0);
        }
        for (auto* button : buttons)
            if (auto* toggle = button->SelectButton()) toggle->SetIsOn(false, false);
    } else {
        ToggleLanguage(AS::Language);
    }
}

void LanguagePopupView::CreateLanguageLayout()
{
    auto* layout = languageLayout.Get();
    // Returning here leaves isLanguageLayoutCreated false, so the next opening tries again.
    if (!layout || !languageTemplate) return;
    auto& group = layout->AddComponent<ToggleGroup>();
    // Needed for the first choice, where every toggle is off, and for ToggleLanguage, which clears
    // the old choice before it sets the new one.
    group.SetAllowSwitchOff(true);
    for (auto language : OfferedLanguages()) {
        auto& button = languageTemplate(*layout);
        button.GetNode().SetName(std::string(LanguageName(language)));
        // Connected before the button gets its language and joins the group, so a switch-on during
        // that setup already reaches the popup.
        button.LanguageChanged.Connect([this](Language chosen) { SetCurrentLanguage(chosen); });
        button.SetLanguage(language);
        if (auto* toggle = button.SelectButton()) toggle->SetGroup(&group);
        buttons.push_back(&button);
    }
    isLanguageLayoutCreated = true;
}

void LanguagePopupView::OnOpenEnd()
{
    if (auto* t = title.Get()) Tweens::Scale(t->GetNode(), 1, TitleScaleSeconds).SetEase(Ease::OutBack);
}

// Works through the toggles alone: the one switched on reports back through LanguageChanged, and
// that sets currentLanguage. A language without a button switches all of them off and leaves
// currentLanguage as it was.
void LanguagePopupView::ToggleLanguage(Language language)
{
    // Off first, so the one switched on is the group's only choice.
    for (auto* button : buttons)
        if (auto* toggle = button->SelectButton(); toggle && button->ButtonLanguage() != language)
            toggle->SetIsOn(false);
    for (auto* button : buttons)
        if (auto* toggle = button->SelectButton(); toggle && button->ButtonLanguage() == language)
            toggle->SetIsOn(true);
}

void LanguagePopupView::SetCurrentLanguage(Language language)
{
    currentLanguage = language;
    if (auto* t = title.Get()) t->SetText(LanguageUtil::GetNativeLanguageName(language));
    if (auto* confirm = confirmButton.Get()) {
        auto& node = confirm->GetNode();
        // Read before SetActive, which would hide the difference. A button already visible gets a
        // short punch; one that is inactive or still at scale 0, as on the first choice, grows
        // from nothing.
        bool shown = node.ActiveSelf() && node.Rect().LocalScale().x > 0.01f;
        node.SetActive(true);
        if (shown) {
            Tweens::PunchScale(node, Vec3{ConfirmPunch, ConfirmPunch, ConfirmPunch}, ConfirmPunchSeconds, 1, 1);
        } else {
            node.Rect().SetLocalScale(0);
            Tweens::Scale(node, 1, ConfirmShowSeconds).SetEase(Ease::OutBack);
        }
    }
    // The player reads the confirmation in the language being chosen.
    if (auto* label = confirmButtonText.Get()) {
        // A failed lookup is logged and the button keeps its former text; the choice itself
        // stands.
        try {
            label->SetText(TextLocalisation::Text(TextNames::ConfirmText, language));
        } catch (const std::exception& e) {
            Log::Error("[LanguagePopupView] {}", e.what());
        }
    }
}

void LanguagePopupView::OnConfirmClick()
{
    // Without a picked language there is nothing to apply, and a click while the popup is closed
    // is ignored.
    if (!currentLanguage || Closed()) return;
    auto language = *currentLanguage;
    AS::Language = language;
    LSh::SetLanguage(language); // the texts, the stored language and the used languages
    // On the first choice the start-up loader fetches these when it loads again.
    if (!isFirstTimeLanguageSelection) {
        // Not waited for: until the section arrives, the new language's values come from "Global".
        Setup::RemoteConfig::UpdateLanguageConfig().Then([language](const Engine::Task<void>& read) {
            if (read.IsFaulted())
                Log::Warning("[LanguagePopupView] the configuration of {} was not read: {}", LanguageName(language),
                             read.ErrorMessage());
        });
        // Raised without waiting for the configuration, but after the app state and the storage
        // hold the new language, so listeners read the new value.
        LanguageReapplied.Emit(language);
    }
    if (auto* nav = Navigation()) nav->OnBackClick();
}

void LanguagePopupView::ClosingSound()
{
    // The first choice closes without this sound. The test works because the flag is cleared only
    // in OnCloseEnd.
    if (!isFirstTimeLanguageSelection) GamePopupView<LanguagePopupView>::ClosingSound();
}

void LanguagePopupView::OnCloseStart()
{
    // Dropped as the close begins, so a second tap during the animation cannot confirm again;
    // OnOpenStart connects it anew.
    confirmConnection = {};
    // Undoes the DisableBodyClose of the opening. The argument is true only if the navigation
    // counts more than one popup at this moment.
    if (auto* nav = Navigation()) nav->EnableBodyClose(nav->CurrentPopupCount() > 1);
}

void LanguagePopupView::OnCloseEnd()
{
    if (auto* t = title.Get()) t->Rect().SetLocalScale(0);
    // From the next opening on, this same popup preselects the language in use and a confirmation
    // also updates the configuration.
    isFirstTimeLanguageSelection = false;
}

} // namespace Tamarind::UI
