/*
 * Lets the player spell a word on a wheel and sends it as a missing-word report. The drag manager
 * writes the word to the label, and Report reads it from there, so the word outlives the gesture
 * that spelled it. Build makes the parts once, OnOpenStart resets them and connects the buttons,
 * and OnCloseEnd cuts those connections. The reporting flag lets one report run at a time.
 */
#include "gameplay/crossword/reports/ReportMissingWordPopupView.h"

#include "core/localisation/TextNames.h"
#include "core/navigation/BackKey.h"
#include "core/navigation/UINavigation.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Button.h"
#include "gameplay/crossword/reports/ReportDragManager.h"
#include "gameplay/crossword/reports/ReportInvalidWordPopupView.h"
#include "gameplay/crossword/reports/ReportPopupSwitch.h"
#include "gameplay/crossword/reports/ReportSelectedWordView.h"
#include "gameplay/crossword/reports/ReportWheel.h"
#include "gameplay/crossword/reports/WordReport.h"

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
constexpr Vec2 CardSize{960, 1460};
constexpr Ui::Column Stack{.gap = 40, .top = 50, .bottom = 60};
constexpr Vec2 WideButton{720, 150};

} // namespace

void ReportMissingWordPopupView::Build(Node& content)
{
    settings.popupSize = UI::PopupSize::Large;
    auto& card = Ui::Card(content, CardSize, Stack);
    Ui::Title(card, TextNames::reportwordtitle2);
    auto& close = Ui::CloseButton(card, "closeButton");
    UI::BackKey::Register(close);
    close.OnClick.Connect([this] {
        if (!Closed()) OnBackClick();
    });
    // Made before the wheel, because the wheel's drag manager is given this label below.
    selectedWordView =
        ReportSelectedWordView::Create(card, {}, CardSize.x - 2 * Theme::CardPadding).Weak<ReportSelectedWordView>();
    auto& disc = ReportWheel::Create(card, {});
    wheel = disc.Weak<ReportWheel>();
    // The link between spelling and reporting: without it the drag still selects letters, but no
    // word reaches the label.
    if (auto* drag = disc.reportDragManager.Get()) drag->reportSelectedWordView = selectedWordView;
    reportButton = Ui::PrimaryButton(card, "reportButton", TextNames::ingame14, {}, WideButton).Weak<Button>();
    invalidOptionButton =
        Ui::SecondaryButton(card, "invalidOptionButton", TextNames::reportwordopt2, {}, WideButton).Weak<Button>();
}

// The same popup may open more than once, so the running flag, the label's word and the wheel are
// all set afresh here. The label is cleared before the wheel is built, so a word from an earlier
// opening can't be reported by mistake.
void ReportMissingWordPopupView::OnOpenStart()
{
    if (auto* group = GetNode().GetComponentInChildren<CanvasGroup>()) group->SetAlpha(1);
    reporting = false;
    if (auto* b = reportButton.Get()) reportConnection = b->OnClick.ConnectScoped([this] { Report(); });
    if (auto* b = invalidOptionButton.Get())
        invalidConnection = b->OnClick.ConnectScoped([this] { InvalidWordPopup(); });
    if (auto* label = selectedWordView.Get()) label->Forget();
    if (auto* w = wheel.Get()) w->Create();
}

void ReportMissingWordPopupView::OnCloseEnd()
{
    // Connected again at the next opening, so clicks are handled only between OnOpenStart and the
    // end of the close.
    reportConnection = {};
    invalidConnection = {};
    // A report cut short by the close leaves no overlay behind.
    if (reporting)
        if (auto* nav = UI::UINavigation::Find()) nav->HideProgressBar();
    reporting = false;
}

// Opens the other report in place of this one; a popup already closed does not switch.
void ReportMissingWordPopupView::InvalidWordPopup()
{
    if (Closed()) return;
    SwitchReportPopup(*this, ReportInvalidWordPopupView::ViewId);
}

void ReportMissingWordPopupView::Report()
{
    // A second tap while a report is running is dropped, so the same word isn't sent twice at
    // once.
    if (Closed() || reporting) return;
    auto* label = selectedWordView.Get();
    reporting = true;
    // A missing label counts as an empty word. The weak reference lets the answer arrive after the
    // view is gone, and any outcome frees the button for the next report.
    StartRoutine(WordReport::Send(this, label ? label->CurrentWord() : std::string(), ReportType::WordMissing,
                                  [self = Weak<ReportMissingWordPopupView>()](WordReport::Outcome) {
                                      if (auto* view = self.Get()) view->reporting = false;
                                  }));
}

} // namespace Tamarind::Gameplay
