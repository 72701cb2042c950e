/*
 * Builds and runs the developers' panel, which edits the stored level and gold, changes the frame
 * rate, fetches a new levelset and redraws the A/B groups. Build makes the controls and keeps weak
 * references to them; OnOpenStart fills the fields, binds the handlers and writes the texts. Work
 * that has to wait runs as routines kept in a list, and OnCloseEnd drops the bindings and then
 * stops those routines. A change of A/B groups is only marked by its button and leads to quitting
 * the app when the panel closes.
 */
#include "meta/admin/AdminPopupView.h"

#include "content/levelsets/LevelServerHelper.h"
#include "core/abtest/ABTestService.h"
#include "core/common/Common.h"
#include "core/economy/Wallet.h"
#include "core/economy/WalletStore.h"
#include "core/navigation/BackKey.h"
#include "core/setup/StartupHooks.h"
#include "core/setup/StartupTasks.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/catalogue/SKe.h"
#include "core/toast/ToastMessageService.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "core/workers/Worker.h"
#include "engine/FramePacing.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "gameplay/SinglePlayerProgress.h"
#include "meta/MetaHooks.h"
#include "meta/menu/MainButtonView.h"
#include "meta/menu/strip/InGameProgressService.h"
#include "online/analytics/Tracking.h"
#include "platform/AppQuit.h"
#include "platform/Services.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <system_error>

#ifndef TAMARIND_VERSION
#error "TAMARIND_VERSION comes from the build settings"
#endif

