/*
 * Lists the words found on the level as a scrolling grid of toggles and sends the picked one as an
 * invalid-word report. Build makes the fixed parts once; OnOpenStart connects the buttons and
 * fills the list from ReportData::SolvedWords, so that set must be filled before the popup opens.
 * A picked row stores its word in currentWord, which Report hands to WordReport::Send. OnCloseEnd
 * undoes what opening did.
 */
#include "gameplay/crossword/reports/ReportInvalidWordPopupView.h"

#include "core/localisation/TextNames.h"
#include "core/navigation/BackKey.h"
#include "core/navigation/UINavigation.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "gameplay/crossword/reports/ReportData.h"
#include "gameplay/crossword/reports/ReportMissingWordPopupView.h"
#include "gameplay/crossword/reports/ReportPopupSwitch.h"
#include "gameplay/crossword/reports/WordReport.h"
#include "gameplay/crossword/reports/WordSelectButton.h"

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
constexpr Vec2 CardSize{960, 1460};
constexpr Ui::Column Stack{.gap = 40, .top = 50, .bottom = 60};
constexpr float ListHeight = 780;
constexpr Vec2 RowGap{18, 16};
// With three columns, seven words take three lines: three, three and one.
constexpr int Columns = 3;
constexpr Vec2 WideButton{720, 150};
} // namespace

void ReportInvalidWordPopupView::Build(Node& content)
{
    settings.popupSize = UI::PopupSize::Large;
    auto& card = Ui::Card(content, CardSize, Stack);
    Ui::Title(card, TextNames::reportwordtitle);
    auto& close = Ui::CloseButton(card, "closeButton");
    UI::BackKey::Register(close);
    // The close button is also registered for the back key, so the Closed check covers both ways
    // out.
    close.OnClick.Connect([this] {
        if (!Closed()) OnBackClick();
    });

    // The found words, three to a line, scrolling when there are many.
    auto& list = card.AddChild("wordsView");
    list.Rect().Place({0.5f, 0.5f}, {CardSize.x - 2 * Theme::CardPadding, ListHeight});
    auto& back = list.AddComponent<Image>();
    back.SetSprite(Ui::SlicedSprite(Theme::ButtonSprite));
    back.SetType(ImageType::Sliced);
    back.SetColor(Theme::CreamShade.WithAlpha(0.45f));
    auto& scroll = list.AddComponent<ScrollView>();
    scroll.SetHorizontal(false);
    auto& rows = list.AddChild("layout");
    // Stretched over the list's width and hung from its top edge, so the content grows downwards
    // as the fitter below sets its height.
    rows.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0});
    auto& grid = rows.AddComponent<GridLayoutGroup>();
    grid.SetCellSize(WordSelectButton::Size);
    grid.SetSpacing(RowGap);
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, Columns);
    grid.SetChildAlignment(Alignment::UpperCenter);
    grid.SetPadding({.top = 24, .bottom = 24});
    rows.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&rows);
    layout = rows.Weak();
    toggleGroup = rows.AddComponent<ToggleGroup>().Weak<ToggleGroup>();
    // Rows are made through this function, so another row design can be put in before the popup
    // opens.
    wordSelect = WordSelectButton::Create;

    reportButton = Ui::PrimaryButton(card, "reportButton", TextNames::ingame14, {}, WideButton).Weak<Button>();
    missingOptionButton =
        Ui::SecondaryButton(card, "missingOptionButton", TextNames::reportwordopt1, {}, WideButton).Weak<Button>();
}

void ReportInvalidWordPopupView::OnOpenStart()
{
    // Opens fully opaque, whatever alpha the group was left with.
    if (auto* group = GetNode().GetComponentInChildren<CanvasGroup>()) group->SetAlpha(1);
    reporting = false;
    // The pick of an earlier opening is forgotten, in step with the toggles, which are all
    // switched off below.
    currentWord.clear();
    if (auto* b = reportButton.Get()) reportConnection = b->OnClick.ConnectScoped([this] { Report(); });
    if (auto* b = missingOptionButton.Get()) missingConnection = b->OnClick.ConnectScoped([this] { MissingWord(); });
    // Rows are built anew at each opening, as more words may have been found since the last one.
    ClearRows();
    auto* parent = layout.Get();
    // Without a list or a row maker the popup still opens with working buttons, but with no words.
    if (!parent || !wordSelect) return;
    // A set is in alphabetical order already, each word once.
    for (const auto& word : ReportData::SolvedWords) {
        auto& row = wordSelect(*parent);
        // The connection is kept in rowConnections, so ClearRows can cut it before the row goes.
        rowConnections.push_back(
            row.WordSelected.ConnectScoped([this](const std::string& selected) { SetSelectedWord(selected); }));
        row.SetWord(word);
    }
    if (auto* group = toggleGroup.Get()) {
        // No row has to be picked: the list starts with all of them off, and a picked one can be
        // switched off again.
        group->SetAllowSwitchOff(true);
        for (auto* row : Rows())
            if (auto* toggle = row->selectButton.Get()) {
                toggle->SetGroup(group);
                toggle->SetIsOn(false, false);
            }
    }
}

// A report still running at the close would leave its progress bar on the screen, so it is hidden
// here; when none is running the bar is not touched, as it could belong to something else.
void ReportInvalidWordPopupView::OnCloseEnd()
{
    reportConnection = {};
    missingConnection = {};
    if (reporting)
        if (auto* nav = UI::UINavigation::Find()) nav->HideProgressBar();
    reporting = false;
    ClearRows();
}

// The connections go first, so no row can report a pick while it is being destroyed.
void ReportInvalidWordPopupView::ClearRows()
{
    rowConnections.clear();
    if (auto* parent = layout.Get())
        for (const auto& child : parent->Children()) child->Destroy();
}

// Children already marked as destroyed are passed over, so rows cleared just before a refill are
// not counted with the new ones. Children without a WordSelectButton are left out too.
std::vector<WordSelectButton*> ReportInvalidWordPopupView::Rows() const
{
    std::vector<WordSelectButton*> rows;
    if (auto* parent = layout.Get())
        for (const auto& child : parent->Children())
            if (!child->IsDestroyed())
                if (auto* row = child->GetComponent<WordSelectButton>()) rows.push_back(row);
    return rows;
}

// Does nothing once the popup is closed, so a late tap can't start a switch.
void ReportInvalidWordPopupView::MissingWord()
{
    if (Closed()) return;
    SwitchReportPopup(*this, ReportMissingWordPopupView::ViewId);
}

void ReportInvalidWordPopupView::Report()
{
    if (Closed() || reporting) return;
    // Set before the routine starts; set afterwards, it could overwrite the reset of a report that
    // ends at once and block the button.
    reporting = true;
    // The word goes out as it is, empty when no row was picked. The callback holds the view
    // weakly, since the answer may come after the view has gone, and clears the flag whatever the
    // outcome, so another report can follow.
    StartRoutine(WordReport::Send(this, currentWord, ReportType::InvalidWord,
                                  [self = Weak<ReportInvalidWordPopupView>()](WordReport::Outcome) {
                                      if (auto* view = self.Get()) view->reporting = false;
                                  }));
}

} // namespace Tamarind::Gameplay