namespace Tamarind::Admin {

using namespace Engine;

namespace {
constexpr Vec2 CardSize{1000, 2000};
constexpr Ui::Column Stack{.gap = 36, .top = 60, .bottom = 70};
constexpr Ui::Column Inner{.gap = 24};
constexpr float Width = 860;
constexpr Vec2 FieldSize{480, 120};
constexpr Vec2 ButtonSize{860, 120};
constexpr float LineHeight = 60;
constexpr float SummaryHeight = 360;
constexpr float SmallText = Theme::SmallSize * 0.9f;
constexpr const char* Title = "Admin";

const char* StatusName(LevelsetStatus status)
{
    switch (status) {
    case LevelsetStatus::NotExists: return "NotExists";
    case LevelsetStatus::Downloading: return "Downloading";
    case LevelsetStatus::Healty: return "Healty";
    case LevelsetStatus::Unhealty: return "Unhealty";
    case LevelsetStatus::UnknownError: return "UnknownError";
    case LevelsetStatus::NotAsked: return "NotAsked";
    }
    // Reached by a value that none of the cases names. The switch has no default, so a compiler
    // can warn when a status is added without a name.
    return "Unknown";
}

Label& Line(Node& parent, const std::string& name, float height = LineHeight)
{
    auto& label = Ui::Text(parent, name, "", SmallText, {Width, height});
    label.SetAlignment(TextAlign::TopLeft);
    label.SetRichText(false); // names and values from outside, never markup
    label.SetColor(Theme::Cocoa);
    // Text too long for the fixed box shrinks, down to half of the small size at the least.
    label.SetAutoSize(true, Theme::SmallSize * 0.5f, SmallText);
    return label;
}

// A caption at the left and a number field at the right.
InputField& FieldRow(Node& parent, const std::string& name, const std::string& caption)
{
    auto& row = parent.AddChild(name + "Row");
    row.Rect().Place({0.5f, 0.5f}, {Width, FieldSize.y});
    // The caption is 860 - 480 - 20 = 360 wide and centred at -250, so it spans -430 to -70. The
    // field is centred at 190 and spans -50 to 430, which leaves the gap of 20 between them.
    auto& label = Ui::Text(row, "caption", caption, Theme::BodySize, {Width - FieldSize.x - 20, FieldSize.y},
                           {-(FieldSize.x + 20) / 2, 0});
    label.SetAlignment(TextAlign::Left);
    label.SetColor(Theme::Cocoa);
    return Ui::TextField(row, name, "", FieldSize, {Width / 2 - FieldSize.x / 2, 0});
}

Button& Action(Node& parent, const std::string& name, const std::string& text)
{
    auto& button = Ui::SecondaryButton(parent, name, Vec2{}, ButtonSize);
    Ui::SetButtonText(button, text);
    return button;
}

void Rebuild(const Ref<Node>& column)
{
    if (auto* node = column.Get()) LayoutRebuilder::ForceRebuildImmediate(*node);
}
} // namespace

int AdminPopupView::PositiveNumber(const std::string& text)
{
    int value = 0;
    // The whole text has to be a number. "12" gives 12, while an empty text, " 12", "12a", "-5"
    // and a number too large for an int all give 0, which the callers take as nothing to apply.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return 0;
    return value;
}

std::string AdminPopupView::SummaryText(const std::string& abSummary, const std::vector<std::string>& reminders)
{
    if (reminders.empty()) return abSummary + "\r\n\r\nNo notifications configured!";
    std::string text = abSummary + "\r\nNotifications:\r\n";
    // The break goes before each reminder but the first, so the text does not end in an empty
    // line.
    for (std::size_t i = 0; i < reminders.size(); ++i) text += (i ? "\r\n" : "") + reminders[i];
    return text;
}

void AdminPopupView::Build(Node& content)
{
    auto& card = Ui::Card(content, CardSize, Stack);
    Ui::Title(card, "titleText").SetText(Title);
    auto& close = Ui::CloseButton(card);
    UI::BackKey::Register(close);
    // A press that arrives once the popup has closed must not go back a second time.
    close.OnClick.Connect([this] {
        if (!Closed()) OnBackClick();
    });

    // The controls.
    auto& controls =
        Ui::ColumnGroup(card, "layoutGroup", {Width, 4 * ButtonSize.y + 2 * FieldSize.y + 5 * Inner.gap}, Inner);
    layoutGroup = controls.Weak();
    levelInputField = FieldRow(controls, "levelInputField", "Level").Weak<InputField>();
    goldInputField = FieldRow(controls, "goldInputField", "Gold").Weak<InputField>();
    dynamicFPSTest = Action(controls, "dynamicFPSTest", "Target FPS").Weak<Button>();
    changeLevelset = Action(controls, "changeLevelset", "New levelset").Weak<Button>();
    resetAb = Action(controls, "resetAb", "New A/B groups").Weak<Button>();
    // The digest tool is for the development editor only, which this build is not.
    auto& header = Line(controls, "md5Header");
    header.SetText("MD5");
    md5Header = header.GetNode().Weak();
    md5InputView = Ui::TextField(controls, "md5InputView", "", {Width, FieldSize.y}, {}).GetNode().Weak();
    calculateMD5 = Action(controls, "calculateMD5", "Calculate MD5").Weak<Button>();

    // What the panel tells.
    auto& texts = Ui::ColumnGroup(card, "layoutGroup2",
                                  {Width, 2 * LineHeight + SummaryHeight + NoteCount * LineHeight}, {.gap = 8});
    layoutGroup2 = texts.Weak();
    version = Line(texts, "version").Weak<Label>();
    abTestSummary = Line(texts, "abTestSummary", SummaryHeight).Weak<Label>();
    // The lines are made here without text; FillNotes writes them and hides those it has no note
    // for.
    for (int i = 0; i < NoteCount; ++i) noteFields.push_back(Line(texts, fmt::format("note{}", i)).Weak<Label>());
}

void AdminPopupView::OnOpenStart()
{
    currentLevel = LSh::CurrentLevel();
    shuffledAB = false;
    // Bindings left from an earlier opening would make each handler run twice.
    bindings.clear();
    // The fields show what is stored, filled before they are bound so that
    // filling them applies nothing.
    for (auto [field, value] :
         {std::pair{levelInputField, currentLevel}, std::pair{goldInputField, LSh::CurrentGoldAmount()}})
        if (auto* f = field.Get()) f->SetText(std::to_string(value));
    // Each connection is held by its entry in bindings, so clearing that list unhooks the
    // controls.
    auto bindField = [this](const Ref<InputField>& field, void (AdminPopupView::*handler)(const std::string&)) {
        if (auto* f = field.Get())
            bindings.push_back(
                f->OnValueChanged.ConnectScoped([this, handler](const std::string& text) { (this->*handler)(text); }));
    };
    auto bindButton = [this](const Ref<Button>& button, void (AdminPopupView::*handler)()) {
        if (auto* b = button.Get())
            bindings.push_back(b->OnClick.ConnectScoped([this, handler] { (this->*handler)(); }));
    };
    bindField(levelInputField, &AdminPopupView::OnLevelChanged);
    bindField(goldInputField, &AdminPopupView::OnGoldChanged);
    bindButton(calculateMD5, &AdminPopupView::OnMd5Click);
    bindButton(dynamicFPSTest, &AdminPopupView::OnFrameRateClick);
    bindButton(resetAb, &AdminPopupView::OnResetAbClick);
    // This handler is a coroutine, so it can't go through bindButton, and its routine is kept so
    // that closing can stop it.
    if (auto* b = changeLevelset.Get())
        bindings.push_back(b->OnClick.ConnectScoped([this] { routines.push_back(StartRoutine(ChangeLevelset())); }));
    for (const auto& part : {md5Header, md5InputView})
        if (auto* node = part.Get()) node->SetActive(false);
    if (auto* button = calculateMD5.Get()) button->GetNode().SetActive(false);

    FillSummary();
    if (auto* line = version.Get())
        line->SetText(
            fmt::format("{0}.{1}   {2}", TAMARIND_VERSION, AC::ApplicationVersion, LanguageName(AS::Language)));
    FillNotes();
    Services::Tracking::TrackAdminOpen();
}

void AdminPopupView::OnOpenEnd() { Rebuild(layoutGroup); }

// Rebuilds both columns on several frames in a row, waiting a frame before each, so that texts set
// just before the call are measured again after they have been laid out.
Routine AdminPopupView::Relayout()
{
    for (int i = 0; i < RelayoutFrames; ++i) {
        co_await NextFrame{};
        Rebuild(layoutGroup);
        Rebuild(layoutGroup2);
    }
}

void AdminPopupView::FillSummary()
{
    auto* tests = ABTestService::Find();
    std::vector<std::string> reminders;
    // Without the hook the list stays empty, and the summary says that no notifications are
    // configured.
    if (auto& schedule = UI::MetaHooks::Current().ReminderSchedule) reminders = schedule();
    if (auto* label = abTestSummary.Get()) label->SetText(SummaryText(tests ? tests->Summary() : "", reminders));
    routines.push_back(StartRoutine(Relayout()));
}

void AdminPopupView::FillNotes()
{
    auto& hooks = Setup::StartupHooks::Current();
    notes = {"DeviceModel: " + (hooks.DeviceModel ? hooks.DeviceModel() : std::string("Desktop")),
             "Levelset Id: " + LS::Get(SKe::LevelsetName),
             fmt::format("Levelset Status: {0}", StatusName(LS::Get(SKe::LevelsetStatus)))};
    // The loop runs over the labels and not the notes: a label without a note is switched off, and
    // a note beyond the last label is not shown.
    for (std::size_t i = 0; i < noteFields.size(); ++i) {
        auto* label = noteFields[i].Get();
        if (!label) continue;
        label->GetNode().SetActive(i < notes.size());
        if (i < notes.size()) label->SetText(notes[i]);
    }
}

void AdminPopupView::OnLevelChanged(const std::string& text)
{
    // Each change of the text is applied at once. Typing 25 into an emptied field sets level 2 and
    // then level 25, while the empty field itself gives 0 and leaves the level alone.
    int level = PositiveNumber(text);
    if (level == 0 || level == currentLevel) return;
    currentLevel = level;
    SinglePlayerProgress::SetLevel(level);
    if (auto* strip = UI::InGameProgressService::Find()) strip->Setup();
    routines.push_back(StartRoutine(RefreshMainButton()));
}

Routine AdminPopupView::RefreshMainButton()
{
    co_await Seconds{MainButtonRefreshDelay};
    // Looked up only after the wait, since the button may have come or gone in the meantime.
    if (auto* button = UI::MainButtonView::Find()) button->SetButtonText();
}

void AdminPopupView::OnGoldChanged(const std::string& text)
{
    int gold = PositiveNumber(text);
    if (gold == 0) return;
    // With a wallet the amount goes through it; without one it is written straight to the store.
    // Unlike the level, an amount equal to the present one is set again.
    if (auto* wallet = Wallet::Find()) {
        wallet->SetGoldAmount(gold);
        wallet->EarnedGold(0, GoldAnimationType::NoAnimation);
    } else {
        WalletStore::SetGoldAmount(gold);
    }
}

void AdminPopupView::OnMd5Click()
{
    auto* field = md5InputView.Get() ? md5InputView.Get()->GetComponent<InputField>() : nullptr;
    // The digest is written to the log as an error line although nothing has failed. An empty
    // field logs nothing.
    if (field && !field->Text().empty()) Log::Error("{}", Common::CalculateMd5Hash(field->Text()));
}

void AdminPopupView::OnFrameRateClick()
{
    const int refresh = FramePacing::DisplayRefreshRate;
    // The remainder makes the presses go round the table: with four entries, index 5 picks entry
    // 1. An entry of 0 stands for the display's own refresh rate, so on a 60 Hz display it becomes
    // 60 and the message says that it is the screen's rate.
    int rate = FrameRates[static_cast<std::size_t>(fpsIdx) % FrameRates.size()];
    if (rate == 0) rate = refresh;
    const std::string message = rate == refresh ? fmt::format("Target FPS: {0} = Screen refresh rate", rate)
                                                : fmt::format("Target FPS: {0}", rate);
    if (auto* toasts = ToastMessageService::Find())
        toasts->Show(message, FpsToastSeconds, nullptr, ToastPosition::Bottom);
    FramePacing::TargetFrameRate = rate;
    ++fpsIdx;
}

void AdminPopupView::OnResetAbClick()
{
    if (auto* tests = ABTestService::Find()) tests->RestartABs();
    // The summary is written again at once, so the new groups can be read before closing the panel
    // ends the app.
    FillSummary();
    shuffledAB = true;
}

Routine AdminPopupView::ChangeLevelset()
{
    auto* nav = Navigation();
    if (nav) nav->ShowProgressBar();
    // Awaited before any file is touched, so the deleting starts only when the workers' restart is
    // done.
    if (auto* workers = Worker::Find()) co_await workers->Restart();
    const auto language = AS::Language;
    // Level 1 serves only to find the folder that holds the language's levels.
    const auto folder = Services::LevelServerHelper::LevelFilePath(language, 1).parent_path();
    std::error_code error;
    // A folder that can't be opened gives an empty loop, not an exception, and the selection below
    // still runs.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::filesystem::remove(entry.path(), error);
        if (error) {
            Log::Error("[AdminPopupView] {} could not be deleted: {}", entry.path().filename().string(),
                       error.message());
            // Stopping here leaves the earlier files deleted and the stored status as it was, and
            // no new selection starts. The progress bar has to be hidden on this way out too.
            if (nav) nav->HideProgressBar();
            co_return;
        }
    }
    // Stored before the selection runs, so that it does not start from the status of the deleted
    // set.
    LS::Set(SKe::LevelsetStatus, LevelsetStatus::NotAsked);
    Setup::SelectLevelset select;
    co_await select.RunForce();
    FillNotes();
    // Navigation is asked for again because the pointer taken at the top may no longer hold after
    // the waits.
    if (auto* n = Navigation()) n->HideProgressBar();
}

void AdminPopupView::OnCloseEnd()
{
    bindings.clear();
    // The routines go on using the panel's members after their waits, so none may outlive its
    // closing.
    for (auto& routine : routines) routine.Stop();
    routines.clear();
    if (auto* wallet = Wallet::Find()) wallet->EarnedGold(0, GoldAnimationType::NoAnimation);
    // Closing without a change of groups ends here, and the app keeps running.
    if (!shuffledAB) return;
    // The new groups take effect only at a new start.
    if (auto* services = Platform::Services::Current(); services && services->Quit) services->Quit->Quit();
}

} // namespace Tamarind::Admin
